// Offscreen rendering with no display: an EGL surfaceless context on Mesa, the same Renderer
// as the window, and PNG screenshots. One context per process, made on first use.
#pragma once

#include <string>
#include <vector>

namespace gloam {

struct Host;
struct RenderStats;

// Renders the current state at width × height into `rgba` (top row first). False with a
// message when no GL context can be made.
bool renderOffscreen(Host& host, int width, int height, std::vector<unsigned char>& rgba, std::string* error);

// Draws a frame and waits for the GPU to finish it, with no read-back (benchmarks).
bool drawOffscreen(Host& host, int width, int height, std::string* error);

// Renders at host.screenWidth × host.screenHeight and writes a PNG.
bool captureScreenshot(Host& host, const std::string& pngPath, std::string* error);

// Writes RGBA pixels (top row first) as a PNG; false when the file cannot be written.
bool writePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba);

// The statistics of the last offscreen frame.
const RenderStats& offscreenStats();

// Number of GL errors seen so far by the renderer (builds without NDEBUG check each pass).
int glErrorCount();

}  // namespace gloam
