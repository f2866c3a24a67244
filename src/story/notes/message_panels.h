// The message panels that stop time while they are open: the in-game notes panel, the
// chapter start message and the special note panel. They fill authored UI texts from the
// text catalogue and show or hide authored panels; the open and close steps are shared.
#pragma once

#include <string>
#include <vector>

#include "host/behaviour/behaviour.h"

namespace gloam {

class UiButton;
class UiText;
class UiToggle;
class TumReklamlarınKombini;

// The notes panel: one entry button and one panel entity per note, unlocked as the notes'
// collectibles are found.
class NotlarKontrol : public Behaviour {
  GLOAM_PART(NotlarKontrol)
 public:
  std::vector<UiButton*> MesajButtons;
  std::vector<Entity*> NotlarObject;
  std::vector<UiText*> NotlarText;
  std::vector<UiText*> OkeyTexts;
  UiToggle* SettingButton = nullptr;
  int OyunİciNotlarBaslangicSeriNo = 0;  // serial number before the scene's first note key
  std::string BolumBaslangicMesajıKodu;  // the last note key built
  TumReklamlarınKombini* Reklamlar = nullptr;
  bool Acik = false;

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void lint(LintReport& report) const override;

  void BaslangicMesajiniAc(int value);
  void BaslangicMesajiniKapat(int value);
  // Makes entry `Index` selectable; nothing else.
  void NotuAc(int Index);

  // "OyunİciNotlar" followed by the serial number in decimal.
  static std::string noteKey(int serial);

 private:
  Entity* notePanel(int value, const char* step);
};

// What the chapter start message and the special note panel share: a canvas on their own
// entity shown and hidden by the protocol, open from the start unless GecikmeVar is set.
class CanvasMessagePanel : public Behaviour {
 public:
  UiToggle* SettingButton = nullptr;
  TumReklamlarınKombini* Reklamlar = nullptr;
  bool Acik = false;
  bool GecikmeVar = false;  // true: opens only when BaslangicMesajiniAc is called

  void onStart() override;
  void BaslangicMesajiniAc();
  void BaslangicMesajiniKapat();

 protected:
  void lintPanel(LintReport& report) const;
};

class BolumMesajıKontrol : public CanvasMessagePanel {
  GLOAM_PART(BolumMesajıKontrol)
 public:
  UiText* BolumBaslangicMesajıText = nullptr;
  UiText* BolumMesajıText = nullptr;  // the OK caption
  int BolumBaslangicMesajıNumarasi = 0;
  std::string BolumBaslangicMesajıKodu;

  void describe(FieldVisitor& v) override;
  void onLoad() override;
  void lint(LintReport& report) const override;

  // "BolumBaslangicMesajı" followed by the scene index in decimal.
  static std::string messageKey(int sceneIndex);
};

class OzelNotPaneli : public CanvasMessagePanel {
  GLOAM_PART(OzelNotPaneli)
 public:
  std::string BolumNoteString;  // text key of the note
  UiText* BolumBaslangicMesajıText = nullptr;
  UiText* BolumMesajıOkText = nullptr;

  void describe(FieldVisitor& v) override;
  void onLoad() override;
  void lint(LintReport& report) const override;
};

}  // namespace gloam
