// The final state of a run as JSON: scene, clocks, store, entities with their parts' fields,
// the last repaint's commands, log, analytics and ad calls.
#pragma once

#include <nlohmann/json.hpp>

namespace gloam {

struct Host;
nlohmann::json dumpState(Host& host);

}  // namespace gloam
