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

ContentError jsonValueError(const std::string& file, const std::string& text, const std::string& what) {
  std::string reason = what;
  if (reason.rfind("[json.exception.", 0) == 0)
    if (auto close = reason.find("] "); close != std::string::npos) reason = reason.substr(close + 2);
  std::string where;
  if (auto open = reason.find('\''); open != std::string::npos)
    if (auto close = reason.find('\'', open + 1); close != std::string::npos && close > open + 1)
      if (auto at = text.find(reason.substr(open + 1, close - open - 1)); at != std::string::npos)
        where = lineAndColumn(text, at);
  return ContentError(file, where, reason);
}

}  // namespace gloam
