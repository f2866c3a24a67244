// AudioSource: an entity's sound, played through the host's AudioSystem; and the audio
// module's registration list.
#include <algorithm>

#include "host/audio/audio.h"
#include "host/behaviour/registry.h"
#include "host/host.h"
#include "host/host_parts.h"
#include "host/scene/scene.h"

namespace gloam {

void AudioSource::describe(FieldVisitor& v) {
  v.field("clip", clip);
  v.field("volume", volume);
  v.field("loop", loop);
  v.field("playOnLoad", playOnLoad);
  v.field("spatial", spatial);
  v.field("enabled", enabled);
  v.field("playOnDestroy", playOnDestroy);
}

// The voice belongs to the audio system alone, so it plays on after the source is gone.
void AudioSource::onDestroyRequested() {
  // Looping is off whatever `loop` says, because the id is dropped and nothing here could stop the
  // voice later. As neither voice_ nor oneShots_ holds it, the stop() in the destructor leaves it
  // playing.
  if (playOnDestroy && enabled && clip) system()->play(request(clip, 1, false));
}

AudioSource::~AudioSource() { stop(); }

AudioSystem* AudioSource::system() {
  // Looked up on first use and then kept. Until then audio_ is null, which stop(), isPlaying() and
  // tick() take to mean that nothing was played yet.
  if (!audio_) audio_ = &scene().host().audio;
  return audio_;
}

VoiceRequest AudioSource::request(const AudioClip* c, float volumeScale, bool looping) const {
  VoiceRequest r;
  r.clip = c;
  // Worked out once per request: a source at 0.5 with a scale of 0.5 starts its voice at 0.25, and
  // later changes to `volume` do not reach that voice.
  r.volume = volume * volumeScale;
  r.loop = looping;
  if (spatial) r.at = entity().position();
  return r;
}

void AudioSource::onActivated() {
  if (playOnLoad && enabled) play();
}

void AudioSource::onDeactivated() { stop(); }

void AudioSource::play() {
  if (!enabled || !entity().activeInHierarchy()) return;
  AudioSystem* audio = system();
  // A second play() restarts the sound instead of layering it. Before the first one voice_ is 0,
  // which matches no voice, so this does nothing.
  audio->stop(voice_);
  voice_ = clip ? audio->play(request(clip, 1, loop)) : 0;
}

void AudioSource::playOneShot(const AudioClip* oneShot, float volumeScale) {
  if (!enabled || !oneShot || !entity().activeInHierarchy()) return;
  if (VoiceId id = system()->play(request(oneShot, volumeScale, false))) oneShots_.push_back(id);
}

void AudioSource::stop() {
  if (!audio_) return;
  audio_->stop(voice_);
  voice_ = 0;
  for (VoiceId id : oneShots_) audio_->stop(id);
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  if (!enabled || !audio_) return false;
  if (audio_->isPlaying(voice_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [this](VoiceId id) { return audio_->isPlaying(id); });
}

void AudioSource::setEnabled(bool on) {
  // Kept so that enabling an already enabled source does not restart its sound.
  const bool was = enabled;
  enabled = on;
  if (!on) stop();
  // Switching a source on starts it when it plays on load, as activating its entity would.
  if (on && !was && playOnLoad && entity().activeInHierarchy()) play();
}

void AudioSource::tick(Host&) {
  if (!audio_) return;
  if (!enabled) {
    stop();
    return;
  }
  // Only one-shots are forgotten here; voice_ keeps its id after its clip ends, and setPosition()
  // below then finds no voice to move.
  std::erase_if(oneShots_, [this](VoiceId id) { return !audio_->isPlaying(id); });
  if (!spatial || (!voice_ && oneShots_.empty())) return;
  const Vec3 at = entity().position();
  if (at == voicesAt_) return;
  voicesAt_ = at;
  audio_->setPosition(voice_, at);
  for (VoiceId id : oneShots_) audio_->setPosition(id, at);
}

void registerAudioParts(Registry& r) {
  r.add<AudioSource>("audio");
  r.operation<AudioSource>("Play", &AudioSource::play);
  r.operation<AudioSource>("Stop", &AudioSource::stop);
}

}  // namespace gloam
