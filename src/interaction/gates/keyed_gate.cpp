// The keyed dream-street door.
#include "interaction/gates/keyed_gate.h"

#include "host/audio/audio.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "interaction/gates/missing_object_line.h"
#include "kit/own_parts.h"

namespace gloam {

// Keeps a class-wide key count and swings a door open when the count suffices. KapıyıAc tests the
// count and sets open, after which onFrame turns the door a little each frame until turnToward
// reports the end and once is cleared. A refusal sets HataMesajıGoster for onGui to draw and Delay
// to clear.
void AnahtarliBolumKapisi::BulunanObjeSayisiniArttir() {
  ++BulunanObjeSayisi;
  // The class-wide operation reaches the host's log through the gate that started last.
  if (lastStarted_) lastStarted_->host().log.info(std::to_string(BulunanObjeSayisi));
}

AnahtarliBolumKapisi::~AnahtarliBolumKapisi() {
  // Keeps the static pointer from dangling. If the last started gate goes, no older gate takes its
  // place, so keys still count but are not logged until another gate starts.
  if (lastStarted_ == this) lastStarted_ = nullptr;
}

void AnahtarliBolumKapisi::describe(FieldVisitor& v) {
  v.field("HataMesajiString", HataMesajiString);
  v.field("HataMesajı", HataMesajı);
  v.field("HataMesajıGoster", HataMesajıGoster);
  v.field("GerekliObjeSayisi", GerekliObjeSayisi);
  v.field("sesler", sesler);
  v.field("audio", audio);
  v.field("myFont", myFont);
  v.field("open", open);
  v.field("DoorOpenAngle", DoorOpenAngle);
  v.field("smooth", smooth);
  v.field("once", once);
}

void AnahtarliBolumKapisi::onStart() {
  audio = entity().get<AudioSource>();
  BulunanObjeSayisi = 0;
  HataMesajı = missingObjectText(host().texts, HataMesajiString);
  lastStarted_ = this;
}

void AnahtarliBolumKapisi::KapıyıAc() {
  // An opened door ignores further taps: no clip, no line, and no new look at the count.
  if (open) return;
  if (BulunanObjeSayisi >= GerekliObjeSayisi) {
    playListedClip(*this, audio, sesler, 0, "opening");
    open = true;
    return;
  }
  playListedClip(*this, audio, sesler, 1, "refusal");
  HataMesajıGoster = true;
}

void AnahtarliBolumKapisi::onFrame() {
  if (!open || !once) return;
  // The angle is an absolute local rotation, not added to the starting one: 90 ends at 90 degrees
  // about z wherever the door began.
  if (turnToward(entity().localRotation, fromEuler({0, 0, DoorOpenAngle}), smooth, host().time.frameTime)) once = false;
}

void AnahtarliBolumKapisi::onGui(Gui& gui) {
  if (drawMissingObjectLine(gui, myFont, HataMesajıGoster, HataMesajı)) startSequence(Delay());
}

Sequence AnahtarliBolumKapisi::Delay() {
  co_await wait(kLineSeconds);
  HataMesajıGoster = false;
}

void AnahtarliBolumKapisi::lint(LintReport& report) const {
  lintClips(report, *this, sesler, {"opening", "refusal"});
  if (!entity().get<AudioSource>()) report.warning(*this, "the entity has no audio source: the door is silent");
  report.textKey(*this, HataMesajiString.empty() ? std::string_view("EksikAnahtar_Note") : HataMesajiString);
}

}  // namespace gloam
