// The two-language header setter.
#include "menus/settings/oyuncu_tercihleri.h"

#include "core/progress.h"
#include "host/host.h"
#include "host/ui/ui.h"

namespace gloam {

// Puts fixed English or Turkish words into three headers and remembers the choice. At start the
// stored choice is replayed through the same operation a button would call, which also writes the
// same value back.
void OyuncuTercihleri::describe(FieldVisitor& v) {
  v.field("Dil", Dil);
  v.field("MainMenuHeaderText", MainMenuHeaderText);
  v.field("StartHeaderText", StartHeaderText);
  v.field("SettingsHeaderText", SettingsHeaderText);
  v.field("TrButton", TrButton);
  v.field("EnButton", EnButton);
}

void OyuncuTercihleri::onStart() {
  Dil = host().store->getString(keys::Dil);
  // Any other stored value leaves the header texts and the store as they are.
  if (Dil == "En")
    En();
  else if (Dil == "Tr")
    Tr();
}

void OyuncuTercihleri::setHeaders(const char* mainMenu, const char* start, const char* settings, const char* choice) {
  if (MainMenuHeaderText) MainMenuHeaderText->text = mainMenu;
  if (StartHeaderText) StartHeaderText->text = start;
  if (SettingsHeaderText) SettingsHeaderText->text = settings;
  // Stored even when some header texts are null; the Dil field itself is refreshed only in
  // onStart.
  host().store->setString(keys::Dil, choice);
}

void OyuncuTercihleri::En() { setHeaders("Main Menu", "Select Level", "Settings", "En"); }

void OyuncuTercihleri::Tr() { setHeaders("Ana Menü", "Bölüm Seçin", "Ayarlar", "Tr"); }

}  // namespace gloam
