// ContentError: bad authored input, with the file and the place in it.
#pragma once

#include <stdexcept>
#include <string>

namespace gloam {

struct ContentError : std::runtime_error {
  ContentError(std::string file, std::string where, const std::string& message)
      : std::runtime_error(file + (where.empty() ? "" : ": " + where) + ": " + message),
        file(std::move(file)),
        where(std::move(where)) {}
  std::string file;
  std::string where;  // "line 12", or a path such as "entity 'Door' / DoorScript.sesler"
};

// "line L, column C" of a byte offset in a text.
std::string lineAndColumn(const std::string& text, std::size_t offset);

}  // namespace gloam
