/*
 * Turns a byte offset into a one-based line and column by counting newlines; an offset past the
 * end gives the end position.
 */
#include "host/content/content_error.h"

namespace gloam {

std::string lineAndColumn(const std::string& text, std::size_t offset) {
  std::size_t line = 1, col = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      col = 1;
    } else {
      ++col;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(col);
}

}  // namespace gloam
