// Assets: textures and audio clips read from the content folder once and shared.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gloam {

struct AudioClip;

struct Texture {
  std::string path;
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
};

class Assets {
 public:
  explicit Assets(std::string contentDir) : dir_(std::move(contentDir)) {}
  const std::string& contentDir() const { return dir_; }
  // Off in headless runs that draw nothing: textures then keep their size but no pixels, read
  // from the file's header rather than decoded (a file the header does not describe is still
  // decoded in full, and reported as a decoding fails). Checking content (`gloam lint`) and
  // anything that draws keep it on.
  bool decodeTexturePixels = true;
  // Loads once; throws ContentError naming the file when it is missing or unreadable.
  const Texture* texture(const std::string& path);
  const AudioClip* clip(const std::string& path);
  std::string resolve(const std::string& path) const { return dir_ + "/" + path; }
  // The full path of an authored file, once it is known to stay inside the content folder
  // (as written and after following symlinks); otherwise a ContentError naming `path`.
  std::string resolveInside(const std::string& path) const;
  // Whether an authored path stays inside the content folder: relative, no ".." component.
  static bool isContentPath(const std::string& path);
  // Whether `path` (relative to the folder) names a file inside `dir` once symlinks are followed.
  static bool staysInside(const std::string& dir, const std::string& path);
  static bool isUnder(const std::filesystem::path& root, const std::filesystem::path& full);

 private:
  std::string dir_;
  std::map<std::string, std::unique_ptr<Texture>> textures_;
  std::map<std::string, std::shared_ptr<AudioClip>> clips_;
};

}  // namespace gloam
