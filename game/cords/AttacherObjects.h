#pragma once

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/cords/ThreadRenderer.h"
#include "game/input/Interactable.h"

namespace game {

// An item on a cord (a telephone handset, a hair dryer, a shower head): a thread runs from a fixed
// anchor in the room to a point on the item. Dropped on an accepting area it snaps there; dropped
// anywhere else it slides back home.
class AttacherObjects : public Interactable {
public:
    engine::Handle<engine::GameObject> startingStaticPoint;
    engine::Handle<engine::GameObject> endingMovingPoint;
    engine::Handle<engine::GameObject> ThreadTemplate;
    // The engine's lines have no materials: a thread is its colour (opaque) and its width.
    engine::Color threadColor = engine::Color::Black();
    float threadWidth = 0.05f;

    engine::Handle<ThreadRenderer> threadUsing;
    engine::Handle<engine::GameObject> endPoint;
    glm::vec3 initialPosition{0.0f};

    void OnEnable() override;
    void Start() override;
    void Update() override;

    void InteractedWith() override;
    void ResetAttacherObject();
};

} // namespace game
