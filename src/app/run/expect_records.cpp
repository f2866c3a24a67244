// Playtest expectations on what the last repaint drew (labels, textures, any draw command by
// kind and style) and on what happened over the run (sounds, ad calls, events, log lines),
// present, absent or counted, optionally within a window of time.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/run/draw_names.h"
#include "app/run/run_actions.h"
#include "app/run/runner.h"
#include "host/content/assets.h"
#include "host/host.h"
#include "host/scene/scene.h"
#include "host/ui/ui.h"

namespace gloam {

namespace {

// Quotes and joins the texts for a failure message. The length is tested before an item is added,
// so the result can pass 300 characters by one whole item, and " ..." appears only when something
// was left out.
std::string joinShort(const std::vector<std::string>& list) {
  std::string out;
  for (const auto& s : list) {
    if (out.size() > 300) return out + " ...";
    out += (out.empty() ? "\"" : ", \"") + s + "\"";
  }
  return out.empty() ? "nothing" : out;
}

// Everything drawn as text this frame: GUI labels and buttons, and visible UI texts.
std::vector<std::string> drawnTexts(Host& host) {
  std::vector<std::string> out;
  for (const auto& c : host.gui.lastRepaint())
    if (!c.text.empty()) out.push_back(c.text);
  // UI texts are read from the scene as it stands now, not from the repaint list. An empty one is
  // kept, unlike an empty GUI text.
  for (Entity* e : host.scene().entities())
    if (auto* t = e->get<UiText>(); t && t->enabled && ui::visible(*e)) out.push_back(t->text);
  return out;
}

// --- draw commands ---

// The colour a player sees: the text's for labels, buttons and boxes, the tint for textures.
Color seenColour(const GuiCommand& c) {
  if (c.kind == GuiCommand::Kind::Texture) return c.color;
  // Multiplied channel by channel: a text alpha of 0.8 under a tint alpha of 0.5 is seen as 0.4.
  const Color& t = c.style.textColor;
  return {t.r * c.color.r, t.g * c.color.g, t.b * c.color.b, t.a * c.color.a};
}

// A style size of 0 or less means the skin's default, so expectations compare the size in effect.
int fontSizeOf(const Host& host, const GuiCommand& c) {
  return c.style.fontSize > 0 ? c.style.fontSize : host.gui.skin.defaultFontSize;
}

// Writes a command in the words an expectation uses, with the seen colour and the effective font
// size that drawMatches also compares. %.6g drops trailing zeros, so 0.5 prints as 0.5 and 100 as
// 100.
std::string describe(const Host& host, const GuiCommand& c) {
  auto n = [](float f) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", f);
    return std::string(buf);
  };
  const Color col = seenColour(c);
  std::string out = std::string(kindName(c.kind)) + " rect " + n(c.rect.x) + " " + n(c.rect.y) + " " + n(c.rect.width) +
                    " " + n(c.rect.height);
  if (c.kind == GuiCommand::Kind::Texture)
    out += " texture " + (c.texture ? c.texture->path : std::string("none"));
  else
    out += " text \"" + c.text + "\" font-size " + std::to_string(fontSizeOf(host, c)) + " align " +
           anchorName(c.style.alignment);
  return out + " colour " + n(col.r) + " " + n(col.g) + " " + n(col.b) + " alpha " + n(col.a);
}

// A condition counts only when its word is in the step, and the conditions present must all hold.
bool drawMatches(const Host& host, const GuiCommand& c, const StepArgs& a) {
  auto near = [](float x, double y, double tol) { return std::abs(x - y) <= tol; };
  const std::string& kind = a.word("KIND");
  if (kind != "any" && kind != kindName(c.kind)) return false;
  if (a.has("text") && c.text != a.word("TEXT")) return false;
  if (a.has("contains") && c.text.find(a.word("PART")) == std::string::npos) return false;
  if (a.has("rect")) {
    // Without a given D each side may be off by 0.5: an x of 100.4 matches 100, but 100.6 does
    // not.
    const double tol = a.number("D", 0.5);
    if (!near(c.rect.x, a.number("X"), tol) || !near(c.rect.y, a.number("Y"), tol) ||
        !near(c.rect.width, a.number("W"), tol) || !near(c.rect.height, a.number("H"), tol))
      return false;
  }
  if (a.has("font-size") && fontSizeOf(host, c) != a.integer("SIZE")) return false;
  if (a.has("align")) {
    bool ok = false;
    if (c.style.alignment != textAnchorFromName(a.word("ALIGN"), &ok)) return false;
  }
  // The colour compared is the tinted one, not the style's own. The tolerance of 0.002 lets
  // 128/255, about 0.50196, pass for 0.5.
  const Color col = seenColour(c);
  if (a.has("colour") &&
      (!near(col.r, a.number("R"), 2e-3) || !near(col.g, a.number("G"), 2e-3) || !near(col.b, a.number("B"), 2e-3)))
    return false;
  if (a.has("alpha") && !near(col.a, a.number("A"), 2e-3)) return false;
  if (a.has("texture") && (!c.texture || c.texture->path.find(a.word("PATH")) == std::string::npos)) return false;
  return true;
}

// --- records over time ---

bool recordMatches(const Record& r, RecordKind kind, const std::string& text, const StepArgs& a) {
  if (r.kind != kind) return false;
  // Both ends belong to the window, and the slack of 1e-9 keeps a record on the edge from being
  // lost to rounding.
  if (a.has("between") && (r.at < a.number("FROM") - 1e-9 || r.at > a.number("TO") + 1e-9)) return false;
  if (a.has("level") && levelName(r.level) != a.word("LEVEL")) return false;
  // Comes after the kind, window and level tests, so "*" frees only the text.
  if (text == "*") return true;
  // Events must match in full, other kinds by a part: "door" finds a log line "door opened" but
  // not an event "door_open".
  return kind == RecordKind::Event ? r.text == text : r.text.find(text) != std::string::npos;
}

// Gives the texts in the order of the records, repeats included, so the size is the count. With
// `all` only the kind is tested, and the text, window and level are ignored.
std::vector<std::string> matching(const RunRecords& records, RecordKind kind, const std::string& text,
                                  const StepArgs& a, bool all = false) {
  std::vector<std::string> out;
  for (const Record& r : records.all())
    if (all ? r.kind == kind : recordMatches(r, kind, text, a)) out.push_back(r.text);
  return out;
}

// Repeats the script's own words for the limits, so a failure shows them as they were written;
// empty when the step has none.
std::string windowText(const StepArgs& a) {
  std::string out;
  if (a.has("level")) out += " at level " + a.word("LEVEL");
  if (a.has("between")) out += " between " + a.word("FROM") + " and " + a.word("TO") + " s";
  return out;
}

// The actual count is on the left, so ">=" with 3 and 2 holds. An operator not tested above the
// last line is taken as equality.
bool compare(int actual, const std::string& op, int want) {
  if (op == "!=") return actual != want;
  if (op == "<") return actual < want;
  if (op == "<=") return actual <= want;
  if (op == ">") return actual > want;
  if (op == ">=") return actual >= want;
  return actual == want;
}

}  // namespace

// Serves both the plain step and its negation: a name other than "expect label" asks for absence.
// The text may be a part of a drawn one.
void expectLabel(StepContext& c) {
  const bool wanted = c.step.entry->name == "expect label";
  const std::string& text = c.args.word("TEXT");
  auto texts = drawnTexts(c.host);
  const bool found = std::any_of(texts.begin(), texts.end(), [&](auto& s) { return s.find(text) != s.npos; });
  if (found != wanted) c.fail((wanted ? "drawn: \"" : "not drawn: \"") + text + "\"", joinShort(texts));
}

// Looks at every command that carries a texture, whatever its kind, and matches a part of the
// path.
void expectTexture(StepContext& c) {
  const bool wanted = c.step.entry->name == "expect texture";
  const std::string& path = c.args.word("PATH");
  bool found = false;
  for (const auto& cmd : c.host.gui.lastRepaint())
    if (cmd.texture && cmd.texture->path.find(path) != std::string::npos) found = true;
  if (found != wanted)
    c.fail((wanted ? "a texture drawn: " : "no texture drawn: ") + path, found ? "drawn" : "not drawn");
}

void expectDraw(StepContext& c) {
  const bool wanted = c.step.entry->name == "expect draw";
  // A failure lists the commands of the kind, those with the asked text first.
  std::vector<std::string> seen;
  // Counts the near commands already at the front, which is where the next one goes; others go to
  // the end. If B and D of A, B, C, D hold the text, the list becomes B, D, A, C. The order
  // matters because joinShort cuts long lists.
  std::size_t nearMisses = 0;
  const GuiCommand* hit = nullptr;
  const std::string& text = c.args.has("text") ? c.args.word("TEXT") : c.args.word("PART");
  for (const auto& cmd : c.host.gui.lastRepaint()) {
    if (!hit && drawMatches(c.host, cmd, c.args)) hit = &cmd;
    const std::string& kind = c.args.word("KIND");
    if (kind != "any" && kind != kindName(cmd.kind)) continue;
    // An empty text is found in any string, so without the empty() test every command would count
    // as near.
    const bool near = !text.empty() && cmd.text.find(text) != std::string::npos;
    seen.insert(seen.begin() + static_cast<std::ptrdiff_t>(near ? nearMisses++ : seen.size()), describe(c.host, cmd));
  }
  std::string asked;
  for (const auto& w : c.step.words) asked += (asked.empty() ? "" : " ") + w;
  if (wanted && !hit) c.fail("a draw command: " + asked, joinShort(seen));
  if (!wanted && hit) c.fail("no draw command: " + asked, describe(c.host, *hit));
}

// Takes the kind and the sense from the step's name: "expect no-sound" is cut to "no-sound", which
// asks for absence, and then to "sound".
void expectRecord(StepContext& c) {
  std::string_view name = c.step.entry->name.substr(7);  // after "expect "
  const bool wanted = !name.starts_with("no-");
  if (!wanted) name.remove_prefix(3);
  const RecordKind kind = recordKindFromName(std::string(name));
  const std::string& text = c.args.word("TEXT");
  const auto found = matching(c.runner.records(), kind, text, c.args);
  // True in both failing cases: wanted with nothing found, or unwanted with something found.
  if (found.empty() == wanted) {
    // A missing record is reported with all the run's records of that kind, even outside the
    // window, so a misspelt text or wrong time shows up. An unwanted one is reported with just the
    // matches.
    const auto all = matching(c.runner.records(), kind, text, c.args, true);
    c.fail(std::string(wanted ? (name == "ad" || name == "event" ? "an " : "a ") : "no ") + std::string(name) + " \"" +
               text + "\"" + windowText(c.args),
           wanted ? joinShort(all) : joinShort(found));
  }
}

// Counts matching records, repeats included, and without an operator wants exactly N. A failure
// gives the count and then the texts, or a bare 0 when there were none.
void expectCount(StepContext& c) {
  const RecordKind kind = recordKindFromName(c.args.word("KIND"));
  const std::string& text = c.args.word("TEXT");
  const std::string op = c.args.has("OP") ? c.args.word("OP") : "==";
  const auto found = matching(c.runner.records(), kind, text, c.args);
  const int n = static_cast<int>(found.size());
  if (!compare(n, op, c.args.integer("N")))
    c.fail(c.args.word("KIND") + " \"" + text + "\" " + op + " " + c.args.word("N") + windowText(c.args),
           std::to_string(n) + (found.empty() ? "" : ": " + joinShort(found)));
}

}  // namespace gloam
