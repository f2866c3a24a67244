// `gloam play` in a build without the desktop front end.
#ifndef GLOAM_HAS_PLATFORM
#include <iostream>

#include "app/verbs.h"

namespace gloam {

int runPlay(const PlayOptions&) {
  std::cerr << "gloam play: this build has no desktop front end (configure with -DGLOAM_DESKTOP=ON)\n";
  return 1;
}

}  // namespace gloam
#endif
