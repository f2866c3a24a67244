// Registration of the loading panels, the immediate loads and the start positions.
#pragma once

namespace gloam {

class Registry;

void registerLoading(Registry& r);

}  // namespace gloam
