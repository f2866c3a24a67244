// The two cutscenes the player watches without control: the wife's rescue (Hilde, the
// stabbing played with a copy of the player's body, the closing camera and the end canvas)
// and the basement (Hilde comes into view, the throat-cutting, one object counted for the
// exit gate). Each runs once: a take-once flag and the removal of its own trigger volume.
#pragma once

#include "host/behaviour/behaviour.h"

namespace gloam {

class KarımızKurtarmaAnimControl : public Behaviour {
  GLOAM_PART(KarımızKurtarmaAnimControl)
 public:
  static constexpr double kHildeSeconds = 9.0;
  static constexpr double kCameraSeconds = 0.5;
  static constexpr double kClosingCameraSeconds = 19.0;
  static constexpr double kCanvasSeconds = 5.0;

  bool Birkez = false;  // the cutscene has started
  Entity* Player = nullptr;
  Entity* PlayerCam = nullptr;            // carries the outline highlight effect
  Entity* BaslangicCameraAnim = nullptr;  // the opening camera rig, with an animator
  Entity* BitisCameraAnim = nullptr;      // the closing camera rig
  Entity* AnimEskiCam = nullptr;          // hidden when the closing camera starts
  Entity* Hilde = nullptr;
  Entity* PlayerCopy = nullptr;      // the player's body in the stabbing scene
  Entity* BicaklanmaPref = nullptr;  // the stabbing scene
  Entity* Controls = nullptr;        // found by the name "Controls" when unset
  Entity* EskiBizimPozlama = nullptr;
  Entity* YeniBizimPozlama = nullptr;
  Entity* BitisCanvas = nullptr;
  Entity* EndMenu = nullptr;

  void describe(FieldVisitor& v) override;
  void onBodyEntered(Entity& body) override;
  void lint(LintReport& report) const override;

  void KontrolleriKapat();
  // Bound by the scene to the end canvas; nothing in the code calls it.
  void EndMenuAc();

 private:
  Sequence HildeDelay(double seconds);
  Sequence CamKapat();
  Sequence BitisCamAnimAc();
  Sequence BitisCanvasAc();
};

class BodrumKızımızAksiyon : public Behaviour {
  GLOAM_PART(BodrumKızımızAksiyon)
 public:
  static constexpr double kHildeShownSeconds = 6.0;
  static constexpr double kHildeSeconds = 9.0;
  static constexpr double kCameraSeconds = 0.5;

  bool Birkez = false;
  Entity* Player = nullptr;
  Entity* Camera = nullptr;  // the cutscene camera rig, with an animator
  Entity* Hilde = nullptr;
  Entity* PlayerCopy = nullptr;
  Entity* Kızımız = nullptr;
  Entity* BogazlanmaPref = nullptr;  // the throat-cutting scene
  Entity* Controls = nullptr;        // found by the name "Controls" at every entry

  void describe(FieldVisitor& v) override;
  void onBodyEntered(Entity& body) override;
  void lint(LintReport& report) const override;

  void KontrolleriKapat();

 private:
  Sequence HildeAktif(double seconds);
  Sequence HildeDelay(double seconds);
  Sequence CamKapat();
};

}  // namespace gloam
