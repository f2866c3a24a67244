// The animator controller file (content/animations/*.json): clips, states and transitions.
// Unknown keys and ill-typed values are refused with the file and the place. A text read
// before is not made into clips again.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "host/animation/clip_pose.h"
#include "host/content/assets.h"
#include "host/content/content_error.h"
#include "host/content/json_file.h"

namespace gloam::animation_detail {

namespace {

using nlohmann::json;

// Loads an animator's clips, states and transitions from a JSON controller file and refuses
// anything unexpected. `loadController` checks the name and asks the cache, which reads the text
// every time but parses it only when it differs from the stored copy. While parsing, a place such
// as "clips[0].tracks[1]" is handed down from call to call, so an error names the exact spot. Keys
// that are absent leave the struct defaults in place. Whether states and clips refer to each other
// correctly is left to the animator's own validation.
struct Reader {
  std::string file;

  // Never returns, so callers use a value right after its check without an else branch.
  [[noreturn]] void fail(const std::string& where, const std::string& message) const {
    throw ContentError(file, where, message);
  }

  // Runs first on each object, because the lookups that follow assume that `j` is one.
  void onlyKeys(const json& j, const std::string& where, std::initializer_list<const char*> allowed) const {
    if (!j.is_object()) fail(where, "expected an object");
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool known = false;
      for (const char* a : allowed) known = known || it.key() == a;
      if (!known) fail(where, "unknown key '" + it.key() + "'");
    }
  }
  // Null means the key is absent, which callers treat like an empty list; a value of another type
  // is an error.
  const json* list(const json& j, const char* key, const std::string& where) const {
    if (!j.contains(key)) return nullptr;
    if (!j[key].is_array()) fail(where + "." + key, "expected a list");
    return &j[key];
  }
  template <class T>
  void read(const json& j, const char* key, const std::string& where, T& out) const {
    // `out` keeps its default, for example a clip length of 1.
    if (!j.contains(key)) return;
    const json& v = j[key];
    bool ok = std::is_same_v<T, bool> ? v.is_boolean() : std::is_same_v<T, std::string> ? v.is_string() : v.is_number();
    if (!ok) fail(where + "." + key, "wrong kind of value: " + jsonShown(v));
    // JSON numbers are held as doubles, so 1e39 parses well but becomes infinity as a float and
    // would spoil every pose computed from it.
    if constexpr (std::is_floating_point_v<T>)
      if (!std::isfinite(v.get<T>())) fail(where + "." + key, "the number is too large: " + jsonShown(v));
    out = v.get<T>();
  }
  // A channel of a key: [x, y, z]. Returns whether the key has it.
  bool readVec3(const json& j, const char* key, const std::string& where, Vec3& out) const {
    if (!j.contains(key)) return false;
    const json& v = j[key];
    // The size is tested before the elements, so a short list is refused without reading past its
    // end.
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
      fail(where + "." + key, "expected [x, y, z]");
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    if (!std::isfinite(out.x) || !std::isfinite(out.y) || !std::isfinite(out.z))
      fail(where + "." + key, "the number is too large: " + jsonShown(v));
    return true;
  }

  AnimationClip clip(const json& j, const std::string& where) const;
  template <class Channels>
  void keys(const json& j, const std::string& where, Channels& into) const;
  AnimatorState state(const json& j, const std::string& where) const {
    onlyKeys(j, where, {"name", "clip"});
    AnimatorState s;
    read(j, "name", where, s.name);
    read(j, "clip", where, s.clip);
    // The clip may be left out, but transitions can reach a state only by its name.
    if (s.name.empty()) fail(where, "a state needs a name");
    return s;
  }
  // Missing names or conditions are not refused here; `Animator::validate` rejects them once all
  // states are known.
  AnimatorTransition transition(const json& j, const std::string& where) const {
    onlyKeys(j, where, {"from", "to", "parameter", "value", "afterClip"});
    AnimatorTransition t;
    read(j, "from", where, t.from);
    read(j, "to", where, t.to);
    read(j, "parameter", where, t.parameter);
    read(j, "value", where, t.value);
    read(j, "afterClip", where, t.afterClip);
    return t;
  }
};

// Keys of a clip or a track. A channel is animated by every key or by none, so no key falls
// back to a silent default.
template <class Channels>
void Reader::keys(const json& j, const std::string& where, Channels& into) const {
  // `this->` is needed because the local variable hides the method of the same name.
  const json* list = this->list(j, "keys", where);
  if (!list) return;
  // Counts how many keys carry position, euler and scale, in that order.
  int channels[3] = {0, 0, 0};
  for (std::size_t i = 0; i < list->size(); ++i) {
    std::string at = where + ".keys[" + std::to_string(i) + "]";
    const json& kj = (*list)[i];
    onlyKeys(kj, at, {"time", "position", "euler", "scale"});
    AnimationClip::Key k;
    read(kj, "time", at, k.time);
    channels[0] += readVec3(kj, "position", at, k.position);
    channels[1] += readVec3(kj, "euler", at, k.euler);
    channels[2] += readVec3(kj, "scale", at, k.scale);
    into.keys.push_back(k);
  }
  const char* names[3] = {"position", "euler", "scale"};
  // With three keys of which two have a position, the count is 2 and the file is refused; 0 or 3
  // would pass.
  for (int ch = 0; ch < 3; ++ch)
    if (channels[ch] != 0 && channels[ch] != static_cast<int>(list->size()))
      fail(where + ".keys", std::string("some keys have '") + names[ch] + "' and others do not");
  // The flags follow from the keys present; a controller file cannot set them itself, since
  // `onlyKeys` does not list them.
  into.animatesPosition = channels[0] > 0;
  into.animatesRotation = channels[1] > 0;
  into.animatesScale = channels[2] > 0;
}

AnimationClip Reader::clip(const json& j, const std::string& where) const {
  onlyKeys(j, where, {"name", "length", "loop", "keys", "tracks"});
  AnimationClip c;
  read(j, "name", where, c.name);
  read(j, "length", where, c.length);
  read(j, "loop", where, c.loop);
  keys(j, where, c);
  if (const json* tracks = list(j, "tracks", where))
    for (std::size_t i = 0; i < tracks->size(); ++i) {
      std::string at = where + ".tracks[" + std::to_string(i) + "]";
      const json& tj = (*tracks)[i];
      onlyKeys(tj, at, {"target", "keys"});
      AnimationClip::Track t;
      read(tj, "target", at, t.target);
      // Checked here as well as in `clipFault`, so that the error points at the track's place in
      // the file.
      if (t.target.empty()) fail(at + ".target", "a track needs a target");
      keys(tj, at, t);
      c.tracks.push_back(std::move(t));
    }
  return c;
}

std::string readText(const std::filesystem::path& full, const std::string& file) {
  std::ifstream in(full);
  if (!in) throw ContentError(file, "", "animator controller file not found (looked at " + full.string() + ")");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// "hero" becomes "animations/hero.json". Anything after a dot counts as an extension, so "hero.v2"
// gets no ".json".
std::string controllerPath(const std::string& controller) {
  std::string p = "animations/" + controller;
  if (std::filesystem::path(controller).extension().empty()) p += ".json";
  return p;
}

namespace {

struct Controller {
  std::vector<AnimationClip> clips;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
};

Controller read(const Reader& r, const std::string& text) {
  json j = parseJsonText(text, r.file);
  r.onlyKeys(j, "", {"clips", "states", "transitions"});
  Controller c;
  if (const json* l = r.list(j, "clips", ""))
    for (std::size_t i = 0; i < l->size(); ++i) c.clips.push_back(r.clip((*l)[i], "clips[" + std::to_string(i) + "]"));
  if (const json* l = r.list(j, "states", ""))
    for (std::size_t i = 0; i < l->size(); ++i)
      c.states.push_back(r.state((*l)[i], "states[" + std::to_string(i) + "]"));
  if (const json* l = r.list(j, "transitions", ""))
    for (std::size_t i = 0; i < l->size(); ++i)
      c.transitions.push_back(r.transition((*l)[i], "transitions[" + std::to_string(i) + "]"));
  return c;
}

// Controllers already read, by full path, with the text they were read from: the figures of
// a scene share a few controllers, and reading a file again costs far less than making its
// clips again. Scenes load on a worker thread, hence the lock.
class ControllerCache {
 public:
  // The text is read on every call, so a file edited while the program runs is noticed by
  // comparison and parsed again.
  std::shared_ptr<const Controller> get(const Reader& r, const std::filesystem::path& full) {
    std::string text = readText(full, r.file);
    {
      // Held only for the lookup, so that parsing one file does not block other threads.
      std::lock_guard<std::mutex> lock(mutex_);
      auto it = entries_.find(full.string());
      if (it != entries_.end() && it->second.text == text) return it->second.data;
    }
    // Two threads that miss together both parse, and the later one's entry stays. A file with
    // errors throws here and is never stored.
    auto data = std::make_shared<const Controller>(read(r, text));
    std::lock_guard<std::mutex> lock(mutex_);
    // Replacing an entry does not disturb a caller still copying from the old data, since it holds
    // its own shared pointer.
    entries_[full.string()] = {std::move(text), data};
    return data;
  }

 private:
  struct Entry {
    std::string text;
    std::shared_ptr<const Controller> data;
  };
  std::mutex mutex_;
  std::map<std::string, Entry> entries_;
};

ControllerCache& cache() {
  // Built on first use, which C++ guarantees happens once even with several threads.
  static ControllerCache c;
  return c;
}

}  // namespace

void loadController(const std::string& contentDir, const std::string& controller, Animator& into) {
  Reader r{controllerPath(controller)};
  // Tested before any file is opened. Without a content folder there is nothing to measure
  // against, so only the name itself is checked.
  if (!Assets::isContentPath(controller) || (!contentDir.empty() && !Assets::staysInside(contentDir, r.file)))
    r.fail("", "a controller name may not leave the animations folder");
  // With no content folder the path is relative to the working directory.
  std::filesystem::path full =
      contentDir.empty() ? std::filesystem::path(r.file) : std::filesystem::path(contentDir) / r.file;
  std::shared_ptr<const Controller> c = cache().get(r, full);
  // Copied because the cached data is shared between animators, while each one's lists are its own
  // to change. If reading throws, the animator's lists are still untouched.
  into.clips = c->clips;
  into.states = c->states;
  into.transitions = c->transitions;
}

}  // namespace gloam::animation_detail
