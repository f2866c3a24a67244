// Registration of the family death and rescue sequences, called from the threats list.
#pragma once

namespace gloam {

class Registry;

void registerFamily(Registry& r);

}  // namespace gloam
