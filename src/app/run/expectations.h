// Playtest expectations and setters: store keys, entities, fields, time, scene, what was
// drawn, the log, ads, analytics and sound.
#pragma once

#include <functional>
#include <string>

#include "app/run/playtest.h"

namespace gloam {

struct Host;

using FailFn = std::function<void(const std::string& expected, const std::string& actual)>;

void checkExpectation(Host& host, const PlaytestStep& step, const FailFn& fail);
// set ENTITY.TYPE.FIELD JSON
void setField(Host& host, const PlaytestStep& step, const FailFn& fail);
// store int|float|text KEY VALUE
void writeStore(Host& host, const PlaytestStep& step, const FailFn& fail);

}  // namespace gloam
