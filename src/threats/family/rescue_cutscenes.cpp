// The wife-rescue and basement cutscenes: what each switches on and off, and when.
#include "threats/family/rescue_cutscenes.h"

#include <string>

#include "host/animation/animator.h"
#include "host/audio/audio.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "host/render/render_parts.h"
#include "host/scene/scene.h"
#include "interaction/gates/escape_gate.h"
#include "kit/own_parts.h"
#include "threats/death/threat_parts.h"
#include "threats/family/switches.h"

namespace gloam {

using sequence_steps::show;

namespace {
// Shows a camera rig and runs its animator.
void startRig(Behaviour& owner, Entity* rig, const char* field) {
  // A missing rig does not stop the cutscene: the caller goes on to set its flag and start its
  // sequences, only without this camera.
  if (!rig) {
    owner.host().log.warn(ownerName(owner) + ": " + field + " is unset; no cutscene camera");
    return;
  }
  rig->setActive(true);
  // Showing the rig does not enable its animator, so a rig whose animator was left disabled in the
  // scene is started here. A rig with no animator is still shown, as a camera that stands still.
  if (auto* anim = rig->get<Animator>()) anim->enabled = true;
}
void hideControls(Behaviour& owner, Entity* controls) {
  if (controls)
    controls->setActive(false);
  else
    owner.host().log.warn(ownerName(owner) + ": no Controls to hide");
}
void lintRig(LintReport& report, const Part& part, const Entity* rig, const char* field) {
  if (!rig)
    report.error(part, std::string(field) + " is unset: the cutscene has no camera");
  else if (!rig->get<Animator>())
    report.warning(part, std::string(field) + " '" + rig->name + "' has no animator: the camera does not move");
}
// The wife's cutscene passes its Controls field, since a set field is used as it is. The basement
// passes null, because it replaces its field by a lookup at every entry and only the name counts
// there.
void lintCutscene(LintReport& report, const Part& part, const Entity* controls) {
  if (!hasTriggerVolume(part.entity()))
    report.error(part, "the entity has no trigger volume: the cutscene never starts");
  if (!controls && !part.scene().find("Controls", true))
    report.warning(part, "no entity is named 'Controls': the on-screen controls stay during the cutscene");
}
}  // namespace

void KarımızKurtarmaAnimControl::describe(FieldVisitor& v) {
  v.field("Birkez", Birkez);
  v.field("Player", Player);
  v.field("PlayerCam", PlayerCam);
  v.field("BaslangicCameraAnim", BaslangicCameraAnim);
  v.field("BitisCameraAnim", BitisCameraAnim);
  v.field("AnimEskiCam", AnimEskiCam);
  v.field("Hilde", Hilde);
  v.field("PlayerCopy", PlayerCopy);
  v.field("BicaklanmaPref", BicaklanmaPref);
  v.field("Controls", Controls);
  v.field("EskiBizimPozlama", EskiBizimPozlama);
  v.field("YeniBizimPozlama", YeniBizimPozlama);
  v.field("BitisCanvas", BitisCanvas);
  v.field("EndMenu", EndMenu);
}

void KarımızKurtarmaAnimControl::onBodyEntered(Entity&) {
  // A reference set in the scene wins, and the name is searched for only when the field is empty.
  // This must come before KontrolleriKapat, which uses the field.
  if (!Controls) Controls = scene().find("Controls");
  if (Birkez) return;
  KontrolleriKapat();
  // Removing the volume ends further entries, and Birkez, set below, turns away one that still
  // arrives. Either way the chain of sequences is started once.
  removeOwnTriggerVolume(entity());
  show(Player, false);
  show(Hilde, true);
  startRig(*this, BaslangicCameraAnim, "BaslangicCameraAnim");
  Birkez = true;
  // From here each step starts the next when it ends, so the waits add up: the stabbing scene at
  // 9.0 s after the entry, the opening camera off at 9.5 s, the closing camera at 28.5 s and the
  // end canvas at 33.5 s. Changing one constant moves every later step.
  startSequence(HildeDelay(kHildeSeconds));
}

void KarımızKurtarmaAnimControl::KontrolleriKapat() { hideControls(*this, Controls); }

Sequence KarımızKurtarmaAnimControl::HildeDelay(double seconds) {
  co_await wait(seconds);
  show(Hilde, false);
  show(PlayerCopy, true);
  show(BicaklanmaPref, true);
  // Started only after the stabbing scene is shown, so kCameraSeconds is how long the opening
  // camera stays on it before going off.
  startSequence(CamKapat());
}

Sequence KarımızKurtarmaAnimControl::CamKapat() {
  co_await wait(kCameraSeconds);
  show(BaslangicCameraAnim, false);
  show(PlayerCopy, false);
  // Only the effect is disabled, and the PlayerCam entity keeps its active state. An unset
  // PlayerCam or one without the effect is passed over in silence.
  if (auto* outline = PlayerCam ? PlayerCam->get<OutlineHighlight>() : nullptr) outline->enabled = false;
  startSequence(BitisCamAnimAc());
}

Sequence KarımızKurtarmaAnimControl::BitisCamAnimAc() {
  co_await wait(kClosingCameraSeconds);
  // The closing rig is only shown. Its animator is not enabled here as startRig does for the
  // opening one, so it has to be enabled in the scene already for the camera to move.
  show(BitisCameraAnim, true);
  show(AnimEskiCam, false);
  show(EskiBizimPozlama, false);
  show(YeniBizimPozlama, true);
  startSequence(BitisCanvasAc());
}

Sequence KarımızKurtarmaAnimControl::BitisCanvasAc() {
  co_await wait(kCanvasSeconds);
  // The last timed step. The canvas then stays up until EndMenuAc swaps it for the menu.
  show(BitisCanvas, true);
}

void KarımızKurtarmaAnimControl::EndMenuAc() {
  show(BitisCanvas, false);
  show(EndMenu, true);
}

void KarımızKurtarmaAnimControl::lint(LintReport& report) const {
  lintCutscene(report, *this, Controls);
  lintRig(report, *this, BaslangicCameraAnim, "BaslangicCameraAnim");
  if (!BitisCameraAnim) report.error(*this, "BitisCameraAnim is unset: the cutscene has no closing camera");
  if (!BitisCanvas) report.error(*this, "BitisCanvas is unset: the cutscene ends on no canvas");
  if (!EndMenu) report.warning(*this, "EndMenu is unset: EndMenuAc opens nothing");
  if (!Player) report.warning(*this, "Player is unset: the player stays during the cutscene");
  if (!PlayerCopy || !BicaklanmaPref) report.warning(*this, "PlayerCopy or BicaklanmaPref is unset: no stabbing scene");
  // An unset PlayerCam is not reported, as CamKapat simply skips it. Only a camera that is set but
  // lacks the effect gets a warning.
  if (PlayerCam && !PlayerCam->get<OutlineHighlight>())
    report.warning(*this, "PlayerCam '" + PlayerCam->name + "' has no outline highlight to switch off");
}

void BodrumKızımızAksiyon::describe(FieldVisitor& v) {
  v.field("Birkez", Birkez);
  v.field("Player", Player);
  v.field("Camera", Camera);
  v.field("Hilde", Hilde);
  v.field("PlayerCopy", PlayerCopy);
  v.field("Kızımız", Kızımız);
  v.field("BogazlanmaPref", BogazlanmaPref);
  v.field("Controls", Controls);
}

void BodrumKızımızAksiyon::onBodyEntered(Entity&) {
  // The lookup replaces whatever the field held, even with null when nothing is found, and it runs
  // before the flag test, so it happens on every entry.
  Controls = scene().find("Controls");
  if (Birkez) return;
  Entity* ambient = scene().find("Cevre");
  // One test covers both a missing entity and an entity without a sound. The cutscene goes on in
  // either case, with the ambient sound still playing.
  if (auto* sound = ambient ? ambient->get<AudioSource>() : nullptr)
    switchOff(sound);
  else
    host().log.warn(ownerName(*this) + ": no entity 'Cevre' with an audio source; the ambient sound goes on");
  KontrolleriKapat();
  removeOwnTriggerVolume(entity());
  show(Player, false);
  startRig(*this, Camera, "Camera");
  Birkez = true;
  // The two sequences run side by side from the entry, so their times do not add up: Hilde appears
  // at 6.0 s and is hidden at 9.0 s, in view for 3 s. kHildeShownSeconds must stay below
  // kHildeSeconds, or she would be shown after the hiding and stay.
  startSequence(HildeAktif(kHildeShownSeconds));
  startSequence(HildeDelay(kHildeSeconds));
}

void BodrumKızımızAksiyon::KontrolleriKapat() { hideControls(*this, Controls); }

Sequence BodrumKızımızAksiyon::HildeAktif(double seconds) {
  co_await wait(seconds);
  show(Hilde, true);
}

Sequence BodrumKızımızAksiyon::HildeDelay(double seconds) {
  co_await wait(seconds);
  show(Hilde, false);
  show(PlayerCopy, true);
  show(BogazlanmaPref, true);
  startSequence(CamKapat());
}

Sequence BodrumKızımızAksiyon::CamKapat() {
  // Runs after HildeDelay, so this ends 9.5 s after the entry.
  co_await wait(kCameraSeconds);
  show(Camera, false);
  show(PlayerCopy, false);
  show(Kızımız, false);
  // The count is raised through the class, without a reference to a gate in the scene. It comes
  // last, so the object counts only once the cutscene is over, and Birkez keeps it to one per
  // cutscene.
  KacısBolumleriKapı::BulunanObjeSayisiniArttir();
}

void BodrumKızımızAksiyon::lint(LintReport& report) const {
  lintCutscene(report, *this, nullptr);
  lintRig(report, *this, Camera, "Camera");
  const Entity* ambient = scene().find("Cevre", true);
  if (!ambient || !ambient->get<AudioSource>())
    report.warning(*this, "no entity 'Cevre' with an audio source: the ambient sound goes on during the cutscene");
  if (!Player) report.warning(*this, "Player is unset: the player stays during the cutscene");
  if (!PlayerCopy || !BogazlanmaPref)
    report.warning(*this, "PlayerCopy or BogazlanmaPref is unset: no throat-cutting scene");
  bool gate = false;
  // Once a gate is found the flag stays true, and the remaining entities are no longer asked for
  // the part.
  for (const Entity* e : scene().entities()) gate = gate || e->get<KacısBolumleriKapı>();
  if (!gate) report.warning(*this, "no KacısBolumleriKapı in the scene: the object the cutscene counts opens nothing");
}

}  // namespace gloam
