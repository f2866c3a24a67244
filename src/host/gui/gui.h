// The immediate-mode GUI pass: a skin with label styles, content colour, labels, buttons,
// textures, GUI depth, automatic layout areas with flexible space, and scroll views.
// Every pass records draw commands; the repaint pass's commands are what the renderer
// draws and what playtests read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/math/math.h"

namespace gloam {

struct Texture;

enum class TextAnchor : std::uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
TextAnchor textAnchorFromName(std::string_view name, bool* ok = nullptr);

enum class FontStyle : std::uint8_t { Normal, Bold, Italic, BoldItalic };

struct GuiStyle {
  TextAnchor alignment = TextAnchor::UpperLeft;
  int fontSize = 0;  // 0: the skin's default size
  FontStyle fontStyle = FontStyle::Normal;
  bool wordWrap = false;
  std::string font;  // empty: the default font
  Color textColor{1, 1, 1, 1};
  bool operator==(const GuiStyle&) const = default;
};

struct GuiSkin {
  GuiStyle label{TextAnchor::UpperLeft, 0, FontStyle::Normal, true};  // labels wrap by default
  GuiStyle button{TextAnchor::MiddleCenter};
  GuiStyle box{TextAnchor::UpperCenter};
  int defaultFontSize = 14;
};

enum class ScaleMode : std::uint8_t { StretchToFill, ScaleAndCrop, ScaleToFit };

struct GuiCommand {
  enum class Kind : std::uint8_t { Label, Button, Texture, Box };
  Kind kind;
  Rect rect;  // pixels, origin top-left
  std::string text;
  const Texture* texture = nullptr;
  GuiStyle style;
  Color color{1, 1, 1, 1};  // content colour × colour at the time of the call
  ScaleMode scaleMode = ScaleMode::StretchToFill;
  bool alphaBlend = true;
  int depth = 0;          // lower depth draws on top
  Rect clip{0, 0, 0, 0};  // scroll view clip; width 0 means none
  int slot = 0;           // a shared place on screen (slotLabel); 0: none
  bool outline = false;   // text drawn with a dark outline, to read on any background
};

enum class GuiPassKind : std::uint8_t { Input, Layout, Repaint };

class Gui {
 public:
  // Starts a frame's passes for a screen of w × h pixels.
  void beginFrame(int w, int h);
  // Starts one pass; `event` is the input event of an input pass.
  void beginPass(GuiPassKind kind, const struct InputEvent* event = nullptr);

  GuiPassKind pass() const { return pass_; }
  const InputEvent* event() const { return event_; }
  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }

  // The one shared skin: what a behaviour sets stays for the next behaviour and pass.
  GuiSkin skin;
  // State that behaviours set before drawing (reset at every behaviour's GUI call).
  Color contentColor{1, 1, 1, 1};
  Color color{1, 1, 1, 1};
  int depth = 0;
  bool outline = false;  // labels drawn from now on get a dark outline
  void resetState();

  void label(Rect r, std::string_view text);
  void label(Rect r, std::string_view text, const GuiStyle& style);
  // A label in a place several behaviours share (the subtitle line): of the different texts
  // given one slot in a frame, only the one that appeared last is drawn; when it goes, the
  // one before it shows again.
  void slotLabel(int slot, Rect r, std::string_view text);
  void slotLabel(int slot, Rect r, std::string_view text, const GuiStyle& style);
  bool button(Rect r, std::string_view text);
  bool button(Rect r, std::string_view text, const GuiStyle& style);
  void box(Rect r, std::string_view text);
  void texture(Rect r, const Texture* tex, ScaleMode mode = ScaleMode::StretchToFill, bool alphaBlend = true);

  // Automatic layout: elements stack vertically inside an area; flexible spaces share
  // what is left. Sizes come from the layout pass and are used by the passes after it.
  void beginArea(Rect r);
  void endArea();
  void flexibleSpace();
  void space(float pixels);
  void layoutLabel(std::string_view text);
  void layoutLabel(std::string_view text, const GuiStyle& style, float height = 0);
  bool layoutButton(std::string_view text, float height = 0);
  bool layoutButton(std::string_view text, const GuiStyle& style, float height = 0);
  // Scroll views: content drawn inside is offset by the scroll position and clipped.
  Vec2 beginScrollView(Rect view, Vec2 scroll, Rect content);
  void endScrollView();

  const std::vector<GuiCommand>& commands() const { return commands_; }
  // The last repaint pass's commands, kept after the frame for the renderer and playtests.
  const std::vector<GuiCommand>& lastRepaint() const { return lastRepaint_; }
  void endFrame();

  // A rough text measure used for layout heights (the renderer measures exactly).
  static float lineHeight(int fontSize) { return fontSize * 1.3f; }

 private:
  struct AreaItem {
    float height = 0;
    bool flexible = false;
  };
  struct Area {
    Rect rect;
    std::size_t index = 0;  // index of this area among the frame's areas
    std::size_t next = 0;   // next item in this pass
    float y = 0;
  };
  Rect nextLayoutRect(float height, bool flexible);
  void record(GuiCommand::Kind kind, Rect r, std::string_view text, const GuiStyle& style, const Texture* tex = nullptr,
              ScaleMode mode = ScaleMode::StretchToFill, bool alpha = true);
  Rect toScreen(Rect r) const;
  bool pressedInside(Rect r) const;
  const GuiStyle& styled(const GuiStyle& s, GuiStyle& scratch) const;

  GuiPassKind pass_ = GuiPassKind::Repaint;
  const InputEvent* event_ = nullptr;
  int width_ = 0, height_ = 0;
  std::vector<GuiCommand> commands_, lastRepaint_;
  std::vector<std::vector<AreaItem>> areaItems_;  // measured in the layout pass
  std::vector<Area> areas_;
  std::size_t areaCount_ = 0;
  std::vector<Vec2> offsets_;  // scroll offsets, innermost last
  std::vector<Rect> clips_;
  struct SlotLine {
    int slot;
    std::string text;
    long since;  // the frame it first showed in
  };
  std::vector<SlotLine> slotLines_;
  long frameNumber_ = 0;
  void resolveSlots();
  Vec2 downAt_{-1, -1};
  bool down_ = false;
  bool upSeen_ = false;
};

}  // namespace gloam
