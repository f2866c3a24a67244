// Registration of the dream chapter finales, called from the threats list.
#pragma once

namespace gloam {

class Registry;

void registerDreams(Registry& r);

}  // namespace gloam
