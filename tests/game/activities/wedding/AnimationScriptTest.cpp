#include "game/activities/wedding/AnimationScript.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "game/state/GameManager.h"
#include "tests/game/activities/wedding/WeddingFixture.h"

#include <memory>

namespace game::test {
namespace {

// A clip of one second, not looping, calling `function` half-way.
std::shared_ptr<const engine::AnimationClip> ClipCalling(const std::string& name,
                                                         const std::string& function) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = 1.0f;
    clip->path = "animations/" + name + ".json";
    if (!function.empty()) {
        clip->events.push_back({0.5f, function, {}});
    }
    return clip;
}

// The fire-cracker stand of the hall: a prop with a collider and an animation player (its idle
// state first), its fire as the first child with an animation player of its own, the sizzle, seven
// groups of two bangs each with its sparks, and the camera's flash button.
class AnimationScriptTest : public WeddingFixture {
protected:
    AnimationScriptTest() {
        world.BeginConstruction();
        prop = &MakeItem("Fire Crackers", {0.0f, 0.0f}, 5, {2.0f, 2.0f});
        engine::GameObject& self = prop->gameObject();
        collider = self.GetComponent<engine::Collider2D>();
        player = &self.AddComponent<engine::Animator>();
        player->clips = {ClipCalling("Idle", ""), ClipCalling("Launch", "")};
        engine::GameObject& fireObject = MakeObject("Fire", {0.0f, -1.0f}, &self);
        fire = &fireObject.AddComponent<engine::Animator>();
        fire->clips = {LoopingClip("Flames")};
        fire->setEnabled(false);
        script = &self.AddComponent<AnimationScript>();
        script->fireSizzleSound = &fireObject.AddComponent<engine::AudioSource>();
        script->fireSizzleSound->clip = Clip("cheer_yay.ogg");
        AnimationScript::Sounds* sounds[7] = {&script->fireCrackerAudio1, &script->fireCrackerAudio2,
                                              &script->fireCrackerAudio3, &script->fireCrackerAudio4,
                                              &script->fireCrackerAudio5, &script->fireCrackerAudio6,
                                              &script->fireCrackerAudio7};
        AnimationScript::Effects* effects[7] = {&script->firePS1, &script->firePS2, &script->firePS3,
                                                &script->firePS4, &script->firePS5, &script->firePS6,
                                                &script->firePS7};
        for (int g = 0; g < 7; ++g) {
            for (int i = 0; i < 2; ++i) {
                engine::GameObject& bang =
                    MakeObject("Bang" + std::to_string(g) + std::to_string(i), {-3.0f + g, 3.0f});
                auto& source = bang.AddComponent<engine::AudioSource>();
                source.clip = Clip("cheer_yay.ogg");
                sounds[g]->emplace_back(&source);
                effects[g]->emplace_back(&bang.AddComponent<engine::ParticleSystem>());
            }
        }
        engine::GameObject& flash = MakeObject("Camera Button", {8.0f, -3.0f});
        flash.AddComponent<engine::Button>().interactable = false;
        script->cameraButton = &flash;
        world.EndConstruction();
    }
    // Which bangs and sparks of each group are going, group by group.
    std::vector<std::vector<bool>> Going() const {
        const AnimationScript::Sounds* sounds[7] = {&script->fireCrackerAudio1, &script->fireCrackerAudio2,
                                                    &script->fireCrackerAudio3, &script->fireCrackerAudio4,
                                                    &script->fireCrackerAudio5, &script->fireCrackerAudio6,
                                                    &script->fireCrackerAudio7};
        const AnimationScript::Effects* effects[7] = {&script->firePS1, &script->firePS2, &script->firePS3,
                                                      &script->firePS4, &script->firePS5, &script->firePS6,
                                                      &script->firePS7};
        std::vector<std::vector<bool>> going;
        for (int g = 0; g < 7; ++g) {
            going.emplace_back();
            for (int i = 0; i < 2; ++i) {
                going.back().push_back((*sounds[g])[static_cast<std::size_t>(i)]->isPlaying());
                going.back().push_back((*effects[g])[static_cast<std::size_t>(i)]->isPlaying());
            }
        }
        return going;
    }
    bool FlashUsable() const { return script->cameraButton->GetComponent<engine::Button>()->interactable; }

    Interactable* prop = nullptr;
    engine::Collider2D* collider = nullptr;
    engine::Animator* player = nullptr;
    engine::Animator* fire = nullptr;
    AnimationScript* script = nullptr;
};

// The collider events switch the prop's collider, except while the checklist is open: the boutique's
// list says so by the shared diaryOpen flag, the wedding hall's by its open panel.
enum class ListOpen { No, Diary, Panel };
struct ColliderCase {
    const char* name;
    void (*event)(AnimationScript&);
    bool enabledBefore;
    ListOpen open;
    bool enabledAfter;
};
void PrintTo(const ColliderCase& c, std::ostream* out) {
    *out << c.name;
}

class AnimationScriptColliderTest : public AnimationScriptTest,
                                    public ::testing::WithParamInterface<ColliderCase> {};

TEST_P(AnimationScriptColliderTest, ColliderEventsWaitForTheListToClose) {
    FreePlay();
    Begin();
    Run(1.6f);
    collider->setEnabled(GetParam().enabledBefore);
    if (GetParam().open == ListOpen::Diary) {
        GameManager::diaryOpen = true;
    } else if (GetParam().open == ListOpen::Panel) {
        wedding->checklist.checkList->SetActive(true);
    }
    GetParam().event(*script);
    EXPECT_EQ(collider->enabled(), GetParam().enabledAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Events, AnimationScriptColliderTest,
    ::testing::Values(
        ColliderCase{"Enable", [](AnimationScript& s) { s.EnableCollider(); }, false, ListOpen::No, true},
        ColliderCase{"Disable", [](AnimationScript& s) { s.DisableCollider(); }, true, ListOpen::No, false},
        ColliderCase{"Rebind", [](AnimationScript& s) { s.RebindAnimation(); }, false, ListOpen::No, true},
        ColliderCase{"EnableWhileTheDiaryIsOpen", [](AnimationScript& s) { s.EnableCollider(); }, false,
                     ListOpen::Diary, false},
        ColliderCase{"DisableWhileTheDiaryIsOpen", [](AnimationScript& s) { s.DisableCollider(); }, true,
                     ListOpen::Diary, true},
        ColliderCase{"DisableWhileTheWeddingListIsOpen", [](AnimationScript& s) { s.DisableCollider(); },
                     true, ListOpen::Panel, true}),
    [](const auto& info) { return std::string(info.param.name); });

// RebindAnimation and EnableFlash put the prop's animation back at its first state's start.
TEST_F(AnimationScriptTest, RebindingAndTheFlashResetTheAnimation) {
    FreePlay();
    Begin();
    using Event = void (*)(AnimationScript&);
    for (Event event : {Event([](AnimationScript& s) { s.RebindAnimation(); }),
                        Event([](AnimationScript& s) { s.EnableFlash(); })}) {
        player->Play("Launch");
        Run(0.3f);
        ASSERT_EQ(player->currentState(), "Launch");
        event(*script);
        EXPECT_EQ(player->currentState(), "Idle");
        EXPECT_FLOAT_EQ(player->stateTime(), 0.0f);
    }
}

TEST_F(AnimationScriptTest, TheFlashEventsSwitchTheCameraButton) {
    FreePlay();
    Begin();
    script->EnableFlash();
    EXPECT_TRUE(FlashUsable());
    script->DisableFlash();
    EXPECT_FALSE(FlashUsable());
}

// The item events freeze and unfreeze the room through the freezer on the main camera.
TEST_F(AnimationScriptTest, TheItemEventsFreezeAndUnfreezeTheRoom) {
    FreePlay();
    Begin();
    Run(1.6f);
    ASSERT_FALSE(freezer->isFrozen());
    script->DisableItems();
    EXPECT_TRUE(freezer->isFrozen());
    script->EnableItems();
    EXPECT_FALSE(freezer->isFrozen());
}

// The sizzle: the fire's own animation and sound run while the prop cannot be touched; off again,
// the prop is touchable, silent, its fire still and its animation back at the start.
TEST_F(AnimationScriptTest, TheSizzleRunsTheFireWhileThePropIsUntouchable) {
    FreePlay();
    Begin();
    Run(1.6f);
    player->Play("Launch");
    script->FireSizzleOn();
    EXPECT_FALSE(collider->enabled());
    EXPECT_TRUE(fire->enabled());
    EXPECT_TRUE(script->fireSizzleSound->isPlaying());
    Run(0.2f);
    script->FireSizzleOff();
    EXPECT_TRUE(collider->enabled());
    EXPECT_FALSE(fire->enabled());
    EXPECT_FALSE(script->fireSizzleSound->isPlaying());
    EXPECT_EQ(player->currentState(), "Idle");
}

// Each fire-cracker event sets off every bang of its own group with the sparks at the same index,
// and nothing of the other groups.
TEST_F(AnimationScriptTest, EachFireCrackerEventSetsOffItsOwnGroup) {
    FreePlay();
    Begin();
    using Event = void (*)(AnimationScript&);
    const Event events[7] = {[](AnimationScript& s) { s.FireCracker1(); },
                             [](AnimationScript& s) { s.FireCracker2(); },
                             [](AnimationScript& s) { s.FireCracker3(); },
                             [](AnimationScript& s) { s.FireCracker4(); },
                             [](AnimationScript& s) { s.FireCracker5(); },
                             [](AnimationScript& s) { s.FireCracker6(); },
                             [](AnimationScript& s) {
                                 s.FireCracker7();
                             }};
    for (int g = 0; g < 7; ++g) {
        SCOPED_TRACE(g + 1);
        for (auto* list : {&script->fireCrackerAudio1, &script->fireCrackerAudio2, &script->fireCrackerAudio3,
                           &script->fireCrackerAudio4, &script->fireCrackerAudio5, &script->fireCrackerAudio6,
                           &script->fireCrackerAudio7}) {
            for (auto& source : *list) {
                source->Stop();
            }
        }
        for (auto* list : {&script->firePS1, &script->firePS2, &script->firePS3, &script->firePS4,
                           &script->firePS5, &script->firePS6, &script->firePS7}) {
            for (auto& effect : *list) {
                effect->Stop(true);
            }
        }
        events[g](*script);
        std::vector<std::vector<bool>> expected(7, std::vector<bool>(4, false));
        expected[static_cast<std::size_t>(g)].assign(4, true);
        EXPECT_EQ(Going(), expected);
    }
}

// A sparks list shorter than its bangs (a scene fault) still sounds every bang.
TEST_F(AnimationScriptTest, AShortSparksListStillSoundsEveryBang) {
    script->firePS4.pop_back();
    FreePlay();
    Begin();
    script->FireCracker4();
    EXPECT_TRUE(script->fireCrackerAudio4[0]->isPlaying());
    EXPECT_TRUE(script->fireCrackerAudio4[1]->isPlaying());
    EXPECT_TRUE(script->firePS4[0]->isPlaying());
}

// The operations are reached by name from the prop's clips, as the scene's animations call them.
TEST_F(AnimationScriptTest, TheClipsCallTheEventsByName) {
    player->clips.push_back(ClipCalling("Bang", "FireCracker6"));
    player->clips.push_back(ClipCalling("Hide", "DisableCollider"));
    FreePlay();
    Begin();
    Run(1.6f);
    player->Play("Bang");
    Run(0.6f);
    EXPECT_TRUE(script->fireCrackerAudio6[0]->isPlaying());
    EXPECT_TRUE(script->firePS6[1]->isPlaying());
    player->Play("Hide");
    Run(0.6f);
    EXPECT_FALSE(collider->enabled());
}

} // namespace
} // namespace game::test
