// Registration of the extras: store and social links, end screens, the frame counter and the
// behaviours without game logic.
#pragma once

namespace gloam {

class Registry;

void registerExtras(Registry& r);

}  // namespace gloam
