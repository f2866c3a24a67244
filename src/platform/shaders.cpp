// The renderer's shaders: lit meshes (point, spot and directional lights, ambient, fog and
// one shadow map), depth for the shadow map, the outline hull, 3D text, the full-screen
// copy and four-tap blur, and the 2D pass (solid, texture, glyph atlas).
#include "platform/shaders.h"

namespace gloam::shaders {

// Holds the GLSL text of the programs; the v-prefixed variables carry data from a vertex stage to
// its fragment stage and must match by name and type. kLitVertex prepares world position, normal,
// texture axes and shadow coordinates for kLitFragment, which sums the lights, adds emission, and
// applies first the tone curve and then fog. kLitFragment has no #version line, so whatever puts
// LIGHT_COUNT ahead of it must put the version before that. kScreenVertex supplies the vUv that
// the copy, finish and four-tap shaders read, and the 2D pair picks its colour source by a mode
// stored in each vertex.
const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform vec4 uShadowSource;  // xyz: the shadow light's position, w: 1 for a spot, 0 for a sun
uniform vec2 uShadowNormalOffset;  // world units: x constant, y per unit of distance to a spot
uniform float uUvScale;            // world units per texture repeat, 0: the mesh's coordinates
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vShadow;
out vec3 vTangent;
out vec3 vBitangent;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv;
  vTangent = vec3(1.0, 0.0, 0.0);
  vBitangent = vec3(0.0, 1.0, 0.0);
  if (uUvScale > 0.0) {
    // Laid from the world axis nearest the face's normal: floors take x and z, walls the
    // horizontal axis along them and y.
    vec3 a = abs(normalize(vNormal));
    if (a.y >= a.x && a.y >= a.z) {
      vUv = world.xz;
      vBitangent = vec3(0.0, 0.0, 1.0);
    } else if (a.x >= a.z) {
      vUv = world.zy;
      vTangent = vec3(0.0, 0.0, 1.0);
    } else {
      vUv = world.xy;
    }
    vUv /= uUvScale;
  }
  // The receiver is looked up a texel or two off its surface, so a lit face never shadows
  // itself (acne) however grazing the light.
  vec3 n = normalize(vNormal);
  float reach = uShadowNormalOffset.x + uShadowNormalOffset.y * uShadowSource.w * distance(uShadowSource.xyz, world.xyz);
  vShadow = uShadowMatrix * vec4(world.xyz + n * reach, 1.0);
  gl_Position = uViewProjection * world;
}
)";

// Compiled once per light count (LIGHT_COUNT, defined ahead of this text), with and without
// highlights (SPECULAR): a loop of a fixed length unrolls with constant array indices, where
// a uniform-bounded one runs on a SIMD software renderer as masked iterations with gathers.
const char* const kLitFragment = R"(
#define MAX_LIGHTS 16
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vShadow;
in vec3 vTangent;
in vec3 vBitangent;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform bool uHasTexture;
uniform sampler2D uTexture;
uniform bool uHasNormalMap;
uniform sampler2D uNormalMap;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform vec3 uCameraPosition;
uniform vec4 uLightPosition[MAX_LIGHTS];   // xyz, w: 0 point, 1 spot, 2 directional
uniform vec4 uLightDirection[MAX_LIGHTS];  // xyz, w: cosine of the outer cone
uniform vec4 uLightColor[MAX_LIGHTS];      // rgb × intensity, w: range
uniform int uShadowLight;                  // index of the light with the shadow map, or -1
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform bool uSoftShadow;
uniform bool uToneMap;
out vec4 fragColor;

// Linear up to the knee, so dark rooms stay as dark as they were lit; above it the light
// rolls off toward white rather than clipping into flat patches.
vec3 toneCurve(vec3 c) {
  const float knee = 0.6;
  vec3 over = max(c - knee, 0.0);
  return min(c, vec3(knee)) + (1.0 - knee) * (1.0 - exp(-over / (1.0 - knee)));
}

// Every tap is a filtered comparison of four texels: four taps half a texel apart already
// give a smooth tent over three texels, nine a wider one.
float shadowFactor() {
  vec3 p = vShadow.xyz / vShadow.w;
  if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
  p.z -= 0.0004;
  float t = uShadowTexel;
  if (!uSoftShadow)
    return 0.25 * (texture(uShadowMap, p + vec3(-0.5, -0.5, 0.0) * t) + texture(uShadowMap, p + vec3(0.5, -0.5, 0.0) * t) +
                   texture(uShadowMap, p + vec3(-0.5, 0.5, 0.0) * t) + texture(uShadowMap, p + vec3(0.5, 0.5, 0.0) * t));
  float sum = 0.0;
  for (int x = -1; x <= 1; ++x)
    for (int y = -1; y <= 1; ++y) sum += texture(uShadowMap, p + vec3(x, y, 0.0) * t);
  return sum / 9.0;
}

void main() {
  vec4 albedo = uColor;
  if (uHasTexture) albedo *= texture(uTexture, vUv);
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  if (uHasNormalMap) {
    vec3 m = texture(uNormalMap, vUv).xyz * 2.0 - 1.0;
    n = normalize(vTangent * m.x + vBitangent * m.y + n * m.z);
  }
  vec3 toEye = normalize(uCameraPosition - vWorld);
  vec3 light = uAmbient;
  // Sampled once: a texture read inside the loop would run for every light on a SIMD renderer.
  float mainShadow = uShadowLight >= 0 ? shadowFactor() : 1.0;
  // Without branches: a SIMD renderer runs both sides of a branch its lanes disagree on.
  for (int i = 0; i < LIGHT_COUNT; ++i) {
    vec4 place = uLightPosition[i], aim = uLightDirection[i], tint = uLightColor[i];
    float sun = step(1.5, place.w), spot = step(0.5, place.w) * (1.0 - sun);
    vec3 d = place.xyz - vWorld;
    float distSq = dot(d, d);
    vec3 l = mix(d * inversesqrt(max(distSq, 1e-8)), -aim.xyz, sun);
    float r2 = distSq / max(tint.w * tint.w, 1e-6);  // (distance / range)^2
    float window = clamp(1.0 - r2 * r2, 0.0, 1.0);
    float attenuation = window * window / (1.0 + 8.0 * r2);
    attenuation *= mix(1.0, smoothstep(aim.w, mix(aim.w, 1.0, 0.2), dot(-l, aim.xyz)), spot);
    attenuation = mix(attenuation, 1.0, sun);
    float diffuse = max(dot(n, l), 0.0);
#ifdef SPECULAR
    float h = max(dot(n, normalize(l + toEye)), 0.0);
    float h2 = h * h, h4 = h2 * h2, h8 = h4 * h4, h16 = h8 * h8;
    diffuse += h16 * h16 * 0.15 * step(1e-4, diffuse);
#endif
    float shadow = i == uShadowLight ? mainShadow : 1.0;
    light += tint.rgb * (diffuse * attenuation * shadow);
  }
  vec3 color = albedo.rgb * light + uEmission;
  if (uToneMap) color = toneCurve(color);
  float fog = exp(-uFogDensity * length(uCameraPosition - vWorld));
  fragColor = vec4(mix(uFogColor, color, clamp(fog, 0.0, 1.0)), albedo.a);
}
)";

// Produces a position and nothing else, from the same attribute slot 0 as the lit shader. For the
// shadow map, uViewProjection is the light's, and uShadowMatrix in kLitVertex must describe the
// same view, but mapped to 0..1, since shadowFactor treats anything outside that range as lit: the
// middle of the light's view is 0 here and 0.5 there. The offset along the normal is applied only
// on the receiving side, so casters stay where they are.
const char* const kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0); }
)";

// Depth is written from gl_Position by the pipeline itself, so there is no colour to output.
// Nothing is sampled or discarded either, which means that a mesh with transparent parts in its
// texture still casts the shadow of its full shape.
const char* const kDepthFragment = R"(#version 330 core
void main() {}
)";

// The hull: every vertex pushed away from the mesh centre by a fixed number of pixels, so
// that the enlarged silhouette shows around the mesh where the stencil does not cover it.
const char* const kOutlineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec3 uCentre;
uniform vec2 uPixels;  // outline width in clip units per w
void main() {
  vec4 clip = uViewProjection * uModel * vec4(aPosition, 1.0);
  vec4 centre = uViewProjection * uModel * vec4(uCentre, 1.0);
  vec2 dir = clip.xy / clip.w - centre.xy / centre.w;
  if (length(dir) > 1e-6) clip.xy += normalize(dir) * uPixels * clip.w;
  gl_Position = clip;
}
)";

// Writes the colour as given, with no light, fog or tone curve. It reads no inputs from the vertex
// stage, so it links with a vertex shader that outputs only a position, such as kOutlineVertex.
// The alpha has an effect only while blending is on.
const char* const kFlatFragment = R"(#version 330 core
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

// Slot 1 holds the texture coordinates here, whereas the lit shader has the normal there and the
// coordinates in slot 2, so the two need different vertex layouts. The world position is passed on
// only for the fog distance in kText3dFragment.
const char* const kText3dVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec3 vWorld;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vUv = aUv;
  gl_Position = uViewProjection * world;
}
)";

const char* const kText3dFragment = R"(#version 330 core
in vec2 vUv;
in vec3 vWorld;
uniform sampler2D uAtlas;
uniform vec4 uColor;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform vec3 uCameraPosition;
out vec4 fragColor;
void main() {
  float a = texture(uAtlas, vUv).r * uColor.a;
  if (a < 0.02) discard;
  float fog = exp(-uFogDensity * length(uCameraPosition - vWorld));
  fragColor = vec4(mix(uFogColor, uColor.rgb, clamp(fog, 0.0, 1.0)), a);
}
)";

// Makes one triangle that covers the screen out of the vertex number alone, so a draw of three
// vertices needs no buffer, though a core profile still wants a vertex array bound. Vertices 0, 1
// and 2 get p = (0, 0), (2, 0) and (0, 2), which lie at (-1, -1), (3, -1) and (-1, 3). The parts
// beyond 1 are clipped, and vUv runs from 0 to 1 over what remains.
const char* const kScreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
  vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Coordinates are relative, so a source of another size is stretched to the target by the
// texture's own filter. Alpha is forced to 1 so that whatever the source holds there does not
// reach the target.
const char* const kCopyFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uSource, vUv).rgb, 1.0); }
)";

// The finish: edges smoothed along their direction where the luminance steps (five taps and
// two along the edge), a vignette, and film grain that changes every frame. (The tone curve
// runs in the lit pass, before an 8-bit target would clip the highlights.)
const char* const kFinishFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexel;  // of the source
uniform float uSeed;
uniform vec2 uScreen;
out vec4 fragColor;
float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
  vec3 m = texture(uSource, vUv).rgb;
  float lm = luma(m);
  float nw = luma(texture(uSource, vUv + vec2(-1.0, -1.0) * uTexel).rgb);
  float ne = luma(texture(uSource, vUv + vec2(1.0, -1.0) * uTexel).rgb);
  float sw = luma(texture(uSource, vUv + vec2(-1.0, 1.0) * uTexel).rgb);
  float se = luma(texture(uSource, vUv + vec2(1.0, 1.0) * uTexel).rgb);
  float lo = min(lm, min(min(nw, ne), min(sw, se))), hi = max(lm, max(max(nw, ne), max(sw, se)));
  vec3 c = m;
  if (hi - lo > max(0.04, hi * 0.12)) {
    vec2 dir = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.03, 1.0 / 128.0);
    dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), -4.0, 4.0) * uTexel;
    vec3 a = 0.5 * (texture(uSource, vUv - dir / 6.0).rgb + texture(uSource, vUv + dir / 6.0).rgb);
    vec3 b = 0.5 * a + 0.25 * (texture(uSource, vUv - dir * 0.5).rgb + texture(uSource, vUv + dir * 0.5).rgb);
    float lb = luma(b);
    c = (lb < lo || lb > hi) ? a : b;
  }
  vec2 q = vUv - 0.5;
  c *= 1.0 - 0.55 * smoothstep(0.25, 0.75, length(q * vec2(uScreen.x / uScreen.y, 1.0)) * 0.85);
  vec2 px = floor(vUv * uScreen);
  float grain = fract(sin(dot(px + uSeed, vec2(12.9898, 78.233))) * 43758.5453) - 0.5;
  c += grain * 0.035 * (1.0 - luma(c));
  fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

// Four taps at ±offset texels on both axes, averaged.
const char* const kFourTapFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexel;
uniform float uOffset;
out vec4 fragColor;
void main() {
  vec2 o = uTexel * uOffset;
  vec4 c = texture(uSource, vUv + vec2(-o.x, -o.y)) + texture(uSource, vUv + vec2(o.x, -o.y)) +
           texture(uSource, vUv + vec2(-o.x, o.y)) + texture(uSource, vUv + vec2(o.x, o.y));
  fragColor = vec4(c.rgb * 0.25, 1.0);
}
)";

// Takes pixels with the origin at the top left and flips y for clip space: on a 1280 × 720 screen
// (0, 0) goes to (-1, 1), (640, 360) to (0, 0) and (1280, 720) to (1, -1). The mode arrives as a
// float, and adding 0.5 before the cut to int rounds it. It is passed flat, taken from a single
// vertex of the triangle, so all three must carry the same mode. Having it in the vertices lets
// solid, textured and glyph triangles share a draw call.
const char* const k2dVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
flat out int vMode;
void main() {
  vUv = aUv;
  vColor = aColor;
  vMode = int(aMode + 0.5);
  gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Modes: 0 solid colour, 1 texture × colour, 2 glyph atlas alpha × colour.
const char* const k2dFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
flat in int vMode;
uniform sampler2D uTexture;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
  if (vMode == 1) fragColor = texture(uTexture, vUv) * vColor;
  else if (vMode == 2) fragColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r);
  else fragColor = vColor;
}
)";

}  // namespace gloam::shaders
