#pragma once

#include <vector>

namespace engine {

class Component;
class GameObject;
class World;

// Deferred destruction. Destroy marks at once (handles read null from then on); Flush, at the end of
// the frame, runs OnDisable and then OnDestroy for everything marked, before any memory is freed, so
// handlers may still look at their neighbours.
class DestroyQueue {
public:
    explicit DestroyQueue(World& world) : world_(world) {}

    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Handlers may destroy more; goes on until nothing is left (bounded, in case of a loop).
    void Flush();

private:
    void DestroyComponents(std::vector<Component*>& components);
    void DestroyTree(GameObject& object);

    World& world_;
    std::vector<GameObject*> objects_;
    std::vector<Component*> components_;
};

} // namespace engine
