// Registration list of the power boxes and lights.
#include "interaction/lights/register_lights.h"

#include "host/behaviour/registry.h"
#include "interaction/collectibles/pickup.h"
#include "interaction/lights/light_effects.h"
#include "interaction/lights/porch_light.h"
#include "interaction/lights/power_boxes.h"
#include "interaction/lights/room_lights.h"

namespace gloam {

// Adds the power boxes, room lights and light effects to the registry, along with the operations
// that can be called by name, and points two counter hooks at the static methods of the power-box
// classes. Installing the hooks only overwrites two pointers, so repeating it changes nothing.
void installPowerBoxCounters() {
  classCounterHooks().ElektirikKutulariAnaSalterSayisiniArttir = &ElektirikKutulariAna::SalterSayisiniArttir;
  classCounterHooks().ElektirikKutusuYavruSalterSayisiniArttir = &ElektirikKutusuYavru::SalterSayisiniArttir;
}

void registerLights(Registry& r) {
  r.add<ElektirikKutulariAna>("interaction");
  r.operation<ElektirikKutulariAna>("IsigiAc", &ElektirikKutulariAna::IsigiAc);
  r.add<ElektirikKutusuYavru>("interaction");
  r.operation<ElektirikKutusuYavru>("IsigiAc", &ElektirikKutusuYavru::IsigiAc);
  installPowerBoxCounters();

  r.add<IsıklarinAcılmasi>("interaction");
  // The tap table of the interaction ray finds this class and operation by these exact strings,
  // dotless ı included, so a rename must be made in both places.
  r.operation<IsıklarinAcılmasi>("IsıklariAc", &IsıklarinAcılmasi::IsıklariAc);
  r.add<OtomatikIsıklar>("interaction");

  r.add<distortedLight>("interaction");
  r.add<lerpedLight>("interaction");
  r.add<SeyirenIsik>("interaction");
  r.add<CottagePorchlight>("interaction");
}

}  // namespace gloam
