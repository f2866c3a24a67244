// Copying an entity subtree within a scene.
#pragma once

namespace gloam {

class Scene;
class Entity;

// Copies `original` and its children with every part and field. References to entities and
// parts of the copied subtree point at the copies of those very entities and parts (by
// identity, never by name or by type); other references stay. The root copy is named
// "<name> (copy)"; children keep their names.
Entity& copyEntityTree(Scene& scene, const Entity& original, Entity* parent);

}  // namespace gloam
