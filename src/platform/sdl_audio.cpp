// Voices on SDL2_mixer channels. Clips come decoded (16-bit, interleaved) and are converted
// once to the device's format; a channel remembers which voice owns it, so a stale voice id
// never stops a sound that has since reused the channel.
#include "platform/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

namespace gloam {

// Plays voices through SDL2_mixer and works out how loud and how far to one side each one sounds.
// start() puts a clip on a free channel and records it both by voice and by channel; later calls
// find the voice by id, and apply() turns its volume and position into mixer settings.
// setListener() also drops voices that have ended, so the voice table is trimmed only as often as
// it runs. distanceGain is the falloff used by apply(): at 15.5 units it gives 1 - 14.5 / 29 =
// 0.5.
float distanceGain(float distance) {
  constexpr float kNear = 1, kFar = 30;
  if (distance <= kNear) return 1;
  if (distance >= kFar) return 0;
  return 1 - (distance - kNear) / (kFar - kNear);
}

namespace {

constexpr int kChannels = 48;

class SdlAudioDevice : public AudioDevice {
 public:
  bool open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(48000, AUDIO_S16SYS, 2, 1024) != 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    // The device may run in another format than the one asked for, and clips must be converted to
    // the actual one.
    Mix_QuerySpec(&freq, &format, &channels);
    rate_ = freq;
    format_ = format;
    channels_ = channels;
    Mix_AllocateChannels(kChannels);
    owner_.assign(kChannels, 0);
    opened_ = true;
    return true;
  }

  ~SdlAudioDevice() override {
    if (!opened_) return;
    // Playback stops before the chunks are freed, and the chunks go before the mixer closes. Their
    // sample buffers belong to chunks_ and outlive this body.
    Mix_HaltChannel(-1);
    for (auto& [clip, c] : chunks_) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void start(VoiceId id, const VoiceRequest& r) override {
    Mix_Chunk* chunk = chunkFor(r.clip);
    if (!chunk) return;
    int ch = Mix_PlayChannel(-1, chunk, r.loop ? -1 : 0);
    // With no free channel the sound is dropped and no voice is recorded, so later calls with this
    // id do nothing.
    if (ch < 0 || ch >= kChannels) return;
    owner_[static_cast<std::size_t>(ch)] = id;
    voices_[id] = {ch, r.volume, r.at};
    apply(id);
  }

  void stop(VoiceId id) override {
    int ch = channelOf(id);
    // Halts the channel only while this voice still owns it, but forgets the voice in either case.
    if (ch >= 0) Mix_HaltChannel(ch);
    voices_.erase(id);
  }

  void setVolume(VoiceId id, float volume) override {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    it->second.volume = volume;
    apply(id);
  }

  void setPosition(VoiceId id, Vec3 at) override {
    auto it = voices_.find(id);
    if (it == voices_.end() || !it->second.at) return;
    it->second.at = at;
    apply(id);
  }

  void setMasterVolume(float volume) override {
    master_ = std::clamp(volume, 0.0f, 1.0f);
    // Game and desktop volume multiply: 0.5 and 0.5 give 32 of the mixer's 128.
    Mix_MasterVolume(static_cast<int>(std::lround(master_ * output_ * MIX_MAX_VOLUME)));
  }
  void setOutputVolume(float volume) {
    output_ = std::clamp(volume, 0.0f, 1.0f);
    setMasterVolume(master_);
  }

  void setListener(Vec3 position, Quat rotation) override {
    listener_ = position;
    listenerRight_ = rotation * kRight;
    for (auto it = voices_.begin(); it != voices_.end();) {
      if (channelOf(it->first) < 0) {
        it = voices_.erase(it);  // played out
        continue;
      }
      if (it->second.at) apply(it->first);
      ++it;
    }
  }

  void pauseAll(bool paused) override {
    if (paused)
      Mix_Pause(-1);
    else
      Mix_Resume(-1);
  }

 private:
  struct Voice {
    int channel;
    float volume;
    std::optional<Vec3> at;
  };
  struct Chunk {
    Mix_Chunk* chunk;
    std::vector<Uint8> data;
  };

  int channelOf(VoiceId id) const {
    auto it = voices_.find(id);
    if (it == voices_.end()) return -1;
    int ch = it->second.channel;
    // Both tests are needed: the channel may have been taken by a newer voice, or may have run
    // out. A paused channel still counts as playing, so pausing does not lose voices.
    return owner_[static_cast<std::size_t>(ch)] == id && Mix_Playing(ch) ? ch : -1;
  }

  void apply(VoiceId id) {
    // The mixer adds voices and clamps the sum: every voice plays with headroom (-6 dB), so two
    // ambience loops, the steps and a sting at their peaks together still stay below full scale.
    constexpr float kHeadroom = 0.5f;
    // The index would create an entry for an unknown id, so callers make sure that the voice
    // exists.
    const Voice& v = voices_[id];
    float gain = std::clamp(v.volume, 0.0f, 1.0f) * kHeadroom;
    Uint8 left = 255, right = 255;
    if (v.at) {
      Vec3 d = *v.at - listener_;
      float dist = glm::length(d);
      gain *= distanceGain(dist);
      // Too close to the listener there is no usable direction, so the sound stays centred. Fully
      // to the right, side is 1 and the channels get 77 and 255.
      float side = dist > 1e-3f ? glm::dot(d / dist, listenerRight_) : 0;  // -1 left .. 1 right
      left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 - side * 0.7f)));
      right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 + side * 0.7f)));
    }
    Mix_Volume(v.channel, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
    Mix_SetPanning(v.channel, left, right);
  }

  Mix_Chunk* chunkFor(const AudioClip* clip) {
    if (!clip || clip->samples.empty() || clip->channels <= 0 || clip->sampleRate <= 0) return nullptr;
    auto found = chunks_.find(clip);
    if (found != chunks_.end()) return found->second.chunk;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels), clip->sampleRate, format_,
                          static_cast<Uint8>(channels_), rate_) < 0) {
      std::fprintf(stderr, "audio: cannot convert %s: %s\n", clip->path.c_str(), SDL_GetError());
      return nullptr;
    }
    Chunk c;
    auto bytes = clip->samples.size() * sizeof(std::int16_t);
    // SDL converts in place, so the buffer must hold the largest intermediate size, len_mult times
    // the input.
    c.data.resize(bytes * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(c.data.data(), clip->samples.data(), bytes);
    cvt.buf = c.data.data();
    cvt.len = static_cast<int>(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
    c.data.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    // The chunk points into this buffer without copying it, so it is made after the last resize.
    // Moving the vector into the map keeps the buffer's address.
    c.chunk = Mix_QuickLoad_RAW(c.data.data(), static_cast<Uint32>(c.data.size()));
    if (!c.chunk) return nullptr;
    return chunks_.emplace(clip, std::move(c)).first->second.chunk;
  }

  // Set last in open(), which undoes its own steps on failure, so the destructor then has nothing
  // to close.
  bool opened_ = false;
  int rate_ = 48000, channels_ = 2;
  Uint16 format_ = AUDIO_S16SYS;
  // By channel, the voice last started there; 0 before the first.
  std::vector<VoiceId> owner_;
  std::map<VoiceId, Voice> voices_;
  std::map<const AudioClip*, Chunk> chunks_;
  Vec3 listener_{0, 0, 0}, listenerRight_{1, 0, 0};
  float master_ = 1, output_ = 1;  // the game's volume and the desktop's output volume
};

}  // namespace

std::unique_ptr<AudioDevice> makeSdlAudioDevice(float outputVolume) {
  auto device = std::make_unique<SdlAudioDevice>();
  if (!device->open()) {
    std::fprintf(stderr, "audio: no sound device (%s); playing silently\n", SDL_GetError());
    return nullptr;
  }
  device->setOutputVolume(outputVolume);
  return device;
}

}  // namespace gloam
