// Registration of the dream chapter finales, and the finale's found-object counter that the
// knife pick-up raises by way of the collectibles' class-counter hooks.
#include "threats/dreams/register_dreams.h"

#include "host/behaviour/registry.h"
#include "interaction/collectibles/pickup.h"
#include "threats/dreams/dream7_finale.h"
#include "threats/dreams/dream8_manager.h"

namespace gloam {

void registerDreams(Registry& r) {
  r.add<Dream7HildeBicaklama>("threats");
  r.operation<Dream7HildeBicaklama>("HildeyıBıcakla", &Dream7HildeBicaklama::HildeyıBıcakla);
  classCounterHooks().Dream7HildeBicaklamaBulunanObjeSayisiniArttir = &Dream7HildeBicaklama::BulunanObjeSayisiniArttir;
  r.add<Dream8Manager>("threats");
}

}  // namespace gloam
