// The scene pass's programs with their uniform locations, and the light data it keeps per
// frame; shared by the files of the scene pass.
#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "platform/gl.h"
#include "platform/scene_pass.h"
#include "platform/shaders.h"

namespace gloam {

// Builds the GL programs of the scene pass and looks up their uniform locations once, next to the
// light record that gathering fills and the lit pass uploads. The depth, outline and text programs
// are built at construction, so a GL context must be current, while lit variants are compiled on
// request and kept. Texture units are fixed here when a program is built, and the passes must bind
// their textures to the same ones.
class Light;

struct ScenePass::LightData {
  // The kind is 2 for directional, 1 for spot and 0 for the rest, so tests compare against 1.5 and
  // 0.5.
  Vec4 position;   // w: kind
  Vec4 direction;  // w: cosine of the outer cone
  // The colour is already multiplied by intensity, and the range is at least 0.01.
  Vec4 color;      // w: range
  // Sort key: -1 for directional lights, otherwise the camera's distance beyond the range.
  float order;
  const Light* light;
};

// A variant that does not use a uniform holds -1 for it, and GL ignores writes to that location,
// so the same calls serve every variant.
struct ScenePass::LitProgram {
  gl::Program p;
  GLint model, normalMatrix, viewProjection, shadowMatrix, color, emission, hasTexture, ambient, fogColor, fogDensity,
      cameraPosition, lightPosition, lightDirection, lightColor, shadowLight, shadowTexel, softShadow, toneMap,
      shadowSource, shadowNormalOffset, uvScale, hasNormalMap;
  unsigned frame = 0;  // the frame whose shared uniforms the program holds
};

struct ScenePass::Programs {
  using Lit = LitProgram;
  // One lit program per light count, with and without highlights, built when a mesh first
  // needs it.
  std::unique_ptr<Lit> lit[2][shaders::kMaxLights + 1];
  struct Depth {
    gl::Program p;
    GLint model, viewProjection;
  } depth;
  struct Outline {
    gl::Program p;
    GLint model, viewProjection, centre, pixels, color;
  } outline;
  struct Text {
    gl::Program p;
    GLint model, viewProjection, color, fogColor, fogDensity, cameraPosition;
  } text;

  static GLint u(const gl::Program& p, const char* n) { return glGetUniformLocation(p.get(), n); }

  // The first request for a combination compiles it. Slots own their program by pointer, so
  // returned references stay valid.
  Lit& litFor(int lights, bool specular) {
    lights = std::clamp(lights, 0, shaders::kMaxLights);
    // Three lights with highlights use lit[1][3]. Slot 0 serves meshes that no light reaches.
    auto& slot = lit[specular ? 1 : 0][lights];
    if (slot) return *slot;
    slot = std::make_unique<Lit>();
    Lit& l = *slot;
    // GLSL wants the version line before anything else, so the defines go between it and the
    // shared source, which must not carry a version of its own.
    std::string fragment = std::string("#version 330 core\n") + (specular ? "#define SPECULAR 1\n" : "") +
                           "#define LIGHT_COUNT " + std::to_string(lights) + "\n" + shaders::kLitFragment;
    l.p.reset(gl::program(shaders::kLitVertex, fragment.c_str(), "lit " + std::to_string(lights)));
    l.model = u(l.p, "uModel");
    l.normalMatrix = u(l.p, "uNormalMatrix");
    l.viewProjection = u(l.p, "uViewProjection");
    l.shadowMatrix = u(l.p, "uShadowMatrix");
    l.color = u(l.p, "uColor");
    l.emission = u(l.p, "uEmission");
    l.hasTexture = u(l.p, "uHasTexture");
    l.uvScale = u(l.p, "uUvScale");
    l.hasNormalMap = u(l.p, "uHasNormalMap");
    l.ambient = u(l.p, "uAmbient");
    l.fogColor = u(l.p, "uFogColor");
    l.fogDensity = u(l.p, "uFogDensity");
    l.cameraPosition = u(l.p, "uCameraPosition");
    l.lightPosition = u(l.p, "uLightPosition");
    l.lightDirection = u(l.p, "uLightDirection");
    l.lightColor = u(l.p, "uLightColor");
    l.shadowLight = u(l.p, "uShadowLight");
    l.shadowTexel = u(l.p, "uShadowTexel");
    l.softShadow = u(l.p, "uSoftShadow");
    l.toneMap = u(l.p, "uToneMap");
    l.shadowSource = u(l.p, "uShadowSource");
    l.shadowNormalOffset = u(l.p, "uShadowNormalOffset");
    // glUniform writes to the current program, so it is made current first. Sampler units stay set
    // for the program's life.
    glUseProgram(l.p.get());
    glUniform1i(u(l.p, "uTexture"), 0);
    glUniform1i(u(l.p, "uShadowMap"), 1);
    glUniform1i(u(l.p, "uNormalMap"), 2);
    gl::check("lit program");
    return l;
  }

  Programs() {
    depth.p.reset(gl::program(shaders::kDepthVertex, shaders::kDepthFragment, "depth"));
    depth.model = u(depth.p, "uModel");
    depth.viewProjection = u(depth.p, "uViewProjection");
    outline.p.reset(gl::program(shaders::kOutlineVertex, shaders::kFlatFragment, "outline"));
    outline.model = u(outline.p, "uModel");
    outline.viewProjection = u(outline.p, "uViewProjection");
    outline.centre = u(outline.p, "uCentre");
    outline.pixels = u(outline.p, "uPixels");
    outline.color = u(outline.p, "uColor");
    text.p.reset(gl::program(shaders::kText3dVertex, shaders::kText3dFragment, "text3d"));
    text.model = u(text.p, "uModel");
    text.viewProjection = u(text.p, "uViewProjection");
    text.color = u(text.p, "uColor");
    text.fogColor = u(text.p, "uFogColor");
    text.fogDensity = u(text.p, "uFogDensity");
    text.cameraPosition = u(text.p, "uCameraPosition");
    // The atlas is read from unit 0, where textPass binds it.
    glUseProgram(text.p.get());
    glUniform1i(u(text.p, "uAtlas"), 0);
    gl::check("scene programs");
  }
};

}  // namespace gloam
