// The basement lines: the first shows 4.5 s after its trigger, for 4 s; the other two at
// once, for 3 s and 4 s.
#include "story/narration/basement_narration.h"

#include "host/content/lint_report.h"
#include "host/gui/gui.h"
#include "host/host.h"
#include "host/scene/scene.h"
#include "kit/own_parts.h"
#include "kit/subtitle_style.h"
#include "story/scripted/scene_checks.h"

namespace gloam {

namespace {
// Shows one of three basement subtitles when a body enters a trigger volume. A trigger finds the
// narration on the player and passes it a line index, which is a position in this array. The
// narration picks the text and starts timed sequences that switch a flag on and off, and onGui()
// draws the text while the flag is set. Reordering the keys changes which line each trigger
// releases.
constexpr std::string_view kBasementKeys[] = {"Subtitle15", "Subtitle16", "Subtitle17"};
}

void AltyazilarBodrum::describe(FieldVisitor& v) {
  v.field("myFont", myFont);
  v.field("Time_", Time_);
  v.field("AltyaziTetikliList", AltyaziTetikliList);
  v.field("AltyaziGoster", AltyaziGoster);
  v.field("GosterilecekAltYazi", GosterilecekAltYazi);
}

void AltyazilarBodrum::onStart() {
  // This can run twice, once early from AltyazilariSec() and once as the normal start, so the list
  // is emptied first to avoid doubled lines.
  AltyaziTetikliList.clear();
  for (auto key : kBasementKeys) AltyaziTetikliList.push_back(host().texts.lookUp(key));
}

void AltyazilarBodrum::AltyazilariSec(int Index) {
  if (AltyaziTetikliList.empty()) onStart();  // released by an entry before its first frame
  // An index outside the list is ignored without a message.
  if (Index < 0 || Index > 2 || static_cast<std::size_t>(Index) >= AltyaziTetikliList.size()) return;
  GosterilecekAltYazi = AltyaziTetikliList[Index];
  // The first line waits 4.5 s and then stays for 4 s, so it disappears 8.5 s after the entry.
  if (Index == 0) {
    startSequence(Delay(4.5f));
    return;
  }
  AltyaziGoster = true;
  startSequence(DelayStandart(Index == 1 ? 3.0f : 4.0f));
}

Sequence AltyazilarBodrum::Delay(float Value) {
  co_await wait(Value);
  AltyaziGoster = true;
  // Hiding is a sequence of its own, started once the line is up.
  startSequence(Delay2(4));
}

Sequence AltyazilarBodrum::Delay2(float Value) {
  co_await wait(Value);
  AltyaziGoster = false;
}

Sequence AltyazilarBodrum::DelayStandart(float Value) {
  co_await wait(Value);
  AltyaziGoster = false;
}

void AltyazilarBodrum::onGui(Gui& gui) {
  applySubtitleStyle(gui, myFont);
  if (AltyaziGoster) drawSubtitle(gui, GosterilecekAltYazi);
}

void AltyazilarBodrum::lint(LintReport& report) const {
  for (auto key : kBasementKeys) report.textKey(*this, key);
}

void AltyazilarBodrumTetikleri::describe(FieldVisitor& v) {
  v.field("AltyazilarBodrum_", AltyazilarBodrum_);
  v.field("AltyaziIndex", AltyaziIndex);
}

namespace {
// Gives null both when there is no player and when the player carries no narration; callers test
// for it.
AltyazilarBodrum* playersNarration(const Scene& scene) {
  Entity* player = scene.find("Player");
  return player ? player->get<AltyazilarBodrum>() : nullptr;
}
}  // namespace

void AltyazilarBodrumTetikleri::onStart() {
  // A narration already set is kept; the search is a fallback.
  if (!AltyazilarBodrum_) AltyazilarBodrum_ = playersNarration(scene());
  if (!AltyazilarBodrum_) host().log.warn(ownerName(*this) + ": no 'Player' entity with an AltyazilarBodrum");
}

void AltyazilarBodrumTetikleri::onBodyEntered(Entity&) {
  // The first physics step comes before the first frame's starts: a body already inside
  // the volume at load enters before onStart has looked, so look here too.
  if (!AltyazilarBodrum_) AltyazilarBodrum_ = playersNarration(scene());
  if (!AltyazilarBodrum_) {
    host().log.warn(ownerName(*this) + ": no basement narration to release line " + std::to_string(AltyaziIndex));
    // Leaving before the destroy keeps the trigger, so a later entry can try again.
    return;
  }
  // The timing runs on the narration, not on this entity, so the trigger can be destroyed right
  // after. Each trigger therefore works once, and one with a bad index is used up without showing
  // a line.
  AltyazilarBodrum_->AltyazilariSec(AltyaziIndex);
  scene().destroy(entity());
}

void AltyazilarBodrumTetikleri::lint(LintReport& report) const {
  lintTriggerVolume(report, *this);
  const Entity* player = scene().find("Player", true);
  if (!player || !player->get<AltyazilarBodrum>())
    report.error(*this, "the scene has no 'Player' entity carrying an AltyazilarBodrum: no line is released");
  // The same range that AltyazilariSec() accepts.
  if (AltyaziIndex < 0 || AltyaziIndex > 2)
    report.warning(*this,
                   "AltyaziIndex " + std::to_string(AltyaziIndex) + " is not 0, 1 or 2: the entry releases nothing");
}

}  // namespace gloam
