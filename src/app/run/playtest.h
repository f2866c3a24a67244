// Playtest scripts: timed commands that drive a scene as a player would, and expectations.
// docs/playtests.md describes the format.
#pragma once

#include <string>
#include <vector>

namespace gloam {

struct PlaytestStep {
  double at = 0;                  // real seconds since the start
  int line = 0;                   // line in the script, for messages
  std::string verb;               // "tap", "press", "expect", ...
  std::vector<std::string> args;  // the rest of the line, split (quoted texts kept whole)
  std::string text;               // the line as written
};

struct Playtest {
  std::string file;
  std::string scene;                                           // from the "scene" line, may be empty
  double end = -1;                                             // from the "end" line; default: last step + 1 s
  std::vector<std::pair<std::string, std::string>> storeSeed;  // "store KEY VALUE" before start
  std::vector<std::string> storeSeedKinds;
  std::vector<PlaytestStep> steps;  // sorted by time, stable
};

struct PlaytestError {
  std::string file;
  int line;
  std::string message;
};

// Parses a script; on error fills `error` and returns false.
bool parsePlaytest(const std::string& path, Playtest& out, PlaytestError& error);

// The whole text as a number (no trailing characters).
bool parseNumber(const std::string& text, double& out);

// Splits a line into words; "quoted text" stays one word (without quotes).
std::vector<std::string> splitWords(const std::string& line, bool& ok);

}  // namespace gloam
