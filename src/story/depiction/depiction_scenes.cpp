// The depiction scene and the computer scene. Both repeat their end steps in every frame
// once due; the steps are idempotent.
#include "story/depiction/depiction_scenes.h"

#include "core/progress.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "host/physics/physics.h"
#include "host/render/render_parts.h"
#include "host/scene/scene.h"
#include "host/ui/ui.h"
#include "kit/own_parts.h"
#include "story/narration/timed_narration.h"
#include "story/scripted/scene_checks.h"

namespace gloam {

namespace {
// Runs two timed scenes from per-frame clocks. TasvirScript counts from its start; once the
// video's length has passed, it shows the end panel, fills in the captions and hides the video,
// and the panel's actions load a scene. BilgisayarTetikler waits for a body to enter its volume,
// then switches cameras and arms, hides the on-screen controls and starts its clock. That clock
// lights the two screens and finally gives the normal view back through endScene(). Unset
// references are tested before use, so a partly wired scene still runs the other steps.
constexpr std::string_view kContinueCaption = "BackToMainMenuButtonText";
constexpr std::string_view kReplayCaption = "ReplayButtonText";
constexpr std::string_view kControlNames[] = {"Move", "Look"};
}  // namespace

// --- TasvirScript ---

void TasvirScript::describe(FieldVisitor& v) {
  v.field("BackMenu", BackMenu);
  v.field("Replay", Replay);
  v.field("Time_", Time_);
  v.field("Canvas", Canvas);
  v.field("Video", Video);
}

// The captions are looked up once here and kept; SetLanguage() writes these stored strings when
// the panel appears.
void TasvirScript::onStart() {
  BackMenu = host().texts.lookUp("Devamet_Note");
  Replay = host().texts.lookUp("ReplayButton_Header");
  // Entering the depiction always sets story progress to its chapter, even when lower.
  host().store->setInt(keys::CurrentLevel, kReachedCurrentLevel);
}

// Nothing latches the end: from 67 s on, each frame sets the panel, captions and video again, so a
// change made to them elsewhere is overwritten on the next frame.
void TasvirScript::onFrame() {
  Time_ += host().time.frameTime;
  if (Time_ < kVideoLength) return;
  // A missing Canvas skips this step alone. SetLanguage() comes after it because it finds its
  // texts in the scene by name, on a panel that may just have been turned on.
  if (required(*this, Canvas, "Canvas", "showing the end panel")) Canvas->setActive(true);
  SetLanguage();
  if (Video) Video->setActive(false);
}

void TasvirScript::SetLanguage() {
  // Each entity name is paired with a pointer to the stored caption, so the text is read at the
  // moment it is written. The two share one warning flag.
  for (auto [name, caption] : {std::pair{kContinueCaption, &BackMenu}, std::pair{kReplayCaption, &Replay}}) {
    Entity* e = scene().find(name);
    if (UiText* text = e ? e->get<UiText>() : nullptr)
      text->text = *caption;
    else
      warnOnce(*this, warned_, "no UI text on an entity named '" + std::string(name) + "'; caption skipped");
  }
}

// Loads the running scene again by its own build index, which starts the video and the clock over.
void TasvirScript::ReplayScene() { host().scenes.load(scene().buildIndex()); }

void TasvirScript::OpenMainMenu() { host().scenes.load(kContinueSceneIndex); }

void TasvirScript::lint(LintReport& report) const {
  lintSet(report, *this, Canvas, "Canvas", "no end panel appears after the video");
  lintSet(report, *this, Video, "Video", "the video is not hidden at the end", false);
  if (Canvas && Canvas->activeSelf())
    report.warning(*this, "Canvas is active in the scene: the end panel shows during the video");
  lintNamedEntity(report, *this, kContinueCaption, "the continue button's caption");
  lintNamedEntity(report, *this, kReplayCaption, "the replay button's caption");
  if (!scene().host().scenes.entry(kContinueSceneIndex))
    report.warning(*this, "scene index 13, where the continue button leads, is not in the build list");
  // These keys must match the ones onStart() looks up.
  report.textKey(*this, "Devamet_Note");
  report.textKey(*this, "ReplayButton_Header");
}

// --- BilgisayarTetikler ---

void BilgisayarTetikler::describe(FieldVisitor& v) {
  v.field("camera1", camera1);
  v.field("camera2", camera2);
  v.field("Kol", Kol);
  v.field("Kol2", Kol2);
  v.field("Compt1", Compt1);
  v.field("Compt2", Compt2);
  v.field("TotalAnimTime", TotalAnimTime);
  v.field("AnimTime1", AnimTime1);
  v.field("AnimTime2", AnimTime2);
  v.field("Timer", Timer);
  v.field("Enter", Enter);
  v.field("AltyaziZemin", AltyaziZemin);
}

// The second pair of arms stays hidden until the entry shows it.
void BilgisayarTetikler::onStart() {
  if (required(*this, Kol2, "Kol2", "hiding the computer arms")) Kol2->setActive(false);
}

// Scaling the on-screen controls to nothing hides them without deactivating them.
void BilgisayarTetikler::scaleControls(float s) {
  // The former scale is not remembered: endScene() writes 1 on every axis, so these controls are
  // expected to have scale 1 in the scene. A missing control is skipped and the other still
  // handled.
  for (std::string_view name : kControlNames) {
    if (Entity* e = scene().find(name))
      e->localScale = {s, s, s};
    else
      warnOnce(*this, warnedControls_, "no '" + std::string(name) + "' entity to hide or restore");
  }
}

// The entering body is not examined, so what can start the scene depends on which bodies the
// volume reports.
void BilgisayarTetikler::onBodyEntered(Entity&) {
  // Another entry before the end asks for another computer line; the timer runs on.
  if (required(*this, AltyaziZemin, "AltyaziZemin", "the computer line"))
    AltyaziZemin->startSequence(AltyaziZemin->Delay3(kComputerLineDelay));
  // One camera goes off before the other comes on, so the two are not enabled together; endScene()
  // keeps the same order in reverse.
  if (camera1) camera1->enabled = false;
  if (camera2) camera2->enabled = true;
  scaleControls(0);
  if (Kol) Kol->setActive(false);
  if (Kol2) Kol2->setActive(true);
  // Lets onFrame() start counting. It is never set back, so the clock keeps running after the end.
  Enter = true;
}

// Undoes what the entry changed, but leaves the two screens as they are. It runs again on each
// frame after the end, and by then no box volume is left to remove.
void BilgisayarTetikler::endScene() {
  if (Kol2) Kol2->setActive(false);
  if (camera2) camera2->enabled = false;
  scaleControls(1);
  if (camera1) camera1->enabled = true;
  if (Kol) Kol->setActive(true);
  // The collision shape has no enabled flag: removing the box volume ends new entries the same way.
  for (CollisionShape* shape : entity().getAll<CollisionShape>())
    if (shape->isTrigger && shape->shape == "box") entity().destroyPart(*shape);
}

// The three times are independent and all count from the entry. With 5, 10 and a total of 20, the
// screens light at 5 s and 10 s and the view returns at 20 s. A total left at 0 ends the scene on
// the first frame after the entry.
void BilgisayarTetikler::onFrame() {
  if (!Enter) return;
  Timer += host().time.frameTime;
  if (TotalAnimTime <= Timer) endScene();
  if (Timer >= AnimTime1 && Compt1) Compt1->setActive(true);
  if (Timer >= AnimTime2 && Compt2) Compt2->setActive(true);
}

// The box test mirrors the one in endScene(), and the control names are the ones scaleControls()
// uses; change each pair together.
void BilgisayarTetikler::lint(LintReport& report) const {
  lintTriggerVolume(report, *this);
  if (const auto* shape = entity().get<CollisionShape>(); shape && shape->isTrigger && shape->shape != "box")
    report.warning(*this, "its trigger volume is a " + shape->shape +
                              ", not a box: it stays after the scene, so the scene can start again");
  lintSet(report, *this, camera1, "camera1", "the player's camera is not switched");
  lintSet(report, *this, camera2, "camera2", "no close-up camera is shown");
  lintSet(report, *this, Kol, "Kol", "the player's arms are not swapped", false);
  lintSet(report, *this, Kol2, "Kol2", "no arms show at the computer", false);
  lintSet(report, *this, Compt1, "Compt1", "the first screen never lights", false);
  lintSet(report, *this, Compt2, "Compt2", "the second screen never lights", false);
  lintSet(report, *this, AltyaziZemin, "AltyaziZemin", "no computer line is shown");
  for (std::string_view name : kControlNames)
    lintNamedEntity(report, *this, name, "on-screen controls hidden at the computer");
}

}  // namespace gloam
