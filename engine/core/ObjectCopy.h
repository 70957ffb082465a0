#pragma once

namespace engine {

class GameObject;
class World;

namespace detail {

// World::Instantiate's copy, made by writing every reflected field of the original's components and
// reading it into the copy's, with references inside the original mapped to their copies. The world
// must be constructing, so that the copy wakes only once it is complete.
GameObject& CopyObject(World& world, const GameObject& original, GameObject* parent);

} // namespace detail
} // namespace engine
