// Registration of the engine's own part kinds, one function per module.
#pragma once

namespace gloam {

class Registry;

void registerPhysicsParts(Registry& r);    // CollisionShape, PhysicsBody, CharacterBody
void registerAudioParts(Registry& r);      // AudioSource
void registerAnimationParts(Registry& r);  // Animator, ClipAnimation
void registerRenderParts(Registry& r);     // Light, MeshRenderer, Camera, Text3D, OutlineHighlight, BlurEffect
void registerUiParts(Registry& r);  // RectTransform, Canvas, CanvasGroup, UiText, UiImage, UiButton, UiToggle, UiSlider
void registerControlParts(Registry& r);  // VirtualJoystick, MoveButton, LookPad, TouchControls, Surface, WalkCalls

inline void registerHostParts(Registry& r) {
  registerPhysicsParts(r);
  registerAudioParts(r);
  registerAnimationParts(r);
  registerRenderParts(r);
  registerUiParts(r);
  registerControlParts(r);
}

}  // namespace gloam
