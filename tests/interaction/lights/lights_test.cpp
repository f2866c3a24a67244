// Room lights coming on one by one, the flickering, pulsing and blinking lights, and the
// porch light switched by the key E.
#include "host/render/render_parts.h"
#include "interaction/doors/door_fixture.h"
#include "interaction/lights/light_effects.h"
#include "interaction/lights/porch_light.h"
#include "interaction/lights/room_lights.h"

namespace gloam::testing {
namespace {

// Steps a simulated host frame by frame and notes when scripted lights change, so random delays
// are checked as ranges of seconds rather than exact frames. The room switch turns on a list of
// entities, the colour effects and the blinker run by themselves, and the porch light waits for a
// key press with the player in range. Components are added first, and a step lets them start
// before the values they fill in are read. They follow the host's clock, so a time scale of zero
// holds them still.
class RoomLightsTest : public InteractionTest {
 protected:
  IsıklarinAcılmasi& roomSwitch(int lights) {
    Entity& e = entity("Switch");
    e.add<CollisionShape>();
    audioOn(e, clip("click"));
    // The switch keeps pointers to the light entities in creation order, which is the order the
    // tests expect them to come on in. The lights start inactive, so activeSelf() tells whether
    // one has been switched on.
    auto& sw = e.add<IsıklarinAcılmasi>();
    for (int i = 0; i < lights; ++i) {
      Entity& l = entity("Light" + std::to_string(i));
      l.setActive(false);
      sw.Lights.push_back(&l);
    }
    return sw;
  }
  int lightsOn(const IsıklarinAcılmasi& sw) {
    int n = 0;
    for (Entity* l : sw.Lights) n += l->activeSelf();
    return n;
  }
};

TEST_F(RoomLightsTest, FiveLightsComeOnInListOrderBetweenFourAndSixSeconds) {
  auto& sw = roomSwitch(5);
  step();
  sw.IsıklariAc();
  EXPECT_EQ(soundCount("click"), 1u);
  EXPECT_FALSE(hasShape(sw.entity()));
  // -1 marks a light that has not come on. The loop overwrites it once, so each entry keeps the
  // first time the light was seen active, and a light that stays off fails the lower bound.
  std::vector<double> onAt(5, -1);
  double elapsed = 0;
  // Running 1.5 seconds past the six second limit gives a late light a recorded time, so the
  // failure shows how late it was.
  while (elapsed < 7.5) {
    step();
    elapsed += 1.0 / 60;
    for (int i = 0; i < 5; ++i)
      if (onAt[i] < 0 && sw.Lights[i]->activeSelf()) onAt[i] = elapsed;
  }
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    // The slack covers frame steps of about 0.017 seconds: one frame early, three frames late.
    EXPECT_GE(onAt[i], 4.0 - 0.02);
    EXPECT_LE(onAt[i], 6.0 + 0.05);
    if (i > 0) {
      // Equal times are allowed, because two lights may come on within one frame.
      EXPECT_GE(onAt[i], onAt[i - 1]);
    }
  }
  EXPECT_EQ(sw.index, 5);
}

TEST_F(RoomLightsTest, ASecondUseOnlyReplaysTheSound) {
  auto& sw = roomSwitch(2);
  Entity& zone = entity("Zone");
  zone.add<OtomatikIsıklar>().Isıklar = &sw;
  step();
  sw.IsıklariAc();
  // The handler is called directly, so the zone needs no trigger shape or moving body. It uses the
  // switch as a hand would, which makes three uses and three clicks in all.
  zone.get<OtomatikIsıklar>()->onBodyEntered(zone);  // a walk through the volume
  sw.IsıklariAc();
  EXPECT_EQ(soundCount("click"), 3u);
  run(7);
  EXPECT_EQ(lightsOn(sw), 2);
  EXPECT_EQ(sw.index, 2);  // two delays, not six
}

TEST_F(RoomLightsTest, NoDelayAdvancesWhileTimeIsStopped) {
  auto& sw = roomSwitch(3);
  step();
  sw.IsıklariAc();
  // Time stops after the switch is used, so the delays are already pending. Ten seconds of frames
  // would outlast them all if they ignored the time scale; once it is back at 1, the usual six
  // seconds are enough.
  host().time.timeScale = 0;
  run(10);
  EXPECT_EQ(lightsOn(sw), 0);
  host().time.timeScale = 1;
  run(6.2);
  EXPECT_EQ(lightsOn(sw), 3);
}

TEST_F(RoomLightsTest, AVolumeWithoutItsSwitchWarnsAndLintSaysSo) {
  Entity& zone = entity("Zone");
  auto& trigger = zone.add<OtomatikIsıklar>();
  trigger.onBodyEntered(zone);
  EXPECT_TRUE(host().log.contains("Isıklar is unset"));
  EXPECT_EQ(lintOf(trigger),
            (std::vector<std::string>{"error: Isıklar is unset: the volume switches no lights",
                                      "warning: the entity has no trigger volume: nothing enters it"}));
}

class LightEffectTest : public InteractionTest {
 protected:
  // The light must carry its colour before the first step, because the effect takes its base
  // colour from it: the flicker test never sets baseColor, yet expects it to equal kBase.
  Light& lightOn(Entity& e, Color c) {
    auto& l = e.add<Light>();
    l.color = c;
    return l;
  }
  static constexpr Color kBase{0.2f, 0.3f, 0.4f, 1};
  static constexpr Color kFlicker{1, 0, 0, 1};
};

TEST_F(LightEffectTest, DistortedLightSwitchesFirstAfterItsFrequencyThenWithinHalfToWhole) {
  Entity& e = entity("Lamp");
  Light& light = lightOn(e, kBase);
  auto& flicker = e.add<distortedLight>();
  flicker.distortColor = kFlicker;
  flicker.blinkFrequency = 2;
  std::vector<double> switches;
  Color last = light.color;
  const float dt = 1.0f / 60;
  for (int i = 1; i <= 60 * 20; ++i) {
    step(1, dt);
    // A switch is a change from the previous frame's colour. Each step lasts dt, so i * dt is the
    // time elapsed at that frame.
    if (!(light.color == last)) switches.push_back(i * dt);
    last = light.color;
  }
  EXPECT_EQ(flicker.baseColor, kBase);
  // With the longest gaps the switches fall at about 2, 4, 6 and so on up to 20 seconds. The tenth
  // can slip past the end by a few frames, so nine are certain.
  ASSERT_GE(switches.size(), 9u);
  EXPECT_NEAR(switches[0], 2.0, 2 * dt);
  for (std::size_t i = 1; i < switches.size(); ++i) {
    const double gap = switches[i] - switches[i - 1];
    EXPECT_GE(gap, 1.0 - 2 * dt);
    EXPECT_LE(gap, 2.0 + 2 * dt);
  }
  // The flicker jumps between two colours, so a blend of them would be wrong here.
  EXPECT_TRUE(light.color == kFlicker || light.color == kBase);
}

// At a rate of 0.5 per second lerper needs 2 seconds to go from 0 to 1 and 2 more to return. The
// sign of direction marks both turns. The loop stops in the frame of the second turn, so the
// colour is compared while the light is back at its base.
TEST_F(LightEffectTest, LerpedLightSwingsToTheFlickerColourAndBackInFourSecondsAtHalfRate) {
  Entity& e = entity("Lamp");
  Light& light = lightOn(e, kBase);
  auto& pulse = e.add<lerpedLight>();
  pulse.distortColor = kFlicker;
  pulse.blinkFrequency = 0.5f;
  const float dt = 1.0f / 60;
  double turnedAt = -1, backAt = -1;
  for (int i = 1; i <= 60 * 5 && backAt < 0; ++i) {
    step(1, dt);
    if (turnedAt < 0 && pulse.direction < 0) turnedAt = i * dt;
    if (turnedAt >= 0 && pulse.direction > 0) backAt = i * dt;
  }
  EXPECT_NEAR(turnedAt, 2.0, 3 * dt);
  EXPECT_NEAR(backAt, 4.0, 4 * dt);
  EXPECT_TRUE(colorsEqual(light.color, kBase));
  EXPECT_LE(pulse.lerper, 1e-4f);  // overshoots by at most one step
  EXPECT_GE(pulse.lerper, -0.5f * dt - 1e-4f);
}

TEST_F(LightEffectTest, LerpedLightWithEqualColoursKeepsRising) {
  Entity& e = entity("Lamp");
  lightOn(e, kBase);
  auto& pulse = e.add<lerpedLight>();
  // With both colours equal the light looks the same at any lerper value, so the test reads
  // direction and lerper instead.
  pulse.distortColor = kBase;
  run(1);
  EXPECT_EQ(pulse.direction, 1);
  EXPECT_GT(pulse.lerper, 0.9f);
}

TEST_F(LightEffectTest, NoEffectChangesWhileTimeIsStopped) {
  Entity& e = entity("Lamp");
  Light& light = lightOn(e, kBase);
  e.add<distortedLight>().distortColor = kFlicker;
  Entity& p = entity("Pulse");
  Light& pulsed = lightOn(p, kBase);
  p.add<lerpedLight>().distortColor = kFlicker;
  Entity& blinking = entity("Blinking");
  auto& blink = entity("Blinker").add<SeyirenIsik>();
  blink.myLight = &blinking;
  // This step runs at normal speed, so the pulse has already moved a little and the blinker may
  // have blinked. Those two are therefore compared with values saved after it, while the flicker
  // is still waiting and must show kBase.
  step();  // the starts
  // Set after the first step, which draws an interval of its own. At half a second, several blinks
  // would fall due in the five stopped seconds.
  blink.blinkFrequency = 0.5f;
  const bool blinkingBefore = blinking.activeSelf();
  const Color pulsedBefore = pulsed.color;
  host().time.timeScale = 0;
  run(5);
  EXPECT_EQ(light.color, kBase);
  EXPECT_EQ(pulsed.color, pulsedBefore);
  EXPECT_EQ(blinking.activeSelf(), blinkingBefore);
}

TEST_F(LightEffectTest, BlinkingLightDrawingZeroBlinksInItsFirstFrame) {
  // Finds a seed whose first draw from the blinker's starting range is zero. Reseeding the host
  // with it before the first step makes the blinker draw that zero.
  std::uint32_t seed = 1;
  while (Random(seed).range(0, SeyirenIsik::kFirstBlinkMax + 1) != 0) ++seed;
  host().random.reseed(seed);
  Entity& lamp = entity("Lamp");
  auto& blink = entity("Blinker").add<SeyirenIsik>();
  blink.myLight = &lamp;
  step();
  EXPECT_FALSE(lamp.activeSelf());
  EXPECT_GE(blink.blinkFrequency, 1.0f);
  EXPECT_LE(blink.blinkFrequency, 3.0f);
  // Together with the bounds above, this leaves 1, 2 or 3 seconds as the next interval.
  EXPECT_EQ(blink.blinkFrequency, std::floor(blink.blinkFrequency));
}

TEST_F(LightEffectTest, BlinkingLightKeepsBlinkingAtWholeSecondIntervals) {
  Entity& lamp = entity("Lamp");
  auto& blink = entity("Blinker").add<SeyirenIsik>();
  blink.myLight = &lamp;
  int flips = 0;
  bool was = lamp.activeSelf();
  for (int i = 0; i < 60 * 30; ++i) {
    step();
    flips += lamp.activeSelf() != was;
    was = lamp.activeSelf();
  }
  // Gaps of three seconds fit ten times into 30 seconds, less one for the first wait; gaps of one
  // second give 30 flips, plus one if the first comes at once.
  EXPECT_GE(flips, 9);   // at most 3 seconds apart after the first
  EXPECT_LE(flips, 31);  // at least 1 second apart
}

class PorchLightTest : public InteractionTest {
 protected:
  PorchLightTest() {
    Entity& e = entity("Porch");
    auto& r = e.add<MeshRenderer>();
    // The glow is written to material 1, so the renderer needs two.
    r.materials.resize(2);
    Entity& bulb = entity("Bulb", &e);
    light = &bulb.add<Light>();
    porch = &e.add<CottagePorchlight>();
    porch->lightSwitchSound = clip("switch");
  }
  // The step after the release lets the host see the key up, so the next call counts as a new
  // press.
  void pressE() {
    host().input.keyPressed(Key::E);
    step();
    host().input.keyReleased(Key::E);
    step();
  }
  // The fixture never assigns porch->r; the component fills it in, so call this only after a step
  // and with two materials present.
  Color glow() const { return porch->r->materials[1].emission; }
  Light* light = nullptr;
  CottagePorchlight* porch = nullptr;
};

TEST_F(PorchLightTest, KeyESwitchesTheLightAndTheGlowOnlyWhileThePlayerIsInRange) {
  step();
  EXPECT_TRUE(porch->isOn);  // the light starts enabled
  pressE();
  EXPECT_TRUE(light->enabled);
  EXPECT_EQ(soundCount("switch"), 0u);

  porch->playerInRange = true;
  pressE();
  EXPECT_FALSE(light->enabled);
  EXPECT_FALSE(porch->isOn);
  EXPECT_EQ(soundCount("switch"), 1u);
  // The switched-off glow is not quite black. 0.0001 lies on the straight part of the sRGB curve,
  // which multiplies by 12.92, so green is 0.9216 * 0.001292, about 0.00119. A value that small
  // needs the tight tolerance.
  EXPECT_NEAR(glow().g, 0.92156863f * 12.92f * 0.0001f, 1e-6f);
  pressE();
  EXPECT_TRUE(light->enabled);
  EXPECT_TRUE(porch->isOn);
  const float g8 = linearToGamma(8.0f);
  EXPECT_NEAR(g8, 2.4547f, 1e-3f);
  EXPECT_NEAR(glow().r, g8, 1e-5f);
  EXPECT_NEAR(glow().b, 0.015686275f * g8, 1e-5f);
  // Alpha is scaled along with the colour channels, so it goes above 1 as well.
  EXPECT_NEAR(glow().a, g8, 1e-5f);
}

TEST_F(PorchLightTest, WithoutASoundOrASecondMaterialItStillSwitches) {
  porch->lightSwitchSound = nullptr;
  // Material 1 no longer exists, so glow() must not be called in this test. The lint reports the
  // material but says nothing of the unset sound.
  porch->entity().get<MeshRenderer>()->materials.resize(1);
  porch->playerInRange = true;
  step();
  pressE();
  EXPECT_FALSE(light->enabled);
  EXPECT_TRUE(sounds().empty());
  EXPECT_EQ(lintOf(*porch),
            (std::vector<std::string>{
                "warning: the entity's renderer has fewer than two materials: the lamp does not glow"}));
}

}  // namespace
}  // namespace gloam::testing
