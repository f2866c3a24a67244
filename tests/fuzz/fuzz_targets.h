// Fuzz targets: one per loader that reads bytes from outside the program. Each takes the bytes
// as the whole of the file its loader reads and returns normally when the loader either accepts
// them or refuses them with a ContentError (or StoreError) naming the file; anything else, an
// escaped exception of another kind or a sanitizer report, is a finding. The same functions run
// under libFuzzer (tests/fuzz/entry) and over the kept reproducers in the normal tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace gloam::fuzz {

using TargetFn = void (*)(const std::uint8_t* data, std::size_t size);

// Every target by name ("scene", "png", ...). Targets add themselves from their own files.
std::map<std::string, TargetFn>& targets();
bool addTarget(const char* name, TargetFn fn);

// A folder of this process's own under the temp folder, removed when the process exits.
const std::string& scratchDir();
// Writes `size` bytes to `path`, creating its folder.
void writeFile(const std::string& path, const std::uint8_t* data, std::size_t size);
// A content folder in the scratch folder whose entries link to the shipped content's, except
// `own` (a folder or file name), which is a real empty folder the target writes into.
std::string contentWith(const std::string& own);

}  // namespace gloam::fuzz
