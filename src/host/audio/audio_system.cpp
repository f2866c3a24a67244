// AudioSystem: the voices that play, with start and end times in real seconds, the bounded
// history of started clips, the master volume; the null device and sounds at a point.
#include <algorithm>

#include "host/audio/audio.h"

namespace gloam {

namespace {

// Plays nothing; the AudioSystem above it keeps every state and timing.
class NullAudioDevice : public AudioDevice {
 public:
  void start(VoiceId, const VoiceRequest&) override {}
  void stop(VoiceId) override {}
  void setVolume(VoiceId, float) override {}
  void setPosition(VoiceId, Vec3) override {}
  void setMasterVolume(float) override {}
  void setListener(Vec3, Quat) override {}
  void pauseAll(bool) override {}
};

}  // namespace

std::unique_ptr<AudioDevice> makeNullAudioDevice() { return std::make_unique<NullAudioDevice>(); }

// A null device is replaced by the silent one, so the other methods call device_ without checking
// it.
AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device)
    : device_(device ? std::move(device) : makeNullAudioDevice()) {}

AudioSystem::~AudioSystem() = default;

VoiceId AudioSystem::play(const VoiceRequest& request) {
  if (!request.clip) return 0;
  VoiceId id = next_++;
  // A 2.5 s clip started at 10 s ends at 12.5 s. A looping voice gets an end too, but isPlaying()
  // and update() disregard it.
  voices_.push_back({id, request, now_, now_ + request.clip->length});
  device_->start(id, request);
  history_.push_back(request.clip->name);
  ++started_;
  if (history_.size() > kHistory) history_.erase(history_.begin(), history_.begin() + (history_.size() - kHistory));
  return id;
}

void AudioSystem::stop(VoiceId id) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
  // An id of 0 or of a voice that has ended is ignored, so callers may hold on to old ids and the
  // device gets no second stop.
  if (it == voices_.end()) return;
  voices_.erase(it);
  device_->stop(id);
}

bool AudioSystem::isPlaying(VoiceId id) const {
  if (id == 0) return false;
  auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
  return it != voices_.end() && (it->request.loop || now_ < it->ends);
}

void AudioSystem::setVolume(VoiceId id, float volume) {
  for (auto& v : voices_)
    if (v.id == id) {
      v.request.volume = volume;
      device_->setVolume(id, volume);
    }
}

void AudioSystem::setPosition(VoiceId id, Vec3 at) {
  for (auto& v : voices_)
    if (v.id == id && v.request.at) {
      v.request.at = at;
      device_->setPosition(id, at);
    }
}

void AudioSystem::setMasterVolume(float v) {
  // Only the master volume is held to 0..1, so 1.5 becomes 1; setVolume() passes a voice's volume
  // on as given.
  master_ = std::clamp(v, 0.0f, 1.0f);
  device_->setMasterVolume(master_);
}

void AudioSystem::update(double realStep) {
  now_ += realStep;
  // Ids are gathered first because stop() erases from voices_, which would invalidate a loop still
  // running over it.
  std::vector<VoiceId> ended;
  for (const auto& v : voices_)
    if (!v.request.loop && v.ends <= now_) ended.push_back(v.id);
  for (VoiceId id : ended) stop(id);
}

void AudioSystem::setListener(Vec3 position, Quat rotation) { device_->setListener(position, rotation); }

// Goes through stop() so that the device is told of each voice; taking the last one shifts no
// others in the vector.
void AudioSystem::stopAll() {
  while (!voices_.empty()) stop(voices_.back().id);
}

void playClipAtPoint(AudioSystem& audio, const AudioClip* clip, Vec3 point, float volume) {
  VoiceRequest r;
  r.clip = clip;
  r.volume = volume;
  r.at = point;
  // The id is dropped, so the caller cannot stop or move the sound; it ends with its clip because
  // r.loop stays false.
  audio.play(r);
}

}  // namespace gloam
