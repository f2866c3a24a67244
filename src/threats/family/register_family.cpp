// Registration of the family death and rescue sequences.
#include "threats/family/register_family.h"

#include "host/behaviour/registry.h"
#include "threats/family/basement_trap.h"
#include "threats/family/family_struggle.h"
#include "threats/family/rescue_cutscenes.h"
#include "threats/family/struggle_starters.h"

namespace gloam {

// Makes the struggles, their starters and the cutscenes known to the registry, all with the same
// "threats" argument, and binds three cutscene methods to name strings, which lets them be called
// by name from outside the code; each binding stands below the add of its own type.
void registerFamily(Registry& r) {
  r.add<KarimizOlum>("threats");
  r.add<KizimizOlum>("threats");
  r.add<ActiveScript>("threats");
  r.add<ActiveScript2>("threats");
  r.add<KarımızKurtarmaAnimControl>("threats");
  r.operation<KarımızKurtarmaAnimControl>("EndMenuAc", &KarımızKurtarmaAnimControl::EndMenuAc);
  r.operation<KarımızKurtarmaAnimControl>("KontrolleriKapat", &KarımızKurtarmaAnimControl::KontrolleriKapat);
  r.add<BodrumKızımızAksiyon>("threats");
  r.operation<BodrumKızımızAksiyon>("KontrolleriKapat", &BodrumKızımızAksiyon::KontrolleriKapat);
  r.add<BodrumTuzakScript>("threats");
}

}  // namespace gloam
