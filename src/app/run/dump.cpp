/*
 * Builds one JSON object from the live host: dumpState walks the scene, the last repaint and the
 * records, while entityJson and storeJson supply the nested pieces. Entities come out as a flat
 * list, with the hierarchy given only by the parent's name. In the brace lists, nlohmann::json
 * makes an object when every element is a pair starting with a string and an array otherwise, so
 * {"rect", {x, y, w, h}} holds an array of four numbers.
 */
#include "app/run/dump.h"

#include "app/run/draw_names.h"
#include "host/animation/animator.h"
#include "host/behaviour/behaviour.h"
#include "host/content/field_json.h"
#include "host/host.h"
#include "host/scene/scene.h"

namespace gloam {

using nlohmann::json;

namespace {

json entityJson(Entity& e) {
  const Vec3 p = e.position();
  const Vec3 r = e.localEuler();
  json parts = json::array();
  for (auto& part : e.parts()) {
    // A part marked for destruction can still be in the list, and is left out of the dump.
    if (part->pendingDestroy()) continue;
    json pj{{"type", part->typeName()}, {"fields", dumpFields(*part)}};
    // The two casts are independent and each adds its key only when it succeeds, so a reader of
    // the dump must expect "enabled" and "state" to be absent.
    if (auto* b = dynamic_cast<Behaviour*>(part.get())) pj["enabled"] = b->enabled();
    if (auto* a = dynamic_cast<Animator*>(part.get())) pj["state"] = a->currentStateName();
    parts.push_back(std::move(pj));
  }
  return {{"name", e.name},
          {"tag", e.tag},
          {"active", e.activeSelf()},
          {"activeInHierarchy", e.activeInHierarchy()},
          {"position", {p.x, p.y, p.z}},
          {"localRotation", {r.x, r.y, r.z}},
          {"localScale", {e.localScale.x, e.localScale.y, e.localScale.z}},
          {"parent", e.parent() ? json(e.parent()->name) : json(nullptr)},
          {"parts", parts}};
}

json storeJson(Host& host) {
  json out = json::object();
  // The visitor assigns the value in its held type, so a number stays a JSON number and a string a
  // string. The capture key = k is there because lambdas could not capture a structured binding
  // directly before C++20.
  for (auto& [k, v] : host.store->all()) std::visit([&out, &key = k](auto& x) { out[key] = x; }, v);
  return out;
}

}  // namespace

json dumpState(Host& host) {
  // Starting from array() makes an empty list come out as [] and not null.
  json entities = json::array();
  for (Entity* e : host.scene().entities()) entities.push_back(entityJson(*e));
  json repaint = json::array();
  // The kind is written as its enum number, so reordering GuiCommand::Kind changes dumps, while
  // the alignment goes out by name. A font size of 0 or less is replaced by the skin's default.
  for (const auto& c : host.gui.lastRepaint())
    repaint.push_back(
        {{"kind", static_cast<int>(c.kind)},
         {"rect", {c.rect.x, c.rect.y, c.rect.width, c.rect.height}},
         {"text", c.text},
         {"fontSize", c.style.fontSize > 0 ? c.style.fontSize : host.gui.skin.defaultFontSize},
         {"alignment", anchorName(c.style.alignment)},
         {"textColor", {c.style.textColor.r, c.style.textColor.g, c.style.textColor.b, c.style.textColor.a}},
         {"color", {c.color.r, c.color.g, c.color.b, c.color.a}},
         {"depth", c.depth}});
  json log = json::array();
  for (const auto& l : host.log.recent()) log.push_back({{"level", levelName(l.level)}, {"text", l.text}});
  json ads = json::array();
  for (const auto& c : host.ads.calls()) ads.push_back({{"time", c.time}, {"what", c.what}});
  return {{"scene", {{"index", host.scenes.currentIndex()}, {"name", host.scenes.currentName()}}},
          {"time",
           {{"timeScale", host.time.timeScale},
            {"time", host.time.time},
            {"realTime", host.time.realTime},
            {"frames", host.time.frameCount}}},
          {"language", host.texts.currentLanguage()},
          {"host",
           {{"quality", host.quality.level},
            {"masterVolume", host.audio.masterVolume()},
            {"targetFrameRate", host.time.targetFrameRate}}},
          {"store", storeJson(host)},
          {"entities", entities},
          {"repaint", repaint},
          {"log", log},
          {"analytics", json(std::vector<std::string>(host.analytics.events().begin(), host.analytics.events().end()))},
          {"ads", ads},
          {"sounds", host.audio.history()}};
}

}  // namespace gloam
