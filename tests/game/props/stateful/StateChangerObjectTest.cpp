/*
 * Checks how a tapped prop steps through a list of sprites or of animation clips and starts over
 * at the end. The fixture builds one object with a sprite, a box and the component under test; a
 * test fills the component's list, calls Begin() and then taps. One test sends presses through the
 * input path, the others call OnMouseDown() directly. touchCount ties the cases together: it holds
 * the index of the step that the next tap will show.
 */
#include "game/props/stateful/StateChangerObject.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Assets.h"
#include "engine/render/Sprite.h"
#include "support/RoomFixture.h"

#include <nlohmann/json.hpp>

namespace game::test {
namespace {

class StateChangerTest : public RoomFixture {
protected:
    StateChangerTest() {
        object = &MakeObject("Radio", {-3.0f, 1.0f});
        renderer = &AddSprite(*object, 2);
        AddBox(*object, {1.0f, 1.0f});
        changer = &object->AddComponent<StateChangerObject>();
    }

    std::shared_ptr<const engine::Sprite> Sprite(const std::string& path) {
        auto sprite = world.service<engine::Assets>().Load<engine::Sprite>(path);
        EXPECT_TRUE(sprite) << path;
        return sprite;
    }
    static std::shared_ptr<const engine::AnimationClip> ClipNamed(const std::string& name) {
        std::string error;
        auto clip = engine::AnimationClip::FromJson(nlohmann::json{{"name", name}, {"length", 1.0}}, name,
                                                    nullptr, error);
        EXPECT_TRUE(clip) << error;
        return clip;
    }
    // The point must stay inside the box that the constructor places, or the press misses the
    // object.
    void Tap() {
        Press({-3.0f, 1.0f});
        Release();
    }

    engine::GameObject* object = nullptr;
    engine::SpriteRenderer* renderer = nullptr;
    StateChangerObject* changer = nullptr;
};

TEST_F(StateChangerTest, ThreeSpritesCycleZeroOneTwoZero) {
    const std::vector<std::shared_ptr<const engine::Sprite>> sprites{
        Sprite("art/test/switch_off.svg"), Sprite("art/test/switch_on.svg"), Sprite("art/test/cup.svg")};
    changer->isSpriteBased = true;
    changer->arrayOfSpritesToChangeWith = sprites;
    Begin();
    // The count runs 1, 2, 0, 1, 2 over these five taps, which is why it ends at 2.
    for (int tap : {0, 1, 2, 0, 1}) {
        Tap();
        EXPECT_EQ(renderer->sprite, sprites[static_cast<std::size_t>(tap)]) << "tap shows sprite " << tap;
    }
    EXPECT_EQ(changer->touchCount, 2);
    EXPECT_FALSE(CameraController::stop);
}

TEST_F(StateChangerTest, AnimationStepsPlayTheStateOfEachClip) {
    auto& animator = object->AddComponent<engine::Animator>();
    animator.clips = {ClipNamed("Idle"), ClipNamed("Dance"), ClipNamed("Spin")};
    // Idle is left out of the steps, so the third press must return to Dance and not to the
    // animator's first clip.
    changer->arrayOfAnimatioinClips = {animator.clips[1], animator.clips[2]};
    Begin();
    changer->OnMouseDown();
    EXPECT_EQ(animator.currentState(), "Dance");
    changer->OnMouseDown();
    EXPECT_EQ(animator.currentState(), "Spin");
    changer->OnMouseDown();
    EXPECT_EQ(animator.currentState(), "Dance");
    EXPECT_EQ(changer->touchCount, 1);
}

TEST_F(StateChangerTest, AStoredCountPastTheEndStartsOver) {
    changer->isSpriteBased = true;
    changer->arrayOfSpritesToChangeWith = {Sprite("art/test/switch_off.svg"),
                                           Sprite("art/test/switch_on.svg")};
    changer->touchCount = 7; // e.g. restored from a room file written with more steps
    Begin();
    // 7 is past the two sprites, so the press shows index 0 and leaves 1 as the next step.
    changer->OnMouseDown();
    EXPECT_EQ(renderer->sprite, changer->arrayOfSpritesToChangeWith[0]);
    EXPECT_EQ(changer->touchCount, 1);
    changer->setEnabled(false);
    // A disabled component must ignore even a direct call, so the count stays at 1.
    changer->OnMouseDown();
    EXPECT_EQ(changer->touchCount, 1);
}

} // namespace
} // namespace game::test
