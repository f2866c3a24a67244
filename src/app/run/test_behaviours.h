// Behaviours that exist only for the runner's own fixtures (`gloam run --test-behaviours`).
#pragma once

namespace gloam {
class Registry;
void registerTestBehaviours(Registry& r);
}  // namespace gloam
