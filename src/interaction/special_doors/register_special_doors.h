// Registration of the self-moving dream doors and the keyboard cottage door.
#pragma once

namespace gloam {

class Registry;

void registerSpecialDoors(Registry& r);

}  // namespace gloam
