#include "host/content/assets.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "host/audio/audio.h"
#include "host/content/content_error.h"
#include "host/content/json_file.h"
#include "host/content/png_decode.h"

namespace gloam {

namespace {
std::mutex& assetsMutex() {
  static std::mutex m;  // scenes load on a worker thread too
  return m;
}
}  // namespace

namespace {
// The content folder as its links resolve, worked out once per folder: every file a scene names
// is checked against it, and resolving the folder's own path each time costs a system call per
// component.
std::filesystem::path canonicalRoot(const std::string& dir, std::error_code& error) {
  static std::mutex mutex;
  static std::map<std::string, std::filesystem::path> roots;
  // Keyed by the absolute path, so that a relative folder follows the working directory.
  const std::string key = std::filesystem::absolute(dir, error).string();
  if (error) return {};
  std::lock_guard lock(mutex);
  if (auto it = roots.find(key); it != roots.end()) return it->second;
  std::filesystem::path root = std::filesystem::weakly_canonical(key, error);
  std::error_code notThere;
  if (!error && std::filesystem::is_directory(root, notThere)) roots.emplace(key, root);
  return root;
}

// A file's path as its links resolve: the folder it is in from a cache of folders (a scene's
// files share a handful), the file itself with one status call. Anything unusual (a link, a
// folder not there, a "." component) is resolved in full.
std::filesystem::path resolvedFile(const std::filesystem::path& root, const std::string& path, std::error_code& error) {
  namespace fs = std::filesystem;
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
  const std::string leaf = slash == std::string::npos ? path : path.substr(slash + 1);
  const bool plain = !leaf.empty() && leaf != "." && folder.find("//") == std::string::npos &&
                     folder.find("./") == std::string::npos && !folder.ends_with(".") && !folder.ends_with("/");
  if (!plain) return fs::weakly_canonical(root / path, error);
  static std::mutex mutex;
  static std::map<std::string, fs::path> folders;
  const std::string key = root.string() + "/" + folder;
  fs::path resolved;
  {
    std::lock_guard lock(mutex);
    if (auto it = folders.find(key); it != folders.end()) resolved = it->second;
  }
  if (resolved.empty()) {
    resolved = folder.empty() ? root : fs::weakly_canonical(root / folder, error);
    if (error) return {};
    std::error_code notThere;
    if (!fs::is_directory(resolved, notThere)) return fs::weakly_canonical(root / path, error);
    std::lock_guard lock(mutex);
    folders.emplace(key, resolved);
  }
  fs::path full = resolved / leaf;
  std::error_code notThere;
  if (fs::is_symlink(fs::symlink_status(full, notThere))) return fs::weakly_canonical(full, error);
  return full;
}
}  // namespace

bool Assets::staysInside(const std::string& dir, const std::string& path) {
  namespace fs = std::filesystem;
  if (!isContentPath(path)) return false;
  std::error_code error;
  const fs::path root = canonicalRoot(dir, error);
  if (error) return false;
  const fs::path full = resolvedFile(root, path, error);
  if (error) return false;
  if (isUnder(root, full)) return true;
  // A folder assembled from links into another content folder (a tool's scratch copy with scenes
  // of its own) reads that folder's files; a link out of content altogether is refused.
  for (fs::path up = full.parent_path(); !up.empty() && up != up.root_path(); up = up.parent_path())
    if (fs::is_regular_file(up / "build.json", error)) return true;
  return false;
}

std::shared_ptr<const nlohmann::json> Assets::document(const std::string& path) {
  const std::string full = resolveInside(path);
  std::string text = readJsonText(full, path);
  if (!keepDocuments) return std::make_shared<const nlohmann::json>(parseJsonText(text, path));
  {
    std::lock_guard lock(assetsMutex());
    if (auto it = documents_.find(path); it != documents_.end() && it->second.text == text) return it->second.doc;
  }
  auto doc = std::make_shared<const nlohmann::json>(parseJsonText(text, path));
  std::lock_guard lock(assetsMutex());
  documents_.insert_or_assign(path, KeptDocument{std::move(text), doc});
  return doc;
}

bool Assets::isUnder(const std::filesystem::path& root, const std::filesystem::path& full) {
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
    // Whole components are compared: "a/../b" is refused while "a..b" passes.
    if (path.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

namespace {
// The width and height from a PNG's signature and header chunk; false when they are not there.
bool pngSize(const std::vector<std::uint8_t>& bytes, int& width, int& height) {
  static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  static constexpr std::uint8_t kHeader[8] = {0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  if (bytes.size() < 33 || !std::equal(kSignature, kSignature + 8, bytes.begin()) ||
      !std::equal(kHeader, kHeader + 8, bytes.begin() + 8))
    return false;
  auto word = [&](std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
  };
  const std::uint32_t w = word(16), h = word(20);
  // Past the decoder's limit (or empty), let the decoder say so.
  if (w == 0 || h == 0 || std::uint64_t{w} * h > (std::uint64_t{1} << 24)) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}
}  // namespace

const Texture* Assets::texture(const std::string& path) {
  std::lock_guard lock(assetsMutex());
  if (auto it = textures_.find(path); it != textures_.end()) return it->second.get();
  const std::string full = resolveInside(path);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(full, ec)) throw ContentError(path, "", "texture file not found");
  std::ifstream in(full, std::ios::binary);
  if (!in) throw ContentError(path, "", "texture file cannot be opened");
  auto tex = std::make_unique<Texture>();
  std::vector<std::uint8_t> bytes(decodeTexturePixels ? 0 : 33);  // the signature and the header chunk
  if (!decodeTexturePixels) {
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
  }
  if (decodeTexturePixels || !pngSize(bytes, tex->width, tex->height)) {
    in.clear();
    in.seekg(0);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    *tex = decodePng(bytes, path);
  }
  tex->path = path;
  return (textures_[path] = std::move(tex)).get();
}

const AudioClip* Assets::clip(const std::string& path) {
  std::lock_guard lock(assetsMutex());
  if (auto it = clips_.find(path); it != clips_.end()) return it->second.get();
  resolveInside(path);
  auto clip = decodeAudioClip(dir_, path, decodeAudioSamples);
  return (clips_[path] = std::move(clip)).get();
}

}  // namespace gloam
