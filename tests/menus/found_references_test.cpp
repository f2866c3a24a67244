// Menu behaviours whose references are found on their own entity or by name at load still
// declare them as fields, in their place among the others, so dumps and playtest
// expectations can read them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game.h"
#include "host/behaviour/registry.h"
#include "host/content/field_json.h"
#include "host/host_parts.h"

namespace gloam {
namespace {

std::vector<std::string> declaredFields(std::string_view type) {
  static const Registry registry = [] {
    Registry r;
    registerHostParts(r);
    registerGame(r);
    return r;
  }();
  const PartKind* kind = registry.find(type);
  if (!kind) return {};
  auto part = kind->make();
  const nlohmann::ordered_json fields = describeDefaults(*part);
  std::vector<std::string> names;
  for (auto& [name, value] : fields.items()) names.push_back(name);
  return names;
}

TEST(FoundReferences, AreDeclaredInTheirPlace) {
  struct Case {
    const char* type;
    std::vector<std::string> fields;
  };
  const Case cases[] = {
      {"Menu", {"_animator", "_CanvasGroup"}},
      {"AutoFontSize", {"Multiple", "FontSize", "txt"}},
      {"InGameSettings",
       {"m_Paused", "InGameMenu", "QuitMenu", "ControlsMenu", "RestartBtn", "ToMainMenuBtn", "ControlIndex",
        "VirtualJoystick", "TouchButtons", "CameraBlur", "CallAds", "KaliteArkaPlanlar", "ControlSensivitySlider",
        "TouchPadControl", "SensivityValueText"}},
  };
  for (const Case& c : cases) EXPECT_EQ(declaredFields(c.type), c.fields) << c.type;
}

}  // namespace
}  // namespace gloam
