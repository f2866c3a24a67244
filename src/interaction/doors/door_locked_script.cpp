// The passage door: lock decided at start, refusal line, opening that hands over to the
// loading panel in every frame of its turn.
#include "interaction/doors/door_locked_script.h"

#include "core/progress.h"
#include "host/audio/audio.h"
#include "host/content/lint_report.h"
#include "host/gui/gui.h"
#include "host/host.h"
#include "kit/own_parts.h"
#include "kit/subtitle_style.h"

namespace gloam {

void DoorLockedScript::describe(FieldVisitor& v) {
  v.field("open", open);
  v.field("DoorOpenAngle", DoorOpenAngle);
  v.field("DoorCloseAngle", DoorCloseAngle);
  v.field("smooth", smooth);
  v.field("once", once);
  v.field("Locked", Locked);
  v.field("sesler", sesler);
  v.field("audio", audio);
  v.field("ProgressKeyName", ProgressKeyName);
  v.field("GenelScreen", GenelScreen);
  v.field("LoadingScreen", LoadingScreen);
  v.field("DoorIndex", DoorIndex);
  v.field("myFont", myFont);
  v.field("TipText", TipText);
  v.field("TipTextOpen", TipTextOpen);
}

void DoorLockedScript::onStart() {
  audio = entity().get<AudioSource>();
  ProgressStore& store = *host().store;
  // An empty key name leaves the store's key "" set to 1, so such a door is never locked.
  if (ProgressKeyName.empty()) store.setInt("", 1);
  // Decided here only: a key taken later in this scene load unlocks the door next load.
  Locked = store.getInt(ProgressKeyName, 0) != 1;
  if (!Locked) return;
  if (DoorIndex == 1) TipText = host().texts.lookUp("Subtitle11");
  if (DoorIndex == 2) TipText = host().texts.lookUp("Subtitle12");
}

void DoorLockedScript::ChangeDoorState() {
  if (!open && !Locked) {
    open = true;
    playListedClip(*this, audio, sesler, 0, "opening");
    return;
  }
  playListedClip(*this, audio, sesler, 1, "refusal");
  TipTextOpen = true;
}

void DoorLockedScript::onFrame() {
  if (!open || !once || Locked) return;
  if (turnToward(entity().localRotation, target_.at({270, DoorOpenAngle, 0}), smooth, host().time.frameTime))
    once = false;
  handOver();
}

// Repeated in every frame of the turn; the loading panel usually leaves the scene long
// before the door is fully open.
void DoorLockedScript::handOver() {
  if (DoorIndex == 4) host().store->setInt(keys::StartPositionIndex, 2);
  if (DoorIndex == 3) host().store->setInt(keys::StartPositionIndex, 1);
  if (GenelScreen) GenelScreen->setActive(true);
  if (LoadingScreen) LoadingScreen->setActive(true);
  if (!GenelScreen || !LoadingScreen)
    warnOnce(*this, warnedNoScreens_, "GenelScreen or LoadingScreen is unset; the next scene may not load");
}

void DoorLockedScript::onGui(Gui& gui) {
  applySubtitleStyle(gui, myFont);
  if (!TipTextOpen) return;
  drawSubtitle(gui, TipText);
  startSequence(Delay());
}

Sequence DoorLockedScript::Delay() {
  co_await wait(8.0);
  TipTextOpen = false;
}

void DoorLockedScript::lint(LintReport& report) const {
  lintClips(report, *this, sesler, {"opening", "refusal"});
  if (!GenelScreen) report.warning(*this, "GenelScreen is unset");
  if (!LoadingScreen) report.error(*this, "LoadingScreen is unset: opening the door loads nothing");
  if (DoorIndex == 1) report.textKey(*this, "Subtitle11");
  if (DoorIndex == 2) report.textKey(*this, "Subtitle12");
}

}  // namespace gloam
