#pragma once

#include <string>

namespace engine {

class GameObject;

namespace detail {

// The child of `parent` with exactly that name (the first one), skipping objects being destroyed.
GameObject* ChildNamed(const GameObject& parent, const std::string& name);
// Walks "A/B/C" below `from`, exactly (no search by name deeper down); "" is `from` itself.
GameObject* WalkPath(GameObject* from, const std::string& path);

} // namespace detail
} // namespace engine
