// The pick-up ray and its TipIndex table.
#include "interaction/collectibles/item_toplama.h"

#include "host/content/lint_report.h"
#include "host/host.h"
#include "host/scene/scene.h"
#include "interaction/collectibles/corner_rotater.h"
#include "interaction/collectibles/held_item.h"
#include "interaction/collectibles/loose_items.h"
#include "interaction/collectibles/pickup.h"

namespace gloam {

// On a tap, a ray from this entity along its forward direction finds what lies within
// interactDistance, and takeItem acts on the entity it hit. The tag decides first; for the
// collectible tag, TipIndex then selects one class whose take method is called. lint checks the
// scene's tagged entities against a table of class names that mirrors that choice.
void ItemToplama::describe(FieldVisitor& v) {
  if (v.beginObject("ray")) {
    v.field("origin", ray.origin);
    v.field("direction", ray.direction);
    v.endObject();
  }
  v.field("interactDistance", interactDistance);
  v.field("TipIndex", TipIndex);
}

void ItemToplama::onFrame() {
  // Without a tap the method ends here, so ray and hit keep the values of the last tap.
  if (!host().input.worldTap()) return;
  ray = Ray{entity().position(), entity().forward()};
  hit = scene().physics().rayCast(ray, interactDistance);
  if (hit && hit->entity) takeItem(*hit->entity);
}

// TipIndex matters only for the first tag. The factory key has one fixed class, and an entity with
// any other tag is left alone.
void ItemToplama::takeItem(Entity& item) {
  if (item.tag == "ToplanabilenNesne") {
    takeByTipIndex(item);
  } else if (item.tag == "FabrikaOzelAnahtar") {
    if (auto* key = item.get<FabrikaKacisBicaklarinHareketi>()) key->GetItem();
  }
}

namespace {
// T is deduced from the member pointer, so the method passed in also selects which part is looked
// up. An item without that part is left as it is, with no message.
template <class T>
void call(Entity& item, void (T::*op)()) {
  if (auto* b = item.get<T>()) (b->*op)();
}

// The power boxes count every tap before the box is even looked up.
void takePowerBox(Behaviour& ray, Entity& item, void (*raise)(), std::string_view className) {
  // The counter hook may be null, in which case the tap is not counted but IsigiAc is still called
  // by class name.
  if (raise) raise();
  callOnClass(ray, item, className, "IsigiAc");
}
}  // namespace

void ItemToplama::takeByTipIndex(Entity& item) {
  // One index serves every collectible handled by this ray: with TipIndex 4, a tagged entity that
  // carries only ToplanabilenNesneler is not taken. The case numbers must agree with the order of
  // kClasses below.
  switch (TipIndex) {
    case 0:
      call(item, &ToplanabilenNesneler::GetItem);
      break;
    case 1:
      call(item, &ToplanabilenNesnelerBabasız::GetItem);
      break;
    case 2:
      call(item, &Dream7BicakAlma::GetItem);
      break;
    case 3:
      call(item, &BolumKapisiAnahtari::GetItem);
      break;
    case 4:
      call(item, &CornerRotater::RotateCorner);
      break;
    case 5:
      takePowerBox(*this, item, classCounterHooks().ElektirikKutulariAnaSalterSayisiniArttir, "ElektirikKutulariAna");
      break;
    case 6:
      takePowerBox(*this, item, classCounterHooks().ElektirikKutusuYavruSalterSayisiniArttir, "ElektirikKutusuYavru");
      break;
    case 7:
      call(item, &ToplanaBilenNesnelerBabasizV2::GetItem);
      break;
    default:
      break;
  }
}

namespace {
// The class each TipIndex takes, as the table above; the power boxes come from another folder.
std::string_view classForTipIndex(int tipIndex) {
  // Position is the TipIndex, so entry 5 must name the class that case 5 calls. A new class needs
  // a case, an entry here and a higher bound in the return below.
  static constexpr std::string_view kClasses[] = {"ToplanabilenNesneler", "ToplanabilenNesnelerBabas\u0131z",
                                                  "Dream7BicakAlma",      "BolumKapisiAnahtari",
                                                  "CornerRotater",        "ElektirikKutulariAna",
                                                  "ElektirikKutusuYavru", "ToplanaBilenNesnelerBabasizV2"};
  // The bound keeps -1 or 8 from reading outside the array; both give an empty name, which lint
  // reports as an index that takes nothing.
  return tipIndex >= 0 && tipIndex < 8 ? kClasses[tipIndex] : std::string_view{};
}
}  // namespace

void ItemToplama::lint(LintReport& report) const {
  const std::string_view wanted = classForTipIndex(TipIndex);
  if (wanted.empty()) {
    report.warning(*this, "TipIndex " + std::to_string(TipIndex) + " takes nothing");
    return;
  }
  for (Entity* e : scene().findAllWithTag("ToplanabilenNesne", true))
    if (!partOfClass(*e, wanted))
      report.warning(*this, "'" + e->name + "' is tagged ToplanabilenNesne but carries no " + std::string(wanted) +
                                " (TipIndex " + std::to_string(TipIndex) + "): a tap takes nothing");
}

}  // namespace gloam
