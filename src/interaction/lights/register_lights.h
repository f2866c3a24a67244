// Registration of the power boxes, room lights and light effects, and the power boxes'
// class-wide counters that the pick-up ray raises.
#pragma once

namespace gloam {

class Registry;

void registerLights(Registry& r);
// Points the pick-up ray's power-box counter hooks at the two classes (part of registerLights).
void installPowerBoxCounters();

}  // namespace gloam
