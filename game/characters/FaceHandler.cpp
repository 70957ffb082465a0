#include "game/characters/FaceHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/platform/Log.h"
#include "game/input/PlacingObjectData.h"

namespace game {

namespace {
constexpr int kPlacedHandler = 1;
} // namespace

void FaceHandler::OnEnable() {
    area_ = GetComponent<PlacingObjectData>();
    if (!area_) {
        return;
    }
    engine::Handle<FaceHandler> self(this);
    area_->OnObjectPlaced.Add(this, kPlacedHandler, [self](engine::GameObject* point) {
        if (self) {
            self->OnObjectPlaced(point);
        }
    });
}

void FaceHandler::OnDisable() {
    if (area_) {
        area_->OnObjectPlaced.Remove(this, kPlacedHandler);
    }
    area_.reset();
}

void FaceHandler::OnObjectPlaced(engine::GameObject* point) {
    if (!point || point->childCount() == 0) {
        return;
    }
    engine::GameObject* item = point->child(0);
    engine::Log::Info(item->name());
    if (item->CompareTag("glasses")) {
        point->transform().setLocalScale({0.4f, 0.4f, 0.0f});
    } else if (item->CompareTag("mask")) {
        point->transform().setLocalScale({0.5f, 0.5f, 5.0f});
    }
}

namespace {
const bool registered = engine::RegisterType<FaceHandler, engine::Behaviour>("FaceHandler", [](auto&) {});
} // namespace

} // namespace game
