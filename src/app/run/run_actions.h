// The handlers of the playtest's commands and expectations, as the verb table names them.
#pragma once

#include "app/run/verb_table.h"

namespace gloam {

// Actions (run_actions.cpp).
void runTap(StepContext& c);
void runDown(StepContext& c);
void runUp(StepContext& c);
void runKey(StepContext& c);
void runHold(StepContext& c);
void runWalkTo(StepContext& c);
void runTurnOrMove(StepContext& c);
void runLook(StepContext& c);
void runButton(StepContext& c);
void runGuiButton(StepContext& c);
void runSlider(StepContext& c);
void runCall(StepContext& c);
void runActivate(StepContext& c);
void runTimeScale(StepContext& c);
void runQuality(StepContext& c);
void runStore(StepContext& c);
void runLoad(StepContext& c);
void runLog(StepContext& c);
void runShot(StepContext& c);
void runDump(StepContext& c);
void runSet(StepContext& c);  // expectations.cpp, beside the field reader

// Expectations on entities, fields, the store and the host (expectations.cpp).
void expectStore(StepContext& c);
void expectActive(StepContext& c);
void expectPosition(StepContext& c);
void expectRotation(StepContext& c);
void expectFacing(StepContext& c);
void expectScale(StepContext& c);
void expectNear(StepContext& c);
void expectField(StepContext& c);
void expectPart(StepContext& c);
void expectTimeScale(StepContext& c);
void expectScene(StepContext& c);
void expectLanguage(StepContext& c);
void expectPlaying(StepContext& c);
void expectLight(StepContext& c);
void expectUrl(StepContext& c);
void expectHost(StepContext& c);  // quality, volume, frame-rate
void expectAnimator(StepContext& c);
void expectAnimatorState(StepContext& c);

// Expectations on what was drawn and what happened over time (expect_records.cpp).
void expectLabel(StepContext& c);
void expectTexture(StepContext& c);
void expectDraw(StepContext& c);
void expectRecord(StepContext& c);  // sound, ad, event, log and their no- forms
void expectCount(StepContext& c);

}  // namespace gloam
