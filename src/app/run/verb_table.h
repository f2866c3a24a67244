// The playtest language in one table: every header line, action and expectation with the
// forms its words may take, a line of help, an example and the code that runs it. The parser
// checks each line against its forms (so a malformed line stops the run before it starts),
// the runner calls the handler, and docs/playtests.md is checked against the same table.
//
// A form is a list of elements separated by spaces:
//   NAME            any one word, kept under NAME
//   NAME:num        a number (strict: the whole word), NAME:int a whole number, NAME:nat one from 0,
//   NAME:bool       true|false|1|0|yes|no, NAME:key a key name, NAME:anchor a text alignment,
//   NAME:a|b|c      one of the listed words
//   NAME:rest       the words to the end of the line (or to an option's keyword), as one text
//   NAME:file       a file name without folders (letters, digits, . _ -, no leading dot)
//   word            that literal word (lower case or a symbol such as ==)
//   [word SLOTS..]  an optional group led by a literal; groups close a form, in any order
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gloam {

struct Host;
struct PlaytestStep;
class PlaytestRunner;

// The words of a step by slot name, checked against the form that matched.
class StepArgs {
 public:
  bool has(const std::string& name) const { return values.count(name) != 0; }
  const std::string& word(const std::string& name) const;
  double number(const std::string& name, double otherwise = 0) const;
  int integer(const std::string& name, int otherwise = 0) const;
  bool flag(const std::string& name, bool otherwise = false) const;
  int form = 0;  // which of the verb's forms matched
  std::map<std::string, std::string> values;
};

enum class VerbKind { Header, Action, Expectation };

using FailFn = std::function<void(const std::string& expected, const std::string& actual)>;

// What a handler reaches: the host, the runner's ongoing actions and records, and a way to fail.
struct StepContext {
  Host& host;
  PlaytestRunner& runner;
  const PlaytestStep& step;
  const StepArgs& args;
  FailFn fail;
};

struct VerbEntry {
  std::string_view name;  // "tap", or "expect sound" for an expectation
  VerbKind kind;
  std::vector<std::string> forms;
  std::string_view does;
  std::string_view example;  // a whole script line
  void (*run)(StepContext&) = nullptr;
};

const std::vector<VerbEntry>& verbTable();
const VerbEntry* findVerb(std::string_view name);

// Matches words against a verb's forms. On failure `error` says why, for the best form.
bool matchVerb(const VerbEntry& verb, const std::vector<std::string>& words, StepArgs& out, std::string& error);

// "tap [X Y]"-like lines of a verb's forms, for messages and the docs check.
std::string formsText(const VerbEntry& verb);
// One form as a reader sees it: "X:num" reads X, "KIND:label|button" reads label|button.
std::string shownForm(std::string_view form);

// Every line of the table as Markdown (`gloam run --verbs`, kept in docs/playtests.md).
std::string verbReference();

}  // namespace gloam
