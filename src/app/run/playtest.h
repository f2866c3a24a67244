// Playtest scripts: timed commands that drive a scene as a player would, and expectations.
// docs/playtests.md describes the format; verb_table.h holds every command's forms.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/run/verb_table.h"

namespace gloam {

struct PlaytestStep {
  double at = 0;                     // real seconds since the start
  int line = 0;                      // line in the script, for messages
  std::string verb;                  // "tap", "press", "expect", ...
  std::vector<std::string> words;    // the rest of the line, split (quoted texts kept whole)
  std::string text;                  // the line as written
  const VerbEntry* entry = nullptr;  // the table entry ("expect sound" for an expectation)
  StepArgs args;                     // the words by slot name
};

struct Playtest {
  std::string file;
  std::string scene;                                           // from the "scene" line, may be empty
  double end = -1;                                             // from the "end" line; default: last step + 0.5 s
  std::vector<std::pair<std::string, std::string>> storeSeed;  // "seed KIND KEY VALUE" before start
  std::vector<std::string> storeSeedKinds;
  std::optional<unsigned> randomSeed;         // "random-seed N"
  std::optional<std::string> deviceLanguage;  // "device-language XX"
  float stagedLoadStep = 0;                   // "staged-loads [STEP]"; 0: loads report 0.9 at once
  std::string screen;                         // "screen WxH"; empty: 1280x720
  std::vector<PlaytestStep> steps;            // sorted by time, stable
};

struct PlaytestError {
  std::string file;
  int line;
  std::string message;
};

// Parses a script; on error fills `error` and returns false.
bool parsePlaytest(const std::string& path, Playtest& out, PlaytestError& error);

// The one number reader of the playtest language: the whole text is a finite decimal number
// ("1.0x", "inf", " 2" and "0x10" are not), read the same in every locale.
bool parseNumber(std::string_view text, double& out);
// The whole text is a whole number that fits an int ("2.0" is not).
bool parseInteger(std::string_view text, int& out);

// "WxH" in whole pixels, each from 1 to 16384.
bool parseScreenSize(std::string_view text, int& w, int& h);

// Splits a line into words; "quoted text" stays one word (without quotes).
std::vector<std::string> splitWords(const std::string& line, bool& ok);

}  // namespace gloam
