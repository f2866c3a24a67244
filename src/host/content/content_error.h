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

// An error the JSON reader raises for a value it cannot hold rather than for the syntax (a
// number too large for a double, "1e999"): the reason without the library's prefix, placed at
// the quoted token in `text` when the reason quotes one.
ContentError jsonValueError(const std::string& file, const std::string& text, const std::string& what);

}  // namespace gloam
