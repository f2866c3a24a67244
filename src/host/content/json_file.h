// Reading authored JSON: every failure, a syntax error or a number too large to hold, comes
// back as one ContentError naming the file, the line and the column.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace gloam {

// Parses `text`; `shownName` is the file as messages name it (relative to content/).
nlohmann::json parseJsonText(const std::string& text, const std::string& shownName);

// Reads and parses a file; a file that cannot be read is an error naming `shownName`.
nlohmann::json readJsonFile(const std::string& path, const std::string& shownName);
// Only the reading: the file's bytes, or the same error.
std::string readJsonText(const std::string& path, const std::string& shownName);

// The JSON type of a value as messages name it: "a text", "a number", "a list", ...
std::string jsonKindOf(const nlohmann::json& value);

// A value as a message shows it: itself when it is short and flat, else its kind (a value
// nested thousands deep is never written out).
std::string jsonShown(const nlohmann::json& value);

// Appends the well-formed UTF-8 sequence of two to four bytes at `p` (no overlong forms, no
// surrogates) to `out` and moves `p` past it; false, with nothing moved, for anything else.
bool appendUtf8Sequence(const char*& p, const char* end, std::string& out);

}  // namespace gloam
