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
    if (path.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

const Texture* Assets::texture(const std::string& path) {
  std::lock_guard lock(assetsMutex());
  if (auto it = textures_.find(path); it != textures_.end()) return it->second.get();
  checkInside(path);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(resolve(path), ec)) throw ContentError(path, "", "texture file not found");
  std::ifstream in(resolve(path), std::ios::binary);
  if (!in) throw ContentError(path, "", "texture file cannot be opened");
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto tex = std::make_unique<Texture>(decodePng(bytes, path));
  tex->path = path;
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
