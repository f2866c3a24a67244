// Drawing the GUI pass's commands, the retained UI, the touch controls and the ads.
#include "platform/screen_pass.h"

#include <algorithm>
#include <cmath>

#include "host/controls/touch_controls.h"
#include "host/host.h"
#include "host/scene/scene.h"
#include "host/ui/ui.h"
#include "platform/painter.h"
#include "platform/texture_cache.h"

namespace gloam {

namespace {

// Turns GUI commands, retained entities and ad state into Painter calls, in pixels with y growing
// downwards. Each of the three public functions draws its own layer: commands are sorted by depth
// and go through drawCommand, entities are sorted by canvas order and go through drawElement,
// which hands each component to its helper, and ads are drawn straight from host.ads. Clip and
// blend are Painter state shared by the layers, so drawGuiCommands sets them for each command and
// puts them back at its end for whatever is drawn next.
constexpr float kPi = 3.14159265358979f;

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }

// Where a texture of tw × th lands in r, and which part of it shows.
void fitTexture(Rect r, float tw, float th, ScaleMode mode, Rect& out, Vec2& uv0, Vec2& uv1) {
  // The whole rect and the whole texture are both the stretched result and the answer for an empty
  // rect or texture, which would otherwise divide by zero below.
  out = r;
  uv0 = {0, 0};
  uv1 = {1, 1};
  if (mode == ScaleMode::StretchToFill || tw <= 0 || th <= 0 || r.width <= 0 || r.height <= 0) return;
  float rectAspect = r.width / r.height, texAspect = tw / th;
  if (mode == ScaleMode::ScaleToFit) {
    if (texAspect > rectAspect) {
      // The texture is wider than the rect, so the width limits it: a 400 × 100 texture in a 200 ×
      // 100 rect becomes 200 × 50, moved down by 25.
      out.height = r.width / texAspect;
      out.y = r.y + (r.height - out.height) * 0.5f;
    } else {
      // The height limits it here: a square texture in a 200 × 100 rect becomes 100 × 100, moved
      // right by 50.
      out.width = r.height * texAspect;
      out.x = r.x + (r.width - out.width) * 0.5f;
    }
  } else {  // scale and crop: cover the rect, cut what overflows
    if (texAspect > rectAspect) {
      // The share of the texture's width that stays visible: aspect 4 in a rect of aspect 2 keeps
      // 0.5, so u runs from 0.25 to 0.75.
      float keep = rectAspect / texAspect;
      uv0.x = (1 - keep) * 0.5f;
      uv1.x = 1 - uv0.x;
    } else {
      float keep = texAspect / rectAspect;
      uv0.y = (1 - keep) * 0.5f;
      uv1.y = 1 - uv0.y;
    }
  }
}

// Builds a fan as a plain triangle list, three points per segment with the centre first. Angle 0
// points up and angles grow clockwise on screen, so a quarter turn points right. Neighbouring
// segments compute their shared edge with the same formula, which leaves no gap between them.
std::vector<Vec2> disc(Vec2 c, float radius, float from, float to, int segments) {
  std::vector<Vec2> tris;
  for (int i = 0; i < segments; ++i) {
    float a0 = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
    float a1 = from + (to - from) * static_cast<float>(i + 1) / static_cast<float>(segments);
    tris.insert(tris.end(),
                {c, c + Vec2(std::sin(a0), -std::cos(a0)) * radius, c + Vec2(std::sin(a1), -std::cos(a1)) * radius});
  }
  return tris;
}

int fontSizeOf(const GuiStyle& s, int defaultSize) { return s.fontSize > 0 ? s.fontSize : defaultSize; }

void drawCommand(Painter& p, TextureCache& textures, const GuiCommand& c, int defaultFontSize) {
  // Set again for each command, because the previous one may have had another clip or, as a
  // texture, switched blending off.
  p.setClip(c.clip);
  p.setBlend(true);
  const GuiStyle& s = c.style;
  Color text = times(s.textColor, c.color);
  int size = fontSizeOf(s, defaultFontSize);
  switch (c.kind) {
    case GuiCommand::Kind::Label:
      // The outline grows with the text, about one pixel per 18 of font size and at least one:
      // size 36 gets 2, size 8 rounds to 0 and is raised to 1.
      p.text(c.text, c.rect, size, s.fontStyle, s.alignment, text, s.wordWrap,
             c.outline ? std::max(1.0f, std::round(static_cast<float>(size) / 18)) : 0);
      break;
    case GuiCommand::Kind::Box:
    case GuiCommand::Kind::Button: {
      bool button = c.kind == GuiCommand::Kind::Button;
      p.rect(c.rect, times(button ? Color{0.2f, 0.2f, 0.22f, 0.85f} : Color{0.08f, 0.08f, 0.09f, 0.75f}, c.color));
      p.frame(c.rect, times({0.5f, 0.5f, 0.55f, 0.8f}, c.color), 1);
      Rect inner{c.rect.x + 4, c.rect.y + 3, c.rect.width - 8, c.rect.height - 6};
      // A caption longer in some languages shrinks to stay on its button.
      if (button) size = p.textEngine().fitSize(c.text, size, s.fontStyle, inner.width, inner.height, s.wordWrap);
      p.text(c.text, inner, size, s.fontStyle, s.alignment, text, s.wordWrap);
      break;
    }
    case GuiCommand::Kind::Texture: {
      GLuint t = textures.get(c.texture);
      // Without a texture there is nothing to draw, and leaving here also comes before the
      // texture's width and height are read.
      if (!t) break;
      Rect r;
      Vec2 uv0, uv1;
      fitTexture(c.rect, static_cast<float>(c.texture->width), static_cast<float>(c.texture->height), c.scaleMode, r,
                 uv0, uv1);
      p.setBlend(c.alphaBlend);
      p.image(r, t, uv0, uv1, c.color);
      break;
    }
  }
}

float groupAlpha(const Entity& e) {
  float a = 1;
  for (const Entity* x = &e; x; x = x->parent())
    if (auto* g = x->get<CanvasGroup>()) a *= std::clamp(g->alpha, 0.0f, 1.0f);
  return a;
}

void drawImage(Painter& p, TextureCache& textures, const UiImage& img, Rect r, float alpha, Color tint) {
  // The tint may brighten, hence the cap at 1. Its alpha is left out here because drawElement has
  // already multiplied it into alpha.
  Color c = withAlpha({std::min(1.0f, img.color.r * tint.r), std::min(1.0f, img.color.g * tint.g),
                       std::min(1.0f, img.color.b * tint.b), img.color.a},
                      alpha);
  GLuint t = textures.get(img.texture);
  float fill = std::clamp(img.fillAmount, 0.0f, 1.0f);
  if (img.fillMethod == "horizontal") {
    // Rect and texture are cut by the same share, so a partial fill uncovers the picture instead
    // of squeezing it.
    p.image({r.x, r.y, r.width * fill, r.height}, t, {0, 0}, {fill, 1}, c);
  } else if (img.fillMethod == "vertical") {
    // Fills from the bottom up: at 0.25 a rect 100 high shows its lowest 25 pixels, with v from
    // 0.75 to 1.
    float h = r.height * fill;
    p.image({r.x, r.y + r.height - h, r.width, h}, t, {0, 1 - fill}, {1, 1}, c);
  } else if (img.fillMethod == "radial") {
    if (fill <= 0) return;
    // Clockwise from the top; a circle stretched to the rect, clipped by it.
    Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
    // The segment count follows the angle, 16 for a quarter and 64 for the full turn, with at
    // least two for a small slice.
    auto tris = disc({0, 0}, 1, 0, fill * 2 * kPi, std::max(2, static_cast<int>(64 * fill)));
    // Scaling by 1.42 before the clamp pushes the rim onto the rect's edges: the point at 45
    // degrees, (0.707, -0.707), becomes (1, -1), the top right corner. The fan's centre stays at
    // the rect's centre.
    for (Vec2& q : tris)
      q = centre +
          Vec2(std::clamp(q.x * 1.42f, -1.0f, 1.0f) * r.width / 2, std::clamp(q.y * 1.42f, -1.0f, 1.0f) * r.height / 2);
    p.polygon(tris, r, t, c);
  } else {
    p.image(r, t, {0, 0}, {1, 1}, c);
  }
}

// Content may give the slider its own image as the background; the fill and the knob
// always show the value.
void drawSlider(Painter& p, const UiSlider& s, Rect r, float alpha, bool hasBackground) {
  float range = s.maxValue - s.minValue;
  // An empty range shows as 0 rather than dividing by zero. A reversed range still works: from 10
  // to 0, the value 5 gives -5 / -10 = 0.5.
  float t = range != 0 ? std::clamp((s.value - s.minValue) / range, 0.0f, 1.0f) : 0;
  Rect track{r.x, r.y + r.height * 0.35f, r.width, r.height * 0.3f};
  if (!hasBackground) p.rect(track, {0.15f, 0.15f, 0.17f, 0.9f * alpha});
  p.rect({track.x, track.y, track.width * t, track.height}, {0.75f, 0.72f, 0.65f, 0.95f * alpha});
  float knob = r.height * 0.8f;
  // The knob is centred on the end of the fill, so at either extreme half of it reaches past the
  // rect.
  p.rect({r.x + r.width * t - knob / 2, r.y + r.height * 0.1f, knob, knob}, {0.95f, 0.95f, 0.95f, alpha});
}

void drawToggle(Painter& p, const UiToggle& t, Rect r, float alpha) {
  float side = std::min(r.height, r.width);
  // A square at the left edge, centred vertically; a 200 × 40 rect gets a 40 × 40 box.
  Rect box{r.x, r.y + (r.height - side) / 2, side, side};
  p.rect(box, {0.12f, 0.12f, 0.14f, 0.9f * alpha});
  p.frame(box, {0.8f, 0.8f, 0.8f, alpha}, std::max(1.0f, side / 12));
  if (t.isOn)
    p.rect({box.x + side * 0.25f, box.y + side * 0.25f, side * 0.5f, side * 0.5f}, {0.95f, 0.9f, 0.7f, alpha});
}

void drawJoystick(Painter& p, const VirtualJoystick& j, Rect r, float alpha) {
  Vec2 c{r.x + r.width / 2, r.y + r.height / 2};
  float radius = std::min(r.width, r.height) / 2;
  p.polygon(disc(c, radius, 0, 2 * kPi, 40), r, 0, {1, 1, 1, 0.12f * alpha});
  float knob = radius * 0.4f;
  // The axis has y up and the screen y down, hence the sign. Travel is shortened by the knob's
  // radius: with a radius of 100 the knob is 40 and moves 60, so a full push just touches the rim.
  Vec2 at = c + Vec2(j.axis.x, -j.axis.y) * (radius - knob);
  p.polygon(disc(at, knob, 0, 2 * kPi, 24), r, 0, {1, 1, 1, (j.holding() ? 0.45f : 0.3f) * alpha});
}

void drawMoveButton(Painter& p, const MoveButton& b, Rect r, float alpha) {
  p.rect(r, {1, 1, 1, (b.holding() ? 0.3f : 0.15f) * alpha});
  Vec2 c{r.x + r.width / 2, r.y + r.height / 2};
  // A zero direction cannot be normalized, so it gets an arrow pointing up.
  Vec2 d = glm::length(b.direction) > 0 ? glm::normalize(Vec2(b.direction.x, -b.direction.y)) : Vec2(0, -1);
  Vec2 side{-d.y, d.x};
  float s = std::min(r.width, r.height) * 0.3f;
  // The tip lies s ahead of the centre and the base 0.6 s behind it, 2 s wide: in a 100 × 100 rect
  // that is 30 ahead, 18 behind and 60 wide.
  p.polygon({c + d * s, c - d * s * 0.6f + side * s, c - d * s * 0.6f - side * s}, r, 0, {1, 1, 1, 0.6f * alpha});
}

// Components of one entity are painted in the order of these checks, so an image lies under the
// slider, toggle or text it shares the entity with. The tint's colour reaches the image alone,
// while its alpha fades them all.
void drawElement(Painter& p, TextureCache& textures, Host& host, const Entity& e) {
  Rect r = ui::screenRect(e, host.screenWidth, host.screenHeight);
  float alpha = groupAlpha(e);
  if (alpha <= 0) return;
  const Color tint = ui::stateTint(host, e);
  alpha *= tint.a;
  const UiImage* img = e.get<UiImage>();
  if (img && img->enabled) drawImage(p, textures, *img, r, alpha, tint);
  // The plain button look stands in for a missing image; an image component that is merely
  // disabled still suppresses it.
  if (auto* b = e.get<UiButton>(); b && b->enabled && !img) {
    p.rect(r, {0.2f, 0.2f, 0.22f, 0.85f * alpha});
    p.frame(r, {0.5f, 0.5f, 0.55f, 0.8f * alpha}, 1);
  }
  if (auto* s = e.get<UiSlider>(); s && s->enabled) drawSlider(p, *s, r, alpha, img && img->enabled);
  if (auto* t = e.get<UiToggle>(); t && t->enabled && t->checkmark) drawToggle(p, *t, r, alpha);
  if (auto* j = e.get<VirtualJoystick>(); j && j->enabled) drawJoystick(p, *j, r, alpha);
  if (auto* m = e.get<MoveButton>(); m && m->enabled) drawMoveButton(p, *m, r, alpha);
  if (auto* t = e.get<UiText>(); t && t->enabled && !t->text.empty()) {
    const Canvas* canvas = e.getInParents<Canvas>();
    // Font sizes are given for the canvas's reference height: size 20 for a height of 720 becomes
    // 30 on a screen 1080 high.
    float scale = canvas && canvas->referenceResolution.y > 0
                      ? static_cast<float>(host.screenHeight) / canvas->referenceResolution.y
                      : 1;
    int size = std::max(1, static_cast<int>(std::lround(static_cast<float>(t->fontSize) * scale)));
    if (t->shrinkToFit) size = p.textEngine().fitSize(t->text, size, FontStyle::Normal, r.width, r.height, t->wordWrap);
    p.text(t->text, r, size, FontStyle::Normal, t->alignment, withAlpha(t->color, alpha), t->wordWrap);
  }
}

}  // namespace

void drawGuiCommands(Painter& painter, TextureCache& textures, const std::vector<GuiCommand>& commands,
                     int defaultFontSize) {
  // Lower depth draws on top; equal depths keep their call order.
  std::vector<const GuiCommand*> order;
  // Sorts pointers into the caller's vector, which spares copying commands and leaves the caller's
  // order untouched.
  order.reserve(commands.size());
  for (const auto& c : commands) order.push_back(&c);
  std::stable_sort(order.begin(), order.end(),
                   [](const GuiCommand* a, const GuiCommand* b) { return a->depth > b->depth; });
  for (const GuiCommand* c : order) drawCommand(painter, textures, *c, defaultFontSize);
  painter.setClip({});
  painter.setBlend(true);
}

void drawRetainedUi(Painter& painter, TextureCache& textures, Host& host) {
  struct Entry {
    const Entity* entity;
    int order;
  };
  std::vector<Entry> entries;
  for (const Entity* e : host.scene().entities()) {
    if (!e->get<RectTransform>() && !e->get<UiText>() && !e->get<UiImage>()) continue;
    if (!ui::visible(*e)) continue;
    const Canvas* c = e->getInParents<Canvas>();
    entries.push_back({e, c ? c->sortingOrder : 0});
  }
  // Higher canvas orders are drawn later and so on top; the stable sort keeps scene order within
  // one canvas order.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
  for (const Entry& en : entries) drawElement(painter, textures, host, *en.entity);
}

void drawAds(Painter& painter, Host& host) {
  float w = static_cast<float>(host.screenWidth), h = static_cast<float>(host.screenHeight);
  float s = h / 720.0f;
  if (host.ads.bannerVisible) {
    // At most 728 × 90 in units of a 720-high screen: at 1280 × 720 it starts at x 276, y 630. A
    // narrower screen gets a strip of its full width.
    Rect strip{w / 2 - std::min(w, 728 * s) / 2, h - 90 * s, std::min(w, 728 * s), 90 * s};
    painter.rect(strip, {0.93f, 0.93f, 0.9f, 0.95f});
    painter.frame(strip, {0.4f, 0.4f, 0.4f, 1}, 2);
    painter.text("Ad · simulated banner", strip, static_cast<int>(28 * s), FontStyle::Bold, TextAnchor::MiddleCenter,
                 {0.2f, 0.2f, 0.2f, 1}, false);
  }
  // The card is up until its deadline on the ads' own clock, and is drawn last so that it covers
  // the banner too.
  if (host.ads.now() < host.ads.cardUntil) {
    painter.rect({0, 0, w, h}, {0.03f, 0.03f, 0.05f, 0.96f});
    painter.text(host.ads.cardText.empty() ? "Ad" : host.ads.cardText, {w * 0.1f, 0, w * 0.8f, h},
                 static_cast<int>(40 * s), FontStyle::Bold, TextAnchor::MiddleCenter, {1, 1, 1, 1}, true);
  }
}

}  // namespace gloam
