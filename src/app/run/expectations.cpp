// Playtest expectations on the store, entities, their parts and fields, and the host's state;
// and the `set` command, which writes a field the way these read one.
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/run/run_actions.h"
#include "app/run/runner.h"
#include "host/animation/animator.h"
#include "host/audio/audio.h"
#include "host/content/content_error.h"
#include "host/content/field_json.h"
#include "host/host.h"
#include "host/render/render_parts.h"
#include "host/scene/scene.h"

namespace gloam {

using nlohmann::json;

namespace {

// Six significant digits with trailing zeros dropped, as messages show them: 0.5 gives "0.5" and
// 1234567 gives "1.23457e+06". The longest such text fits well within the buffer.
std::string str(float f) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", f);
  return buf;
}
std::string str(Vec3 v) { return str(v.x) + " " + str(v.y) + " " + str(v.z); }
float num(const StepArgs& a, const char* name, double otherwise = 0) {
  return static_cast<float>(a.number(name, otherwise));
}
Vec3 xyz(const StepArgs& a) { return {num(a, "X"), num(a, "Y"), num(a, "Z")}; }

// ENTITY.TYPE.FIELD, split from the right so that entity names may hold dots.
bool splitPath(const std::string& path, std::string& entity, std::string& type, std::string* field) {
  // "Lamp.v2.Light.color" gives the field "color", the type "Light" and the entity "Lamp.v2".
  // Without `field` the last dot parts entity and type instead, so "Lamp.v2.Light" gives "Lamp.v2"
  // and "Light".
  std::size_t last = path.rfind('.');
  if (last == std::string::npos) return false;
  if (field) {
    *field = path.substr(last + 1);
    // With the only dot in front, last - 1 would wrap round to npos and rfind would search the
    // whole text again, so that case is ruled out first.
    std::size_t mid = last == 0 ? std::string::npos : path.rfind('.', last - 1);
    if (mid == std::string::npos) return false;
    type = path.substr(mid + 1, last - mid - 1);
    entity = path.substr(0, mid);
  } else {
    type = path.substr(last + 1);
    entity = path.substr(0, last);
  }
  // "Score..text" splits but has an empty type, and is refused like a path with too few dots.
  return !entity.empty() && !type.empty();
}

// Parts waiting to be destroyed count as gone already. With several parts of one type the first is
// taken. The pointer is borrowed from the entity, which keeps owning the part.
Part* partOf(Entity& e, const std::string& type) {
  for (auto& p : e.parts())
    if (!p->pendingDestroy() && p->typeName() == type) return p.get();
  return nullptr;
}

// The trailing space is part of the result, so callers append the noun directly.
const char* article(std::string_view noun) {
  return !noun.empty() && std::string_view("aeiou").find(noun[0]) != std::string_view::npos ? "an " : "a ";
}

// A missing part fails the step here, so callers only have to return on null.
Part* findPart(StepContext& c, const std::string& entity, const std::string& type) {
  Entity* e = c.runner.entity(c, entity);
  if (!e) return nullptr;
  Part* p = partOf(*e, type);
  if (!p) c.fail(article(type) + type + " on '" + entity + "'", "none");
  return p;
}

// Parses an expected value as JSON; bare words become texts.
json parseValue(const std::string& text) {
  try {
    // `90` becomes a number, `true` a bool, `[1,2,3]` an array and `"90"` a text, while `red` is
    // no JSON, throws and is kept as the text red.
    return json::parse(text);
  } catch (...) {
    return json(text);
  }
}

bool sameJson(const json& a, const json& b) {
  // The tolerance follows the expected value `b` but never drops below 0.001: expecting 0.5 allows
  // 0.001 either way, expecting 2000 allows 2. The order of the arguments therefore matters.
  if (a.is_number() && b.is_number())
    return std::abs(a.get<double>() - b.get<double>()) <= 1e-3 * std::max(1.0, std::abs(b.get<double>()));
  if (a.is_array() && b.is_array()) {
    // Arrays compare element by element with the same tolerance, so vectors and nested lists need
    // not match to the last digit. The size test also keeps b[i] within range.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!sameJson(a[i], b[i])) return false;
    return true;
  }
  // Texts, bools and objects must match exactly, and numbers inside an object get no tolerance. A
  // number never equals a text here.
  return a == b;
}

// A text field also matches the expected word as written, so that "90" is the text 90.
bool sameValue(const json& actual, const std::string& written) {
  return sameJson(actual, parseValue(written)) || (actual.is_string() && actual.get<std::string>() == written);
}

// Finds the part by its C++ type; `what` only words the message. Null means the caller should
// stop, and a missing part has been reported by then.
template <typename T>
T* partNamed(StepContext& c, const char* what) {
  Entity* e = c.runner.entity(c, c.args.word("ENTITY"));
  T* p = e ? e->get<T>() : nullptr;
  if (e && !p) c.fail(std::string(article(what)) + what + " on '" + e->name + "'", "none");
  return p;
}

}  // namespace

void expectStore(StepContext& c) {
  const std::string& key = c.args.word("KEY");
  const std::string& want = c.args.word("VALUE");
  // `it` points into this local, which therefore has to live until the comparisons are done.
  auto all = c.host.store->all();
  auto it = all.find(key);
  std::string actual = "never written";
  bool ok = false;
  if (it != all.end()) {
    // An int is compared as text, so 3 matches only "3", not "3.0" or "03".
    if (auto* i = std::get_if<int>(&it->second)) {
      actual = std::to_string(*i);
      ok = want == actual;
    } else if (auto* f = std::get_if<float>(&it->second)) {
      actual = str(*f);
      double d = 0;
      // A word that is no number fails before `d` is looked at. The tolerance is a fixed 0.001,
      // not a relative one.
      ok = parseNumber(want, d) && std::abs(d - *f) < 1e-3;
    } else {
      // The quotes let the message tell the text "3" from the int 3.
      actual = "\"" + std::get<std::string>(it->second) + "\"";
      ok = std::get<std::string>(it->second) == want;
    }
  } else {
    // A script writes `unset` to expect that a key is missing; with no such key, any other word
    // fails as "never written".
    ok = want == "unset";
  }
  if (!ok) c.fail(key + " = " + want, actual);
}

void expectActive(StepContext& c) {
  const std::string& name = c.args.word("ENTITY");
  const bool want = c.args.flag("STATE");
  // A missing entity can be a valid answer: `exists` and the plain active check both read it as
  // false, so expecting false passes.
  Entity* e = c.host.scene().find(name, true);
  const std::string_view what = c.step.entry->name;
  // The entity's own flag cannot be read without the entity, so this form fails even when false is
  // wanted.
  if (!e && what == "expect own-active") return c.fail("an entity named '" + name + "'", "none");
  bool actual = false;
  if (what == "expect exists")
    actual = e != nullptr;
  else if (what == "expect own-active")
    actual = e && e->activeSelf();
  else
    actual = e && e->activeInHierarchy();
  // substr(7) cuts off "expect ", so that "expect exists" is reported as "exists".
  if (actual != want)
    c.fail(name + " " + std::string(what.substr(7)) + " " + (want ? "true" : "false"),
           actual ? "true" : (e ? "false" : "no such entity"));
}

void expectPosition(StepContext& c) {
  Entity* e = c.runner.entity(c, c.args.word("ENTITY"));
  if (!e) return;
  const Vec3 want = xyz(c.args);
  const float within = num(c.args, "D", 0.05);
  // Straight-line distance, not a limit per axis: being off by 0.04 on two axes is about 0.057 and
  // fails the 0.05 tolerance.
  if (glm::length(e->position() - want) > within)
    c.fail(e->name + " at " + str(want) + " (within " + str(within) + ")", str(e->position()));
}

void expectRotation(StepContext& c) {
  Entity* e = c.runner.entity(c, c.args.word("ENTITY"));
  if (!e) return;
  const Quat want = fromEuler(xyz(c.args));
  const bool local = c.args.has("local");
  const Quat actual = local ? e->localRotation : e->rotation();
  // q and -q are the same rotation, hence the absolute value. Rounding can push the dot just above
  // 1, where acos would give NaN, hence the upper limit.
  const float dot = std::min(1.0f, std::abs(glm::dot(glm::normalize(want), glm::normalize(actual))));
  // The dot of two unit quaternions is the cosine of half the angle between them: 0.7071 gives 45
  // degrees, doubled to 90.
  const float degrees = glm::degrees(2 * std::acos(dot));
  const float within = num(c.args, "DEGREES", 0.5);
  // The angle decides, not the Euler values, since different Euler angles can describe one
  // rotation. That is why the message adds how many degrees it is off.
  if (degrees > within)
    c.fail(e->name + (local ? " rotated locally " : " rotated ") + str(xyz(c.args)) + " (within " + str(within) +
               " degrees)",
           str(toEuler(actual)) + ", " + str(degrees) + " degrees off");
}

void expectFacing(StepContext& c) {
  Entity* e = c.runner.entity(c, c.args.word("ENTITY"));
  if (!e) return;
  const Vec3 want = xyz(c.args);
  // Normalizing a zero vector gives NaN, and NaN > within is false, so without this test the
  // expectation would pass.
  if (glm::length(want) < 1e-6f) return c.fail("a direction", "the zero vector");
  const Vec3 f = e->forward();
  // Both sides are normalized, so only direction counts: 0 0 5 asks the same as 0 0 1. Roll about
  // the forward axis is not seen. The clamp keeps rounding out of acos's invalid range.
  const float cosine = std::clamp(glm::dot(glm::normalize(want), glm::normalize(f)), -1.0f, 1.0f);
  const float degrees = glm::degrees(std::acos(cosine));
  const float within = num(c.args, "DEGREES", 1);
  if (degrees > within)
    c.fail(e->name + " facing " + str(want) + " (within " + str(within) + " degrees)",
           str(f) + ", " + str(degrees) + " degrees off");
}

void expectScale(StepContext& c) {
  Entity* e = c.runner.entity(c, c.args.word("ENTITY"));
  if (!e) return;
  // A single S stands for all three axes: 2 means 2 2 2. The comparison below reads the local
  // scale, so scaling by parents plays no part.
  const Vec3 want = c.args.has("S") ? Vec3(num(c.args, "S")) : xyz(c.args);
  const float within = num(c.args, "D", 1e-3);
  if (glm::length(e->localScale - want) > within)
    c.fail(e->name + " scaled " + str(want) + " (within " + str(within) + ")", str(e->localScale));
}

void expectNear(StepContext& c) {
  const std::string &a = c.args.word("A"), &b = c.args.word("B");
  Entity* e1 = c.host.scene().find(a, true);
  Entity* e2 = c.host.scene().find(b, true);
  if (!e1 || !e2) return c.fail("entities '" + a + "' and '" + b + "'", "missing");
  const float d = glm::length(e1->position() - e2->position());
  // A distance of exactly D still passes.
  if (d > num(c.args, "D")) c.fail(a + " within " + c.args.word("D") + " of " + b, str(d));
}

void expectField(StepContext& c) {
  // Serves two table entries. The `enabled` form takes ENTITY.TYPE, so splitPath gets no field to
  // fill and the value comes from the part's enabled state.
  const bool enabledOnly = c.step.entry->name == "expect enabled";
  const std::string& path = c.args.word("PATH");
  std::string ent, type, field;
  if (!splitPath(path, ent, type, enabledOnly ? nullptr : &field))
    return c.fail(enabledOnly ? "ENTITY.TYPE" : "ENTITY.TYPE.FIELD", path);
  Part* p = findPart(c, ent, type);
  if (!p) return;
  json actual;
  if (enabledOnly) {
    auto* b = dynamic_cast<Behaviour*>(p);
    // A Behaviour answers for itself; another part is read through its dumped fields and counts as
    // enabled when it has no such field.
    actual = b ? json(b->enabled()) : dumpFields(*p).value("enabled", json(true));
  } else {
    json all = dumpFields(*p);
    // Indexing a missing key would add a null to `all` and compare against that, so the field has
    // to be checked first.
    if (!all.contains(field)) return c.fail(type + " to have a field " + field, "no such field");
    actual = all[field];
  }
  const std::string& want = c.args.word("VALUE");
  // Both sides are printed as JSON, which shows a text 90 in quotes and a number 90 without.
  if (!sameValue(actual, want)) c.fail(path + " = " + parseValue(want).dump(), actual.dump());
}

void expectPart(StepContext& c) {
  Entity* e = c.runner.entity(c, c.args.word("ENTITY"));
  if (!e) return;
  const std::string& type = c.args.word("TYPE");
  const bool want = c.args.flag("STATE");
  // Uses partOf rather than findPart, because having no such part may be just what is expected.
  const bool actual = partOf(*e, type) != nullptr;
  if (actual != want)
    c.fail(e->name + (want ? " has " + std::string(article(type)) : " has no ") + type, actual ? "it has one" : "none");
}

void expectTimeScale(StepContext& c) {
  if (std::abs(c.host.time.timeScale - num(c.args, "SCALE")) > 1e-6)
    c.fail("time scale " + c.args.word("SCALE"), str(c.host.time.timeScale));
}

void expectScene(StepContext& c) {
  const std::string& want = c.args.word("SCENE");
  const auto& scenes = c.host.scenes;
  // Either the name or the index will do, the index compared as plain decimal text: "2" matches
  // index 2, "02" does not.
  if (want != scenes.currentName() && want != std::to_string(scenes.currentIndex()))
    c.fail("scene " + want, scenes.currentName() + " (index " + std::to_string(scenes.currentIndex()) + ")");
}

void expectLanguage(StepContext& c) {
  if (c.host.texts.currentLanguage() != c.args.word("CODE"))
    c.fail("language " + c.args.word("CODE"), c.host.texts.currentLanguage());
}

void expectPlaying(StepContext& c) {
  auto* src = partNamed<AudioSource>(c, "audio source");
  if (!src) return;
  const bool want = c.args.flag("ON", true);
  if (src->isPlaying() != want)
    c.fail(c.args.word("ENTITY") + (want ? " playing" : " silent"), src->isPlaying() ? "playing" : "silent");
}

void expectLight(StepContext& c) {
  auto* l = partNamed<Light>(c, "light");
  if (!l) return;
  const Vec3 want{num(c.args, "R"), num(c.args, "G"), num(c.args, "B")};
  const Vec3 actual{l->color.r, l->color.g, l->color.b};
  // Each channel has its own 0.001 tolerance, and only r, g and b are compared.
  if (std::abs(want.x - actual.x) > 1e-3 || std::abs(want.y - actual.y) > 1e-3 || std::abs(want.z - actual.z) > 1e-3)
    c.fail("light colour " + str(want), str(actual));
}

void expectUrl(StepContext& c) {
  const auto& u = c.host.device.openedUrls();
  // The URL may stand anywhere in the list, not just last, but must match in full.
  if (std::find(u.begin(), u.end(), c.args.word("URL")) != u.end()) return;
  std::string opened;
  for (const auto& s : u) opened += (opened.empty() ? "" : ", ") + s;
  c.fail("opened " + c.args.word("URL"), opened.empty() ? "nothing" : opened);
}

void expectHost(StepContext& c) {
  // Quality and volume are picked by entry name and everything else falls to the frame rate, so
  // another entry routed here needs its own branch before the last one.
  const std::string_view what = c.step.entry->name;
  if (what == "expect quality") {
    if (c.host.quality.level != c.args.integer("LEVEL"))
      c.fail("quality level " + c.args.word("LEVEL"), std::to_string(c.host.quality.level));
  } else if (what == "expect volume") {
    if (std::abs(c.host.audio.masterVolume() - num(c.args, "VOLUME")) > 1e-3)
      c.fail("master volume " + c.args.word("VOLUME"), str(c.host.audio.masterVolume()));
  } else if (c.host.time.targetFrameRate != c.args.integer("RATE")) {
    c.fail("target frame rate " + c.args.word("RATE"), std::to_string(c.host.time.targetFrameRate));
  }
}

void expectAnimator(StepContext& c) {
  auto* a = partNamed<Animator>(c, "animator");
  if (!a) return;
  const std::string& param = c.args.word("PARAMETER");
  const bool want = c.args.flag("STATE");
  if (a->getBool(param) != want)
    c.fail(param + " = " + (want ? "true" : "false"), a->getBool(param) ? "true" : "false");
}

void expectAnimatorState(StepContext& c) {
  auto* a = partNamed<Animator>(c, "animator");
  // The quotes keep an empty state name visible in the message.
  if (a && a->currentStateName() != c.args.word("STATE"))
    c.fail("animator state " + c.args.word("STATE"), "\"" + a->currentStateName() + "\"");
}

void runSet(StepContext& c) {
  const std::string& path = c.args.word("PATH");
  std::string ent, type, field;
  if (!splitPath(path, ent, type, &field)) return c.fail("ENTITY.TYPE.FIELD", path);
  Part* p = findPart(c, ent, type);
  if (!p) return;
  FieldLoadContext ctx;
  // The script and its line stand in as the file, so that load errors point at the `set` line.
  ctx.file = c.runner.scriptName() + ":" + std::to_string(c.step.line);
  ctx.where = ent + "." + type;
  ctx.assets = &c.host.assets;
  ctx.allowUnknown = false;
  // Lets a field that refers to an entity be given by the entity's name.
  ctx.resolve = [&](const std::string& n) { return c.host.scene().find(n, true); };
  const std::string& word = c.args.word("VALUE");
  const json value = parseValue(word);
  try {
    loadFields(*p, json{{field, value}}, ctx);
  } catch (const ContentError& e) {
    // A text field takes the word as written: `set Score.UiText.text 90`.
    try {
      // A value that was already a text would only fail the same way again. The rethrow is caught
      // by the handler just below, which reports it.
      if (value.is_string()) throw;
      // For `90` the first attempt offers the number 90 and this one the text "90".
      loadFields(*p, json{{field, word}}, ctx);
    } catch (const ContentError&) {
      // Reports the first attempt's error even when the second one failed too.
      c.fail("a value for " + path, e.what());
    }
  }
}

}  // namespace gloam
