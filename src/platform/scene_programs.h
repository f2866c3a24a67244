// The scene pass's programs with their uniform locations, and the light data it keeps per
// frame; shared by the files of the scene pass.
#pragma once

#include "platform/gl.h"
#include "platform/scene_pass.h"
#include "platform/shaders.h"

namespace gloam {

class Light;

struct ScenePass::LightData {
  Vec4 position;   // w: kind
  Vec4 direction;  // w: cosine of the outer cone
  Vec4 color;      // w: range
  float order;
  const Light* light;
};

struct ScenePass::Programs {
  struct Lit {
    gl::Program p;
    GLint model, normalMatrix, viewProjection, shadowMatrix, color, emission, hasTexture, ambient, fogColor, fogDensity,
        cameraPosition, lightCount, lightPosition, lightDirection, lightColor, shadowLight, shadowTexel, softShadow,
        toneMap, shadowSource, shadowNormalOffset;
  } lit;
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

  Programs() {
    lit.p.reset(gl::program(shaders::kLitVertex, shaders::kLitFragment, "lit"));
    auto u = [](const gl::Program& p, const char* n) { return glGetUniformLocation(p.get(), n); };
    GLuint l = lit.p.get();
    lit.model = u(lit.p, "uModel");
    lit.normalMatrix = u(lit.p, "uNormalMatrix");
    lit.viewProjection = u(lit.p, "uViewProjection");
    lit.shadowMatrix = u(lit.p, "uShadowMatrix");
    lit.color = u(lit.p, "uColor");
    lit.emission = u(lit.p, "uEmission");
    lit.hasTexture = u(lit.p, "uHasTexture");
    lit.ambient = u(lit.p, "uAmbient");
    lit.fogColor = u(lit.p, "uFogColor");
    lit.fogDensity = u(lit.p, "uFogDensity");
    lit.cameraPosition = u(lit.p, "uCameraPosition");
    lit.lightCount = u(lit.p, "uLightCount");
    lit.lightPosition = u(lit.p, "uLightPosition");
    lit.lightDirection = u(lit.p, "uLightDirection");
    lit.lightColor = u(lit.p, "uLightColor");
    lit.shadowLight = u(lit.p, "uShadowLight");
    lit.shadowTexel = u(lit.p, "uShadowTexel");
    lit.softShadow = u(lit.p, "uSoftShadow");
    lit.toneMap = u(lit.p, "uToneMap");
    lit.shadowSource = u(lit.p, "uShadowSource");
    lit.shadowNormalOffset = u(lit.p, "uShadowNormalOffset");
    glUseProgram(l);
    glUniform1i(u(lit.p, "uTexture"), 0);
    glUniform1i(u(lit.p, "uShadowMap"), 1);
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
    glUseProgram(text.p.get());
    glUniform1i(u(text.p, "uAtlas"), 0);
    gl::check("scene programs");
  }
};

}  // namespace gloam
