// The retained user interface: canvases, rect transforms, texts, images with fill amount,
// buttons, toggles, sliders and canvas groups, with click bindings from content and
// pointer hit-testing.
#pragma once

#include <string>
#include <vector>

#include "host/behaviour/fields.h"
#include "host/behaviour/registry.h"
#include "host/gui/gui.h"
#include "host/math/math.h"
#include "host/scene/part.h"

namespace gloam {

class Entity;
struct Host;
class Input;

// Where a UI element sits: anchors are fractions of the parent rect (0,0 top-left),
// offsets are reference pixels from the anchored corners.
class RectTransform final : public Part {
  GLOAM_PART(RectTransform)
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 offsetMin{-50, -15};
  Vec2 offsetMax{50, 15};
  void describe(FieldVisitor& v) override;
};

class Canvas final : public Part {
  GLOAM_PART(Canvas)
 public:
  bool enabled = true;
  int sortingOrder = 0;
  Vec2 referenceResolution{1280, 720};  // offsets scale with the screen height
  void describe(FieldVisitor& v) override;
};

class CanvasGroup final : public Part {
  GLOAM_PART(CanvasGroup)
 public:
  bool interactable = true;
  bool blocksRaycasts = true;
  float alpha = 1;
  void describe(FieldVisitor& v) override;
};

class UiText final : public Part {
  GLOAM_PART(UiText)
 public:
  std::string text;
  int fontSize = 24;
  Color color{1, 1, 1, 1};
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wordWrap = true;
  bool shrinkToFit = true;  // drawn smaller where the text would not fit its rect
  bool enabled = true;
  std::string font;
  void describe(FieldVisitor& v) override;
};

class UiImage final : public Part {
  GLOAM_PART(UiImage)
 public:
  const Texture* texture = nullptr;
  Color color{1, 1, 1, 1};
  float fillAmount = 1;
  std::string fillMethod = "none";  // "none", "horizontal", "vertical", "radial"
  bool raycastTarget = true;
  bool enabled = true;
  void describe(FieldVisitor& v) override;
};

// A call from UI content: an operation of a part on an entity, with its fixed argument.
struct UiBinding {
  Entity* target = nullptr;
  std::string type;  // part type name on the target, or "Entity" for SetActive
  std::string operation;
  std::string argKind = "none";  // "none", "int", "float", "text", "value" (the control's own value)
  int intArg = 0;
  float floatArg = 0;
  std::string textArg;
  void describe(FieldVisitor& v);
};

class UiButton final : public Part {
  GLOAM_PART(UiButton)
 public:
  bool interactable = true;
  bool enabled = true;
  std::vector<UiBinding> onClick;
  void describe(FieldVisitor& v) override;
  void onLoaded() override;
};

class UiToggle final : public Part {
  GLOAM_PART(UiToggle)
 public:
  bool isOn = false;
  bool checkmark = true;  // drawn with its on/off box; false for a toggle that looks like a button
  bool interactable = true;
  bool enabled = true;
  std::vector<UiBinding> onValueChanged;
  void describe(FieldVisitor& v) override;
  void onLoaded() override;
  void setIsOn(bool on);  // calls the bindings when the value changes
};

class UiSlider final : public Part {
  GLOAM_PART(UiSlider)
 public:
  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;  // the value snaps to whole numbers
  bool interactable = true;
  bool enabled = true;
  std::vector<UiBinding> onValueChanged;
  void describe(FieldVisitor& v) override;
  void onLoaded() override;
  void setValue(float v);  // clamps (and rounds), calls the bindings when the value changes
};

// Lays out, hit-tests and fires the retained UI of a scene.
namespace ui {
// The screen rect of a UI entity (pixels, top-left origin); zero size without a canvas.
Rect screenRect(const Entity& e, int screenW, int screenH);
// Whether the element and every canvas group above it let the pointer through.
bool interactable(const Entity& e);
// Visible: active, canvas enabled, non-zero scale.
bool visible(const Entity& e);
// The topmost visible element that takes the pointer at `p` (buttons, toggles, sliders and
// images that block), or null where the pointer would reach the world.
Entity* elementAt(Host& host, Vec2 p);
// How a control and what it holds (its image, caption, icon) look now: dimmed while it cannot
// be used, darker while pressed, brighter while the pointer rests on it; white otherwise and
// for anything outside a control. A colour to multiply with.
Color stateTint(const Host& host, const Entity& e);
// Runs the bindings of a control.
void fire(Host& host, const std::vector<UiBinding>& bindings, const OperationArg& value);
// Handles this frame's pointer events against the scene's UI: presses buttons and toggles,
// drags sliders, and marks input.pointerOverUi when the pointer is on an element.
void handlePointer(Host& host, int screenW, int screenH);
// Presses a button by entity (playtests): fires it when visible and interactable.
bool press(Host& host, Entity& e);
}  // namespace ui

}  // namespace gloam
