// Registration list of the interaction subsystem: every behaviour type and its UI operations.
#include "host/behaviour/registry.h"
#include "interaction/collectibles/corner_rotater.h"
#include "interaction/collectibles/held_item.h"
#include "interaction/collectibles/item_toplama.h"
#include "interaction/collectibles/keys.h"
#include "interaction/collectibles/loose_items.h"
#include "interaction/collectibles/outline_effects.h"
#include "interaction/doors/door_locked_script.h"
#include "interaction/doors/door_script.h"
#include "interaction/doors/hilde_trap_door.h"
#include "interaction/doors/nesnelerin_hareketi.h"
#include "interaction/gates/escape_gate.h"
#include "interaction/gates/item_gate.h"
#include "interaction/gates/keyed_gate.h"
#include "interaction/interact_scripts.h"
#include "interaction/lights/register_lights.h"
#include "interaction/special_doors/register_special_doors.h"
#include "kit/registration.h"

namespace gloam {

// Adds the interaction behaviour classes to the registry and binds the methods that can be invoked
// by name. Each entry pairs a class with the group name "interaction", and a class with named
// operations has them bound right after it is added. An operation joins a text name to a member
// function pointer, so renaming the method in C++ does not change the name it is bound under. The
// lights and the special doors are registered by their own functions, called at the end.
void registerInteraction(Registry& r) {
  r.add<InteractScripts>("interaction");
  r.operation<InteractScripts>("ChangeCursor", &InteractScripts::ChangeCursor);

  // Doors.
  r.add<DoorScript>("interaction");
  // Several door classes bind the same name, ChangeDoorState. The template argument ties each
  // binding to its own class, so a copied line needs the class changed both there and in the
  // member pointer.
  r.operation<DoorScript>("ChangeDoorState", &DoorScript::ChangeDoorState);
  r.add<DoorLockedScript>("interaction");
  r.operation<DoorLockedScript>("ChangeDoorState", &DoorLockedScript::ChangeDoorState);
  r.add<NesnelerinHareketi>("interaction");
  r.operation<NesnelerinHareketi>("ChangeDoorState", &NesnelerinHareketi::ChangeDoorState);
  r.add<HildeKapıyıArkadanKapatıcak>("interaction");
  r.operation<HildeKapıyıArkadanKapatıcak>("ChangeDoorState", &HildeKapıyıArkadanKapatıcak::ChangeDoorState);
  // This class and the next are added without an operation, so this list offers no named method on
  // them.
  r.add<KapıAcmaTrigger>("interaction");
  r.add<DoorOpenTrigger>("interaction");
  r.add<KilitliKapıSesi>("interaction");
  r.operation<KilitliKapıSesi>("ChangeDoorState", &KilitliKapıSesi::ChangeDoorState);

  // Exit gates.
  r.add<KacısBolumleriKapı>("interaction");
  // The name contains the dotless ı. A plain i would make a different string, so the spelling has
  // to be kept exactly, here and in the file's encoding.
  r.operation<KacısBolumleriKapı>("KapıyıAc", &KacısBolumleriKapı::KapıyıAc);
  r.add<KacisBolumleriItemGecme>("interaction");
  // This gate binds BolumuGec, whereas the gates on either side of it bind KapıyıAc; the names are
  // not interchangeable.
  r.operation<KacisBolumleriItemGecme>("BolumuGec", &KacisBolumleriItemGecme::BolumuGec);
  r.add<AnahtarliBolumKapisi>("interaction");
  r.operation<AnahtarliBolumKapisi>("KapıyıAc", &AnahtarliBolumKapisi::KapıyıAc);
  r.add<TetikliBolumGecis>("interaction");
  r.add<TetikliObjeler>("interaction");

  // Keys and collectibles.
  r.add<ItemToplama>("interaction");
  r.add<KeyScript>("interaction");
  r.operation<KeyScript>("GetKey", &KeyScript::GetKey);
  r.add<AnahtarAlmakGui>("interaction");
  r.operation<AnahtarAlmakGui>("GetKey", &AnahtarAlmakGui::GetKey);
  r.add<ToplanabilenNesneler>("interaction");
  // GetItem is bound separately for this class and for the five collectible classes after it. Each
  // binding points to that class's own method, so a new collectible needs its own pair of lines.
  r.operation<ToplanabilenNesneler>("GetItem", &ToplanabilenNesneler::GetItem);
  r.add<ToplanabilenNesnelerBabasız>("interaction");
  r.operation<ToplanabilenNesnelerBabasız>("GetItem", &ToplanabilenNesnelerBabasız::GetItem);
  r.add<ToplanaBilenNesnelerBabasizV2>("interaction");
  r.operation<ToplanaBilenNesnelerBabasizV2>("GetItem", &ToplanaBilenNesnelerBabasizV2::GetItem);
  r.add<Dream7BicakAlma>("interaction");
  r.operation<Dream7BicakAlma>("GetItem", &Dream7BicakAlma::GetItem);
  r.add<BolumKapisiAnahtari>("interaction");
  r.operation<BolumKapisiAnahtari>("GetItem", &BolumKapisiAnahtari::GetItem);
  r.add<FabrikaKacisBicaklarinHareketi>("interaction");
  r.operation<FabrikaKacisBicaklarinHareketi>("GetItem", &FabrikaKacisBicaklarinHareketi::GetItem);
  r.add<CornerRotater>("interaction");
  r.operation<CornerRotater>("RotateCorner", &CornerRotater::RotateCorner);
  r.add<AdetliOutlineEffect>("interaction");
  // Two operations belong to this one class: AdetArttir and OutlineOnOff. The second name is also
  // bound for OutlineEffectTrigger below, to a different method.
  r.operation<AdetliOutlineEffect>("AdetArttir", &AdetliOutlineEffect::AdetArttir);
  r.operation<AdetliOutlineEffect>("OutlineOnOff", &AdetliOutlineEffect::OutlineOnOff);
  r.add<OutlineEffectTrigger>("interaction");
  r.operation<OutlineEffectTrigger>("OutlineOnOff", &OutlineEffectTrigger::OutlineOnOff);

  // Power boxes and lights.
  registerLights(r);

  // Self-moving and keyboard doors.
  registerSpecialDoors(r);
}

}  // namespace gloam
