// A small world for the threat tests: a headless 1920 × 1080 host, a player, a fail panel
// that stops time, with its two buttons and their captions, a settings button and on-screen controls, texts in one
// language, and readers for the labels of the last repaint.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "host/audio/audio.h"
#include "host/content/lint_report.h"
#include "host/gui/gui.h"
#include "host/host.h"
#include "host/scene/scene.h"
#include "host/ui/ui.h"
#include "menus/pause/screen_helpers.h"
#include "support/lint_of.h"
#include "support/test_host.h"

namespace gloam::testing {

class ThreatTest : public ::testing::Test {
 protected:
  ThreatTest() : t(1920, 1080) {
    host().texts.setTable("EN", {{"Die_Note", "YOU DIED"},
                                 {"Burned_Note", "YOU BURNED"},
                                 {"Run_Note", "RUN!"},
                                 {"Retry_Note", "Try Again"},
                                 {"BackToMainMenu_Header", "Main Menu"}});
    host().texts.switchLanguage("EN");
    loadScene(5);
  }

  Host& host() { return *t; }
  Scene& scene() { return t.scene(); }

  // A fresh scene with the player, the fail panel, the settings button and the controls.
  Scene& loadScene(int buildIndex) {
    t->scenes.adopt(std::make_unique<Scene>(*t, "scene " + std::to_string(buildIndex), buildIndex));
    player = &entity("Player");
    deadPanel = &entity("DeadPanel");
    deadPanel->add<DeadMenuTimeStop>();
    for (const char* button : {"RetryButton", "BackButton"}) entity(button, deadPanel).add<UiButton>();
    entity("RetryButtonText", scene().find("RetryButton")).add<UiText>();
    entity("BackToMainMenuButtonText", scene().find("BackButton")).add<UiText>();
    deadPanel->setActive(false);
    settings = &entity("SettingsButton");
    settings->add<UiImage>();
    controls = &entity("Controls");
    return scene();
  }

  Entity& entity(const std::string& name, Entity* parent = nullptr) { return scene().create(name, parent); }

  const AudioClip* clip(const std::string& name, double length = 1.0) {
    AudioClip& c = clips_.emplace_back();
    c.name = name;
    c.length = length;
    return &c;
  }
  // A source that is off and plays its clip when switched on.
  AudioSource& soundOn(Entity& e, const std::string& clipName) {
    auto& a = e.add<AudioSource>();
    a.clip = clip(clipName);
    a.playOnLoad = true;
    a.enabled = false;
    return a;
  }
  std::size_t soundCount(const std::string& name) {
    std::size_t n = 0;
    for (const auto& s : t->audio.history()) n += s == name;
    return n;
  }

  void step(int n = 1, float dt = 1.0f / 60.0f) { t.step(n, dt); }
  void run(double seconds) { t.run(seconds); }

  // Labels of the last repaint pass.
  std::vector<GuiCommand> labelCommands() {
    std::vector<GuiCommand> out;
    for (const auto& c : t->gui.lastRepaint())
      if (c.kind == GuiCommand::Kind::Label) out.push_back(c);
    return out;
  }
  bool labelShown(const std::string& text) {
    for (const auto& c : labelCommands())
      if (c.text == text) return true;
    return false;
  }
  std::string caption(const char* name) { return scene().find(name, true)->get<UiText>()->text; }
  bool panelOpen() { return deadPanel->activeSelf(); }

  static std::vector<std::string> lintOf(const Part& part) { return testing::lintOf(part); }
  static std::vector<std::string> textKeysOf(const Part& part) { return testing::textKeysOf(part); }

  TestHost t;
  Entity* player = nullptr;
  Entity* deadPanel = nullptr;
  Entity* settings = nullptr;
  Entity* controls = nullptr;

 private:
  std::deque<AudioClip> clips_;
};

}  // namespace gloam::testing
