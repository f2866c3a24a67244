// The verbs of the gloam executable.
#pragma once

#include <string>

namespace gloam {

class Registry;

struct PlayOptions {
  std::string scene = "0";
  std::string window = "1280x720";
  bool fullscreen = false;
  std::string contentDir = GLOAM_DEFAULT_CONTENT_DIR;
  std::string storePath;  // empty: the default store location
  int frames = 0;
};

struct RunOptions {
  std::string scene;
  std::string script;
  std::string dt;              // real seconds per frame; empty: 1/60
  std::string seed;            // the engine's random seed; empty: the script's, else the fixed default
  std::string deviceLanguage;  // empty: the script's, else none (the machine's locale is never read)
  double stagedLoadStep = 0;   // > 0: background loads report progress in steps per frame
  std::string dumpsDir;        // folder for `dump NAME`
  bool listVerbs = false;      // print every line a script may hold, and stop
  bool checkOnly = false;      // read the script and stop: exit 0 when well formed, 2 when not
  std::string screen = "1280x720";
  std::string storePath = ":memory:";
  std::string dumpPath;
  std::string shotsDir;
  std::string contentDir = GLOAM_DEFAULT_CONTENT_DIR;
  bool testBehaviours = false;
  bool verbose = false;
};

int runPlay(const PlayOptions& options);
int runPlaytest(const RunOptions& options);
int runLint(const std::string& contentDir);
int listBehaviours(bool withFields);

// The engine's and the game's registrations.
void registerEverything(Registry& registry);
// Parses "WxH"; false when malformed.
bool parseSize(const std::string& text, int& w, int& h);

}  // namespace gloam
