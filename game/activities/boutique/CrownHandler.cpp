/*
 * Watches one head area and keeps the carried copy in step with what sits on it. A placed event
 * leads to Placed, which may tick the crown row and then replaces the carried copy; Update drops
 * that copy once the head is empty again. The carried handle tmp is shared by the heads, while
 * made_ is each head's own note of the copy it made.
 */
#include "game/activities/boutique/CrownHandler.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/activities/boutique/BoutiqueScript.h"
#include "game/input/PlacingObjectData.h"

namespace game {

engine::GameObject& CrownHandler::KeepCopyOf(engine::GameObject& item) {
    engine::World& world = item.world();
    engine::GameObject& copy = world.Instantiate(item, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (auto* picture = copy.GetComponent<engine::SpriteRenderer>()) {
        picture->color = {1.0f, 1.0f, 1.0f, 0.0f};
    }
    if (auto* collider = copy.GetComponent<engine::Collider2D>()) {
        collider->setEnabled(false);
    }
    // The tag has to survive the copying, because ClothesUpdateScript finds the crown by it.
    copy.setName(item.name());
    copy.setTag(item.tag());
    world.DontDestroyOnLoad(copy);
    tmp = &copy;
    return copy;
}

void CrownHandler::OnEnable() {
    placed_.Subscribe(*this, [this](engine::GameObject* point) { Placed(point); });
}

void CrownHandler::OnDisable() {
    placed_.Unsubscribe();
}

void CrownHandler::Start() {
    taskComplete = false;
}

engine::GameObject* CrownHandler::HeadPoint() const {
    auto* area = GetComponent<PlacingObjectData>();
    if (!area || area->arrayOfPoints.empty()) {
        return nullptr;
    }
    return area->arrayOfPoints[0].get();
}

// The event passes the point, not the item, so the item is taken as the point's first child.
void CrownHandler::Placed(engine::GameObject* point) {
    if (!point || point->childCount() == 0) {
        return;
    }
    engine::GameObject& item = *point->child(0);
    BoutiqueScript* boutique = BoutiqueScript::instance.get();
    // Once a visit for the row, whichever head the crown goes on first.
    if (BoutiqueScript::IsGuided(world()) && !taskComplete && item.CompareTag("crown") && boutique &&
        !boutique->checklist.IsTaskDone(taskNumber)) {
        boutique->ShowNextIndicator(taskNumber);
        taskComplete = true;
    }
    // The old copy is destroyed before tmp is pointed at the new one; KeepCopyOf only overwrites
    // the handle and would leave the old object alive across scene loads.
    if (tmp) {
        world().Destroy(*tmp);
    }
    // If another head makes a copy later, tmp moves on and this made_ no longer equals it, so
    // emptying this head then destroys nothing.
    made_ = &KeepCopyOf(item);
}

void CrownHandler::Update() {
    engine::GameObject* head = HeadPoint();
    // Only the head the copy was made from forgets it: every other head of the room is empty too.
    if (head && head->childCount() == 0 && tmp && tmp == made_) {
        world().Destroy(*tmp);
        tmp.reset();
    }
}

namespace {
const bool registered = engine::RegisterType<CrownHandler, engine::Behaviour>("CrownHandler", [](auto& t) {
    t.field("taskNumber", &CrownHandler::taskNumber);
    t.field("taskComplete", &CrownHandler::taskComplete);
});
} // namespace

} // namespace game
