// OBJ parsing for collision meshes, and the process-wide cache of parsed files.
#include "host/physics/obj_mesh.h"

#include <charconv>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "host/content/content_error.h"

namespace gloam {

namespace {

// Turns OBJ text into an indexed triangle list and keeps one shared copy per path for the life of
// the process. On a cache miss, loadObjMesh reads the whole file and passes it to an ObjParser,
// which cuts it into lines and each line into words with a LineReader. Vertex and face lines both
// append to one mesh, so a face can refer only to vertices above it. Malformed input ends the
// parse with a ContentError that carries the running line count.
struct LineReader {
  std::string_view rest;
  std::string_view next() {
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    std::size_t n = 0;
    while (n < rest.size() && rest[n] != ' ' && rest[n] != '\t') ++n;
    std::string_view word = rest.substr(0, n);
    rest.remove_prefix(n);
    return word;
  }
};

class ObjParser {
 public:
  ObjParser(const std::string& shown, const std::string& context) : shown_(shown), context_(context) {}

  CollisionMesh parse(std::string_view text) {
    std::size_t start = 0;
    // With `<=`, text that is empty or ends in a newline gets one last empty line: "a\n" has size
    // 2, so start runs 0, 2, then 3 and stops.
    while (start <= text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      ++line_;
      std::string_view l = text.substr(start, end - start);
      // LineReader splits on blanks and tabs only, so a '\r' left in place would stick to the last
      // word and make its number fail.
      if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
      parseLine(l);
      start = end + 1;
    }
    if (mesh_.indices.empty()) fail("the file has no faces");
    return std::move(mesh_);
  }

 private:
  [[noreturn]] void fail(const std::string& message) const {
    throw ContentError(shown_, "line " + std::to_string(line_),
                       context_.empty() ? message : message + " (" + context_ + ")");
  }

  void parseLine(std::string_view l) {
    LineReader r{l};
    const std::string_view key = r.next();
    if (key == "v")
      vertex(r);
    else if (key == "f")
      face(r);
  }

  float number(std::string_view word) const {
    float v = 0;
    auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    // from_chars stops quietly at the first character it can't use, so the end check is what
    // rejects "1.5x".
    if (ec != std::errc{} || p != word.data() + word.size()) fail("'" + std::string(word) + "' is not a number");
    return v;
  }

  void vertex(LineReader& r) {
    Vec3 v;
    for (int i = 0; i < 3; ++i) {
      const std::string_view w = r.next();
      if (w.empty()) fail("a vertex needs three coordinates");
      v[i] = number(w);
    }
    mesh_.vertices.push_back(v);
  }

  int index(std::string_view word) const {
    word = word.substr(0, word.find('/'));
    int i = 0;
    auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), i);
    if (ec != std::errc{} || p != word.data() + word.size() || i == 0)
      fail("'" + std::string(word) + "' is not a vertex index");
    const int count = static_cast<int>(mesh_.vertices.size());
    // With 4 vertices read, 1 gives 0 and -1 gives 3, while 5 gives 4 and -5 gives -1, which both
    // fail below.
    const int resolved = i > 0 ? i - 1 : count + i;
    if (resolved < 0 || resolved >= count) fail("vertex " + std::to_string(i) + " is not defined above this line");
    return resolved;
  }

  void face(LineReader& r) {
    std::vector<int> corners;
    for (std::string_view w = r.next(); !w.empty(); w = r.next()) corners.push_back(index(w));
    if (corners.size() < 3) fail("a face needs at least three vertices");
    // Corners a b c d become a b c and a c d, which covers the face properly when it is convex.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
      mesh_.indices.push_back(corners[0]);
      mesh_.indices.push_back(corners[i]);
      mesh_.indices.push_back(corners[i + 1]);
    }
  }

  const std::string& shown_;
  const std::string& context_;
  int line_ = 0;
  CollisionMesh mesh_;
};

}  // namespace

CollisionMesh parseObjMesh(std::string_view text, const std::string& shownName, const std::string& context) {
  return ObjParser(shownName, context).parse(text);
}

std::shared_ptr<const CollisionMesh> loadObjMesh(const std::string& path, const std::string& shownName,
                                                 const std::string& context) {
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const CollisionMesh>> cache;
  {
    std::lock_guard lock(mutex);
    if (auto it = cache.find(path); it != cache.end()) return it->second;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(shownName, "", context.empty() ? "cannot be read" : "cannot be read (" + context + ")");
  std::stringstream ss;
  ss << in.rdbuf();
  auto mesh = std::make_shared<const CollisionMesh>(parseObjMesh(ss.str(), shownName, context));
  // The lock is not held while parsing, so two threads may parse the same path; emplace keeps the
  // first mesh and both get that one. A failed load throws before this point and leaves nothing
  // cached.
  std::lock_guard lock(mutex);
  return cache.emplace(path, std::move(mesh)).first->second;
}

}  // namespace gloam
