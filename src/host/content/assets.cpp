#include "host/content/assets.h"

#include <filesystem>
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
}  // namespace

bool Assets::staysInside(const std::string& dir, const std::string& path) {
  namespace fs = std::filesystem;
  if (!isContentPath(path)) return false;
  std::error_code error;
  const fs::path root = fs::weakly_canonical(dir, error);
  if (error) return false;
  const fs::path full = fs::weakly_canonical(root / path, error);
  if (error) return false;
  // Compare whole components: "content-old/x" is not inside "content".
  auto r = root.begin(), f = full.begin();
  for (; r != root.end(); ++r, ++f)
    if (f == full.end() || *r != *f) return false;
  return f != full.end();
}

std::string Assets::resolveInside(const std::string& path) const {
  if (!staysInside(dir_, path)) throw ContentError(path, "", "the path leads outside the content folder");
  return resolve(path);
}

bool Assets::isContentPath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find_first_of("/\\", start);
    if (end == std::string::npos) end = path.size();
    if (path.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

const Texture* Assets::texture(const std::string& path) {
  std::lock_guard lock(assetsMutex());
  if (auto it = textures_.find(path); it != textures_.end()) return it->second.get();
  const std::string full = resolveInside(path);
  int w = 0, h = 0, n = 0;
  unsigned char* data = stbi_load(full.c_str(), &w, &h, &n, 4);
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
  resolveInside(path);
  auto clip = decodeAudioClip(dir_, path);
  return (clips_[path] = std::move(clip)).get();
}

}  // namespace gloam
