// The dream chapter 7 finale: the class-wide found-object count, the refusal line, the
// stabbing and its timetable.
#include "threats/dreams/dream7_finale.h"

#include "core/progress.h"
#include "host/animation/animator.h"
#include "host/audio/audio.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "host/physics/physics.h"
#include "host/scene/scene.h"
#include "host/ui/ui.h"
#include "interaction/gates/missing_object_line.h"
#include "kit/own_parts.h"

namespace gloam {

namespace {
// The stabbing animation is the entity's own animator other than the idle one.
Animator* stabbingAnimator(const Entity& e, const Animator* idle) {
  // Takes the first match in the order getAll returns. With idle null nothing is excluded, so the
  // entity's first animator is taken.
  for (Animator* a : e.getAll<Animator>())
    if (a != idle) return a;
  return nullptr;
}
}  // namespace

// Works without an instance. Before any start, or once the log pointer has been cleared, the count
// still rises but is not logged.
void Dream7HildeBicaklama::BulunanObjeSayisiniArttir() {
  ++BulunanObjeSayisi;
  if (counterLog_) counterLog_->info(std::to_string(BulunanObjeSayisi));
}

Dream7HildeBicaklama::~Dream7HildeBicaklama() {
  // Clears the pointer only if it still names this instance's log: when a later start has pointed
  // it at another log, destroying this one leaves that in place. Instances that share one log
  // clear it for each other, and counting goes on unlogged until the next start.
  if (log_ && counterLog_ == log_) counterLog_ = nullptr;
}

void Dream7HildeBicaklama::describe(FieldVisitor& v) {
  // The class-wide count is described as if it belonged to the instance; onStart sets it to 0
  // whatever it held.
  v.field("BulunanObjeSayisi", BulunanObjeSayisi);
  v.field("GerekliObjeSayisi", GerekliObjeSayisi);
  v.field("HataMesajı", HataMesajı);
  v.field("HataMesajıGoster", HataMesajıGoster);
  v.field("sesler", sesler);
  v.field("SesKaynagı1", SesKaynagı1);
  v.field("SesKaynagı2", SesKaynagı2);
  v.field("SesKaynagı3", SesKaynagı3);
  v.field("myFont", myFont);
  v.field("HildeIdleAnim", HildeIdleAnim);
  v.field("Player", Player);
  v.field("LevelSelectButtonIndex", LevelSelectButtonIndex);
  v.field("SplashScreen", SplashScreen);
  v.field("SettingsButton", SettingsButton);
  v.field("OffUIs", OffUIs);
}

void Dream7HildeBicaklama::onStart() {
  // Objects counted before this start are lost, so counting has to begin after the last instance
  // has started.
  BulunanObjeSayisi = 0;
  log_ = &host().log;
  counterLog_ = log_;
  HataMesajı = host().texts.lookUp(kMessageKey);
}

void Dream7HildeBicaklama::HildeyıBıcakla() {
  // With GerekliObjeSayisi at 2, a count of 1 shows the refusal line and a count of 2 or more
  // starts the finale.
  if (BulunanObjeSayisi >= GerekliObjeSayisi)
    startFinale();
  else
    HataMesajıGoster = true;
}

void Dream7HildeBicaklama::startFinale() {
  for (Entity* ui : OffUIs)
    if (ui) ui->setActive(false);
  // Only the image is disabled here, whereas the OffUIs entities are made inactive as a whole.
  if (SettingsButton) SettingsButton->enabled = false;
  if (Player) Player->setActive(false);
  if (HildeIdleAnim) HildeIdleAnim->enabled = false;
  if (Animator* stab = stabbingAnimator(entity(), HildeIdleAnim))
    stab->enabled = true;
  else
    host().log.warn(ownerName(*this) + ": the entity has no stabbing animator");
  // All five waits begin in this call and run side by side, so each constant is a time from the
  // start of the finale, not from the previous sound. Changing one leaves the others where they
  // are.
  startSequence(Ses1Delay());
  startSequence(Ses2Delay());
  startSequence(Ses3Delay());
  startSequence(Ses4Delay());
  startSequence(BitisDelay());
}

void Dream7HildeBicaklama::playSes(AudioSource* source, std::size_t clip) {
  playListedClip(*this, source, sesler, clip, "the finale");
}

Sequence Dream7HildeBicaklama::Ses1Delay() {
  co_await wait(kSes1Seconds);
  playSes(SesKaynagı1, 0);
}

Sequence Dream7HildeBicaklama::Ses2Delay() {
  co_await wait(kSes2Seconds);
  playSes(SesKaynagı2, 1);
}

Sequence Dream7HildeBicaklama::Ses3Delay() {
  co_await wait(kSes3Seconds);
  // Starts 0.05 s after the second sound, so it needs its own source; on a shared one it would
  // replace that clip almost at once.
  playSes(SesKaynagı3, 2);
}

// The second source's clip is replaced.
Sequence Dream7HildeBicaklama::Ses4Delay() {
  co_await wait(kSes4Seconds);
  // The second sound has from 3.0 s to 9.0 s on this source, so anything beyond 6 s of it is cut
  // off.
  playSes(SesKaynagı2, 3);
}

// The nightmare key is raised (never lowered), without the save flag of the exit gates.
Sequence Dream7HildeBicaklama::BitisDelay() {
  co_await wait(kEndSeconds);
  if (SplashScreen)
    SplashScreen->setActive(true);
  else
    host().log.warn(ownerName(*this) + ": SplashScreen is unset; the chapter does not end");
  // Reached with or without a SplashScreen, so the progress does not depend on the splash being
  // set.
  progress::raiseKey(host(), keys::KabusCurrentLevel, LevelSelectButtonIndex);
}

void Dream7HildeBicaklama::onGui(Gui& gui) {
  // A new hide wait in every pass while the line shows; the first to end hides it.
  if (drawMissingObjectLine(gui, myFont, HataMesajıGoster, HataMesajı)) startSequence(HataMesajıDelay());
}

// The time counts from the first pass that drew the line. A tap 5 s later finds the flag already
// true and does not extend it: the first wait still ends at 10 s.
Sequence Dream7HildeBicaklama::HataMesajıDelay() {
  co_await wait(kMessageSeconds);
  if (HataMesajıGoster) HataMesajıGoster = false;
}

void Dream7HildeBicaklama::lint(LintReport& report) const {
  report.textKey(*this, kMessageKey);
  lintClips(report, *this, sesler,
            {"the first finale sound", "the second finale sound", "the third finale sound", "the fourth finale sound"});
  if (!SesKaynagı1 || !SesKaynagı2 || !SesKaynagı3)
    report.warning(*this, "SesKaynagı1, SesKaynagı2 or SesKaynagı3 is unset: part of the finale is silent");
  if (!SplashScreen) report.error(*this, "SplashScreen is unset: the finale never ends the chapter");
  // Uses the same search as startFinale, so the warning matches what the finale would find.
  if (!stabbingAnimator(entity(), HildeIdleAnim))
    report.warning(*this, "the entity has no animator of its own besides HildeIdleAnim: no stabbing is played");
  if (!HildeIdleAnim) report.warning(*this, "HildeIdleAnim is unset: the idle animation runs on during the stabbing");
  if (!Player) report.warning(*this, "Player is unset: the player stays during the finale");
  if (entity().tag != "DreamHilde")
    report.error(*this,
                 "the entity is tagged '" + entity().tag + "', not 'DreamHilde': a tap never reaches the finale");
  if (!entity().get<CollisionShape>())
    report.error(*this, "the entity has no collision shape: the interaction ray never hits her");
  // A count of 0 already meets a requirement of 0, so the first tap would start the finale.
  if (GerekliObjeSayisi <= 0) report.warning(*this, "GerekliObjeSayisi is 0: the finale needs nothing found");
}

}  // namespace gloam
