// The room-light switch and its trigger-volume twin.
#include "interaction/lights/room_lights.h"

#include "host/content/lint_report.h"
#include "host/host.h"
#include "host/physics/physics.h"
#include "kit/own_parts.h"

namespace gloam {

void IsıklarinAcılmasi::describe(FieldVisitor& v) {
  v.field("Lights", Lights);
  v.field("Bikez", Bikez);
  v.field("index", index);
}

// Every call replays the switch sound; only the first starts the lights.
void IsıklarinAcılmasi::IsıklariAc() {
  playOwnAudio(*this);
  removeOwnBoxShape(entity());
  if (Bikez) return;
  Bikez = true;
  for (std::size_t i = 0; i < Lights.size(); ++i)
    startSequence(Delay(host().random.range(kShortestDelay, kLongestDelay)));
}

// Whichever delay ends first switches on the next light of the list, so they come on in order.
Sequence IsıklarinAcılmasi::Delay(int value) {
  co_await wait(value);
  if (index >= 0 && static_cast<std::size_t>(index) < Lights.size() && Lights[index])
    Lights[index]->setActive(true);
  else
    warnOnce(*this, warned_, "Lights has no entity at index " + std::to_string(index));
  ++index;
}

void IsıklarinAcılmasi::lint(LintReport& report) const {
  lintOwnClip(report, *this, "switch");
  for (std::size_t i = 0; i < Lights.size(); ++i)
    if (!Lights[i]) report.warning(*this, "Lights entry " + std::to_string(i) + " is unset: that light stays off");
}

void OtomatikIsıklar::describe(FieldVisitor& v) { v.field("Isıklar", Isıklar); }

void OtomatikIsıklar::onBodyEntered(Entity&) {
  if (Isıklar)
    Isıklar->IsıklariAc();
  else
    warnOnce(*this, warned_, "Isıklar is unset; the volume switches nothing");
}

void OtomatikIsıklar::lint(LintReport& report) const {
  if (!Isıklar) report.error(*this, "Isıklar is unset: the volume switches no lights");
  const auto* shape = entity().get<CollisionShape>();
  if (!shape || !shape->isTrigger) report.warning(*this, "the entity has no trigger volume: nothing enters it");
}

}  // namespace gloam
