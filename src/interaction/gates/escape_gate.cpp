// The escape-chapter exit gate and its two trigger volumes.
#include "interaction/gates/escape_gate.h"

#include "core/progress.h"
#include "host/audio/audio.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "host/scene/scene.h"
#include "host/ui/ui.h"
#include "interaction/collectibles/object_counter_text.h"
#include "interaction/collectibles/outline_effects.h"
#include "interaction/gates/missing_object_line.h"
#include "kit/own_parts.h"
#include "story/subtitles/counted_subtitle.h"

namespace gloam {

// Counts found objects in one class-wide number and lets the player leave the chapter once that
// number meets the gate's requirement. A TetikliObjeler volume raises the count, and a
// TetikliBolumGecis volume calls KapıyıAc after its delay. KapıyıAc then either exits through open
// or sets HataMesajıGoster, which onGui draws and Delay clears. A starting gate zeroes the count,
// so anything counted before that is lost.
void KacısBolumleriKapı::describe(FieldVisitor& v) {
  v.field("BitisButtonlariPanel", BitisButtonlariPanel);
  v.field("DevamButtonu", DevamButtonu);
  v.field("HataMesajiString", HataMesajiString);
  v.field("HataMesajı", HataMesajı);
  v.field("HataMesajıGoster", HataMesajıGoster);
  v.field("GerekliObjeSayisi", GerekliObjeSayisi);
  v.field("sesler", sesler);
  v.field("audio", audio);
  v.field("myFont", myFont);
  v.field("ToplanicakObjeArayüzGoster", ToplanicakObjeArayüzGoster);
  v.field("LevelSelectButtonIndex", LevelSelectButtonIndex);
  v.field("AltyaziKapat", AltyaziKapat);
  v.field("SplashScreen", SplashScreen);
  v.field("ObjeToplamUI", ObjeToplamUI);
}

void KacısBolumleriKapı::onLoad() {
  if (UiText* text = findObjectCounterText(scene())) ObjeToplamUI = text;
}

void KacısBolumleriKapı::onStart() {
  audio = entity().get<AudioSource>();
  BulunanObjeSayisi = 0;
  // Looks the key up as given, without the default key that missingObjectText puts in for an empty
  // one.
  HataMesajı = host().texts.lookUp(HataMesajiString);
}

void KacısBolumleriKapı::KapıyıAc() {
  // With GerekliObjeSayisi 3, a count of 2 is refused and 3 or 4 opens; a requirement of 0 opens
  // at the first try.
  if (BulunanObjeSayisi >= GerekliObjeSayisi) {
    open();
    return;
  }
  playListedClip(*this, audio, sesler, 1, "refusal");
  HataMesajıGoster = true;
}

void KacısBolumleriKapı::open() {
  if (AltyaziKapat) AltyaziKapat->AltyaziKapatVoid();
  // Stopping time below does not stop taps, so the gate's own shape is taken out of the
  // interaction ray's reach.
  removeOwnCollisionShape(entity());
  playListedClip(*this, audio, sesler, 0, "success");
  // Nothing in this class sets the scale back.
  host().time.timeScale = 0;
  progress::recordChapterExit(host(), LevelSelectButtonIndex, SplashScreen);
}

void KacısBolumleriKapı::onFrame() {
  // Once the counter passes the required number the text keeps its last value.
  if (BulunanObjeSayisi <= GerekliObjeSayisi && ToplanicakObjeArayüzGoster == 1 && ObjeToplamUI)
    ObjeToplamUI->text = countText(BulunanObjeSayisi, GerekliObjeSayisi);
}

void KacısBolumleriKapı::onGui(Gui& gui) {
  if (drawMissingObjectLine(gui, myFont, HataMesajıGoster, HataMesajı)) startSequence(Delay());
}

Sequence KacısBolumleriKapı::Delay() {
  co_await wait(kLineSeconds);
  HataMesajıGoster = false;
}

void KacısBolumleriKapı::lint(LintReport& report) const {
  // The names follow the list order: open plays entry 0 and KapıyıAc plays entry 1.
  lintClips(report, *this, sesler, {"success", "refusal"});
  if (!SplashScreen) report.error(*this, "SplashScreen is unset: the chapter exit loads nothing");
  if (!entity().get<AudioSource>()) report.warning(*this, "the entity has no audio source: the gate is silent");
  report.textKey(*this, HataMesajiString);
}

void TetikliBolumGecis::describe(FieldVisitor& v) {
  v.field("DelayTime", DelayTime);
  v.field("Kapi", Kapi);
}

// Each entry gets its own wait: with DelayTime 2, entries at seconds 0 and 1 try the gate at
// seconds 2 and 3.
void TetikliBolumGecis::onBodyEntered(Entity&) { startSequence(Delay()); }

Sequence TetikliBolumGecis::Delay() {
  co_await wait(DelayTime);
  if (Kapi)
    Kapi->KapıyıAc();
  else
    host().log.warn(ownerName(*this) + ": Kapi is unset; no gate to try");
}

void TetikliBolumGecis::lint(LintReport& report) const {
  if (!Kapi) report.error(*this, "Kapi is unset: no gate to try");
}

void TetikliObjeler::describe(FieldVisitor& v) {
  v.field("Birkez", Birkez);
  v.field("AdetliOutlineVarMi", AdetliOutlineVarMi);
  v.field("Adetli", Adetli);
}

void TetikliObjeler::onBodyEntered(Entity&) {
  // The flag, not the removal of the box, is what limits this volume to one count; a volume whose
  // Birkez is already true adds nothing.
  if (Birkez) return;
  removeOwnBoxShape(entity());
  KacısBolumleriKapı::BulunanObjeSayisiniArttir();
  if (AdetliOutlineVarMi && Adetli) Adetli->AdetArttir();
  Birkez = true;
}

void TetikliObjeler::lint(LintReport& report) const {
  if (AdetliOutlineVarMi && !Adetli) report.warning(*this, "AdetliOutlineVarMi is set but Adetli is unset");
}

}  // namespace gloam
