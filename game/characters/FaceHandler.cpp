/*
 * While enabled, listens for placements and sets the scale of the reported point by the tag of its
 * first child. The item hangs under the point, so it is resized with it.
 */
#include "game/characters/FaceHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/platform/Log.h"
#include "game/input/PlacingObjectData.h"

namespace game {

void FaceHandler::OnEnable() {
    placed_.Subscribe(*this, [this](engine::GameObject* point) { OnObjectPlaced(point); });
}

void FaceHandler::OnDisable() {
    placed_.Unsubscribe();
}

void FaceHandler::OnObjectPlaced(engine::GameObject* point) {
    if (!point || point->childCount() == 0) {
        return;
    }
    engine::GameObject* item = point->child(0);
    engine::Log::Info(item->name());
    if (item->CompareTag("glasses")) {
        // The scale is set outright, not multiplied, so placing glasses here again gives 0.4 and
        // not 0.16.
        point->transform().setLocalScale({0.4f, 0.4f, 0.0f});
    } else if (item->CompareTag("mask")) {
        point->transform().setLocalScale({0.5f, 0.5f, 5.0f});
    }
}

namespace {
const bool registered = engine::RegisterType<FaceHandler, engine::Behaviour>("FaceHandler", [](auto&) {});
} // namespace

} // namespace game
