// The main menu's loading panel: chapter selection, the wait, and the background load.
#include "menus/loading/loading_script.h"

#include <string>

#include "ads/ad_facade.h"
#include "host/host.h"
#include "host/ui/ui.h"
#include "menus/loading/load_fill.h"

namespace gloam {

// Takes a chapter choice through a short wait into a background load and shows its progress.
// LevelİndexSelect() sets selected_ and starts Delay(), which ends in OpenLevelWithoutAd(); that
// sets OnLoad, and onFrame() then moves the bar until the scene switches. If the load is refused
// or fails, release() undoes all of this.
void LoadingScript::describe(FieldVisitor& v) {
  v.field("BackGround", BackGround);
  v.field("loadingTime", loadingTime);
  v.field("loadingBar", loadingBar);
  v.field("percent", percent);
  v.field("Levelİndex", Levelİndex);
  v.field("OnLoad", OnLoad);
  v.field("CallAds", CallAds);
}

void LoadingScript::onStart() { fillOf(loadingBar, spareFill_) = 0; }

void LoadingScript::LevelİndexSelect(int index) {
  Host& h = host();
  if (selected_) {
    h.log.info("LoadingScript: chapter " + std::to_string(index) + " ignored, scene " + std::to_string(Levelİndex) +
               " is already on its way");
    return;
  }
  selected_ = true;
  h.analytics.report("MainMenuTo" + std::to_string(index));
  // Stored before the wait because OpenLevelWithoutAd() reads the index from this field, not from
  // an argument.
  Levelİndex = index;
  if (CallAds)
    CallAds->ShowRewardedVideo();
  else
    h.log.warn("LoadingScript: no ad facade in CallAds; loading without an ad");
  startSequence(Delay());
}

Sequence LoadingScript::Delay() {
  co_await wait(1.5);
  OpenLevelWithoutAd();
}

void LoadingScript::OpenLevelWithoutAd() {
  Host& h = host();
  // A direct call during the wait starts the load early; the call at the end of Delay() then stops
  // here while that load runs.
  if (OnLoad) {
    h.log.info("LoadingScript: a load is already running");
    return;
  }
  if (auto* canvas = entity().getInParents<Canvas>()) {
    // Saved only while the panel is not in front yet; otherwise 2 would be saved as the old order
    // and release() could not restore it.
    if (!inFront_) sortingOrderBefore_ = canvas->sortingOrder;
    canvas->sortingOrder = 2;
    inFront_ = true;
  } else {
    h.log.warn("LoadingScript: no canvas above '" + entity().name + "' to bring to the front");
  }
  sceneLoadingOperation = h.scenes.loadInBackground(Levelİndex);
  if (!sceneLoadingOperation) {  // refused; the scene manager logged why
    release();
    return;
  }
  // Holds the scene switch back until advanceLoadFill() finds the fill at exactly 1.
  sceneLoadingOperation->allowActivation = false;
  // Needed for a direct call, which has not passed LevelİndexSelect(): it makes later selections
  // count as ignored.
  selected_ = true;
  OnLoad = true;
}

void LoadingScript::onFrame() {
  if (!OnLoad) return;
  // Reported progress adds up frame by frame: 0.25, 0.5 and 0.5 give fills of 0.25, 0.75 and 1.
  if (!advanceLoadFill(sceneLoadingOperation, fillOf(loadingBar, spareFill_), percent)) release();
}

// A load that was refused or failed to build: the panel goes back behind the menu, empty,
// and takes the next choice.
void LoadingScript::release() {
  OnLoad = false;
  selected_ = false;
  sceneLoadingOperation = nullptr;
  fillOf(loadingBar, spareFill_) = 0;
  if (percent) percent->text = percentLabel(0);
  if (auto* canvas = entity().getInParents<Canvas>(); canvas && inFront_) canvas->sortingOrder = sortingOrderBefore_;
  inFront_ = false;
}

}  // namespace gloam
