// A door's target rotation given as local Euler degrees, made again only when the degrees
// change, so a door easing toward it does not rebuild the same rotation in every frame.
#pragma once

#include "host/math/math.h"

namespace gloam {

class EulerTarget {
 public:
  const Quat& at(Vec3 degrees) {
    if (!built_ || degrees.x != degrees_.x || degrees.y != degrees_.y || degrees.z != degrees_.z) {
      rotation_ = fromEuler(degrees);
      degrees_ = degrees;
      built_ = true;
    }
    return rotation_;
  }

 private:
  Quat rotation_{};
  Vec3 degrees_{};
  bool built_ = false;
};

}  // namespace gloam
