// Writing one authored field of a part by name, through its describe(): lets one subsystem
// set a flag on a behaviour of another without including its header.
#pragma once

#include <string_view>

namespace gloam {

class Part;

// Sets the bool field `name` of `part`. Returns false when the part has no bool field of
// that name (nothing is changed then).
bool setBoolField(Part& part, std::string_view name, bool value);

}  // namespace gloam
