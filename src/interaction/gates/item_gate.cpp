// The item exit gate: immediate exit with time stopped, or a delayed exit with time running.
#include "interaction/gates/item_gate.h"

#include "core/progress.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "host/scene/scene.h"
#include "host/ui/ui.h"
#include "interaction/collectibles/object_counter_text.h"
#include "interaction/gates/missing_object_line.h"
#include "kit/own_parts.h"

namespace gloam {

// Ends the chapter when the player taps an object after enough items have been counted. BolumuGec
// is the entry point: with too few items it sets HataMesajıGoster, which onGui draws and Delay
// clears, and otherwise GecikmeVarMi chooses between exiting at once and going through Delay2.
// Both routes remove the collision shape and record the exit. The count is shared by the whole
// class and goes back to zero when a gate starts.
void KacisBolumleriItemGecme::describe(FieldVisitor& v) {
  v.field("BitisButtonlariPanel", BitisButtonlariPanel);
  v.field("DevamButtonu", DevamButtonu);
  v.field("HataMesajiString", HataMesajiString);
  v.field("HataMesajı", HataMesajı);
  v.field("HataMesajıGoster", HataMesajıGoster);
  v.field("GerekliObjeSayisi", GerekliObjeSayisi);
  v.field("myFont", myFont);
  v.field("LevelSelectButtonIndex", LevelSelectButtonIndex);
  v.field("SplashScreen", SplashScreen);
  v.field("GecikmeVarMi", GecikmeVarMi);
  v.field("GecikmeAcilacakObject", GecikmeAcilacakObject);
}

void KacisBolumleriItemGecme::onStart() {
  BulunanObjeSayisi = 0;
  HataMesajı = missingObjectText(host().texts, HataMesajiString);
}

void KacisBolumleriItemGecme::BolumuGec() {
  if (BulunanObjeSayisi < GerekliObjeSayisi) {
    HataMesajıGoster = true;  // no sound
    return;
  }
  if (GecikmeVarMi) {
    // Still tappable during the wait: every tap starts another delayed exit.
    if (GecikmeAcilacakObject)
      GecikmeAcilacakObject->setActive(true);
    else
      warnOnce(*this, warnedNoDelayObject_, "GecikmeAcilacakObject is unset");
    // The collision shape stays in place until Delay2 has finished waiting.
    startSequence(Delay2());
    return;
  }
  removeOwnCollisionShape(entity());
  host().time.timeScale = 0;
  progress::recordChapterExit(host(), LevelSelectButtonIndex, SplashScreen);
}

Sequence KacisBolumleriItemGecme::Delay2() {
  co_await wait(kDelaySeconds);
  // The count is not tested again here: it was high enough at the tap, and a reset during the wait
  // does not cancel the exit.
  removeOwnCollisionShape(entity());
  progress::recordChapterExit(host(), LevelSelectButtonIndex, SplashScreen);
}

void KacisBolumleriItemGecme::onFrame() {
  // With 3 required, the text is rewritten every frame for counts 0 to 3; at 4 the writing stops
  // and the text is left alone.
  if (BulunanObjeSayisi <= GerekliObjeSayisi)
    writeObjectCounterText(scene(), countText(BulunanObjeSayisi, GerekliObjeSayisi));
}

void KacisBolumleriItemGecme::onGui(Gui& gui) {
  if (drawMissingObjectLine(gui, myFont, HataMesajıGoster, HataMesajı)) startSequence(Delay());
}

Sequence KacisBolumleriItemGecme::Delay() {
  co_await wait(kLineSeconds);
  HataMesajıGoster = false;
}

void KacisBolumleriItemGecme::lint(LintReport& report) const {
  if (!SplashScreen) report.error(*this, "SplashScreen is unset: the chapter exit loads nothing");
  // Only a warning, because BolumuGec still starts the delayed exit without this object.
  if (GecikmeVarMi && !GecikmeAcilacakObject)
    report.warning(*this, "GecikmeVarMi is set but GecikmeAcilacakObject is unset");
  // Makes the same choice of key as missingObjectText, so the report covers the key that onStart
  // looks up.
  report.textKey(*this, HataMesajiString.empty() ? std::string_view("EksikAnahtar_Note") : HataMesajiString);
}

}  // namespace gloam
