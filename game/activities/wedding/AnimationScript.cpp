/*
 * Carries out what a prop's animation clips ask for at their frames. Components are looked up at
 * the moment of the call, and a missing one just skips its step. Collider changes meet in
 * SetCollider, which drops them while a checklist is open; the sizzle and rewind operations still
 * do the rest of their work then. Freezing the room goes through the main camera, and the numbered
 * fire cracker operations share FireCracker.
 */
#include "game/activities/wedding/AnimationScript.h"

#include "engine/anim/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "game/activities/wedding/WeddingScript.h"
#include "game/props/stateful/EnableDisableItems.h"
#include "game/state/GameManager.h"

#include <array>

namespace game {

namespace {

// The freezer is looked for on the main camera. Without a camera or without the component this is
// null, and the callers then leave the room as it is.
EnableDisableItems* RoomFreezer(engine::World& world) {
    engine::Camera* camera = world.mainCamera();
    return camera ? camera->GetComponent<EnableDisableItems>() : nullptr;
}

// Reads the panel's own active flag through the hall's controller. Where there is no
// WeddingScript, or no panel is set, the list counts as closed.
bool ChecklistOpen() {
    WeddingScript* wedding = WeddingScript::instance.get();
    return wedding && wedding->checklist.checkList && wedding->checklist.checkList->activeSelf();
}

} // namespace

engine::Animator* AnimationScript::Player() const {
    return GetComponent<engine::Animator>();
}

// Only the first child is asked for the fire's animation, so the order of the prop's children
// matters.
engine::Animator* AnimationScript::FirePlayer() const {
    engine::GameObject& self = gameObject();
    return self.childCount() > 0 ? self.child(0)->GetComponent<engine::Animator>() : nullptr;
}

// A dropped request is not remembered: when a clip asks for the collider during an open list,
// nothing here repeats the request after the list is closed.
void AnimationScript::SetCollider(bool enabled) {
    // The list's freeze keeps the room's colliders as it set them until it is closed. The wedding
    // hall's list does not raise the shared diaryOpen flag, so its open panel counts too.
    if (GameManager::diaryOpen || ChecklistOpen()) {
        return;
    }
    if (auto* collider = GetComponent<engine::Collider2D>()) {
        collider->setEnabled(enabled);
    }
}

void AnimationScript::EnableCollider() {
    SetCollider(true);
}

void AnimationScript::DisableCollider() {
    SetCollider(false);
}

// Makes the prop touchable again and puts its animation back to the start. An open list holds back
// the first part but not the second.
void AnimationScript::RebindAnimation() {
    EnableCollider();
    if (engine::Animator* player = Player()) {
        player->ResetToStart();
    }
}

void AnimationScript::EnableItems() {
    if (EnableDisableItems* freezer = RoomFreezer(world())) {
        freezer->EnableInteractiveItems();
    }
}

void AnimationScript::DisableItems() {
    if (EnableDisableItems* freezer = RoomFreezer(world())) {
        freezer->DisableInteractiveItems();
    }
}

// The button's object stays active; only the interactable flag of its Button changes.
void AnimationScript::SetFlashUsable(bool usable) {
    if (auto* button = cameraButton ? cameraButton->GetComponent<engine::Button>() : nullptr) {
        button->interactable = usable;
    }
}

// Does more than undo DisableFlash: it also rewinds this prop's own animation, which DisableFlash
// leaves alone.
void AnimationScript::EnableFlash() {
    SetFlashUsable(true);
    if (engine::Animator* player = Player()) {
        player->ResetToStart();
    }
}

void AnimationScript::DisableFlash() {
    SetFlashUsable(false);
}

// Needs FireSizzleOff as its counterpart, which stops the sound, disables the fire's animation and
// asks for the collider back.
void AnimationScript::FireSizzleOn() {
    DisableCollider();
    if (engine::Animator* fire = FirePlayer()) {
        fire->setEnabled(true);
    }
    if (fireSizzleSound) {
        fireSizzleSound->Play();
    }
}

// The fire's animation is disabled but not rewound; only the prop's own player goes back to its
// start.
void AnimationScript::FireSizzleOff() {
    EnableCollider();
    if (fireSizzleSound) {
        fireSizzleSound->Stop();
    }
    if (engine::Animator* fire = FirePlayer()) {
        fire->setEnabled(false);
    }
    if (engine::Animator* player = Player()) {
        player->ResetToStart();
    }
}

// Groups count from 1 and the tables from 0: FireCracker(3) uses index 2, which is
// fireCrackerAudio3 with firePS3. All sounds of the group start in the same call, and an unset
// entry is skipped on its own. A group with 3 sounds and 2 effects gives 3 bangs, the third
// without sparks.
void AnimationScript::FireCracker(int group) {
    // Pointers, so no list is copied. The position in the table gives a list its group number, so
    // both tables must keep the same order.
    const std::array<const Sounds*, kGroups> sounds = {
        &fireCrackerAudio1, &fireCrackerAudio2, &fireCrackerAudio3, &fireCrackerAudio4,
        &fireCrackerAudio5, &fireCrackerAudio6, &fireCrackerAudio7};
    const std::array<const Effects*, kGroups> effects = {&firePS1, &firePS2, &firePS3, &firePS4,
                                                         &firePS5, &firePS6, &firePS7};
    // Has to come before the indexing: group 0 would give -1, which turns into a huge index as a
    // size_t.
    if (group < 1 || group > kGroups) {
        return;
    }
    const Sounds& bangs = *sounds[static_cast<std::size_t>(group - 1)];
    const Effects& sparks = *effects[static_cast<std::size_t>(group - 1)];
    for (std::size_t i = 0; i < bangs.size(); ++i) {
        if (bangs[i]) {
            bangs[i]->Play();
        }
        // A list shorter than its sounds is a scene fault: the bang still sounds.
        if (i < sparks.size() && sparks[i]) {
            sparks[i]->Play();
        }
    }
}

namespace {
// FireCracker itself is not registered, since it takes a group number; the seven wrappers without
// an argument stand in for it.
const bool registered =
    engine::RegisterType<AnimationScript, engine::Behaviour>("AnimationScript", [](auto& t) {
        t.field("fireSizzleSound", &AnimationScript::fireSizzleSound);
        t.field("fireCrackerAudio1", &AnimationScript::fireCrackerAudio1);
        t.field("fireCrackerAudio2", &AnimationScript::fireCrackerAudio2);
        t.field("fireCrackerAudio3", &AnimationScript::fireCrackerAudio3);
        t.field("fireCrackerAudio4", &AnimationScript::fireCrackerAudio4);
        t.field("fireCrackerAudio5", &AnimationScript::fireCrackerAudio5);
        t.field("fireCrackerAudio6", &AnimationScript::fireCrackerAudio6);
        t.field("fireCrackerAudio7", &AnimationScript::fireCrackerAudio7);
        t.field("firePS1", &AnimationScript::firePS1);
        t.field("firePS2", &AnimationScript::firePS2);
        t.field("firePS3", &AnimationScript::firePS3);
        t.field("firePS4", &AnimationScript::firePS4);
        t.field("firePS5", &AnimationScript::firePS5);
        t.field("firePS6", &AnimationScript::firePS6);
        t.field("firePS7", &AnimationScript::firePS7);
        t.field("cameraButton", &AnimationScript::cameraButton);
        t.op("RebindAnimation", &AnimationScript::RebindAnimation);
        t.op("EnableCollider", &AnimationScript::EnableCollider);
        t.op("DisableCollider", &AnimationScript::DisableCollider);
        t.op("EnableItems", &AnimationScript::EnableItems);
        t.op("DisableItems", &AnimationScript::DisableItems);
        t.op("EnableFlash", &AnimationScript::EnableFlash);
        t.op("DisableFlash", &AnimationScript::DisableFlash);
        t.op("FireSizzleOn", &AnimationScript::FireSizzleOn);
        t.op("FireSizzleOff", &AnimationScript::FireSizzleOff);
        t.op("FireCracker1", &AnimationScript::FireCracker1);
        t.op("FireCracker2", &AnimationScript::FireCracker2);
        t.op("FireCracker3", &AnimationScript::FireCracker3);
        t.op("FireCracker4", &AnimationScript::FireCracker4);
        t.op("FireCracker5", &AnimationScript::FireCracker5);
        t.op("FireCracker6", &AnimationScript::FireCracker6);
        t.op("FireCracker7", &AnimationScript::FireCracker7);
    });
} // namespace

} // namespace game
