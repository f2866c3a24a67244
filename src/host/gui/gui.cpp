/*
 * An immediate-mode GUI: the same drawing calls run once per pass, and the pass decides what they
 * do. Layout measures the items of each area, Input lets buttons report a press, and Repaint
 * records draw commands. Areas are matched between passes by call order, so callers must issue the
 * same areas and items each time. endFrame settles competing slot lines and moves the commands to
 * lastRepaint_; since every pass starts by emptying commands_, Repaint has to be the last pass
 * before it.
 */
#include "host/gui/gui.h"

#include <algorithm>
#include <array>

#include "host/input/input.h"

namespace gloam {

TextAnchor textAnchorFromName(std::string_view name, bool* ok) {
  // The position in this table becomes the enum value, so its order must match TextAnchor.
  // Matching is exact, and `ok` tells an unknown name from a real UpperLeft.
  static constexpr std::array<std::string_view, 9> kNames = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                             "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                             "LowerLeft",  "LowerCenter",  "LowerRight"};
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) {
      if (ok) *ok = true;
      return static_cast<TextAnchor>(i);
    }
  if (ok) *ok = false;
  return TextAnchor::UpperLeft;
}

void Gui::beginFrame(int w, int h) {
  width_ = w;
  height_ = h;
  commands_.clear();
}

// The event is kept by pointer and must outlive the pass. Measured area items survive until the
// next Layout pass, because the passes in between place items from them.
void Gui::beginPass(GuiPassKind kind, const InputEvent* event) {
  pass_ = kind;
  event_ = event;
  commands_.clear();
  areas_.clear();
  offsets_.clear();
  clips_.clear();
  areaCount_ = 0;
  if (kind == GuiPassKind::Layout) areaItems_.clear();
  // Clearing waits for the following pass, so down_ is still true while every button in the
  // release pass tests itself.
  if (upSeen_) down_ = upSeen_ = false;  // a press ends with the pass of its release
  if (kind == GuiPassKind::Input && event) {
    if (event->kind == InputEvent::Kind::PointerDown) {
      downAt_ = event->position;
      down_ = true;
    } else if (event->kind == InputEvent::Kind::PointerUp) {
      upSeen_ = true;
    }
  }
}

void Gui::slotLabel(int slot, Rect r, std::string_view text) { slotLabel(slot, r, text, skin.label); }
void Gui::slotLabel(int slot, Rect r, std::string_view text, const GuiStyle& style) {
  const std::size_t before = commands_.size();
  label(r, text, style);
  // Outside Repaint nothing is recorded, so the size check keeps the slot from going to an
  // unrelated or absent command. Empty text claims no slot.
  if (commands_.size() > before && !text.empty()) commands_.back().slot = slot;
}

// Labels sharing a slot compete, and the text that appeared most recently is kept. If "A" has been
// issued since frame 5 and "B" starts in frame 8, only "B" stays; when "B" stops, "A" returns,
// because hidden lines are still tracked while they are issued.
void Gui::resolveSlots() {
  ++frameNumber_;
  std::vector<SlotLine> seen;
  for (const GuiCommand& c : commands_) {
    if (c.slot == 0) continue;
    auto same = [&](const SlotLine& l) { return l.slot == c.slot && l.text == c.text; };
    if (std::any_of(seen.begin(), seen.end(), same)) continue;
    auto was = std::find_if(slotLines_.begin(), slotLines_.end(), same);
    seen.push_back({c.slot, c.text, was != slotLines_.end() ? was->since : frameNumber_});
  }
  slotLines_ = seen;  // a line that is gone for a frame is new when it comes back
  auto newest = [&](int slot) {
    const SlotLine* best = nullptr;
    // With equal ages, >= lets the line issued later win.
    for (const SlotLine& l : slotLines_)
      if (l.slot == slot && (!best || l.since >= best->since)) best = &l;
    return best;
  };
  // newest() cannot return null here, since each command with a slot put a line into the list
  // above.
  std::erase_if(commands_, [&](const GuiCommand& c) { return c.slot != 0 && newest(c.slot)->text != c.text; });
}

void Gui::endFrame() {
  resolveSlots();
  // The finished commands stay readable in lastRepaint_ while the next frame's passes fill
  // commands_.
  lastRepaint_.swap(commands_);
  commands_.clear();
}

void Gui::resetState() {
  contentColor = {1, 1, 1, 1};
  color = {1, 1, 1, 1};
  depth = 0;
  outline = false;
  // The skin is shared: its styles and font stay as the last behaviour left them.
}

// A font size of 0 means the skin's default. The result may refer to `scratch`, which must
// therefore outlive it.
const GuiStyle& Gui::styled(const GuiStyle& s, GuiStyle& scratch) const {
  if (s.fontSize != 0) return s;
  scratch = s;
  scratch.fontSize = skin.defaultFontSize;
  return scratch;
}

// Open areas and scroll views each add an offset. Inside an area at (100, 50), a view at (10, 20)
// scrolled down by 30 adds (10, -10), so local (0, 40) lands at (110, 80).
Rect Gui::toScreen(Rect r) const {
  for (const Vec2& o : offsets_) {
    r.x += o.x;
    r.y += o.y;
  }
  return r;
}

void Gui::record(GuiCommand::Kind kind, Rect r, std::string_view text, const GuiStyle& style, const Texture* tex,
                 ScaleMode mode, bool alpha) {
  if (pass_ != GuiPassKind::Repaint) return;
  GuiStyle scratch;
  GuiCommand c{kind, toScreen(r), std::string(text), tex, styled(style, scratch)};
  // The two tints multiply per channel, so white leaves the other unchanged and alphas of 0.5 and
  // 0.5 give 0.25.
  c.color = {contentColor.r * color.r, contentColor.g * color.g, contentColor.b * color.b, contentColor.a * color.a};
  c.scaleMode = mode;
  c.alphaBlend = alpha;
  c.depth = depth;
  c.outline = outline;
  if (!clips_.empty()) c.clip = clips_.back();
  commands_.push_back(std::move(c));
}

void Gui::label(Rect r, std::string_view text) { label(r, text, skin.label); }
void Gui::label(Rect r, std::string_view text, const GuiStyle& style) {
  record(GuiCommand::Kind::Label, r, text, style);
}
void Gui::box(Rect r, std::string_view text) { record(GuiCommand::Kind::Box, r, text, skin.box); }
void Gui::texture(Rect r, const Texture* tex, ScaleMode mode, bool alphaBlend) {
  if (!tex) return;
  record(GuiCommand::Kind::Texture, r, {}, skin.label, tex, mode, alphaBlend);
}

// Press and release must both fall inside the rect as it is placed at release time; dragging off a
// button before letting go cancels it.
bool Gui::pressedInside(Rect r) const {
  if (pass_ != GuiPassKind::Input || !event_ || event_->kind != InputEvent::Kind::PointerUp || !down_) return false;
  const Rect s = toScreen(r);
  return s.contains(downAt_) && s.contains(event_->position);
}

bool Gui::button(Rect r, std::string_view text) { return button(r, text, skin.button); }
bool Gui::button(Rect r, std::string_view text, const GuiStyle& style) {
  record(GuiCommand::Kind::Button, r, text, style);
  return pressedInside(r);
}

// Layout: the layout pass measures every area's items; later passes place them.
void Gui::beginArea(Rect r) {
  Area a;
  // Converted before the area's own offset is pushed, so only the enclosing offsets apply.
  a.rect = toScreen(r);
  a.index = areaCount_++;
  a.y = a.rect.y;
  if (pass_ == GuiPassKind::Layout && areaItems_.size() <= a.index) areaItems_.resize(a.index + 1);
  areas_.push_back(a);
  offsets_.push_back({r.x, r.y});
}

void Gui::endArea() {
  if (areas_.empty()) return;
  // Areas and scroll views share offsets_, so they must close in reverse order of opening, or the
  // wrong offset is removed.
  areas_.pop_back();
  offsets_.pop_back();
}

// Returns a rect local to the area, as toScreen adds the area's position again. Without an open
// area it gives a full-width strip at y 0 and advances nothing.
Rect Gui::nextLayoutRect(float height, bool flexible) {
  if (areas_.empty()) return {0, 0, static_cast<float>(width_), height};
  Area& a = areas_.back();
  // During Layout, or for an area that Layout did not measure, items simply stack at their given
  // heights, so flexible space takes 0.
  if (pass_ == GuiPassKind::Layout || a.index >= areaItems_.size()) {
    if (pass_ == GuiPassKind::Layout) areaItems_[a.index].push_back({height, flexible});
    const Rect local{0, a.y - a.rect.y, a.rect.width, height};
    a.y += height;
    return local;
  }
  const auto& items = areaItems_[a.index];
  float fixed = 0;
  int flexibles = 0;
  for (auto& it : items) {
    if (it.flexible)
      ++flexibles;
    else
      fixed += it.height;
  }
  // Flexible items share what the fixed ones leave: in an area 200 high with fixed items of 30 and
  // 50, two flexible ones get 60 each. If the fixed items overflow, they get 0.
  const float spare = flexibles ? std::max(0.0f, a.rect.height - fixed) / flexibles : 0;
  const float h = flexible ? spare : height;
  const Rect local{0, a.y - a.rect.y, a.rect.width, h};
  a.y += h;
  ++a.next;
  return local;
}

void Gui::flexibleSpace() { nextLayoutRect(0, true); }
void Gui::space(float pixels) { nextLayoutRect(pixels, false); }
void Gui::layoutLabel(std::string_view text) { layoutLabel(text, skin.label); }
void Gui::layoutLabel(std::string_view text, const GuiStyle& style, float height) {
  const int size = style.fontSize ? style.fontSize : skin.defaultFontSize;
  // A height of 0 or less means one line of the effective font size.
  label(nextLayoutRect(height > 0 ? height : lineHeight(size), false), text, style);
}
bool Gui::layoutButton(std::string_view text, float height) { return layoutButton(text, skin.button, height); }
bool Gui::layoutButton(std::string_view text, const GuiStyle& style, float height) {
  const int size = style.fontSize ? style.fontSize : skin.defaultFontSize;
  return button(nextLayoutRect(height > 0 ? height : lineHeight(size) + 8, false), text, style);
}

// The caller must keep the returned scroll and pass it in again, as none is stored here. With
// content 500 high in a view of 200, the limit is 300, so 350 comes back as 300; content smaller
// than the view pins it to 0.
Vec2 Gui::beginScrollView(Rect view, Vec2 scroll, Rect content) {
  const Rect screen = toScreen(view);
  clips_.push_back(screen);
  const float maxX = std::max(0.0f, content.width - view.width);
  const float maxY = std::max(0.0f, content.height - view.height);
  scroll.x = std::clamp(scroll.x, 0.0f, maxX);
  scroll.y = std::clamp(scroll.y, 0.0f, maxY);
  offsets_.push_back({view.x - scroll.x, view.y - scroll.y});
  return scroll;
}

void Gui::endScrollView() {
  if (!clips_.empty()) clips_.pop_back();
  if (!offsets_.empty()) offsets_.pop_back();
}

}  // namespace gloam
