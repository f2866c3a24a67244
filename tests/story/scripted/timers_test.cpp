// Scripted timers: intervals, countdowns that show or hide entities, the delayed start by
// kind, and the forest opening's fast clock and hand-over.
#include "story/scripted/timers.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "host/animation/animator.h"
#include "host/audio/audio.h"
#include "support/test_host.h"

namespace gloam {
namespace {

// Creates the entity inactive, lets setUp fill the fields and only then activates it, so loading
// sees the final values. The returned reference dies with the behaviour, which matters for those
// that remove themselves.
template <class T>
T& loaded(testing::TestHost& t, const std::string& name, auto setUp) {
  Entity& e = t.entity(name);
  e.setActive(false);
  T& b = e.add<T>();
  setUp(b);
  e.setActive(true);
  return b;
}

TEST(BelliAralıklarlaSes, FirstAfterDongu1ThenEveryDongu2) {
  testing::TestHost t;
  auto& s = loaded<BelliAralıklarlaSes>(t, "Clock", [&](BelliAralıklarlaSes& b) {
    b.entity().add<AudioSource>().clip = t->assets.clip("sounds/knock.wav");
    b.Dongu1 = 3;
    b.Dongu2 = 10;
    b.DonguDegeri = 5;  // reset before the first frame
  });
  auto plays = [&] {
    const auto& h = t->audio.history();
    return std::count(h.begin(), h.end(), "knock");
  };
  // Sounds are due at 3, 13 and 23 s. The checks fall at 2.9, 3.1, 12.9, 13.2 and 23.2 s, close to
  // each due time.
  t.run(2.9);
  EXPECT_EQ(plays(), 0);
  EXPECT_EQ(s.DonguDegeri, 0);
  t.run(0.2);
  EXPECT_EQ(plays(), 1);
  t.run(9.8);  // 12.9 s
  EXPECT_EQ(plays(), 1);
  t.run(0.3);
  EXPECT_EQ(plays(), 2);
  t.run(10);  // 23.2 s
  EXPECT_EQ(plays(), 3);
}

TEST(EllerSonradanGelsin, HandsComeWhenTheCountdownEnds) {
  testing::TestHost t;
  Entity& hands = t.entity("Hands");
  auto& b = loaded<EllerSonradanGelsin>(t, "Timer", [&](EllerSonradanGelsin& e) {
    e.Countdown = 2;
    e.Hands = &hands;
  });
  // The entity is fetched now because the behaviour removes itself when the countdown ends, and b
  // may not be used after that.
  Entity& timer = b.entity();
  t.step();
  // The hands were visible when the test began; the first frame hides them until their time comes.
  EXPECT_FALSE(hands.activeSelf());
  t->time.timeScale = 0;
  t.run(5);
  EXPECT_FALSE(hands.activeSelf());
  t->time.timeScale = 1;
  t.run(2.1);
  EXPECT_TRUE(hands.activeSelf());
  EXPECT_EQ(timer.get<EllerSonradanGelsin>(), nullptr);
}

TEST(ObjeDelete, HidesAgainInEveryLaterFrame) {
  testing::TestHost t;
  Entity& hand = t.entity("Hand");
  loaded<ObjeDelete>(t, "Timer", [&](ObjeDelete& e) {
    e.hand = &hand;
    e.countdown = 1;
  });
  t.run(0.9);
  EXPECT_TRUE(hand.activeSelf());
  t.run(0.2);
  EXPECT_FALSE(hand.activeSelf());
  // This timer does not remove itself when it ends, unlike EllerSonradanGelsin, so whatever shows
  // the hand again is undone in the next frame.
  hand.setActive(true);
  t.step();
  EXPECT_FALSE(hand.activeSelf());
}

TEST(ZamanAyarlamaScript, EachKindAfterTheDelay) {
  using Kind = ZamanAyarlamaScript::GecikicekObje;
  for (Kind kind : {Kind::Anim, Kind::Obje, Kind::Audio}) {
    testing::TestHost t;
    Entity& a = t.entity("A");
    a.setActive(false);
    Entity& b = t.entity("B");
    b.setActive(false);
    Animator* anim = nullptr;
    loaded<ZamanAyarlamaScript>(t, "Delay", [&](ZamanAyarlamaScript& z) {
      anim = &z.entity().add<Animator>();
      anim->enabled = false;
      z.Objetipi = kind;
      z.GecikmeSuresi = 2;
      z.Objeler = {&a, &b};
    });
    t.run(1.9);
    EXPECT_FALSE(anim->enabled);
    EXPECT_FALSE(a.activeSelf());
    t.run(0.2);
    // Just the chosen kind may act. For Audio both sides are false, so the animator and the
    // objects must stay as they were.
    EXPECT_EQ(anim->enabled, kind == Kind::Anim);
    EXPECT_EQ(a.activeSelf(), kind == Kind::Obje);
    EXPECT_EQ(b.activeSelf(), kind == Kind::Obje);
  }
}

TEST(OrmanBaslangic, FastOpeningThenControlsAtTimeScaleOne) {
  testing::TestHost t;
  Entity& controls = t.entity("Controls");
  Entity& oldHands = t.entity("Old");
  Entity& newHands = t.entity("New");
  loaded<OrmanBaslangic>(t, "Opening", [&](OrmanBaslangic& o) {
    o.CountDown = 40;
    o.Controls = &controls;
    o.eskiel = &oldHands;
    o.yeniel = &newHands;
  });
  t.step();
  EXPECT_FLOAT_EQ(t->time.timeScale, 1.1f);
  EXPECT_FALSE(controls.activeSelf());
  EXPECT_FALSE(newHands.activeSelf());
  // 7.5 s of scaled time at 1.1 pass in about 6.82 real seconds. The test stops 0.1 s before that
  // and then steps over it.
  t.run(7.5 / 1.1 - 0.1);
  EXPECT_TRUE(oldHands.activeSelf());
  t.run(0.2);
  EXPECT_FALSE(oldHands.activeSelf()) << "7.5 s of scaled time";

  t->time.timeScale = 0;  // a panel stops the countdown
  t.run(30);
  EXPECT_FALSE(controls.activeSelf());
  t->time.timeScale = 1.1f;
  // Of the 40 s, 32.5 are left after the old hands go, about 29.55 real seconds at 1.1. About 0.1
  // s of that has already run, so stopping 0.2 s early still lies before the end, and the next 0.3
  // s passes it.
  t.run(32.5 / 1.1 - 0.2);
  EXPECT_FALSE(controls.activeSelf());
  t.run(0.3);
  EXPECT_TRUE(controls.activeSelf());
  EXPECT_TRUE(newHands.activeSelf());
  // The scale must be exactly 1 again, because message panels refuse to open at 1.1.
  EXPECT_EQ(t->time.timeScale, 1);
  EXPECT_EQ(t.scene().find("Opening")->get<OrmanBaslangic>(), nullptr);
}

}  // namespace
}  // namespace gloam
