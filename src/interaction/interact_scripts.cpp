// The interaction ray: hover test, tap dispatch by tag, and the hand icon.
#include "interaction/interact_scripts.h"

#include <string>

#include "host/behaviour/registry.h"
#include "host/content/field_json.h"
#include "host/content/lint_report.h"
#include "host/gui/gui.h"
#include "host/host.h"
#include "host/scene/scene.h"
#include "host/ui/ui.h"
#include "kit/own_parts.h"

namespace gloam {

namespace {
// Tap order. Several tags and names hold the dotless ı (U+0131); "İsiklar" begins with the
// dotted capital İ (U+0130).
constexpr TapHandler kTapHandlers[] = {
    {"DoorObject", "DoorScript", "ChangeDoorState", {}},
    {"LockedDoorObject", "DoorLockedScript", "ChangeDoorState", {}},
    {"Kac\u0131sKap\u0131lar\u0131", "Kac\u0131sBolumleriKap\u0131", "Kap\u0131y\u0131Ac", {}},
    {"DreamSokakKap\u0131s\u0131", "AnahtarliBolumKapisi", "Kap\u0131y\u0131Ac", {}},
    {"TuzakKap\u0131", "HildeKap\u0131y\u0131ArkadanKapat\u0131cak", "ChangeDoorState", {}},
    {"Kac\u0131sObjeleri", "KacisBolumleriItemGecme", "BolumuGec", {}},
    {"InteractifNesne", "NesnelerinHareketi", "ChangeDoorState", {}},
    // The key takes itself in its next frame once Check is set.
    {"Key", "KeyScript", {}, "Check"},
    {"\u0130siklar", "Is\u0131klarinAc\u0131lmasi", "Is\u0131klariAc", {}},
    {"DreamHilde", "Dream7HildeBicaklama", "Hildey\u0131B\u0131cakla", {}},
};

// Shown with the hand but taken by the pick-up ray, not dispatched here.
constexpr std::string_view kPickUpTags[] = {"ToplanabilenNesne", "FabrikaOzelAnahtar"};

Part* partOfClass(Entity& e, std::string_view className) {
  for (auto& p : e.parts())
    if (!p->pendingDestroy() && p->typeName() == className) return p.get();
  return nullptr;
}
}  // namespace

const TapHandler* tapHandlerForTag(std::string_view tag) {
  for (const auto& h : kTapHandlers)
    if (h.tag == tag) return &h;
  return nullptr;
}

bool isHoverTag(std::string_view tag) {
  if (tapHandlerForTag(tag)) return true;
  for (auto t : kPickUpTags)
    if (t == tag) return true;
  return false;
}

void InteractScripts::describe(FieldVisitor& v) {
  if (v.beginObject("ray")) {
    v.field("origin", ray.origin);
    v.field("direction", ray.direction);
    v.endObject();
  }
  v.field("interactDistance", interactDistance);
  v.field("HandTex", HandTex);
  v.field("EyeTex", EyeTex);
  v.field("position", position);
  v.field("DrawObjectOpenBool", DrawObjectOpenBool);
  v.field("DrawNoteOpenBool", DrawNoteOpenBool);
  v.field("Camera_", Camera_);
}

Rect InteractScripts::handRect(int w, int h) {
  return Rect{static_cast<float>((w - w / 10) / 2), static_cast<float>((h - h / 6) / 2), static_cast<float>(w / 10),
              static_cast<float>(h / 6)};
}

void InteractScripts::onStart() { position = handRect(host().screenWidth, host().screenHeight); }

void InteractScripts::onFrame() {
  hoverTest();
  tap();
}

void InteractScripts::hoverTest() {
  DrawNoteOpenBool = false;
  if (!Camera_) {
    warnOnce(*this, warnedNoCamera_, "no Camera_ set; no hand icon");
    DrawObjectOpenBool = false;
    return;
  }
  ray = Ray{Camera_->position(), Camera_->forward()};
  hit = scene().physics().rayCast(ray, interactDistance);
  // The owning body's entity decides the hand; the tap looks at the shape's own entity.
  DrawObjectOpenBool = hit && hit->bodyEntity && isHoverTag(hit->bodyEntity->tag);
}

void InteractScripts::tap() {
  // A tap is acted on whether or not the hand is shown, and while the time scale is 0.
  if (!host().input.worldTap()) return;
  ray = Ray{entity().position(), entity().forward()};
  hit = scene().physics().rayCast(ray, interactDistance);
  if (hit && hit->entity) dispatch(*hit->entity);
}

void InteractScripts::dispatch(Entity& target) {
  const TapHandler* h = tapHandlerForTag(target.tag);
  if (!h) return;
  Part* handler = partOfClass(target, h->className);
  if (!handler) return;  // the handler class is missing on this entity (or not built)
  if (!h->flagField.empty()) {
    if (!setBoolField(*handler, h->flagField, true))
      host().log.warn(std::string(h->className) + " on " + target.name + " has no field " + std::string(h->flagField));
    return;
  }
  if (auto error = callOperation(host().registry, *handler, h->operation, {}))
    host().log.warn("Tap on " + target.name + ": " + *error);
}

// A panel or menu over the middle of the view hides the hand: it would float over the panel
// and promise a tap that the panel takes.
void InteractScripts::onGui(Gui& gui) {
  if (!DrawObjectOpenBool) return;
  const Vec2 centre{position.x + position.width / 2, position.y + position.height / 2};
  if (ui::elementAt(host(), centre)) return;
  gui.texture(position, HandTex);
}

void InteractScripts::lint(LintReport& report) const {
  if (!Camera_) report.error(*this, "Camera_ is unset: the hand icon never shows");
  if (!HandTex) report.error(*this, "HandTex is unset: the hand icon is never drawn");
}

void InteractScripts::ChangeCursor(int index) {
  switch (index) {
    case 1:
      DrawObjectOpenBool = true;
      DrawNoteOpenBool = false;
      break;
    case 2:
      DrawObjectOpenBool = false;
      DrawNoteOpenBool = true;
      break;
    case 3:
      DrawObjectOpenBool = false;
      DrawNoteOpenBool = false;
      break;
    default:
      break;
  }
}

}  // namespace gloam
