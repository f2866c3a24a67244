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
  double dt = 1.0 / 60.0;
  std::string screen = "1280x720";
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
