// What the benchmarks of shipped content share: the registry of every host part and game
// behaviour, built once per process, and host options that read the shipped content quietly.
#pragma once

#include "app/game.h"
#include "host/behaviour/registry.h"
#include "host/host.h"
#include "host/host_parts.h"

namespace gloam::bench {

inline const Registry& gameRegistry() {
  static const Registry r = [] {
    Registry reg;
    registerHostParts(reg);
    registerGame(reg);
    return reg;
  }();
  return r;
}

inline HostOptions shippedContentOptions() {
  HostOptions o;
  o.contentDir = GLOAM_CONTENT_DIR;
  o.echoLog = false;
  return o;
}

}  // namespace gloam::bench
