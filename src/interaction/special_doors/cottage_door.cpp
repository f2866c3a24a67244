// The keyboard cottage door.
#include "interaction/special_doors/cottage_door.h"

#include <algorithm>
#include <cmath>

#include "host/audio/audio.h"
#include "host/content/lint_report.h"
#include "host/gui/gui.h"
#include "host/host.h"
#include "host/scene/scene.h"
#include "host/ui/ui.h"

namespace gloam {

namespace {
// Swings a door between two rotations when a key is pressed nearby. onStart prepares both
// rotations and finds the player, and everything later depends on that. onFrame refreshes the
// range flag and starts moveDoor, which then runs on across frames by itself. onGui draws the
// prompt from the same range flag and the door's status.
float degreesBetween(Quat a, Quat b) {
  // A quaternion and its negative describe the same rotation, so the sign of the dot product is
  // dropped. Rounding can lift the dot just above 1, where acos gives NaN, hence the cap.
  const float d = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
  // The dot is the cosine of half the angle: 0.7071 gives 45 degrees, doubled to 90.
  return glm::degrees(2.0f * std::acos(d));
}
}  // namespace

void CottageDoor::describe(FieldVisitor& v) {
  v.field("doorOpenAngle", doorOpenAngle);
  v.field("doorClosedAngle", doorClosedAngle);
  v.field("speed", speed);
  v.field("doorSqueak", doorSqueak);
  v.field("font", font);
  v.field("doorOpen", doorOpen);
  v.field("doorClosed", doorClosed);
  v.field("doorStatus", doorStatus);
  v.field("playerInRange", playerInRange);
  v.field("player", player);
}

void CottageDoor::onStart() {
  if (entity().isStatic) {
    entity().destroyPart(*this);
    return;
  }
  // Both rotations are derived from the angles, so values for doorOpen and doorClosed in the scene
  // data are overwritten.
  doorOpen = fromEuler({0, doorOpenAngle, 0});
  doorClosed = fromEuler({0, doorClosedAngle, 0});
  player = scene().findWithTag("Player");
  if (!player) {
    host().log.warn("No player tag found in scene! Continuing without interactions..");
    entity().destroyPart(*this);
  }
}

void CottageDoor::onFrame() {
  if (!player || pendingDestroy()) return;
  // The comparison is strict: at exactly 2 units the player is out of range.
  playerInRange = glm::distance(player->position(), entity().position()) < kRange;
  if (!playerInRange || !host().input.keyWentDown(Key::E)) return;
  startSequence(moveDoor(doorStatus ? doorClosed : doorOpen));
  if (doorSqueak) playClipAtPoint(host().audio, doorSqueak, entity().position());
}

// Two presses during one movement start two of these toward the same target; both flip the
// status when they end, so it ends where it began.
Sequence CottageDoor::moveDoor(Quat target) {
  while (degreesBetween(entity().localRotation, target) > kDoneDegrees) {
    // Each frame covers a fraction of the remaining angle, so the door slows as it nears the
    // target. At speed 10 and 60 frames per second the fraction is about 0.167: 90 degrees left
    // become 75, then 62.5. The loop therefore needs a tolerance to end, and the door rests within
    // it without snapping to the target.
    entity().localRotation = slerp(entity().localRotation, target, host().time.frameTime * speed);
    co_await nextFrame();
  }
  doorStatus = !doorStatus;
  co_await nextFrame();
}

Rect CottageDoor::promptRect(int w, int h) {
  // On a 1920 by 1080 screen this gives x 860, y 528, so the box ends at the screen's middle, 960,
  // rather than being centred on it.
  return Rect{static_cast<float>(w / 2 - 100), static_cast<float>(h / 2 - 12), 100, 25};
}

void CottageDoor::onGui(Gui& gui) {
  if (!playerInRange) return;
  // A panel or menu over the prompt's place hides it, as it hides the hand.
  const Rect prompt = promptRect(gui.screenWidth(), gui.screenHeight());
  if (ui::elementAt(host(), {prompt.x + prompt.width / 2, prompt.y + prompt.height / 2})) return;
  GuiStyle style;
  style.fontSize = kPromptFontSize;
  style.textColor = Color{1, 1, 1, 1};
  style.font = font;
  gui.label(prompt, doorStatus ? "Press E to close" : "Press E to open", style);
}

void CottageDoor::lint(LintReport& report) const {
  if (!scene().findWithTag("Player", true))
    report.warning(*this, "the scene has no entity tagged Player: the door never reacts");
  if (!doorSqueak) report.warning(*this, "doorSqueak is unset: the door moves silently");
}

}  // namespace gloam
