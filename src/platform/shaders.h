// GLSL 3.30 sources of the renderer's programs.
#pragma once

namespace gloam::shaders {

// Declares the shader texts and the light limit, which kLitFragment writes out again as its own
// MAX_LIGHTS for the size of its uniform arrays, so a change here must be made there too.
constexpr int kMaxLights = 16;

extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kOutlineVertex;
extern const char* const kFlatFragment;
extern const char* const kText3dVertex;
extern const char* const kText3dFragment;
extern const char* const kScreenVertex;
extern const char* const kCopyFragment;
extern const char* const kFinishFragment;
extern const char* const kFourTapFragment;
extern const char* const k2dVertex;
extern const char* const k2dFragment;

}  // namespace gloam::shaders
