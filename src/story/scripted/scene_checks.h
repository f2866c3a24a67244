// Checks shared by the story behaviours: what `gloam lint` reports about a trigger volume or
// an unset reference, and the log warning when a step finds a reference unset at run time.
#pragma once

#include <string_view>

namespace gloam {

class Behaviour;
class LintReport;
class Part;

// Entering a one-shot trigger removes the entity's first collision shape, so that shape
// must be the trigger volume; a repeating trigger only needs one to be there.
void lintTriggerVolume(LintReport& report, const Part& part);

// An error (or a warning) when a reference field is unset: `effect` says what is lost.
void lintSet(LintReport& report, const Part& part, const void* ref, std::string_view field, std::string_view effect,
             bool error = true);

// An error when the scene has no entity of that name (inactive ones count).
void lintNamedEntity(LintReport& report, const Part& part, std::string_view name, std::string_view purpose);

// Returns `ref` when it is set; otherwise logs "<Type> on '<entity>': <field> is not set; <what> skipped".
template <class T>
T* required(Behaviour& owner, T* ref, std::string_view field, std::string_view what);

void warnUnset(Behaviour& owner, std::string_view field, std::string_view what);

template <class T>
T* required(Behaviour& owner, T* ref, std::string_view field, std::string_view what) {
  if (!ref) warnUnset(owner, field, what);
  return ref;
}

}  // namespace gloam
