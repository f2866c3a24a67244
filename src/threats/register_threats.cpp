// Registration list of the threats subsystem: every behaviour type and its UI operations.
#include "host/behaviour/registry.h"
#include "kit/registration.h"
#include "threats/chasers/dream_chaser.h"
#include "threats/chasers/followers.h"
#include "threats/chasers/seek_and_attack.h"
#include "threats/dreams/register_dreams.h"
#include "threats/family/register_family.h"
#include "threats/patrols/patrol.h"
#include "threats/qte/knife.h"
#include "threats/qte/tap_challenge.h"

namespace gloam {

void registerThreats(Registry& r) {
  // Patrols and fire.
  r.add<Patrol>("threats");
  r.operation<Patrol>("PatrolOff", &Patrol::PatrolOff);
  r.operation<Patrol>("PatrolOn", &Patrol::PatrolOn);
  r.add<PatrolAtes>("threats");
  r.operation<PatrolAtes>("PatrolOff", &PatrolAtes::PatrolOff);
  r.operation<PatrolAtes>("PatrolOn", &PatrolAtes::PatrolOn);

  // Chasers and followers.
  r.add<PlayerSeekAndAttack>("threats");
  r.add<Dream8OzelPlayerSeekAndAttack>("threats");
  r.add<DreamAraziTakipSaldırı>("threats");
  r.add<FollowPlayer>("threats");
  r.add<PlayerFollowTetik>("threats");
  r.add<PlayerHareketIzleme>("threats");

  // Quick-time events and the knife.
  r.add<QuickEvent>("threats");
  r.add<KarimizAnimBicaklanmQuick>("threats");
  r.add<BicakTetik>("threats");
  r.add<BıcakFırlatma>("threats");
  r.operation<BıcakFırlatma>("HerseyiKapat", &BıcakFırlatma::HerseyiKapat);
  r.operation<BıcakFırlatma>("HerseyiAc", &BıcakFırlatma::HerseyiAc);

  // Family death and rescue sequences; the dream chapter finales.
  registerFamily(r);
  registerDreams(r);
}

}  // namespace gloam
