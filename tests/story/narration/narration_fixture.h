// A chapter scene of a chosen build index with every narration key in a small English and
// Turkish table, and a look at which labels the last repaint drew.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "host/gui/gui.h"
#include "support/test_host.h"

namespace gloam::testing {

class NarrationTest : public ::testing::Test {
 protected:
  NarrationTest() {
    std::map<std::string, std::string, std::less<>> en, tr;
    for (int i = 1; i <= 24; ++i) {
      en["Subtitle" + std::to_string(i)] = "S" + std::to_string(i);
      tr["Subtitle" + std::to_string(i)] = "TR S" + std::to_string(i);
    }
    for (int i = 1; i <= 11; ++i) {
      en["TasvirSub" + std::to_string(i)] = "Depiction " + std::to_string(i);
      tr["TasvirSub" + std::to_string(i)] = "Tasvir " + std::to_string(i);
    }
    t->texts.setTable("EN", en);
    t->texts.setTable("TR", tr);
    t->texts.setTable("DE", {{"Subtitle1", "DE S1"}});
    t->texts.switchLanguage("EN");
  }

  // Replaces the loaded scene by an empty one of this build index.
  void sceneIndex(int index) { t->scenes.adopt(std::make_unique<Scene>(*t, "chapter", index)); }

  const GuiCommand* label(std::string_view text) const {
    for (const auto& c : t.host->gui.lastRepaint())
      if (c.kind == GuiCommand::Kind::Label && c.text == text) return &c;
    return nullptr;
  }
  bool drawn(std::string_view text) const { return label(text) != nullptr; }
  int labels() const {
    const auto& cmds = t.host->gui.lastRepaint();
    return static_cast<int>(
        std::count_if(cmds.begin(), cmds.end(), [](const GuiCommand& c) { return c.kind == GuiCommand::Kind::Label; }));
  }
  // Steps until the scene clock (scaled time since the fixture started stepping) reaches s.
  void runTo(double s) { t.run(s - elapsed_), elapsed_ = s; }

  TestHost t;
  double elapsed_ = 0;
};

}  // namespace gloam::testing
