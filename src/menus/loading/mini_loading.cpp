// Chapter loading: the splash entity's panel, the countdown panel and the forest exit.
#include "menus/loading/mini_loading.h"

#include <algorithm>
#include <array>
#include <string>

#include "ads/ad_facade.h"
#include "host/host.h"
#include "host/scene/scene.h"
#include "host/ui/ui.h"
#include "menus/loading/load_fill.h"

namespace gloam {

// Carries the player from one chapter to the next. NextLevel, by countdown, or OrmanNextLevel, by
// a trigger volume, activates an entity; the MiniLoading on it then requests an ad, prepares the
// screen and starts the background load. Its bar stands still until Delay sets DelayBool, after
// which onFrame advances it. The function below picks the kind of ad from the next scene's index.
bool nextSceneEarnsRewardedVideo(int nextIndex) {
  // The steps are three up to 19, then the list goes on with 23, 26 and 29. A remainder test would
  // not give the same set: 22 is absent.
  static constexpr std::array<int, 9> kRewarded{4, 7, 10, 13, 16, 19, 23, 26, 29};
  return std::find(kRewarded.begin(), kRewarded.end(), nextIndex) != kRewarded.end();
}

void MiniLoading::describe(FieldVisitor& v) {
  v.field("loadingTime", loadingTime);
  v.field("loadingBar", loadingBar);
  v.field("percent", percent);
  v.field("NextLevelIndex", NextLevelIndex);
  v.field("CallAds", CallAds);
  v.field("DelayBool", DelayBool);
}

void MiniLoading::onStart() {
  Host& h = host();
  if (Entity* counter = scene().find("ObjeToplamUI")) {
    counter->setActive(false);
    hidCounter_ = true;
  }
  requestAd();
  prepareScreen();
  sceneLoadingOperation = h.scenes.loadInBackground(NextLevelIndex);
  fillOf(loadingBar, spareFill_) = 0;
  if (!sceneLoadingOperation) {  // refused; the scene manager logged why
    release();
    return;
  }
  sceneLoadingOperation->allowActivation = false;
  h.analytics.report("From " + std::to_string(scene().buildIndex()) + " To " + std::to_string(NextLevelIndex));
  h.time.timeScale = 1;  // the chapter exit stopped time; the wait below must run
  startSequence(Delay());
}

void MiniLoading::requestAd() {
  if (!CallAds) {
    host().log.warn("MiniLoading: no ad facade in CallAds; loading without an ad");
    return;
  }
  // Index 7 is in the list and asks for a rewarded video; index 8 is not and asks for an
  // interstitial.
  if (nextSceneEarnsRewardedVideo(NextLevelIndex))
    CallAds->ShowRewardedVideo();
  else
    CallAds->ShowInterstitial();
}

// The loading caption and the pause button: every chapter with a splash entity has both.
void MiniLoading::prepareScreen() {
  Host& h = host();
  Entity* caption = scene().find("LoadingText");
  if (UiText* text = caption ? caption->get<UiText>() : nullptr)
    text->text = h.texts.lookUp("Loading_Title");
  else
    h.log.warn("MiniLoading: no 'LoadingText' entity with a UI text in the scene");
  if (Entity* pause = scene().find("SettingsButton")) {
    pause->setActive(false);
    hidPause_ = true;
  } else
    h.log.warn("MiniLoading: no 'SettingsButton' entity in the scene");
}

Sequence MiniLoading::Delay() {
  co_await wait(1.5);
  DelayBool = true;
}

void MiniLoading::onFrame() {
  if (DelayBool && !advanceLoadFill(sceneLoadingOperation, fillOf(loadingBar, spareFill_), percent)) release();
}

// The next chapter was refused or failed to build: the panel goes, and the counter and the
// pause button come back, so the player can go on or leave through the pause menu.
void MiniLoading::release() {
  Host& h = host();
  h.log.error("MiniLoading on '" + entity().name + "': scene " + std::to_string(NextLevelIndex) +
              " did not load; the loading panel is closed");
  DelayBool = false;
  stopAllSequences();
  h.time.timeScale = 1;  // the chapter exit stopped time
  Entity* counter = hidCounter_ ? scene().find("ObjeToplamUI", true) : nullptr;
  if (counter) counter->setActive(true);
  Entity* pause = hidPause_ ? scene().find("SettingsButton", true) : nullptr;
  if (pause) pause->setActive(true);
  entity().setActive(false);
}

void NextLevel::describe(FieldVisitor& v) {
  v.field("Countdown", Countdown);
  v.field("LoadingScreen", LoadingScreen);
}

void NextLevel::onStart() {
  // Hidden first, so that the countdown is what brings the panel up.
  if (LoadingScreen)
    LoadingScreen->setActive(false);
  else
    host().log.warn("NextLevel on '" + entity().name + "': no LoadingScreen set");
}

void NextLevel::onFrame() {
  Countdown -= host().time.frameTime;
  // Countdown keeps falling below zero, so the panel is set active again on every later frame.
  if (Countdown <= 0 && LoadingScreen) LoadingScreen->setActive(true);
}

void OrmanNextLevel::describe(FieldVisitor& v) {
  v.field("SplashScreen", SplashScreen);
  v.field("CurrentLevel", CurrentLevel);
}

// The entering body is not examined: whichever one triggers the callback shows the splash entity.
void OrmanNextLevel::onBodyEntered(Entity&) {
  if (SplashScreen)
    SplashScreen->setActive(true);
  else
    host().log.warn("OrmanNextLevel on '" + entity().name + "': no SplashScreen set");
}

}  // namespace gloam
