// Matching a line's words against the forms of a verb (the grammar is in verb_table.h).
#include <algorithm>
#include <cctype>
#include <set>

#include "app/run/playtest.h"
#include "app/run/verb_table.h"
#include "host/gui/gui.h"
#include "host/input/input.h"

namespace gloam {

namespace {

// One position in a parsed form: a literal word, a slot to fill, or an optional group. A non-empty
// `group` is what marks the last kind, and matchForm() relies on that.
struct Element {
  bool literal = false;
  std::string name;            // slot name, or the literal word
  std::string type;            // "", "num", "int", "bool", "key", "anchor", or "a|b|c"
  std::vector<Element> group;  // an optional group: its leading literal is `name`
};

// Splits at spaces and makes each bracket a token of its own, so "A [b C]" gives A, [, b, C and ].
// Repeated spaces yield no empty tokens.
std::vector<std::string> spaced(std::string_view s) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == ' ') {
      if (!cur.empty()) out.push_back(cur), cur.clear();
    } else if (c == '[' || c == ']') {
      if (!cur.empty()) out.push_back(cur), cur.clear();
      out.push_back(std::string(1, c));
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

// The case of the first letter decides: "X:num" is a slot X of type num, while "to" is a literal
// that must be typed as it stands.
Element element(const std::string& token) {
  Element e;
  const auto colon = token.find(':');
  const std::string head = token.substr(0, colon);
  const bool upper = !head.empty() && std::isupper(static_cast<unsigned char>(head[0]));
  e.literal = !upper;
  e.name = head;
  if (colon != std::string::npos) e.type = token.substr(colon + 1);
  return e;
}

// Groups are flat: everything up to the next "]" belongs to the open one.
std::vector<Element> parseForm(std::string_view form) {
  std::vector<Element> out;
  auto tokens = spaced(form);
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i] != "[") {
      out.push_back(element(tokens[i]));
      continue;
    }
    Element g;
    g.name = tokens[++i];  // the group's keyword
    g.literal = true;
    for (++i; i < tokens.size() && tokens[i] != "]"; ++i) g.group.push_back(element(tokens[i]));
    // The empty placeholder keeps the group non-empty, so that it is still recognised as a group;
    // matchForm() skips it and consumes no word for it.
    if (g.group.empty()) g.group.push_back(Element{true, "", "", {}});  // a bare keyword
    out.push_back(std::move(g));
  }
  return out;
}

// Compares whole alternatives, case included: "on" fits "on|off", but "o" does not.
bool isChoice(const std::string& type, const std::string& word) {
  std::size_t start = 0;
  while (start <= type.size()) {
    std::size_t bar = type.find('|', start);
    if (bar == std::string::npos) bar = type.size();
    if (type.compare(start, bar - start, word) == 0 && bar - start == word.size()) return true;
    start = bar + 1;
  }
  return false;
}

// Why `word` does not fit slot `e`, or "" when it does.
std::string misfit(const Element& e, const std::string& word) {
  double d = 0;
  int i = 0;
  if (e.literal) return word == e.name ? "" : "expected '" + e.name + "'";
  if (e.type.empty()) return "";
  if (e.type == "num") return parseNumber(word, d) ? "" : "'" + word + "' is not a number (" + e.name + ")";
  if (e.type == "int") return parseInteger(word, i) ? "" : "'" + word + "' is not a whole number (" + e.name + ")";
  if (e.type == "nat")
    return parseInteger(word, i) && i >= 0 ? "" : "'" + word + "' is not a whole number from 0 (" + e.name + ")";
  if (e.type == "bool")
    return isChoice("true|false|1|0|yes|no", word) ? "" : "'" + word + "' is not true or false (" + e.name + ")";
  if (e.type == "file") {
    // A file name inside the run's folder: no separators, no leading dot.
    const bool ok = !word.empty() && word[0] != '.' && std::all_of(word.begin(), word.end(), [](unsigned char ch) {
      // Takes an unsigned char because std::isalnum is undefined for negative values, which a
      // plain char may hold.
      return std::isalnum(ch) || ch == '.' || ch == '_' || ch == '-';
    });
    return ok ? "" : "'" + word + "' is not a file name (letters, digits, . _ -)";
  }
  if (e.type == "key") return keyFromName(word) != Key::Count ? "" : "'" + word + "' is not a key name";
  if (e.type == "anchor") {
    bool ok = false;
    textAnchorFromName(word, &ok);
    return ok ? "" : "'" + word + "' is not an alignment (UpperLeft ... LowerRight)";
  }
  // Any type not handled above is read as a list of choices. A new named type therefore needs a
  // branch here and an entry in shownForm()'s set, or the help shows the type in place of the
  // slot's name.
  return isChoice(e.type, word) ? "" : "'" + word + "' is not one of " + e.type + " (" + e.name + ")";
}

void keep(const Element& e, const std::string& word, StepArgs& out) {
  if (!e.literal) out.values[e.name] = word;
}

// Matches one form; on a misfit `reached` is how many words fitted before it.
bool matchForm(const std::vector<Element>& form, const std::vector<std::string>& words, StepArgs& out,
               std::string& error, std::size_t& reached) {
  // `w` counts the words consumed and `f` the form's elements. On a miss, `w` tells matchVerb()
  // how far this form got.
  std::size_t w = 0, f = 0;
  auto miss = [&](std::string why) {
    reached = w;
    error = std::move(why);
    return false;
  };
  auto opensGroup = [&](const std::string& word) {
    for (const Element& e : form)
      if (!e.group.empty() && e.name == word) return true;
    return false;
  };
  // The fixed elements come first and are all required. The loop stops at the first group, so from
  // there on `f` marks where the options begin.
  for (; f < form.size() && form[f].group.empty(); ++f, ++w) {
    if (w >= words.size()) return miss("missing " + form[f].name);
    // With the form "TEXT:rest [within R:num]", the words "big red door within 2" give TEXT "big
    // red door" and leave "within" for the options. The inner loop looks one word ahead and stops
    // on the last word of the text, since the outer loop's own step moves past it.
    if (form[f].type == "rest") {
      // The words up to the end or to an option's keyword, as one text.
      std::string text = words[w];
      while (w + 1 < words.size() && !opensGroup(words[w + 1])) text += " " + words[++w];
      out.values[form[f].name] = text;
      continue;
    }
    if (auto why = misfit(form[f], words[w]); !why.empty()) return miss(why);
    keep(form[f], words[w], out);
  }
  std::vector<bool> used(form.size(), false);
  // Options may come in any order, each at most once. The search starts at `f`, so a fixed
  // element's name is never taken for a keyword.
  while (w < words.size()) {
    std::size_t g = f;
    while (g < form.size() && form[g].name != words[w]) ++g;
    if (g == form.size())
      return miss(f == form.size() ? "'" + words[w] + "' is one word too many"
                                   : "'" + words[w] + "' is not an option here");
    if (used[g]) return miss("'" + words[w] + "' is given twice");
    used[g] = true;
    // The keyword is stored with an empty value, which lets a handler tell that the option was
    // given even when it has no slots.
    out.values[form[g].name] = "";
    ++w;
    for (const Element& e : form[g].group) {
      if (e.literal && e.name.empty()) continue;
      if (w >= words.size()) return miss("missing " + e.name + " after " + form[g].name);
      if (auto why = misfit(e, words[w]); !why.empty()) return miss(why);
      keep(e, words[w++], out);
    }
  }
  return true;
}

}  // namespace

// An absent name yields a reference to a static empty string, so the result can be held by
// reference. A bare keyword also reads as empty; only has() tells the two apart.
const std::string& StepArgs::word(const std::string& name) const {
  static const std::string kNone;
  auto it = values.find(name);
  return it == values.end() ? kNone : it->second;
}

// The fallback covers an absent slot as well as an untyped one whose word is not a number.
double StepArgs::number(const std::string& name, double otherwise) const {
  double d = otherwise;
  return has(name) && parseNumber(word(name), d) ? d : otherwise;
}

int StepArgs::integer(const std::string& name, int otherwise) const {
  int i = otherwise;
  return has(name) && parseInteger(word(name), i) ? i : otherwise;
}

// The fallback applies only when the name is absent. Any word other than the three below reads as
// false, and so does a bare keyword, whose value is empty.
bool StepArgs::flag(const std::string& name, bool otherwise) const {
  if (!has(name)) return otherwise;
  const std::string& w = word(name);
  return w == "true" || w == "1" || w == "yes";
}

// Forms are tried in order and the first that fits wins, so a form that accepts more must stand
// after a stricter one. Each try fills its own StepArgs, leaving `out` untouched by forms that
// fail.
bool matchVerb(const VerbEntry& verb, const std::vector<std::string>& words, StepArgs& out, std::string& error) {
  std::size_t best = 0;
  for (std::size_t i = 0; i < verb.forms.size(); ++i) {
    StepArgs tried;
    tried.form = static_cast<int>(i);
    std::string why;
    std::size_t reached = 0;
    if (matchForm(parseForm(verb.forms[i]), words, tried, why, reached)) return out = std::move(tried), true;
    // Reports the form that got furthest, the earlier one on a tie. For "Door two" against "X:num
    // Y:num" and "NAME X:num", the first stops at word 0 and the second at word 1, so the message
    // is about "two".
    if (i == 0 || reached > best) best = reached, error = why;
  }
  error += "; '" + std::string(verb.name) + "' takes: " + formsText(verb);
  return false;
}

std::string shownForm(std::string_view form) {
  // NAME:num reads NAME, NAME:a|b reads a|b.
  static const std::set<std::string, std::less<>> kTypes = {"num", "int",    "nat",  "bool",
                                                            "key", "anchor", "rest", "file"};
  std::string out;
  for (const std::string& token : spaced(form)) {
    const auto colon = token.find(':');
    std::string shown = token;
    if (colon != std::string::npos)
      shown = kTypes.count(token.substr(colon + 1)) ? token.substr(0, colon) : token.substr(colon + 1);
    // No space goes before "]" or after "[": "X:num [within R:num]" reads "X [within R]".
    const bool glue = token == "]" || (!out.empty() && out.back() == '[');
    out += (out.empty() || glue ? "" : " ") + shown;
  }
  return out;
}

// An empty form stands for the verb alone, so a verb v with the forms "" and "X:num" reads "v | v
// X".
std::string formsText(const VerbEntry& verb) {
  std::string out;
  for (const auto& form : verb.forms) {
    if (!out.empty()) out += " | ";
    out += std::string(verb.name) + (form.empty() ? "" : " ") + shownForm(form);
  }
  return out;
}

}  // namespace gloam
