// InteractScripts: the look-and-tap interaction ray. Each frame it decides whether the
// view rests on a usable entity (the hand icon), and on a tap it calls the handler named
// by the tag of the hit entity.
#pragma once

#include <optional>
#include <string_view>

#include "host/behaviour/behaviour.h"
#include "host/physics/physics.h"

namespace gloam {

struct Texture;

// What a tap on an entity with a dispatch tag does: call `operation` of the behaviour of
// class `className` on that entity, or, when `flagField` is set, set that bool field to true.
struct TapHandler {
  std::string_view tag;
  std::string_view className;
  std::string_view operation;
  std::string_view flagField;
};

// The dispatch tags in tap order.
const TapHandler* tapHandlerForTag(std::string_view tag);
// The hover tags: the dispatch tags plus the two collectible tags of the pick-up ray.
bool isHoverTag(std::string_view tag);

class InteractScripts : public Behaviour {
  GLOAM_PART(InteractScripts)
 public:
  Ray ray;
  std::optional<RayHit> hit;
  float interactDistance = 3;
  const Texture* HandTex = nullptr;
  const Texture* EyeTex = nullptr;  // a note cursor mode; nothing draws it
  Rect position;
  bool DrawObjectOpenBool = false;
  bool DrawNoteOpenBool = false;  // cleared every frame, never drawn
  Entity* Camera_ = nullptr;

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;
  void onGui(Gui& gui) override;
  void lint(LintReport& report) const override;

  // Scene-bound: 1 shows the hand, 2 the note cursor, 3 neither; other values change nothing.
  void ChangeCursor(int index);

  // The hand icon rectangle for a screen of w × h pixels (integer divisions).
  static Rect handRect(int w, int h);

 private:
  void hoverTest();
  void tap();
  void dispatch(Entity& target);
  bool warnedNoCamera_ = false;
};

}  // namespace gloam
