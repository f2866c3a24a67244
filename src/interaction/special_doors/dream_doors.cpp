// The self-moving dream doors and the timer that changes them one after another.
#include "interaction/special_doors/dream_doors.h"

#include <string>

#include "host/content/lint_report.h"
#include "host/host.h"
#include "kit/own_parts.h"

namespace gloam {

// Eases doors between two rotations and triggers them in turn from a timer. The manager adds up
// frame time and, when the interval is reached, calls ChangeDoorState on the door at Index. That
// call only sets flags and plays the sound; the door's own onFrame does the turning until the
// target is reached. A door at rest does no more than test Birkez.
void DreamOtomatikOzelKapı::describe(FieldVisitor& v) {
  v.field("Acik", Acik);
  v.field("DoorOpenAngle", DoorOpenAngle);
  v.field("DoorCloseAngle", DoorCloseAngle);
  v.field("smooth", smooth);
  v.field("Birkez", Birkez);
}

void DreamOtomatikOzelKapı::ChangeDoorState() {
  // Wakes onFrame again. A call during a movement is allowed: the door turns back from wherever it
  // is.
  Birkez = true;
  playOwnAudio(*this);
  Acik = !Acik;
}

// Birkez starts true, so every door first settles on its closed rotation without a sound.
void DreamOtomatikOzelKapı::onFrame() {
  if (!Birkez) return;
  const Quat target = fromEuler({kTiltX, Acik ? DoorOpenAngle : 0.0f, 0});
  if (turnToward(entity().localRotation, target, smooth, host().time.frameTime)) Birkez = false;
}

void DreamOtomatikOzelKapı::lint(LintReport& report) const { lintOwnClip(report, *this, "door"); }

void RasgaleKapıManager::describe(FieldVisitor& v) {
  v.field("Kapılar", Kapılar);
  v.field("DegisiklikZamanAralıgı", DegisiklikZamanAralıgı);
  v.field("GecenSure", GecenSure);
  v.field("Index", Index);
}

// Starting the count close to the interval brings the first change forward. With an interval of 10
// it starts at 8, so the first change comes after 2 seconds and the next 10 seconds later. An
// interval below 2 gives a negative start and the same 2 seconds.
void RasgaleKapıManager::onStart() { GecenSure = DegisiklikZamanAralıgı - kFirstAfter; }

DreamOtomatikOzelKapı* RasgaleKapıManager::door(int index) const {
  // A bad index, an empty entry and an entity without the door part all give null, so callers need
  // a single test.
  if (index < 0 || static_cast<std::size_t>(index) >= Kapılar.size() || !Kapılar[index]) return nullptr;
  return Kapılar[index]->get<DreamOtomatikOzelKapı>();
}

// One change per frame at most, however long the frame; the count restarts from 0 after it.
void RasgaleKapıManager::onFrame() {
  GecenSure += host().time.frameTime;
  if (GecenSure < DegisiklikZamanAralıgı || Index == kChanges) return;
  if (!door(Index)) {
    host().log.warn(ownerName(*this) + ": Kapılar has no door with DreamOtomatikOzelKapı at " + std::to_string(Index) +
                    "; the doors stop changing");
    // Jumping to the end value stops the run for good, which also keeps this warning from
    // repeating every frame.
    Index = kChanges;
    return;
  }
  // Must come before the increment, because KapıyıAc acts on the door at the current Index.
  KapıyıAc();
  GecenSure = 0;
  ++Index;
}

void RasgaleKapıManager::KapıyıAc() {
  if (auto* d = door(Index))
    d->ChangeDoorState();
  else
    host().log.warn(ownerName(*this) + ": Kapılar has no door with DreamOtomatikOzelKapı at " + std::to_string(Index));
}

void RasgaleKapıManager::lint(LintReport& report) const {
  // Stops at the first gap, as the run itself does, so later gaps show up only once this one is
  // filled.
  for (int i = 0; i < kChanges; ++i)
    if (!door(i)) {
      report.warning(*this, "Kapılar has no door with DreamOtomatikOzelKapı at " + std::to_string(i) +
                                ": the doors stop changing there");
      break;
    }
}

}  // namespace gloam
