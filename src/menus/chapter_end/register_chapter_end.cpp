// Registration list of the chapter end panel and the timed chapters.
#include "menus/chapter_end/register_chapter_end.h"

#include "host/behaviour/registry.h"
#include "menus/chapter_end/countdowns.h"
#include "menus/chapter_end/end_panel_captions.h"

namespace gloam {

void registerChapterEnd(Registry& r) {
  r.add<GerisayimBolumBitis>("menus");
  r.operation<GerisayimBolumBitis>("BolumGec", &GerisayimBolumBitis::BolumGec);
  r.add<ZamanBolumYoneticisi>("menus");
  r.operation<ZamanBolumYoneticisi>("MevcutBolumIndexGuncelle", &ZamanBolumYoneticisi::MevcutBolumIndexGuncelle);
  r.add<BitisButtonlariKendiCevirisi>("menus");
}

}  // namespace gloam
