// Registration list of the story subsystem: every behaviour type and its UI operations.
#include "game.h"
#include "host/behaviour/registry.h"
#include "story/subtitles/counted_subtitle.h"
#include "story/subtitles/subtitle_triggers.h"

namespace gloam {

void registerStory(Registry& r) {
  // Subtitles.
  r.add<AltyaziTrigger>("story");
  r.add<AnahtarBulunmaAltyaziTetik>("story");
  r.add<GenelAltyaziTetik>("story");
  r.add<GecikmeliAltyazi>("story");
  r.add<DelayliAltyaziTetik>("story");
  r.add<AdetliAltyaziTetik>("story");
  r.operation<AdetliAltyaziTetik>("AdetArttır", &AdetliAltyaziTetik::AdetArttır);
  r.operation<AdetliAltyaziTetik>("OutlineOnOff", &AdetliAltyaziTetik::OutlineOnOff);
  r.operation<AdetliAltyaziTetik>("AltyaziKapatVoid", &AdetliAltyaziTetik::AltyaziKapatVoid);
}

}  // namespace gloam
