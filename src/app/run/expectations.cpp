#include "app/run/expectations.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "host/audio/audio.h"
#include "host/content/assets.h"
#include "host/content/content_error.h"
#include "host/content/field_json.h"
#include "host/host.h"
#include "host/render/render_parts.h"
#include "host/scene/scene.h"
#include "host/ui/ui.h"

namespace gloam {

using nlohmann::json;

namespace {

// ENTITY.TYPE.FIELD, split from the right so that entity names may hold dots.
bool splitPath(const std::string& path, std::string& entity, std::string& type, std::string* field) {
  std::size_t last = path.rfind('.');
  if (last == std::string::npos) return false;
  if (field) {
    *field = path.substr(last + 1);
    std::size_t mid = path.rfind('.', last - 1);
    if (mid == std::string::npos || last == 0) return false;
    type = path.substr(mid + 1, last - mid - 1);
    entity = path.substr(0, mid);
  } else {
    type = path.substr(last + 1);
    entity = path.substr(0, last);
  }
  return !entity.empty() && !type.empty();
}

Part* findPart(Host& host, const std::string& entity, const std::string& type, const FailFn& fail) {
  Entity* e = host.scene().find(entity, true);
  if (!e) {
    fail("an entity named '" + entity + "'", "none in scene '" + host.scenes.currentName() + "'");
    return nullptr;
  }
  for (auto& p : e->parts())
    if (!p->pendingDestroy() && p->typeName() == type) return p.get();
  fail("a " + type + " on '" + entity + "'", "none");
  return nullptr;
}

// Parses an expected value as JSON; bare words become texts.
json parseValue(const std::string& text) {
  try {
    return json::parse(text);
  } catch (...) {
    return json(text);
  }
}

bool sameJson(const json& a, const json& b) {
  if (a.is_number() && b.is_number())
    return std::abs(a.get<double>() - b.get<double>()) <= 1e-3 * std::max(1.0, std::abs(b.get<double>()));
  if (a.is_array() && b.is_array()) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!sameJson(a[i], b[i])) return false;
    return true;
  }
  return a == b;
}

bool truth(const std::string& s) { return s == "true" || s == "1" || s == "yes"; }

// Everything drawn as text this frame: GUI labels and buttons, and visible UI texts.
std::vector<std::string> drawnTexts(Host& host) {
  std::vector<std::string> out;
  for (const auto& c : host.gui.lastRepaint())
    if (!c.text.empty()) out.push_back(c.text);
  for (Entity* e : host.scene().entities())
    if (auto* t = e->get<UiText>(); t && t->enabled && ui::visible(*e)) out.push_back(t->text);
  return out;
}

bool anyContains(const std::vector<std::string>& list, const std::string& fragment) {
  for (const auto& s : list)
    if (s.find(fragment) != std::string::npos) return true;
  return false;
}

std::string joinShort(const std::vector<std::string>& list) {
  std::string out;
  for (const auto& s : list) {
    if (out.size() > 300) return out + " ...";
    out += (out.empty() ? "\"" : ", \"") + s + "\"";
  }
  return out.empty() ? "nothing" : out;
}

void expectStore(Host& host, const std::vector<std::string>& a, const FailFn& fail) {
  const std::string& key = a[1];
  const std::string want = a.size() > 3 && a[2] == "==" ? a[3] : (a.size() > 2 ? a[2] : "");
  auto all = host.store->all();
  auto it = all.find(key);
  std::string actual = "never written";
  bool ok = false;
  if (it != all.end()) {
    if (auto* i = std::get_if<int>(&it->second)) {
      actual = std::to_string(*i);
      ok = want == actual;
    } else if (auto* f = std::get_if<float>(&it->second)) {
      actual = std::to_string(*f);
      try {
        ok = std::abs(std::stod(want) - *f) < 1e-3;
      } catch (...) {
      }
    } else {
      actual = "\"" + std::get<std::string>(it->second) + "\"";
      ok = std::get<std::string>(it->second) == want;
    }
  } else {
    ok = want == "unset";
  }
  if (!ok) fail(key + " = " + want, actual);
}

}  // namespace

namespace {

using Args = std::vector<std::string>;

void expectActive(Host& host, const Args& a, const FailFn& fail) {
  if (a.size() != 3 || (a[2] != "true" && a[2] != "false"))
    return fail("'expect " + a[0] + " NAME true|false' (quote a name with spaces)", joinShort(a));
  Entity* e = host.scene().find(a[1], true);
  const bool exists = a[0] == "exists";
  const bool actual = exists ? e != nullptr : (e && e->activeInHierarchy());
  if (actual != truth(a[2]))
    fail(a[1] + (exists ? " exists " : " active ") + a[2], actual ? "true" : (e ? "false" : "no such entity"));
}

void expectPosition(Host& host, const Args& a, const FailFn& fail) {
  Entity* e = host.scene().find(a[1], true);
  if (!e) return fail("an entity named '" + a[1] + "'", "none");
  const Vec3 want{std::stof(a[2]), std::stof(a[3]), std::stof(a[4])};
  const float within = a.size() >= 7 && a[5] == "within" ? std::stof(a[6]) : 0.05f;
  const Vec3 p = e->position();
  if (glm::length(p - want) > within)
    fail(a[1] + " at " + a[2] + " " + a[3] + " " + a[4] + " (within " + std::to_string(within) + ")",
         std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.z));
}

void expectNear(Host& host, const Args& a, const FailFn& fail) {
  Entity* e1 = host.scene().find(a[1], true);
  Entity* e2 = host.scene().find(a[2], true);
  if (!e1 || !e2) return fail("entities '" + a[1] + "' and '" + a[2] + "'", "missing");
  const float d = glm::length(e1->position() - e2->position());
  if (d > std::stof(a[3])) fail(a[1] + " within " + a[3] + " of " + a[2], std::to_string(d));
}

void expectField(Host& host, const Args& a, const FailFn& fail) {
  const bool enabledOnly = a[0] == "enabled";
  std::string ent, type, field;
  if (!splitPath(a[1], ent, type, enabledOnly ? nullptr : &field))
    return fail(enabledOnly ? "ENTITY.TYPE" : "ENTITY.TYPE.FIELD", a[1]);
  Part* p = findPart(host, ent, type, fail);
  if (!p) return;
  json actual;
  if (enabledOnly) {
    auto* b = dynamic_cast<Behaviour*>(p);
    actual = b ? json(b->enabled()) : dumpFields(*p).value("enabled", json(true));
  } else {
    json all = dumpFields(*p);
    if (!all.contains(field)) return fail(type + " to have a field " + field, "no such field");
    actual = all[field];
  }
  const json want = parseValue(a[2]);
  if (!sameJson(actual, want)) fail(a[1] + " = " + want.dump(), actual.dump());
}

void expectTimeScale(Host& host, const Args& a, const FailFn& fail) {
  if (std::abs(host.time.timeScale - std::stof(a[1])) > 1e-6)
    fail("time scale " + a[1], std::to_string(host.time.timeScale));
}

void expectScene(Host& host, const Args& a, const FailFn& fail) {
  if (a[1] != host.scenes.currentName() && a[1] != std::to_string(host.scenes.currentIndex()))
    fail("scene " + a[1], host.scenes.currentName() + " (index " + std::to_string(host.scenes.currentIndex()) + ")");
}

void expectLabel(Host& host, const Args& a, const FailFn& fail) {
  const bool wanted = a[0] == "label";
  auto texts = drawnTexts(host);
  if (anyContains(texts, a[1]) != wanted)
    fail((wanted ? "drawn: \"" : "not drawn: \"") + a[1] + "\"", joinShort(texts));
}

void expectTexture(Host& host, const Args& a, const FailFn& fail) {
  const bool wanted = a[0] == "texture";
  bool found = false;
  for (const auto& c : host.gui.lastRepaint())
    if (c.texture && c.texture->path.find(a[1]) != std::string::npos) found = true;
  if (found != wanted)
    fail((wanted ? "a texture drawn: " : "no texture drawn: ") + a[1], found ? "drawn" : "not drawn");
}

void expectLog(Host& host, const Args& a, const FailFn& fail) {
  const bool found = host.log.contains(a[1]);
  if (found != (a[0] == "log")) fail(a[0] + " \"" + a[1] + "\"", found ? "found" : "not in the log");
}

void expectAd(Host& host, const Args& a, const FailFn& fail) {
  std::vector<std::string> calls;
  for (const auto& c : host.ads.calls()) calls.push_back(c.what);
  if (!anyContains(calls, a[1])) fail("an ad call \"" + a[1] + "\"", joinShort(calls));
}

void expectEvent(Host& host, const Args& a, const FailFn& fail) {
  std::vector<std::string> ev(host.analytics.events().begin(), host.analytics.events().end());
  if (std::find(ev.begin(), ev.end(), a[1]) == ev.end()) fail("an analytics event \"" + a[1] + "\"", joinShort(ev));
}

void expectPlaying(Host& host, const Args& a, const FailFn& fail) {
  Entity* e = host.scene().find(a[1], true);
  AudioSource* src = e ? e->get<AudioSource>() : nullptr;
  const bool want = a.size() < 3 || truth(a[2]);
  if (!src) return fail("an audio source on '" + a[1] + "'", "none");
  if (src->isPlaying() != want) fail(a[1] + (want ? " playing" : " silent"), src->isPlaying() ? "playing" : "silent");
}

void expectSound(Host& host, const Args& a, const FailFn& fail) {
  if (!anyContains(host.audio.history(), a[1])) fail("a sound started: " + a[1], joinShort(host.audio.history()));
}

void expectNoSound(Host& host, const Args& a, const FailFn& fail) {
  if (anyContains(host.audio.history(), a[1])) fail("no sound started: " + a[1], joinShort(host.audio.history()));
}

void expectLight(Host& host, const Args& a, const FailFn& fail) {
  Entity* e = host.scene().find(a[1], true);
  Light* l = e ? e->get<Light>() : nullptr;
  if (!l) return fail("a light on '" + a[1] + "'", "none");
  const Color want{std::stof(a[2]), std::stof(a[3]), std::stof(a[4]), l->color.a};
  if (std::abs(want.r - l->color.r) > 1e-3 || std::abs(want.g - l->color.g) > 1e-3 ||
      std::abs(want.b - l->color.b) > 1e-3)
    fail("light colour " + a[2] + " " + a[3] + " " + a[4],
         std::to_string(l->color.r) + " " + std::to_string(l->color.g) + " " + std::to_string(l->color.b));
}

void expectUrl(Host& host, const Args& a, const FailFn& fail) {
  const auto& u = host.device.openedUrls();
  if (std::find(u.begin(), u.end(), a[1]) == u.end()) fail("opened " + a[1], joinShort(u));
}

void expectLanguage(Host& host, const Args& a, const FailFn& fail) {
  if (host.texts.currentLanguage() != a[1]) fail("language " + a[1], host.texts.currentLanguage());
}

struct Expectation {
  std::string_view name;
  std::size_t words;  // including the name
  void (*check)(Host&, const Args&, const FailFn&);
};

constexpr Expectation kExpectations[] = {
    {"store", 3, expectStore},        {"active", 3, expectActive},
    {"exists", 3, expectActive},      {"position", 5, expectPosition},
    {"near", 4, expectNear},          {"field", 3, expectField},
    {"enabled", 3, expectField},      {"timescale", 2, expectTimeScale},
    {"scene", 2, expectScene},        {"label", 2, expectLabel},
    {"no-label", 2, expectLabel},     {"texture", 2, expectTexture},
    {"no-texture", 2, expectTexture}, {"log", 2, expectLog},
    {"no-log", 2, expectLog},         {"ad", 2, expectAd},
    {"event", 2, expectEvent},        {"playing", 2, expectPlaying},
    {"sound", 2, expectSound},        {"no-sound", 2, expectNoSound},
    {"light", 5, expectLight},        {"url", 2, expectUrl},
    {"language", 2, expectLanguage},
};

}  // namespace

void checkExpectation(Host& host, const PlaytestStep& step, const FailFn& fail) {
  const Args& a = step.args;
  for (const Expectation& e : kExpectations) {
    if (e.name != a[0]) continue;
    if (a.size() < e.words)
      return fail("'expect " + a[0] + "' with " + std::to_string(e.words - 1) + " value(s)", step.text);
    try {
      return e.check(host, a, fail);
    } catch (const std::exception&) {  // a number that is not one
      return fail("numbers where numbers go", step.text);
    }
  }
  std::string known;
  for (const Expectation& e : kExpectations) known += (known.empty() ? "" : ", ") + std::string(e.name);
  fail("a known expectation (" + known + ")", a[0]);
}

void setField(Host& host, const PlaytestStep& step, const FailFn& fail) {
  std::string ent, type, field;
  if (!splitPath(step.args[0], ent, type, &field)) return fail("ENTITY.TYPE.FIELD", step.args[0]);
  Part* p = findPart(host, ent, type, fail);
  if (!p) return;
  std::string value = step.args[1] == "=" && step.args.size() > 2 ? step.args[2] : step.args[1];
  FieldLoadContext ctx;
  ctx.file = step.text;
  ctx.where = step.args[0];
  ctx.assets = &host.assets;
  ctx.allowUnknown = false;
  ctx.resolve = [&](const std::string& n) { return host.scene().find(n, true); };
  try {
    loadFields(*p, json{{field, parseValue(value)}}, ctx);
  } catch (const ContentError& e) {
    fail("a value for " + step.args[0], e.what());
  }
}

void writeStore(Host& host, const PlaytestStep& step, const FailFn& fail) {
  const auto& a = step.args;
  try {
    if (a[0] == "int")
      host.store->setInt(a[1], std::stoi(a[2]));
    else if (a[0] == "float")
      host.store->setFloat(a[1], std::stof(a[2]));
    else if (a[0] == "text")
      host.store->setString(a[1], a[2]);
    else
      fail("store int|float|text KEY VALUE", step.text);
  } catch (const std::exception&) {
    fail("a " + a[0] + " value", a[2]);
  }
}

}  // namespace gloam
