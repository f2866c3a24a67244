// Chapter-to-chapter loading: MiniLoading on a chapter's splash entity (activated by the
// chapter exit), NextLevel that shows a loading panel after a countdown, and OrmanNextLevel,
// a trigger volume that shows the splash entity.
#pragma once

#include "host/behaviour/behaviour.h"

namespace gloam {

class Entity;
class LoadOperation;
class TumReklamlarınKombini;
class UiImage;
class UiText;

// Whether loading scene `nextIndex` asks for a rewarded video rather than a full-screen ad.
bool nextSceneEarnsRewardedVideo(int nextIndex);

// Starts when its entity is first activated: hides the found-object counter and the pause
// button, asks for an ad chosen by the next scene index, loads that scene in the background,
// sets the time scale back to 1 and, after 1.5 seconds, advances the bar until the switch.
// It starts once per scene: a background load ends in a scene switch. A load that is refused
// or fails to build closes the panel and brings the counter and the pause button back.
class MiniLoading : public Behaviour {
  GLOAM_PART(MiniLoading)
 public:
  float loadingTime = 0;  // not read
  UiImage* loadingBar = nullptr;
  UiText* percent = nullptr;
  int NextLevelIndex = 0;
  LoadOperation* sceneLoadingOperation = nullptr;  // the running load; not authored
  TumReklamlarınKombini* CallAds = nullptr;
  bool DelayBool = false;  // the wait is over; the bar advances only while set

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;
  void lint(LintReport& report) const override;

 private:
  Sequence Delay();
  void requestAd();
  void prepareScreen();
  void release();
  float spareFill_ = 0;
  bool hidCounter_ = false, hidPause_ = false;
};

class NextLevel : public Behaviour {
  GLOAM_PART(NextLevel)
 public:
  float Countdown = 0;              // seconds until the loading panel shows
  Entity* LoadingScreen = nullptr;  // holds a MiniLoading

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;
  void lint(LintReport& report) const override;
};

class OrmanNextLevel : public Behaviour {
  GLOAM_PART(OrmanNextLevel)
 public:
  Entity* SplashScreen = nullptr;  // holds a MiniLoading
  int CurrentLevel = 0;            // not read

  void describe(FieldVisitor& v) override;
  void onBodyEntered(Entity& body) override;
  void lint(LintReport& report) const override;
};

}  // namespace gloam
