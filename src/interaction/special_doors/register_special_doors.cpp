// Registration list of the special doors.
#include "interaction/special_doors/register_special_doors.h"

#include "host/behaviour/registry.h"
#include "interaction/special_doors/cottage_door.h"
#include "interaction/special_doors/dream_doors.h"

namespace gloam {

// Adds the two dream door types and the cottage door under "interaction", binding one operation to
// each dream type and none to CottageDoor, which reacts to the keyboard in its own onFrame.
void registerSpecialDoors(Registry& r) {
  r.add<DreamOtomatikOzelKapı>("interaction");
  r.operation<DreamOtomatikOzelKapı>("ChangeDoorState", &DreamOtomatikOzelKapı::ChangeDoorState);
  r.add<RasgaleKapıManager>("interaction");
  r.operation<RasgaleKapıManager>("KapıyıAc", &RasgaleKapıManager::KapıyıAc);
  r.add<CottageDoor>("interaction");
}

}  // namespace gloam
