// The persistent keys and the key display.
#include "interaction/collectibles/keys.h"

#include "core/progress.h"
#include "host/content/lint_report.h"
#include "host/gui/gui.h"
#include "host/host.h"
#include "host/scene/scene.h"
#include "kit/own_parts.h"

namespace gloam {

// Key indexes are mapped to entries in the progress store, which links the key objects to the
// display. A key's GetKey only sets Check; its next onFrame stores 1, tells the display on the
// player and destroys the key. In a later load onStart finds that 1 and destroys the key at once.
// The display reads the same entries when it draws.
std::optional<std::string_view> progressKeyForKeyIndex(int keyIndex) {
  if (keyIndex == 0) return keys::DownStairsKey;
  if (keyIndex == 1) return keys::ExitKey;
  return std::nullopt;
}

void KeyScript::describe(FieldVisitor& v) {
  v.field("KeyIndex", KeyIndex);
  v.field("Check", Check);
}

void KeyScript::onStart() {
  // Taken in an earlier scene load.
  auto key = progressKeyForKeyIndex(KeyIndex);
  if (key && host().store->getInt(*key) == 1) scene().destroy(entity());
}

void KeyScript::onFrame() {
  if (!Check) return;
  // Any other index does nothing at all: the key stays, Check stays set.
  auto key = progressKeyForKeyIndex(KeyIndex);
  if (!key) return;
  // The store is written before the display is looked up, so a missing player or display costs
  // only a warning and the key still counts.
  host().store->setInt(*key, 1);
  Entity* player = scene().find("Player");
  if (auto* gui = player ? player->get<AnahtarAlmakGui>() : nullptr)
    gui->GetKey();
  else
    host().log.warn(ownerName(*this) + ": no entity 'Player' with an AnahtarAlmakGui; the key display is not told");
  // Reached whether or not a display was told.
  scene().destroy(entity());
}

void AnahtarAlmakGui::describe(FieldVisitor& v) {
  v.field("position", position);
  v.field("position2", position2);
  v.field("KeyTex", KeyTex);
  v.field("Empty", Empty);
  v.field("Full", Full);
  v.field("KeyHave", KeyHave);
  v.field("KeyIndex", KeyIndex);
}

// The divisions are made on integers before the casts, so fractions are dropped: 1280 x 720 gives
// 21, 60, 98 and 48.
Rect AnahtarAlmakGui::iconRect(int w, int h) {
  return Rect{static_cast<float>(w / 60), static_cast<float>(h / 12), static_cast<float>(w / 13),
              static_cast<float>(h / 15)};
}

// Starts at w / 13 on the same height as the icon: 1280 x 720 gives 98, 60, 98 and 55.
Rect AnahtarAlmakGui::countRect(int w, int h) {
  return Rect{static_cast<float>(w / 13), static_cast<float>(h / 12), static_cast<float>(w / 13),
              static_cast<float>(h / 13)};
}

// Both rectangles are worked out once, from the screen size at start, and replace what the fields
// held. A later change of size does not move them.
void AnahtarAlmakGui::onStart() {
  position = iconRect(host().screenWidth, host().screenHeight);
  position2 = countRect(host().screenWidth, host().screenHeight);
}

bool AnahtarAlmakGui::keyTaken(std::string_view key) const { return host().store->getInt(key) == 1; }

// KeyHave counts only for indexes 0 and 1. Index 2 relies on the store alone, which works because
// KeyScript writes there before it calls GetKey. Any other index returns before drawing.
void AnahtarAlmakGui::onGui(Gui& gui) {
  bool full = false;
  if (auto key = progressKeyForKeyIndex(KeyIndex))
    full = keyTaken(*key) || KeyHave;
  else if (KeyIndex == 2)
    full = keyTaken(keys::ExitKey) || keyTaken(keys::DownStairsKey);
  else
    return;
  // Without a texture only the icon is left out; the count is still drawn.
  if (KeyTex) gui.texture(position, KeyTex);
  // The label takes the skin's label style as the other behaviours last left it.
  gui.label(position2, full ? Full : Empty);
}

// An index with no progress key makes onFrame return early each time, hence an error; a missing
// display leaves the key working, hence only a warning.
void KeyScript::lint(LintReport& report) const {
  if (!progressKeyForKeyIndex(KeyIndex))
    report.error(*this, "KeyIndex " + std::to_string(KeyIndex) +
                            " is neither 0 (DownStairsKey) nor 1 (ExitKey): the key can never be taken");
  Entity* player = scene().find("Player", true);
  if (!player || !player->get<AnahtarAlmakGui>())
    report.warning(*this, "no entity 'Player' with an AnahtarAlmakGui: the key display is not told");
}

void AnahtarAlmakGui::lint(LintReport& report) const {
  // Other indexes draw nothing, so an unset texture matters only from 0 to 2.
  if ((KeyIndex >= 0 && KeyIndex <= 2) && !KeyTex) report.warning(*this, "KeyTex is unset: no key icon");
}

}  // namespace gloam
