// The escape-chapter exit gate and its two trigger volumes.
#include "interaction/gates/escape_gate.h"

#include "core/progress.h"
#include "host/audio/audio.h"
#include "host/host.h"
#include "host/scene/scene.h"
#include "host/ui/ui.h"
#include "interaction/collectibles/object_counter_text.h"
#include "interaction/collectibles/outline_effects.h"
#include "interaction/doors/own_parts.h"
#include "interaction/gates/missing_object_line.h"
#include "story/subtitles/counted_subtitle.h"

namespace gloam {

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
  HataMesajı = host().texts.lookUp(HataMesajiString);
}

void KacısBolumleriKapı::KapıyıAc() {
  if (BulunanObjeSayisi >= GerekliObjeSayisi) {
    open();
    return;
  }
  playListedClip(*this, audio, sesler, 1, "refusal");
  HataMesajıGoster = true;
}

void KacısBolumleriKapı::open() {
  if (AltyaziKapat) AltyaziKapat->AltyaziKapatVoid();
  removeOwnCollisionShape(entity());
  playListedClip(*this, audio, sesler, 0, "success");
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

std::vector<std::string> KacısBolumleriKapı::lintProblems() const {
  std::vector<std::string> out;
  if (sesler.size() < 1 || !sesler[0]) out.push_back("sesler has no clip 0 (success)");
  if (sesler.size() < 2 || !sesler[1]) out.push_back("sesler has no clip 1 (refusal)");
  if (!SplashScreen) out.push_back("SplashScreen is unset: the chapter exit loads nothing");
  return out;
}

void TetikliBolumGecis::describe(FieldVisitor& v) {
  v.field("DelayTime", DelayTime);
  v.field("Kapi", Kapi);
}

void TetikliBolumGecis::onBodyEntered(Entity&) { startSequence(Delay()); }

Sequence TetikliBolumGecis::Delay() {
  co_await wait(DelayTime);
  if (Kapi)
    Kapi->KapıyıAc();
  else
    host().log.warn(ownerName(*this) + ": Kapi is unset; no gate to try");
}

void TetikliObjeler::describe(FieldVisitor& v) {
  v.field("Birkez", Birkez);
  v.field("AdetliOutlineVarMi", AdetliOutlineVarMi);
  v.field("Adetli", Adetli);
}

void TetikliObjeler::onBodyEntered(Entity&) {
  if (Birkez) return;
  removeOwnCollisionShape(entity());
  KacısBolumleriKapı::BulunanObjeSayisiniArttir();
  if (AdetliOutlineVarMi && Adetli) Adetli->AdetArttir();
  Birkez = true;
}

}  // namespace gloam
