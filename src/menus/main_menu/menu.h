// Menu: one full-screen panel of the main menu. Its animator's bool "IsOpen" plays the
// opening and closing; its canvas group takes taps only while the animator shows one of
// the open states, so a tap during the opening animation does nothing.
#pragma once

#include <array>
#include <string_view>

#include "host/behaviour/behaviour.h"

namespace gloam {

class Animator;
class CanvasGroup;

// The animator states in which a panel counts as open.
inline constexpr std::array<std::string_view, 5> kOpenMenuStates = {
    "MainMenuOpen", "BolumlerMenuOpen", "StoryAboutUsOpen", "ExitMenuOpen", "GenelLevellarOpen"};
bool isOpenMenuState(std::string_view state);

class Menu : public Behaviour {
  GLOAM_PART(Menu)
 public:
  // Taken from the panel's own entity when the behaviour loads.
  Animator* _animator = nullptr;
  CanvasGroup* _CanvasGroup = nullptr;

  // The animator's bool parameter "IsOpen".
  bool IsOpen() const;
  void IsOpen(bool open);

  void describe(FieldVisitor& v) override;
  void onLoad() override;
  void onFrame() override;
};

}  // namespace gloam
