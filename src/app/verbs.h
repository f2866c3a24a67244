// The verbs of the gloam executable.
#pragma once

#include <string>

#include "app/desktop_config.h"

namespace gloam {

class Registry;

// The content folder used when no --content is given (app/content_dir.cpp says where it looks).
std::string defaultContentDir();

struct PlayOptions {
  std::string scene = "0";
  DesktopOverrides desktop;  // over desktop.json beside the store
  std::string contentDir = defaultContentDir();
  std::string storePath;  // empty: the default store location
  int frames = 0;
};

struct RunOptions {
  std::string scene;
  std::string script;
  std::string dt;              // real seconds per frame; empty: 1/60
  std::string seed;            // the engine's random seed; empty: the script's, else the fixed default
  std::string deviceLanguage;  // empty: the script's, else none (the machine's locale is never read)
  std::string stagedLoads;     // a step: background loads report progress rising by it per frame
  std::string dumpsDir;        // folder for `dump NAME`
  bool listVerbs = false;      // print every line a script may hold, and stop
  bool checkOnly = false;      // read the script and stop: exit 0 when well formed, 2 when not
  std::string screen;          // WxH; empty: the script's, else 1280x720
  std::string storePath = ":memory:";
  std::string dumpPath;
  std::string shotsDir;
  std::string contentDir = defaultContentDir();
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
