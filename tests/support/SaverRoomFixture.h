#pragma once

#include "game/persistence/MyLevelData.h"
#include "game/persistence/StateSaverAndLoader.h"
#include "support/RoomFixture.h"

#include <filesystem>
#include <vector>

namespace game {
class LockerObject;
class ObjectGenerator;
class StateChangerObject;
class SwitcherObject;
} // namespace game

namespace game::test {

// A small room with a room saver: a table area (2 points) on the left, a cupboard shelf (2 points)
// with a mug on point 0, a cup and a ball on the floor, two switches (the first with a light and a
// tap sound), a picture frame of four pictures, a dispenser. Its data folder is a fresh temporary
// folder, removed afterwards. Saved items: cup, ball, mug; tracked objects in the k* order below.
class SaverRoomFixture : public RoomFixture {
public:
    static constexpr int kCup = 0, kBall = 1, kMug = 2, kTable = 3, kTablePoint0 = 4, kTablePoint1 = 5,
                         kShelf = 6, kShelfPoint0 = 7, kShelfPoint1 = 8;

    SaverRoomFixture();
    ~SaverRoomFixture() override;

    const std::filesystem::path& DataFolder() const { return dataFolder_; }
    // The file the saver uses for this room.
    std::filesystem::path RoomFile();
    RoomListSizes Sizes() const;
    const std::vector<engine::Handle<engine::GameObject>>& tracked() const {
        return saver->arrayOfAllObjects;
    }

    // The record of the room as built (before Begin): what a save of the untouched room holds.
    MyLevelData SceneRecord() const;
    void Write(const MyLevelData& data);
    void WriteBytes(const std::vector<std::uint8_t>& bytes);
    // The room file as saved (fails the test when it cannot be read).
    MyLevelData ReadBack();
    static std::vector<std::uint8_t> Bytes(const std::filesystem::path& path);

    // Public so that a test can step a second room of its own.
    using RoomFixture::Begin;
    using RoomFixture::Frame;
    using RoomFixture::Run;

    PlacingObjectData* table = nullptr;
    PlacingObjectData* shelf = nullptr;
    Interactable* cup = nullptr;
    Interactable* ball = nullptr;
    Interactable* mug = nullptr;
    LockerObject* locker = nullptr;
    SwitcherObject* switcher = nullptr;
    SwitcherObject* offSwitcher = nullptr;
    engine::GameObject* light = nullptr;
    StateChangerObject* changer = nullptr;
    engine::SpriteRenderer* frameSprite = nullptr;
    ObjectGenerator* generator = nullptr;
    StateSaverAndLoader* saver = nullptr;

private:
    void TestBody() override {}

    std::filesystem::path dataFolder_;
};

} // namespace game::test
