// A small world for the family sequences: the threat test world, scene items with an
// animator whose first clip has a chosen length, and a build list in which the depiction
// scene exists, so a struggle's ending can be seen as a real scene switch.
#pragma once

#include <string>

#include "host/animation/animator.h"
#include "host/content/scene_manager.h"
#include "threats/threat_fixture.h"

namespace gloam::testing {

class FamilyTest : public ThreatTest {
 protected:
  FamilyTest() { t->scenes.setBuildList({{77, "11-CennetTasviri", "scenes/test-loading-b.json"}}); }

  // An entity with an animator that is off and whose first clip lasts `seconds`.
  Entity& sceneItem(const std::string& name, float seconds, Animator*& anim) {
    Entity& e = entity(name);
    anim = &animatorOn(e, seconds);
    return e;
  }
  Animator& animatorOn(Entity& e, float seconds) {
    auto& a = e.add<Animator>();
    AnimationClip c;
    c.name = e.name;
    c.length = seconds;
    a.clips.push_back(c);
    a.enabled = false;
    return a;
  }
  bool depictionLoaded() { return t->scenes.currentName() == "11-CennetTasviri"; }

  // A tap below the top fifth, counted in the GUI pass of the release.
  void taps(int n) {
    for (int i = 0; i < n; ++i) t.tap({960, 700});
    step();
  }
};

}  // namespace gloam::testing
