// Assets: textures and audio clips read from the content folder once and shared.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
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
  // Off when the audio device plays nothing: clips keep their layout and exact length (read from
  // the file without synthesising it where the file allows) but no samples. `gloam lint` and
  // anything with a real device keep it on.
  bool decodeAudioSamples = true;
  // Off unless set: authored documents (scenes, templates) are kept after their first parse for
  // the rest of the process, with the text they came from; a later reading of the same text is
  // not parsed again (a file rewritten since, even within one tick of the file system's clock,
  // is). Headless runs set it, where a scene loaded again (a retry, the menu once more, the next
  // chapter's templates) would otherwise be parsed again; play does not keep every scene it has passed.
  bool keepDocuments = false;
  // The parsed JSON of a file inside the folder (`path` relative to it, as messages name it);
  // throws ContentError as readJsonFile does.
  std::shared_ptr<const nlohmann::json> document(const std::string& path);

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
  struct KeptDocument {
    std::string text;
    std::shared_ptr<const nlohmann::json> doc;
  };
  std::map<std::string, KeptDocument, std::less<>> documents_;
};

}  // namespace gloam
