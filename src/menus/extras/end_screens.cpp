// The coming-soon screen, the credits scroller and the frame counter.
#include "menus/extras/end_screens.h"

#include <cmath>
#include <cstdio>

#include "core/progress.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "host/ui/ui.h"

namespace gloam {

// Holds three independent behaviours driven by the host's callbacks. ComingSoon counts down, turns
// its label on near the end and then loads the menu scene. AutoScrolling moves its own entity
// upwards in physics steps once StartScrol has run, until a touch in its area halts it, and
// StopScrol rewinds it. FPSGostergesi smooths the real frame time in onFrame and draws it in
// onGui.
void ComingSoon::describe(FieldVisitor& v) {
  v.field("Countdown", Countdown);
  if (v.beginObject("guiStyle")) {
    v.field("fontSize", guiStyle.fontSize);
    v.field("font", guiStyle.font);
    v.field("textColor", guiStyle.textColor);
    v.field("wordWrap", guiStyle.wordWrap);
    v.endObject();
  }
  v.field("fontsty", fontsty);
  v.field("Guı", Guı);
}

void ComingSoon::onStart() {
  // Replaces whatever font, size and colour guiStyle held before; wordWrap is left as it was.
  guiStyle.font = fontsty;
  guiStyle.fontSize = kFontSize;
  guiStyle.textColor = Color{1, 1, 1, 1};
}

void ComingSoon::onFrame() {
  Countdown -= host().time.frameTime;
  // Never cleared again here. A Countdown of 10 shows the label after 2 seconds, one of 8 or less
  // from the first frame.
  if (Countdown <= kLabelFrom) Guı = true;
  if (Countdown <= 0) host().scenes.load(std::string(progress::MenuSceneName));
}

Rect ComingSoon::labelRect(int w, int h) {
  return Rect{static_cast<float>(w) / 2.5f, static_cast<float>(h) / 2.5f, 100, 100};
}

void ComingSoon::onGui(Gui& gui) {
  if (Guı) gui.label(labelRect(gui.screenWidth(), gui.screenHeight()), "COMING SOON", guiStyle);
}

void AutoScrolling::describe(FieldVisitor& v) {
  v.field("localPos", localPos);
  v.field("Touch", Touch);
  v.field("StartScroling", StartScroling);
  v.field("bounds", bounds);
  v.field("panel", panel);
}

Rect AutoScrolling::touchArea(int w, int h) {
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  // A 1920 by 1080 screen gives x 625, y 302, width 667 and height 740.
  return Rect{std::round(fw / 3.07f), std::round(fh / 3.58f), std::round(fw / 2.88f), std::round(fh / 1.46f)};
}

void AutoScrolling::onStart() {
  Entity* mask = scene().find("MaskScroolRect");
  panel = mask ? mask->get<RectTransform>() : nullptr;
  bounds = touchArea(host().screenWidth, host().screenHeight);
  // From here on localPos is the working copy: each scroll step writes it back whole, overriding
  // any move made to the entity elsewhere.
  localPos = entity().localPosition;
}

// The pointer is reported from the top left; the touch area is measured from the bottom left.
void AutoScrolling::onPhysicsStep() {
  const Input& in = host().input;
  if (in.pointerWentDown() && StartScroling) {
    const Vec2 p = in.pointerPosition();
    // On a screen 1080 high, a pointer 200 below the top becomes 880 above the bottom, inside an
    // area that spans 302 to 1042.
    if (bounds.contains({p.x, static_cast<float>(host().screenHeight) - p.y})) ++Touch;
  }
  // A counted touch holds the text still until StopScrol resets Touch; StartScrol alone does not
  // resume it.
  if (Touch != 0) return;
  // The height is tested before the move, so the last step may pass kTop slightly: a fixed step of
  // 0.02 s moves 2 units, ending at 2599 at most.
  if (localPos.y <= kTop && StartScroling) {
    localPos.y += host().time.fixedStep * kSpeed;
    entity().localPosition = localPos;
  }
}

void AutoScrolling::StartScrol() {
  StartScroling = true;
  // Measured again because the screen size may have changed since onStart.
  bounds = touchArea(host().screenWidth, host().screenHeight);
}

void AutoScrolling::StopScrol() {
  StartScroling = false;
  Touch = 0;
  localPos.y = kStart;
  entity().localPosition = localPos;
}

void AutoScrolling::lint(LintReport& report) const {
  if (!scene().find("MaskScroolRect", true)) report.warning(*this, "the scene has no \"MaskScroolRect\"");
}

void FPSGostergesi::describe(FieldVisitor& v) { v.field("deltaTime", deltaTime); }

// The real frame time: the scaled one is 0 while a panel stops time, which is no frame rate.
void FPSGostergesi::onFrame() { deltaTime += (host().time.unscaledFrameTime - deltaTime) * 0.1f; }

std::string FPSGostergesi::text(float dt) {
  char out[64];
  // Before the first frame the smoothed time is 0; this test keeps 1 / dt from dividing by zero or
  // by a tiny value.
  if (dt > 1e-4f)
    std::snprintf(out, sizeof out, "%.1f ms (%.0f fps)", dt * 1000.0f, 1.0f / dt);
  else
    std::snprintf(out, sizeof out, "%.1f ms (\u221e fps)", 0.0f);
  return out;
}

void FPSGostergesi::onGui(Gui& gui) {
  const int w = gui.screenWidth(), h = gui.screenHeight();
  GuiStyle style;
  // Top left: the pause button and the object counter hold the top right.
  style.alignment = TextAnchor::UpperLeft;
  // Multiplying before the integer division keeps precision: a height of 1080 gives 54.
  style.fontSize = (5 * h) / 100;
  style.textColor = Color{1, 1, 1, 1};
  gui.label(Rect{static_cast<float>(w / 100), static_cast<float>(h / 100), static_cast<float>(w / 2),
                 static_cast<float>((2 * h) / 100)},
            text(deltaTime), style);
}

}  // namespace gloam
