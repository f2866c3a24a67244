// The fields both in-game pause menus share (each menu lists them in its own authored order) (the panel, the
// return-to-main-menu confirmation with the two buttons it locks, the ad facade) and the confirmation's two steps over
// them.
#pragma once

#include <string_view>

namespace gloam {

class Entity;
struct Host;
class TumReklamlarınKombini;
class UiButton;

struct PauseMenuFields {
  bool m_Paused = false;
  Entity* InGameMenu = nullptr;  // the pause panel
  Entity* QuitMenu = nullptr;    // the return-to-main-menu confirmation
  UiButton* RestartBtn = nullptr;
  UiButton* ToMainMenuBtn = nullptr;
  TumReklamlarınKombini* CallAds = nullptr;

  // The confirmation opens over the hidden pause panel, and closing it brings the panel back.
  void openQuitPanel(Host& host, std::string_view who);
  void closeQuitPanel();
};

}  // namespace gloam
