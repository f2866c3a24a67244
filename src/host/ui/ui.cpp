/*
 * Lays out, checks and drives the UI controls of a scene. As a scene loads, each control's
 * bindings are checked against the part registry, so a binding that could not work is a
 * ContentError. In play, handlePointer() turns input events into presses and slider drags by
 * finding the topmost element under the pointer; a control that changes or is clicked then runs
 * its bindings through ui::fire(). The scene's uiPressed and uiHovered carry the pointer's state
 * between calls: handlePointer() writes them and stateTint() reads them to colour a control and
 * everything below it.
 */
#include "host/ui/ui.h"
#include "host/ui/catalogue_text.h"

#include <algorithm>
#include <cmath>

#include "host/content/content_error.h"
#include "host/host.h"
#include "host/scene/scene.h"

namespace gloam {

void RectTransform::describe(FieldVisitor& v) {
  v.field("anchorMin", anchorMin);
  v.field("anchorMax", anchorMax);
  v.field("offsetMin", offsetMin);
  v.field("offsetMax", offsetMax);
}

void Canvas::describe(FieldVisitor& v) {
  v.field("enabled", enabled);
  v.field("sortingOrder", sortingOrder);
  v.field("referenceResolution", referenceResolution);
}

void CanvasGroup::describe(FieldVisitor& v) {
  v.field("interactable", interactable);
  v.field("blocksRaycasts", blocksRaycasts);
  v.field("alpha", alpha);
}

void UiText::describe(FieldVisitor& v) {
  v.field("text", text);
  v.field("fontSize", fontSize);
  v.field("color", color);
  // The enum passes through an int because the visitor works on a plain number; it is copied back
  // afterwards so that a visitor that loads a value reaches the field.
  int anchor = static_cast<int>(alignment);
  v.choice("alignment", anchor, 9);
  alignment = static_cast<TextAnchor>(anchor);
  v.field("wordWrap", wordWrap);
  v.field("shrinkToFit", shrinkToFit);
  v.field("enabled", enabled);
  v.field("font", font);
}

void UiImage::describe(FieldVisitor& v) {
  v.field("texture", texture);
  v.field("color", color);
  v.field("fillAmount", fillAmount);
  v.choice("fillMethod", fillMethod, {"none", "horizontal", "vertical", "radial"});
  v.field("raycastTarget", raycastTarget);
  v.field("enabled", enabled);
}

void UiBinding::describe(FieldVisitor& v) {
  v.field("target", target);
  v.field("type", type);
  v.field("operation", operation);
  v.choice("argKind", argKind, {"none", "int", "float", "text", "value"});
  v.field("intArg", intArg);
  v.field("floatArg", floatArg);
  v.field("textArg", textArg);
}

void UiButton::describe(FieldVisitor& v) {
  v.field("interactable", interactable);
  v.field("enabled", enabled);
  v.field("onClick", onClick);
}

void UiToggle::describe(FieldVisitor& v) {
  v.field("isOn", isOn);
  v.field("checkmark", checkmark);
  v.field("interactable", interactable);
  v.field("enabled", enabled);
  v.field("onValueChanged", onValueChanged);
}

void UiSlider::describe(FieldVisitor& v) {
  v.field("value", value);
  v.field("minValue", minValue);
  v.field("maxValue", maxValue);
  v.field("wholeNumbers", wholeNumbers);
  v.field("interactable", interactable);
  v.field("enabled", enabled);
  v.field("onValueChanged", onValueChanged);
}

namespace {

// The phrases are worded to fit the messages of checkBindings(), as in "SetVolume needs a number:
// the binding gives none".
const char* argKindName(ArgKind k) {
  switch (k) {
    case ArgKind::None:
      return "no argument";
    case ArgKind::Int:
      return "a whole number";
    case ArgKind::Float:
      return "a number";
    case ArgKind::Text:
      return "a text";
  }
  return "";
}

// What a binding passes: its fixed argument, or the control's own value for "value".
ArgKind passedKind(const UiBinding& b, ArgKind controlValue) {
  // A button hands in None as its control value, so "value" on a button counts as no argument.
  // "none" and any unlisted word end as None too.
  if (b.argKind == "int") return ArgKind::Int;
  if (b.argKind == "float") return ArgKind::Float;
  if (b.argKind == "text") return ArgKind::Text;
  if (b.argKind == "value") return controlValue;
  return ArgKind::None;
}

// Whether an operation taking `wanted` can be called with `passed` (numbers convert).
bool fits(ArgKind wanted, ArgKind passed) {
  // Int and Float stand in for each other; a text fits only a text, and an operation without an
  // argument accepts only a binding that passes none.
  if (wanted == passed) return true;
  const bool numbers =
      (wanted == ArgKind::Int || wanted == ArgKind::Float) && (passed == ArgKind::Int || passed == ArgKind::Float);
  return numbers;
}

// Every binding must name a part its target has, an operation that part's type has, and
// pass the kind of argument that operation takes: a misspelt binding would do nothing in play.
void checkBindings(const Part& control, const std::vector<UiBinding>& bindings, const char* field,
                   ArgKind controlValue) {
  // The checks run from target to type to operation to argument, each relying on the one before,
  // and the first fault ends the load of this control.
  const Registry& registry = control.scene().host().registry;
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    const UiBinding& b = bindings[i];
    // Gives, for example, "entity 'Menu' / UiButton.onClick[0]", to which fail() adds the faulty
    // key, such as ".target".
    const std::string where = "entity '" + control.entity().name + "' / " + std::string(control.typeName()) + "." +
                              field + "[" + std::to_string(i) + "]";
    // Every call throws, so the code after a failed check never runs; that is why b.target, kind
    // and op are used below without a further test. A fail() that returned would break this.
    auto fail = [&](const char* key, const std::string& message) {
      throw ContentError(control.scene().file, where + "." + key, message);
    };
    if (!b.target) fail("target", "the binding has no target");
    const ArgKind passed = passedKind(b, controlValue);
    // "Entity" stands for the target itself, not one of its parts, so it is settled before the
    // registry is asked.
    if (b.type == "Entity") {
      if (b.operation != "SetActive") fail("operation", "an Entity binding calls SetActive, not '" + b.operation + "'");
      // No argument is allowed because fire() then switches the entity on. A float is refused
      // although numbers convert elsewhere: fire() looks for an int here and would take any float,
      // even 0, as "on".
      if (passed != ArgKind::None && passed != ArgKind::Int)
        fail("argKind", "SetActive takes a whole number (0 or 1), not " + std::string(argKindName(passed)));
      continue;
    }
    const PartKind* kind = registry.find(b.type);
    if (!kind) fail("type", "no part type '" + b.type + "'");
    bool onTarget = false;
    for (auto& p : b.target->parts()) onTarget = onTarget || p->typeName() == b.type;
    if (!onTarget) fail("type", "entity '" + b.target->name + "' has no " + b.type);
    auto op = kind->operations.find(b.operation);
    if (op == kind->operations.end()) {
      // Lists the operations the part does have, so a misspelling can be put right from the
      // message alone.
      std::string known;
      for (auto& [name, _] : kind->operations) known += (known.empty() ? "" : ", ") + name;
      fail("operation",
           b.type + " has no operation '" + b.operation + "'" + (known.empty() ? "" : " (it has " + known + ")"));
    }
    if (!fits(op->second.arg, passed)) {
      if (passed == ArgKind::None)
        fail("argKind",
             b.operation + " needs " + std::string(argKindName(op->second.arg)) + ": the binding gives none");
      fail("argKind", b.operation + " takes " + std::string(argKindName(op->second.arg)) + ", the binding gives " +
                          argKindName(passed));
    }
  }
}

}  // namespace

// The last argument must match what the control passes to fire(): nothing for a button, an int for
// a toggle, a float for a slider. Change both together.
void UiButton::onLoaded() { checkBindings(*this, onClick, "onClick", ArgKind::None); }
void UiToggle::onLoaded() { checkBindings(*this, onValueChanged, "onValueChanged", ArgKind::Int); }
void UiSlider::onLoaded() { checkBindings(*this, onValueChanged, "onValueChanged", ArgKind::Float); }

// An unchanged value fires nothing, so a binding that sets the same toggle to the same state does
// not loop. The field is set before firing, so bindings already see the new state.
void UiToggle::setIsOn(bool on) {
  if (on == isOn) return;
  isOn = on;
  ui::fire(scene().host(), onValueChanged, OperationArg{on ? 1 : 0});
}

// Brings the value into range, then fires only on a real change. The range must not be reversed,
// as std::clamp requires.
void UiSlider::setValue(float v) {
  v = std::clamp(v, minValue, maxValue);
  // Rounding can leave the range again, so it is clamped to the whole numbers inside it: with a
  // range of 0.5 to 3.5, 3.5 rounds to 4 and comes back to 3.
  if (wholeNumbers) v = std::clamp(std::round(v), std::ceil(minValue), std::floor(maxValue));
  if (v == value) return;
  value = v;
  ui::fire(scene().host(), onValueChanged, OperationArg{v});
}

// checkBindings() looks types up in this registry, so a UI part missing here could not be named as
// a binding's type.
void registerUiParts(Registry& r) {
  r.add<RectTransform>("host");
  r.add<Canvas>("host");
  r.add<CanvasGroup>("host");
  r.add<UiText>("host");
  r.add<UiImage>("host");
  r.add<UiButton>("host");
  r.add<UiToggle>("host");
  r.add<UiSlider>("host");
  r.add<CatalogueText>("host");
}

namespace ui {

namespace {

const Canvas* canvasOf(const Entity& e) { return e.getInParents<Canvas>(); }

// Works down from the screen by recursion: anchors are fractions of the parent's rect, offsets are
// reference pixels times `scale`. On a 1920-wide parent at scale 2, anchors 0.5 and 0.5 with
// offsets -100 and 100 give x from 760 to 1160.
Rect rectOf(const Entity& e, int w, int h, float scale) {
  const Entity* p = e.parent();
  // A canvas always covers the whole screen, even below another entity, and its own RectTransform
  // is not used.
  const bool root = !p || e.get<Canvas>();
  Rect parent = root ? Rect{0, 0, static_cast<float>(w), static_cast<float>(h)} : rectOf(*p, w, h, scale);
  const RectTransform* rt = e.get<RectTransform>();
  // An entity without a RectTransform passes its parent's rect on unchanged, so grouping entities
  // do not disturb the layout.
  if (!rt || root) return parent;
  const float x0 = parent.x + parent.width * rt->anchorMin.x + rt->offsetMin.x * scale;
  const float y0 = parent.y + parent.height * rt->anchorMin.y + rt->offsetMin.y * scale;
  const float x1 = parent.x + parent.width * rt->anchorMax.x + rt->offsetMax.x * scale;
  const float y1 = parent.y + parent.height * rt->anchorMax.y + rt->offsetMax.y * scale;
  // The entity's own position moves its rect (reference pixels, y up), as scrolling text does.
  const float dx = e.localPosition.x * scale, dy = -e.localPosition.y * scale;
  // Its scale shrinks or grows the rect about its centre, so panels that unfold are seen to.
  const float width = (x1 - x0) * e.localScale.x, height = (y1 - y0) * e.localScale.y;
  // Position shifts the centre and scale acts around it: 760 to 1160 at a local scale of 0.5
  // becomes 860 to 1060.
  const float cx = (x0 + x1) / 2 + dx, cy = (y0 + y1) / 2 + dy;
  return {cx - width / 2, cy - height / 2, width, height};
}

// The element that takes a press: buttons, toggles and sliders (and images that block).
struct Target {
  Entity* entity;
  int order;          // canvas sorting order
  std::size_t index;  // scene order: later draws on top
};

// A control blocks even with no image, and even when it is disabled, so a press on a greyed button
// does not fall through to what lies behind. Other entities block only through an enabled image
// with raycastTarget set.
bool blocks(const Entity& e) {
  const UiImage* img = e.get<UiImage>();
  // A control whose own image is switched off is hidden: it takes no press.
  if (e.get<UiButton>() || e.get<UiToggle>() || e.get<UiSlider>()) return !img || img->enabled;
  return img && img->enabled && img->raycastTarget;
}

// One group with blocksRaycasts off frees its whole subtree; a group further down cannot turn
// blocking on again.
bool groupsBlockRaycasts(const Entity& e) {
  for (const Entity* x = &e; x; x = x->parent())
    if (auto* g = x->get<CanvasGroup>(); g && !g->blocksRaycasts) return false;
  return true;
}

// The highest canvas sorting order wins, and of equals the last in scene order. Only entities
// with a part that can block are looked at, not every entity of the scene.
Entity* topmostAt(Scene& scene, Vec2 p, int w, int h) {
  // The best candidate so far; its order and index mean nothing while `best` is null.
  Entity* best = nullptr;
  int bestOrder = 0;
  std::size_t bestIndex = 0;
  for (Part* target : scene.pointerTargets()) {
    Entity* e = &target->entity();
    // An entity can be listed once for each of its parts that can block; the current best need not
    // be tested again.
    if (e == best) continue;
    // visible(), groupsBlockRaycasts() and screenRect() in the order that drops most elements
    // soonest (most are not under the pointer), with the canvas found once.
    if (!e->activeInHierarchy() || !blocks(*e)) continue;
    const Canvas* c = canvasOf(*e);
    if (!c || !c->enabled) continue;
    // Only the height sets the scale: a 1080-high screen with a reference height of 540 gives 2.
    // Without a usable reference height, one reference pixel is one screen pixel. screenRect()
    // must use the same rule, or drags and hits would disagree.
    const float scale = c->referenceResolution.y > 0 ? static_cast<float>(h) / c->referenceResolution.y : 1.0f;
    if (!rectOf(*e, w, h, scale).contains(p)) continue;
    // The rect alone does not show this: below a parent flattened to zero, a child's offsets still
    // give it an area.
    if (const Vec3 s = e->lossyScale(); s.x == 0 || s.y == 0) continue;
    if (!groupsBlockRaycasts(*e)) continue;
    const int order = c->sortingOrder;
    if (best && order < bestOrder) continue;
    const std::size_t index = scene.orderIndex(*e);
    // Lower orders are gone by now, so this accepts a higher order, or an equal one later in the
    // scene. The result does not depend on the order of pointerTargets().
    if (!best || order > bestOrder || index >= bestIndex) {
      best = e;
      bestOrder = order;
      bestIndex = index;
    }
  }
  return best;
}

// Maps the pointer's x across the rect to the slider's range: a rect from 100 to 300, x at 150 and
// a range of 0 to 8 give 2. A pointer beyond either end holds the value at that end.
void dragSlider(Entity& e, UiSlider& s, Vec2 p, int w, int h) {
  const Rect r = screenRect(e, w, h);
  if (r.width <= 0) return;
  const float t = std::clamp((p.x - r.x) / r.width, 0.0f, 1.0f);
  s.setValue(s.minValue + t * (s.maxValue - s.minValue));
}

}  // namespace

Rect screenRect(const Entity& e, int w, int h) {
  const Canvas* c = canvasOf(e);
  if (!c) return {};
  const float scale = c->referenceResolution.y > 0 ? static_cast<float>(h) / c->referenceResolution.y : 1.0f;
  return rectOf(e, w, h, scale);
}

// Looks at the groups only; callers test the control's own enabled and interactable flags
// themselves.
bool interactable(const Entity& e) {
  for (const Entity* x = &e; x; x = x->parent())
    if (auto* g = x->get<CanvasGroup>(); g && !g->interactable) return false;
  return true;
}

// topmostAt() repeats these tests inline for speed, so a change here belongs there too. Opacity
// plays no part: an element with alpha 0 still counts as visible.
bool visible(const Entity& e) {
  if (!e.activeInHierarchy()) return false;
  const Canvas* c = canvasOf(e);
  if (!c || !c->enabled) return false;
  const Vec3 s = e.lossyScale();
  return s.x != 0 && s.y != 0;
}

// Runs the bindings in list order. A binding that cannot run is logged and skipped, so the rest
// still happen; targets and parts are looked up again because they may have changed since
// checkBindings() passed them.
void fire(Host& host, const std::vector<UiBinding>& bindings, const OperationArg& value) {
  for (const UiBinding& b : bindings) {
    if (!b.target) {
      host.log.warn("UI binding " + b.type + "." + b.operation + " has no target");
      continue;
    }
    OperationArg arg;
    if (b.argKind == "int")
      arg = b.intArg;
    else if (b.argKind == "float")
      arg = b.floatArg;
    else if (b.argKind == "text")
      arg = b.textArg;
    else if (b.argKind == "value")
      arg = value;
    if (b.type == "Entity" && b.operation == "SetActive") {
      const int* on = std::get_if<int>(&arg);
      // Without an int the entity is switched on; with one, 0 switches it off and any other number
      // on.
      b.target->setActive(on ? *on != 0 : true);
      continue;
    }
    Part* part = nullptr;
    // The loop does not stop at a match, so of several live parts of the type the last one is
    // called.
    for (auto& p : b.target->parts())
      if (!p->pendingDestroy() && p->typeName() == b.type) part = p.get();
    if (!part) {
      host.log.warn("UI binding: '" + b.target->name + "' has no " + b.type);
      continue;
    }
    if (auto err = callOperation(host.registry, *part, b.operation, arg)) host.log.error("UI binding: " + *err);
  }
}

namespace {
// The button, toggle or slider whose subtree holds `e`, and whether it can be used.
const Entity* controlAbove(const Entity& e, bool& usable) {
  // The nearest control wins, and on one entity a button comes before a toggle and a toggle before
  // a slider. The comma expression sets `usable` and then returns x.
  for (const Entity* x = &e; x; x = x->parent()) {
    if (auto* b = x->get<UiButton>()) return usable = b->enabled && b->interactable, x;
    if (auto* t = x->get<UiToggle>()) return usable = t->enabled && t->interactable, x;
    if (auto* s = x->get<UiSlider>()) return usable = s->enabled && s->interactable, x;
  }
  return nullptr;
}
}  // namespace

Color stateTint(const Host& host, const Entity& e) {
  bool usable = true;
  const Entity* control = controlAbove(e, usable);
  if (!control) return {1, 1, 1, 1};
  // Groups are checked from the control upwards, so a label and its button always grey out
  // together.
  if (!usable || !interactable(*control)) return {0.5f, 0.5f, 0.5f, 0.55f};
  Scene& scene = control->scene();
  const bool over = scene.uiHovered == control;
  // The pressed tint needs the pointer to be still over the control; dragging off drops it,
  // matching a release there, which does not click.
  if (over && scene.uiPressed == control && host.input.pointerHeld()) return {0.7f, 0.7f, 0.7f, 1};
  if (over) return {1.8f, 1.75f, 1.7f, 1};
  return {1, 1, 1, 1};
}

Entity* elementAt(Host& host, Vec2 p) { return topmostAt(host.scene(), p, host.screenWidth, host.screenHeight); }

// Acts as a click without any pointer, so visibility and groups are tested here. True means a
// button or toggle took it; sliders give false, as they need a position.
bool press(Host& host, Entity& e) {
  if (!visible(e) || !interactable(e)) return false;
  if (auto* b = e.get<UiButton>(); b && b->enabled && b->interactable) {
    fire(host, b->onClick, {});
    return true;
  }
  if (auto* t = e.get<UiToggle>(); t && t->enabled && t->interactable) {
    t->setIsOn(!t->isOn);
    return true;
  }
  return false;
}

void handlePointer(Host& host, int w, int h) {
  Scene& scene = host.scene();
  // A reference, so assignments below change the scene's own field and a press lasts over several
  // frames until its release.
  Entity*& pressed = scene.uiPressed;
  // Events are taken in order, so a press and release within one frame still make a click.
  for (const InputEvent& ev : host.input.events()) {
    if (ev.kind == InputEvent::Kind::PointerDown) {
      pressed = topmostAt(scene, ev.position, w, h);
      if (pressed) host.input.pointerOverUi = host.input.pointerDownOnUi = true;
      if (pressed)
        if (auto* s = pressed->get<UiSlider>(); s && s->enabled && s->interactable && interactable(*pressed))
          dragSlider(*pressed, *s, ev.position, w, h);
    } else if (ev.kind == InputEvent::Kind::PointerMove && pressed && host.input.pointerHeld()) {
      // No hit test here: a slider once pressed keeps following the pointer outside its rect. The
      // flags are tested at each move, so a slider disabled during a drag stops at once.
      if (auto* s = pressed->get<UiSlider>(); s && s->enabled && s->interactable && interactable(*pressed))
        dragSlider(*pressed, *s, ev.position, w, h);
    } else if (ev.kind == InputEvent::Kind::PointerUp) {
      // The press is cleared before any binding runs, so bindings never see a finished press as
      // still held. A click needs the release to hit the same element as the press; sliders are
      // left out because they have already acted on down and move.
      Entity* target = pressed;
      pressed = nullptr;
      if (target && !target->pendingDestroy() && topmostAt(scene, ev.position, w, h) == target &&
          !target->get<UiSlider>())
        press(host, *target);
    }
  }
  // The loop sets the flag only on a down event, so a press held from an earlier frame is claimed
  // for the UI here.
  if (!host.input.pointerOverUi && host.input.pointerHeld() && pressed) host.input.pointerOverUi = true;
  const bool pointerThere = host.input.pointerHovering() || host.input.pointerHeld();
  // Found after the events, so hovering reflects whatever the clicks above have just shown or
  // hidden.
  scene.uiHovered = pointerThere ? topmostAt(scene, host.input.pointerPosition(), w, h) : nullptr;
}

}  // namespace ui

}  // namespace gloam
