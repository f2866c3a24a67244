// Audio timing on the null device: a voice plays for its clip's real length, loops never
// end, a disabled or deactivated source is silent, and the history keeps the last clips.
#include <gtest/gtest.h>

#include "host/audio/audio.h"
#include "support/test_host.h"

namespace gloam {
namespace {

using testing::TestHost;

// Builds a clip by hand without samples; its length is what these tests time against.
AudioClip clipOf(const char* name, double length) {
  AudioClip c;
  c.name = name;
  c.path = std::string("sounds/") + name + ".wav";
  c.length = length;
  return c;
}

class AudioTiming : public ::testing::Test {
 protected:
  // Each call adds a new speaker, silent until played. The source holds a pointer to the fixture's
  // one-second clip.
  AudioSource& source(bool loop = false) {
    AudioSource& s = h.entity("Speaker").add<AudioSource>();
    s.clip = &second;
    s.loop = loop;
    return s;
  }
  TestHost h;
  AudioClip second = clipOf("second", 1.0);
};

TEST_F(AudioTiming, AOneSecondClipPlaysForOneSecondOfRealTime) {
  AudioSource& s = source();
  s.play();
  h.run(0.9);
  EXPECT_TRUE(s.isPlaying());
  // 1.1 s in all, just past the clip's end.
  h.run(0.2);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(h->audio.voices().empty()) << "a finished voice is ended";
}

TEST_F(AudioTiming, VoicesKeepRealTimeWhileTheGameIsPaused) {
  AudioSource& s = source();
  h->time.timeScale = 0;
  s.play();
  // Game time stands still for all of this, yet the one-second voice still runs out.
  h.run(1.1);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTiming, ALoopingSourceNeverEnds) {
  AudioSource& s = source(true);
  s.play();
  // Ten times the clip's length; only the stop below ends it.
  h.run(10);
  EXPECT_TRUE(s.isPlaying());
  s.stop();
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTiming, PlayingAgainRestartsTheClip) {
  AudioSource& s = source();
  s.play();
  h.run(0.6);
  s.play();
  // 1.2 s after the first play that voice would be over. The restarted one has run for only 0.6 s,
  // and it replaced the first, so there is still one voice.
  h.run(0.6);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(h->audio.voices().size(), 1u);
}

TEST_F(AudioTiming, ADisabledSourcePlaysNothing) {
  AudioSource& s = source();
  s.setEnabled(false);
  s.play();
  s.playOneShot(&second);
  EXPECT_FALSE(s.isPlaying());
  // A refused request leaves no trace in the history either.
  EXPECT_TRUE(h->audio.history().empty());
  EXPECT_TRUE(h->audio.voices().empty());
}

TEST_F(AudioTiming, DisablingStopsWhatPlays) {
  struct Case {
    const char* how;
    void (*disable)(AudioSource&);
  };
  const Case cases[] = {
      {"setEnabled", [](AudioSource& s) { s.setEnabled(false); }},
      {"field written directly", [](AudioSource& s) { s.enabled = false; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    AudioSource& s = source(true);
    s.play();
    s.playOneShot(&second);
    c.disable(s);
    // Writing the field calls no code, so the voices can end only when the next frame notices it.
    h.step();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(h->audio.voices().empty());
    // Retires this round's speaker before the next round adds its own.
    s.entity().setActive(false);
  }
}

TEST_F(AudioTiming, OneShotsOverlapAndDoNotCutTheClip) {
  AudioSource& s = source(true);
  AudioClip step = clipOf("step", 0.3);
  s.play();
  s.playOneShot(&step);
  s.playOneShot(&step);
  // The loop and two overlapping steps. After 0.5 s the 0.3 s steps are over and only the loop is
  // left.
  EXPECT_EQ(h->audio.voices().size(), 3u);
  h.run(0.5);
  EXPECT_EQ(h->audio.voices().size(), 1u);
  EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioTiming, ActivationStartsPlayOnLoadAndDeactivationStops) {
  Entity& e = h.entity("Ambience");
  // Switched off before the source is added, so that playOnLoad has to wait for the activation
  // below.
  e.setActive(false);
  AudioSource& s = e.add<AudioSource>();
  s.clip = &second;
  s.loop = true;
  s.playOnLoad = true;
  EXPECT_FALSE(s.isPlaying());
  e.setActive(true);
  EXPECT_TRUE(s.isPlaying());
  e.setActive(false);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(h->audio.voices().empty());
  s.play();  // an inactive entity plays nothing
  EXPECT_TRUE(h->audio.voices().empty());
}

TEST_F(AudioTiming, DestroyingTheEntityStopsItsVoices) {
  AudioSource& s = source(true);
  s.play();
  h.scene().destroy(s.entity());
  h.step();
  EXPECT_TRUE(h->audio.voices().empty());
}

// A picked-up item destroys itself at once; its sound plays on where it was, and only when
// the source asks for it.
TEST_F(AudioTiming, PlayOnDestroyOutlivesTheDestroyedEntity) {
  for (bool asked : {false, true}) {
    // The source is never played, so a sound can come only from its destruction.
    AudioSource& s = source();
    s.playOnDestroy = asked;
    s.spatial = true;
    s.entity().localPosition = {2, 0, 3};
    // The history grows from round to round, so the new entry is counted from here.
    const std::size_t before = h->audio.history().size();
    h->scene().destroy(s.entity());
    // Halfway through the clip; the later 0.6 s brings it to 1.1 s, past its end.
    h.run(0.5);
    EXPECT_EQ(h->audio.history().size(), before + (asked ? 1 : 0)) << "asked " << asked;
    // Fatal, because the next check reads the first voice.
    ASSERT_EQ(h->audio.voices().size(), asked ? 1u : 0u);
    if (asked) {
      EXPECT_EQ(h->audio.voices()[0].request.at, Vec3(2, 0, 3));
    }
    h.run(0.6);
    EXPECT_TRUE(h->audio.voices().empty()) << "the clip played out";
  }
}

// A loop on a walking threat is heard where the threat is now, not where it started; a flat
// source stays flat however its entity moves.
TEST_F(AudioTiming, SpatialVoicesFollowTheirEntity) {
  for (bool spatial : {true, false}) {
    AudioSource& s = source(true);
    s.spatial = spatial;
    s.entity().localPosition = {1, 0, 0};
    s.play();
    s.playOneShot(&second);
    s.entity().localPosition = {4, 0, 2};
    // The new position reaches the voices during a frame. Both the loop and the one-shot must take
    // it.
    h.step();
    ASSERT_EQ(h->audio.voices().size(), 2u) << "spatial " << spatial;
    for (const auto& v : h->audio.voices()) {
      if (spatial)
        EXPECT_EQ(v.request.at, Vec3(4, 0, 2));
      else
        EXPECT_FALSE(v.request.at.has_value());
    }
    // Clears this round's loop, or the next round would count more than two voices.
    h->scene().destroy(s.entity());
    h.step();
  }
}

TEST_F(AudioTiming, ClipAtAPointPlaysWithoutAnEntity) {
  // No source is involved: the voice carries the given point itself and ends with its clip.
  playClipAtPoint(h->audio, &second, {1, 2, 3}, 0.5f);
  ASSERT_EQ(h->audio.voices().size(), 1u);
  EXPECT_EQ(h->audio.voices()[0].request.at, Vec3(1, 2, 3));
  h.run(1.1);
  EXPECT_TRUE(h->audio.voices().empty());
}

TEST(AudioHistory, KeepsTheLastThousandClipsInOrder) {
  AudioSystem audio(makeNullAudioDevice());
  std::vector<AudioClip> clips;
  // All clips are made before the first is played, because play takes their addresses and a
  // growing vector would move them. Of 1005 entries the first five, c0 to c4, drop out of the
  // history.
  for (int i = 0; i < 1005; ++i) clips.push_back(clipOf(("c" + std::to_string(i)).c_str(), 0.1));
  for (const auto& c : clips) audio.play({&c});
  ASSERT_EQ(audio.history().size(), AudioSystem::kHistory);
  EXPECT_EQ(audio.history().front(), "c5");
  EXPECT_EQ(audio.history().back(), "c1004");
}

TEST(AudioSystemVolume, MasterVolumeStaysInRange) {
  AudioSystem audio(makeNullAudioDevice());
  // Values outside 0 to 1 are clamped to the nearer end, not refused.
  audio.setMasterVolume(2);
  EXPECT_EQ(audio.masterVolume(), 1);
  audio.setMasterVolume(-1);
  EXPECT_EQ(audio.masterVolume(), 0);
}

}  // namespace
}  // namespace gloam
