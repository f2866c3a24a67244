// Renderer: draws a Host's current state with OpenGL 3.3 core: the active camera's view of
// the scene (meshes, lights, atmosphere, shadows, outline highlights, 3D text, blur) at the
// quality level's resolution, then the GUI pass's repaint commands, the retained UI, the
// touch controls and the simulated ads on top. Needs a current GL context.
#pragma once

#include <memory>

namespace gloam {

struct Host;

struct RenderStats {
  int meshesDrawn = 0;
  int meshesCulled = 0;
  int lights = 0;
  bool shadowMap = false;
  int blurPasses = 0;
  int drawCalls2d = 0;
  float resolutionScale = 1;
  bool finish = false;
};

// What each quality level 0..5 turns on.
struct QualitySettings {
  float resolutionScale;
  int maxLights;
  int shadowMapSize;  // 0: no shadows
  bool softShadows;   // nine filtered shadow taps rather than four
  // Material texture filtering: 0 bilinear from the nearest mip level, 1 trilinear, more: the
  // most samples taken along a grazing view (each costs a software renderer a trilinear read).
  int anisotropy;
  bool finish;      // edge smoothing, tone mapping, vignette and film grain on the way out
  bool highlights;  // specular highlights of the lights
  bool normalMaps;  // materials' normal maps shape the light
};
QualitySettings qualitySettings(int level);

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws into framebuffer `target` (0: the window) of width × height pixels.
  void draw(Host& host, int width, int height, unsigned target = 0);
  const RenderStats& stats() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace gloam
