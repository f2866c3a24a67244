// OyuncuTercihleri: three header texts in fixed English or Turkish words (not from the
// text catalogue), with the choice remembered under the key Dil.
#pragma once

#include <string>

#include "host/behaviour/behaviour.h"

namespace gloam {

class UiButton;
class UiText;

class OyuncuTercihleri : public Behaviour {
  GLOAM_PART(OyuncuTercihleri)
 public:
  std::string Dil;  // the stored choice, "En" or "Tr"
  UiText* MainMenuHeaderText = nullptr;
  UiText* StartHeaderText = nullptr;
  UiText* SettingsHeaderText = nullptr;
  UiButton* TrButton = nullptr;  // not read
  UiButton* EnButton = nullptr;  // not read

  void describe(FieldVisitor& v) override;
  void onStart() override;

  void En();
  void Tr();

 private:
  void setHeaders(const char* mainMenu, const char* start, const char* settings, const char* choice);
};

}  // namespace gloam
