#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/input/PlacingObjectData.h"

#include <functional>

namespace game {

// A behaviour's subscription to the placed event of the area on its own object: subscribe when the
// behaviour is enabled, unsubscribe when it is disabled (which also runs before it is destroyed, so
// the handler never outlives its owner). Does nothing on an object without an area.
class PlacedEventSubscription {
public:
    void Subscribe(engine::Behaviour& owner, std::function<void(engine::GameObject*)> handler) {
        Unsubscribe();
        area_ = owner.GetComponent<PlacingObjectData>();
        if (area_) {
            owner_ = &owner;
            area_->OnObjectPlaced.Add(owner_, 0, std::move(handler));
        }
    }

    void Unsubscribe() {
        if (area_) {
            area_->OnObjectPlaced.Remove(owner_, 0);
        }
        area_.reset();
        owner_ = nullptr;
    }

    PlacingObjectData* area() const { return area_.get(); }

private:
    engine::Handle<PlacingObjectData> area_;
    const void* owner_ = nullptr;
};

} // namespace game
