/*
 * Loads images and sounds from the content folder on first request and hands out pointers to the
 * cached result. Both loaders hold one lock for the whole lookup, check and decode, so two threads
 * cannot decode the same path at once. A failed image load throws before anything is cached, so a
 * later request tries again.
 */
#include "host/content/assets.h"

#include <mutex>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>

#include "host/audio/audio.h"
#include "host/content/content_error.h"

namespace gloam {

namespace {
std::mutex& assetsMutex() {
  static std::mutex m;  // scenes load on a worker thread too
  return m;
}
void checkInside(const std::string& path) {
  if (!Assets::isContentPath(path)) throw ContentError(path, "", "asset paths stay inside the content folder");
}
}  // namespace

bool Assets::isContentPath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find_first_of("/\\", start);
    if (end == std::string::npos) end = path.size();
    // Whole components are compared: "a/../b" is refused while "a..b" passes.
    if (path.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

const Texture* Assets::texture(const std::string& path) {
  std::lock_guard lock(assetsMutex());
  if (auto it = textures_.find(path); it != textures_.end()) return it->second.get();
  checkInside(path);
  int w = 0, h = 0, n = 0;
  // The final 4 forces RGBA, whatever channel count the file has, which the size copied below
  // relies on.
  unsigned char* data = stbi_load(resolve(path).c_str(), &w, &h, &n, 4);
  if (!data) throw ContentError(path, "", std::string("cannot read the image: ") + stbi_failure_reason());
  auto tex = std::make_unique<Texture>();
  tex->path = path;
  tex->width = w;
  tex->height = h;
  tex->rgba.assign(data, data + static_cast<std::size_t>(w) * h * 4);
  stbi_image_free(data);
  return (textures_[path] = std::move(tex)).get();
}

const AudioClip* Assets::clip(const std::string& path) {
  std::lock_guard lock(assetsMutex());
  if (auto it = clips_.find(path); it != clips_.end()) return it->second.get();
  checkInside(path);
  auto clip = decodeAudioClip(dir_, path);
  return (clips_[path] = std::move(clip)).get();
}

}  // namespace gloam
