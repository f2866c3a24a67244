// Fuzz targets for the asset readers: PNG textures, WAV and Ogg Vorbis clips (through the
// reader that picks the decoder by the first bytes), and OBJ collision meshes.
#include <string_view>
#include <vector>

#include "fuzz/fuzz_targets.h"
#include "host/audio/audio.h"
#include "host/audio/decoders.h"
#include "host/content/content_error.h"
#include "host/content/png_decode.h"
#include "host/physics/obj_mesh.h"

namespace gloam::fuzz {

namespace {

void png(const std::uint8_t* data, std::size_t size) {
  try {
    Texture t = decodePng({data, data + size}, "textures/fuzz.png");
    if (t.rgba.size() != static_cast<std::size_t>(t.width) * t.height * 4) std::abort();
  } catch (const ContentError&) {
  }
}

void clip(const std::string& name, const std::uint8_t* data, std::size_t size) {
  const std::string dir = scratchDir() + "/clips";
  writeFile(dir + "/" + name, data, size);
  try {
    auto c = decodeAudioClip(dir, name);
    if (c->channels <= 0 || c->samples.size() % static_cast<std::size_t>(c->channels) != 0) std::abort();
  } catch (const ContentError&) {
  }
}

void wav(const std::uint8_t* data, std::size_t size) { clip("fuzz.wav", data, size); }

void ogg(const std::uint8_t* data, std::size_t size) {
  // Straight to the Ogg decoder, so that mutations of the first bytes still reach it; both the
  // full decoding and the measuring that leaves the samples out.
  const std::vector<std::uint8_t> bytes(data, data + size);
  for (bool withSamples : {true, false}) {
    AudioClip c;
    try {
      audio_detail::decodeOgg(bytes, "sounds/fuzz.ogg", c, withSamples);
      if (c.channels <= 0 || c.length <= 0) std::abort();
    } catch (const ContentError&) {
    }
  }
}

void obj(const std::uint8_t* data, std::size_t size) {
  try {
    CollisionMesh m = parseObjMesh(std::string_view(reinterpret_cast<const char*>(data), size), "meshes/fuzz.obj");
    for (int i : m.indices)
      if (i < 0 || static_cast<std::size_t>(i) >= m.vertices.size()) std::abort();
  } catch (const ContentError&) {
  }
}

[[maybe_unused]] const bool added =
    addTarget("png", png) && addTarget("wav", wav) && addTarget("ogg", ogg) && addTarget("obj", obj);

}  // namespace

}  // namespace gloam::fuzz
