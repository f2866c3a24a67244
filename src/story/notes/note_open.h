// NoteOpen: a paper note in the scene that a tap shows full screen in the GUI pass, with a
// return button. The game keeps running while it is shown.
#pragma once

#include <string>

#include "host/behaviour/behaviour.h"
#include "host/gui/gui.h"

namespace gloam {

class AudioSource;

class NoteOpen : public Behaviour {
  GLOAM_PART(NoteOpen)
 public:
  bool open = false;
  bool FirstOpen = true;  // the next showing uses the first-showing layout
  bool OpenAble = false;  // a tap may open the note (scene data)
  const Texture* aTexture = nullptr;
  Vec3 EskiYer{0, 0, 0};  // not used
  AudioSource* audio = nullptr;
  GuiStyle guiStyle;  // the return button's style
  std::string BackButtonHeaader;

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onGui(Gui& gui) override;
  void lint(LintReport& report) const override;

  void ChangeOpenStatus();

  // The two layouts for a screen of w × h pixels.
  struct Layout {
    Rect image, button;
  };
  static Layout firstLayout(int w, int h);
  static Layout laterLayout(int w, int h);

 private:
  Sequence Gecikme();
  void restartGecikme();
  void playPaper();
  unsigned gecikme_ = 0;
};

}  // namespace gloam
