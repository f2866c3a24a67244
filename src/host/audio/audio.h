// Audio: clips decoded from WAV or OGG files, audio sources, one-shots, sounds at a point,
// and the master volume. A device interface plays them; the null device keeps every state
// and timing so that headless runs can check what is playing.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/behaviour/fields.h"
#include "host/math/math.h"
#include "host/scene/part.h"
#include "host/scene/scene.h"

namespace gloam {

struct AudioClip {
  std::string path;   // relative to the content folder
  std::string name;   // file name without folder and extension
  double length = 0;  // seconds, from the decoded file
  int sampleRate = 0;
  int channels = 0;
  std::vector<std::int16_t> samples;  // interleaved, for devices that mix themselves
};

// Decodes a clip. Throws ContentError naming the file when it is missing or not audio. Without
// `withSamples` the clip gets its layout and exact length but no samples (for a device that
// plays nothing); a file the quick reading does not vouch for is still decoded in full.
std::shared_ptr<AudioClip> decodeAudioClip(const std::string& contentDir, const std::string& path,
                                           bool withSamples = true);

using VoiceId = std::uint32_t;

struct VoiceRequest {
  const AudioClip* clip = nullptr;
  float volume = 1;
  bool loop = false;
  std::optional<Vec3> at;  // a world point for attenuation, or none for a flat sound
};

// What a platform plays sound through.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual void start(VoiceId id, const VoiceRequest& request) = 0;
  virtual void stop(VoiceId id) = 0;
  virtual void setVolume(VoiceId id, float volume) = 0;
  // Moves a voice that plays at a world point (a sound on a moving source follows it).
  virtual void setPosition(VoiceId id, Vec3 at) = 0;
  virtual void setMasterVolume(float volume) = 0;
  virtual void setListener(Vec3 position, Quat rotation) = 0;
  virtual void pauseAll(bool paused) = 0;
};

// The host's audio: voices with their start and end times (real seconds), on a device.
class AudioSystem {
 public:
  explicit AudioSystem(std::unique_ptr<AudioDevice> device);
  ~AudioSystem();

  VoiceId play(const VoiceRequest& request);
  void stop(VoiceId id);
  bool isPlaying(VoiceId id) const;
  void setVolume(VoiceId id, float volume);
  // Moves a voice that plays at a world point; a flat voice stays flat.
  void setPosition(VoiceId id, Vec3 at);

  float masterVolume() const { return master_; }
  void setMasterVolume(float v);

  // Advances voice clocks by real seconds and ends voices whose clip has played out.
  void update(double realStep);
  void setListener(Vec3 position, Quat rotation);
  void stopAll();

  struct Voice {
    VoiceId id;
    VoiceRequest request;
    double started = 0;  // real seconds
    double ends = 0;     // real seconds; looping voices never end
  };
  const std::vector<Voice>& voices() const { return voices_; }
  // The names of the clips started, oldest first, the last kHistory of them, for playtests.
  static constexpr std::size_t kHistory = 1000;
  const std::vector<std::string>& history() const { return history_; }
  // How many clips were ever started (the history keeps only the last of them).
  std::uint64_t started() const { return started_; }
  double now() const { return now_; }

 private:
  std::unique_ptr<AudioDevice> device_;
  std::vector<Voice> voices_;
  std::vector<std::string> history_;
  std::uint64_t started_ = 0;
  VoiceId next_ = 1;
  double now_ = 0;
  float master_ = 1;
};

std::unique_ptr<AudioDevice> makeNullAudioDevice();

// An audio source part on an entity. A disabled source is silent: it stops what it plays
// and ignores play requests. Deactivating its entity stops its voices too.
class AudioSource final : public Part, public TickingPart {
  GLOAM_PART(AudioSource)
 public:
  const AudioClip* clip = nullptr;
  float volume = 1;
  bool loop = false;
  bool playOnLoad = false;
  bool spatial = false;  // attenuate by distance from the listener
  bool enabled = true;
  // Plays the clip once where the entity was when it is destroyed in play (a picked-up
  // item's sound outlives the item).
  bool playOnDestroy = false;

  void describe(FieldVisitor& v) override;
  void onDestroyRequested() override;
  void onActivated() override;
  void onDeactivated() override;
  ~AudioSource() override;

  void play();
  void stop();
  void playOneShot(const AudioClip* oneShot, float volumeScale = 1);
  bool isPlaying() const;
  void setEnabled(bool on);
  // Keeps voices in step with the flag: a source whose `enabled` was set false directly
  // falls silent, and one-shots that have played out are forgotten. A spatial source's
  // voices follow its entity as it moves.
  void tick(Host& host) override;

 private:
  AudioSystem* system();
  VoiceRequest request(const AudioClip* c, float volumeScale, bool looping) const;
  AudioSystem* audio_ = nullptr;  // kept so the destructor never reaches through the entity
  VoiceId voice_ = 0;
  std::vector<VoiceId> oneShots_;
  Vec3 voicesAt_{0, 0, 0};  // where the spatial voices were last placed
};

// Plays a clip at a world point, independent of any entity.
void playClipAtPoint(AudioSystem& audio, const AudioClip* clip, Vec3 point, float volume = 1);

}  // namespace gloam
