// The desktop settings a player expects that the game's own options do not hold: window size,
// full screen, vsync, output volume and mouse inversion. They live in desktop.json beside the
// progress store; `gloam play`'s flags override them for one run.
#pragma once

#include <optional>
#include <string>

namespace gloam {

struct DesktopConfig {
  int width = 1280, height = 720;
  bool fullscreen = false;
  bool vsync = true;
  float volume = 1.0f;  // output volume 0..1, on top of the game's own volume
  bool invertMouse = false;
};

// What the command line gave; each set field overrides the file's.
struct DesktopOverrides {
  std::string window;  // WxH, empty when not given
  std::optional<bool> fullscreen, vsync, invertMouse;
  std::optional<float> volume;
};

// desktop.json in the store's folder, or "" for a store kept in memory.
std::string desktopConfigPath(const std::string& storePath);

// Reads the file. A missing one gives the defaults, and with `writeWhenMissing` is written with
// them (when its folder can be made) so that a player finds it; an existing file is never
// rewritten. Throws ContentError naming the file and the key on a malformed file or a value out
// of range.
DesktopConfig readDesktopConfig(const std::string& path, bool writeWhenMissing = true);

// The file's settings with the command line's on top. Throws ContentError("--window", ...) on a
// malformed size.
DesktopConfig applyOverrides(DesktopConfig config, const DesktopOverrides& overrides);

}  // namespace gloam
