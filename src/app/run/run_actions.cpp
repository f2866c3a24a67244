// The playtest's actions: input, moving the player, UI, fields, the store, scenes, shots and dumps.
#include "app/run/run_actions.h"

#include <iostream>

#include "app/run/runner.h"
#include "host/content/content_error.h"
#include "host/content/field_json.h"
#include "host/host.h"
#include "host/physics/character_body.h"
#include "host/scene/scene.h"
#include "host/ui/ui.h"

namespace gloam {

namespace {

float num(const StepArgs& a, const char* name, double otherwise = 0) {
  return static_cast<float>(a.number(name, otherwise));
}

Vec2 pointOf(StepContext& c) {
  // Without coordinates the pointer acts at the centre of the screen.
  if (!c.args.has("X")) return {c.host.screenWidth / 2.0f, c.host.screenHeight / 2.0f};
  return {num(c.args, "X"), num(c.args, "Y")};
}

// An entity, or a point given as three numbers.
bool targetOf(StepContext& c, Vec3& out) {
  // The comma assigns the point and then returns true. An X argument is what marks the point form.
  if (c.args.has("X")) return out = {num(c.args, "X"), num(c.args, "Y"), num(c.args, "Z")}, true;
  Entity* e = c.runner.entity(c, c.args.word("ENTITY"));
  // `out` is left alone when there is no such entity, so callers must check the result.
  if (e) out = e->position();
  return e != nullptr;
}

// Said on the console rather than in the host's log, so that what a script counts in the log
// does not depend on the options of the run.
void skipped(StepContext& c, const std::string& what) {
  std::cerr << c.runner.scriptName() << ":" << c.step.line << ": skipped " << what << "\n";
}

}  // namespace

void runTap(StepContext& c) { c.runner.tapAt(pointOf(c)); }
void runDown(StepContext& c) { c.host.input.pointerDownAt(pointOf(c)); }
void runUp(StepContext& c) { c.host.input.pointerUpAt(pointOf(c)); }

void runKey(StepContext& c) {
  const Key k = keyFromName(c.args.word("KEY"));
  const std::string& verb = c.step.verb;
  // `press` leaves the key down until a `release`; any other verb routed here is a tap.
  if (verb == "release")
    c.host.input.keyReleased(k);
  else if (verb == "press")
    c.host.input.keyPressed(k);
  else
    c.runner.tapKey(static_cast<int>(k));
}

void runHold(StepContext& c) {
  const Vec2 axis{num(c.args, "X"), num(c.args, "Y")};
  // -1 stands for a hold with no `for` and so no length given.
  const double secs = c.args.has("for") ? c.args.number("SECONDS") : -1;
  if (c.args.word("AXIS") == "move")
    c.runner.holdMove(axis, secs);
  else
    c.runner.holdLook(axis, secs);
}

void runWalkTo(StepContext& c) {
  c.runner.walkTo(c.args.word("ENTITY"), num(c.args, "D", 0.6), c.step.line);
  // Checked after the call, so a missing player still fails the step.
  if (!c.runner.player()) c.fail("an entity named Player", "none");
}

void runTurnOrMove(StepContext& c) {
  Entity* p = c.runner.player();
  if (!p) return c.fail("an entity named Player", "none");
  Vec3 target;
  if (!targetOf(c, target)) return;
  if (c.step.verb == "turn-to") return c.runner.face(*p, target.x, target.y, target.z);
  // A player with a CharacterBody is moved through the body rather than by setting the entity's
  // position around it.
  if (auto* body = p->get<CharacterBody>())
    body->teleport(target);
  else
    p->setPosition(target);
}

void runLook(StepContext& c) {
  Entity* p = c.runner.player();
  if (!p) return c.fail("a Player to look with", "none");
  const float yaw = num(c.args, "YAW"), pitch = num(c.args, "PITCH");
  CharacterBody* body = p->get<CharacterBody>();
  // With a view, the player only turns by yaw and stays upright while the view takes the pitch:
  // yaw 90, pitch 20 turns the body 90 and tilts the view 20. Without one the player takes both
  // angles.
  p->setRotation(fromEuler({body && body->view ? 0 : pitch, yaw, 0}));
  if (body && body->view) body->view->localRotation = fromEuler({pitch, 0, 0});
}

void runButton(StepContext& c) {
  const std::string& name = c.args.word("ENTITY");
  if (Entity* e = c.runner.entity(c, name, false))
    if (!ui::press(c.host, *e)) c.fail("a visible, interactable button '" + name + "'", "not pressable");
}

void runGuiButton(StepContext& c) {
  // An exact caption first; else the one button whose caption holds the text.
  const std::string& caption = c.args.word("CAPTION");
  const GuiCommand* exact = nullptr;
  std::vector<const GuiCommand*> holding;
  std::string seen;
  for (const auto& cmd : c.host.gui.lastRepaint()) {
    if (cmd.kind != GuiCommand::Kind::Button) continue;
    // The first exact match wins when several buttons share a caption.
    if (cmd.text == caption && !exact) exact = &cmd;
    if (cmd.text.find(caption) != std::string::npos) holding.push_back(&cmd);
    seen += (seen.empty() ? "\"" : ", \"") + cmd.text + "\"";
  }
  // With buttons "Play" and "Play again", "Play" hits the first as exact and "again" the second as
  // the only holder, while "Pl" fails because both hold it.
  const GuiCommand* hit = exact ? exact : (holding.size() == 1 ? holding[0] : nullptr);
  if (!hit)
    return c.fail("a GUI button captioned \"" + caption + "\" in the last repaint",
                  holding.size() > 1 ? "several hold it: " + seen : (seen.empty() ? "no buttons" : seen));
  const Vec2 centre{hit->rect.x + hit->rect.width / 2, hit->rect.y + hit->rect.height / 2};
  const Rect& clip = hit->clip;  // a button scrolled out of its view cannot be tapped
  // A clip of zero width means the button is not clipped. Otherwise the centre, where the tap
  // would land, must lie inside it.
  if (clip.width > 0 &&
      (centre.x < clip.x || centre.x > clip.x + clip.width || centre.y < clip.y || centre.y > clip.y + clip.height))
    return c.fail("the GUI button \"" + hit->text + "\" in view", "scrolled out of its view");
  c.runner.tapAt(centre);
}

void runSlider(StepContext& c) {
  Entity* e = c.runner.entity(c, c.args.word("ENTITY"), false);
  UiSlider* sl = e ? e->get<UiSlider>() : nullptr;
  // `sl` is null both without the entity and without the slider, so the entity is tested first and
  // e->name below is valid.
  if (!e) return;
  if (!sl) return c.fail("a slider on '" + e->name + "'", "none");
  sl->setValue(num(c.args, "VALUE"));
}

void runCall(StepContext& c) {
  Entity* e = c.runner.entity(c, c.args.word("ENTITY"));
  if (!e) return;
  const std::string& type = c.args.word("TYPE");
  Part* part = nullptr;
  for (auto& p : e->parts())
    if (p->typeName() == type) part = p.get();
  if (!part) return c.fail("a " + type + " on '" + e->name + "'", "none");
  OperationArg arg;
  if (c.args.has("ARG")) {
    // A whole number is an int, another number a float, anything else a text.
    const std::string& w = c.args.word("ARG");
    int i = 0;
    double d = 0;
    // Whole numbers are tried first because parseNumber would accept them too: `5` is an int,
    // `5.0` a float and `5x` a text. Without ARG, `arg` stays as constructed.
    if (parseInteger(w, i))
      arg = i;
    else if (parseNumber(w, d))
      arg = static_cast<float>(d);
    else
      arg = w;
  }
  // A result here means failure and holds the reason for the message.
  if (auto err = callOperation(c.host.registry, *part, c.args.word("OPERATION"), arg))
    c.fail("a bound operation", *err);
}

void runActivate(StepContext& c) {
  if (Entity* e = c.runner.entity(c, c.args.word("ENTITY"))) e->setActive(c.args.flag("ON"));
}

void runTimeScale(StepContext& c) { c.host.time.timeScale = num(c.args, "SCALE"); }

void runQuality(StepContext& c) {
  int level = c.args.integer("LEVEL");
  // Valid levels run from 0 to kLevels - 1; anything else fails and leaves the quality unchanged.
  if (level < 0 || level >= Quality::kLevels)
    return c.fail("a quality level 0.." + std::to_string(Quality::kLevels - 1), std::to_string(level));
  c.host.quality.set(level);
}

void runStore(StepContext& c) {
  // The kind is read from the raw words, not from a named slot, so it has to stay the first word
  // after the verb.
  const std::string& kind = c.step.words[0];
  const std::string& key = c.args.word("KEY");
  if (kind == "int")
    c.host.store->setInt(key, c.args.integer("VALUE"));
  else if (kind == "float")
    c.host.store->setFloat(key, num(c.args, "VALUE"));
  else
    c.host.store->setString(key, c.args.word("VALUE"));
}

void runLoad(StepContext& c) {
  const std::string& scene = c.args.word("SCENE");
  int index = 0;
  // A whole number is taken as an index in the build list, so a scene whose name is just a number
  // cannot be loaded by name here.
  const bool ok = parseInteger(scene, index) ? c.host.scenes.load(index) : c.host.scenes.load(scene);
  if (!ok) c.fail("a scene in the build list", scene);
}

// Goes to the host's own log, unlike skipped(), so RunRecords can collect it and log expectations
// can count it.
void runLog(StepContext& c) { c.host.log.info("playtest: " + c.args.word("TEXT")); }

void runShot(StepContext& c) {
  const std::string& name = c.args.word("NAME");
  std::string error;
  // With no screenshot callback set, the step is skipped with a console note and does not fail.
  // Once the callback is there, a failed shot does fail the step.
  if (!c.runner.screenshot)
    skipped(c, "screenshot " + name + ": no --shots folder given");
  else if (!c.runner.screenshot(c.host, name, &error))
    c.fail("a screenshot", error);
}

void runDump(StepContext& c) {
  const std::string& name = c.args.word("NAME");
  std::string error;
  // Follows the same rule as runShot: a missing callback skips, a failed write fails.
  if (!c.runner.dump)
    skipped(c, "dump " + name + ": no --dumps folder given");
  else if (!c.runner.dump(c.host, name, &error))
    c.fail("a dump written", error);
}

}  // namespace gloam
