/*
 * Shared setup for the tap prop tests: access to the stored preferences, sound loading, and the
 * building and checking of curtains on top of RoomFixture.
 */
#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/core/Prefs.h"
#include "game/props/tap/CurtainHandler.h"
#include "support/RoomFixture.h"

#include <memory>

namespace game::test {

class TapPropsFixture : public RoomFixture {
protected:
    engine::Prefs& prefs() { return world.service<engine::Prefs>(); }
    ClipPtr Sound(const std::string& name) {
        return world.service<engine::Assets>().Load<engine::AudioClip>("sounds/" + name);
    }
};

class CurtainFixture : public TapPropsFixture {
protected:
    template <class T> T& MakeCurtain(const std::string& name, float x, Interactable& garment) {
        engine::GameObject& object = MakeObject(name, {x, 0.0f});
        AddBox(object, {1.0f, 1.0f});
        auto& curtain = object.AddComponent<T>();
        // The curtain locks and frees what is in this list, so it has to be filled before the
        // first frame.
        curtain.clothes.emplace_back(&garment);
        return curtain;
    }
    static engine::BoxCollider2D& Box(CurtainHandler& c) { return *c.GetComponent<engine::BoxCollider2D>(); }
    // Compares with exact equality, which holds because the curtain is expected to copy the
    // constants and not compute with them.
    static void ExpectShape(CurtainHandler& c, bool open) {
        const glm::vec2 offset = open ? CurtainHandler::kOpenOffset : CurtainHandler::kClosedOffset;
        const glm::vec2 size = open ? CurtainHandler::kOpenSize : CurtainHandler::kClosedSize;
        EXPECT_EQ(Box(c).offset, offset);
        EXPECT_EQ(Box(c).size, size);
    }
};

} // namespace game::test
