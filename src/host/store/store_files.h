// Files and folders of the progress store: owner-only creation of the store file and of the
// folders above it.
#pragma once

#include <string>

namespace gloam::storefiles {

// Creates every missing folder above `file` with mode 0700; existing folders are left alone.
// Throws StoreError naming the folder that could not be made.
void createParentFolders(const std::string& file);

// Makes sure `file` exists as a regular file: creates it empty with mode 0600 when missing.
// An existing file is not touched; something other than a regular file is a StoreError.
void createPrivateFile(const std::string& file);

}  // namespace gloam::storefiles
