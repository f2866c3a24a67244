/*
 * Settles the window, sound and mouse settings from three layers: built-in defaults, then a JSON
 * file beside the progress store, then command-line overrides. The path is worked out first, the
 * file is read into a config that starts at the defaults, and the overrides are applied to a copy
 * of that. A key left out keeps its default, while an unknown key or bad value throws
 * ContentError, so no half-read config is returned.
 */
#include "app/desktop_config.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "host/content/content_error.h"
#include "host/content/scene_file.h"

namespace gloam {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kFileName = "desktop.json";
constexpr int kMaxSide = 16384;

std::string sizeText(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

// "WxH" and nothing else.
bool parseWxH(const std::string& text, int& w, int& h) {
  const char* end = text.data() + text.size();
  // from_chars skips no spaces and reports overflow as an error. In "1280x720" the first number
  // stops at the x, and the second must reach the end, so "1280x720p" fails. A minus sign does
  // parse; readSize's range check rejects it.
  auto [afterW, errW] = std::from_chars(text.data(), end, w);
  if (errW != std::errc() || afterW == end || *afterW != 'x') return false;
  auto [afterH, errH] = std::from_chars(afterW + 1, end, h);
  return errH == std::errc() && afterH == end;
}

// Serves both the file and the --window option, with file and where naming the source in the
// error. The config is changed only after the whole size has passed.
void readSize(const std::string& text, const std::string& file, const std::string& where, DesktopConfig& out) {
  int w = 0, h = 0;
  if (!parseWxH(text, w, h) || w < 1 || h < 1 || w > kMaxSide || h > kMaxSide)
    throw ContentError(file, where, "expected a size WxH between 1x1 and 16384x16384, got '" + text + "'");
  out.width = w;
  out.height = h;
}

bool readBool(const json& v, const std::string& file, const std::string& key) {
  if (!v.is_boolean()) throw ContentError(file, key, "expected true or false");
  return v.get<bool>();
}

void writeDefaults(const std::string& path) {
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  if (ec) return;  // an unwritable folder: the defaults still apply
  const DesktopConfig d;
  const json doc = {{"window", sizeText(d.width, d.height)},
                    {"fullscreen", d.fullscreen},
                    {"vsync", d.vsync},
                    {"volume", d.volume},
                    {"invertMouse", d.invertMouse}};
  std::ofstream(path) << doc.dump(2) << "\n";
}

}  // namespace

std::string desktopConfigPath(const std::string& storePath) {
  // An in-memory store has no folder to put the file in. The empty path makes readDesktopConfig
  // return the defaults and write nothing.
  if (storePath.empty() || storePath == ":memory:") return "";
  return (fs::path(storePath).parent_path() / kFileName).string();
}

DesktopConfig readDesktopConfig(const std::string& path, bool writeWhenMissing) {
  DesktopConfig c;
  if (path.empty()) return c;
  std::error_code ec;
  // With an error code passed, a failed look-up does not throw but counts as a missing file.
  if (!fs::exists(path, ec)) {
    if (writeWhenMissing) writeDefaults(path);
    return c;
  }
  const json doc = readJsonFile(path, path);
  if (!doc.is_object()) throw ContentError(path, "", "expected an object of settings");
  for (const auto& item : doc.items()) {
    const std::string& key = item.key();
    const json& v = item.value();
    if (key == "window") {
      if (!v.is_string()) throw ContentError(path, key, "expected a size such as \"1280x720\"");
      readSize(v.get<std::string>(), path, key, c);
    } else if (key == "fullscreen") {
      c.fullscreen = readBool(v, path, key);
    } else if (key == "vsync") {
      c.vsync = readBool(v, path, key);
    } else if (key == "invertMouse") {
      c.invertMouse = readBool(v, path, key);
    } else if (key == "volume") {
      // The type is tested first, since get<double> on a string would throw the JSON library's own
      // error instead of ContentError. Both 0 and 1 are accepted.
      if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 1)
        throw ContentError(path, key, "expected a number from 0 to 1");
      c.volume = v.get<float>();
    } else {
      throw ContentError(path, key, "unknown setting (window, fullscreen, vsync, volume, invertMouse)");
    }
  }
  return c;
}

DesktopConfig applyOverrides(DesktopConfig c, const DesktopOverrides& o) {
  if (!o.window.empty()) readSize(o.window, "--window", "", c);
  // The optionals tell an option that was not given from one given as false, so an explicit false
  // can switch off what the file turned on.
  if (o.fullscreen) c.fullscreen = *o.fullscreen;
  if (o.vsync) c.vsync = *o.vsync;
  if (o.invertMouse) c.invertMouse = *o.invertMouse;
  if (o.volume) c.volume = *o.volume;
  return c;
}

}  // namespace gloam
