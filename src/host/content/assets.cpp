#include "host/content/assets.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>

#include "host/audio/audio.h"
#include "host/content/content_error.h"
#include "host/content/png_decode.h"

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
  std::error_code ec;
  if (!std::filesystem::is_regular_file(full, ec)) throw ContentError(path, "", "texture file not found");
  std::ifstream in(full, std::ios::binary);
  if (!in) throw ContentError(path, "", "texture file cannot be opened");
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto tex = std::make_unique<Texture>(decodePng(bytes, path));
  tex->path = path;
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
