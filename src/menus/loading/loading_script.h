// LoadingScript: the main menu's loading panel ("SplashScreen 1"). A chapter button hands it
// a scene index; it reports the choice, asks the ad facade for a rewarded video, waits 1.5
// seconds of game time and loads the scene in the background behind a fill bar.
//
// One selection per panel: the first LevelİndexSelect wins. The menu buttons stay tappable
// during the wait and the load, and every later selection (the same chapter or another one)
// is ignored with an information line in the log: no event, no ad, no change of Levelİndex.
// A load the scene manager refuses, or one that fails to build, frees the panel again: it
// goes back behind the menu, empty, so the player can choose anew.
#pragma once

#include "host/behaviour/behaviour.h"

namespace gloam {

class LoadOperation;
class TumReklamlarınKombini;
class UiImage;
class UiText;

class LoadingScript : public Behaviour {
  GLOAM_PART(LoadingScript)
 public:
  UiImage* BackGround = nullptr;  // not read
  float loadingTime = 0;          // not read
  UiImage* loadingBar = nullptr;
  UiText* percent = nullptr;
  int Levelİndex = 0;
  LoadOperation* sceneLoadingOperation = nullptr;  // the running load; not authored
  bool OnLoad = false;                             // the bar advances only while set
  TumReklamlarınKombini* CallAds = nullptr;

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;
  void lint(LintReport& report) const override;

  void LevelİndexSelect(int index);
  void OpenLevelWithoutAd();

 private:
  Sequence Delay();
  void release();
  bool selected_ = false;  // a selection has been taken (waiting or loading)
  bool inFront_ = false;   // the panel's canvas was brought to the front
  int sortingOrderBefore_ = 0;
  float spareFill_ = 0;  // the fill when the panel has no bar
};

}  // namespace gloam
