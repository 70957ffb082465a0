/*
 * Extends the base room with furniture, items, switches and a saver that lists them, all while the
 * base's construction scope is still open, and gives the world a data folder of its own. The order
 * of the saver's lists is a contract: the k* constants and the records made here index by it.
 * SceneRecord builds the expected record from those lists, Write and WriteBytes put a record on
 * disk, and ReadBack decodes what is there. The destructor removes the folder.
 */
#include "support/SaverRoomFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/core/Device.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/input/PlacingObjectData.h"
#include "game/props/stateful/LockerObject.h"
#include "game/props/stateful/ObjectGenerator.h"
#include "game/props/stateful/StateChangerObject.h"
#include "game/props/stateful/SwitcherObject.h"

#include <atomic>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>

namespace game::test {

namespace {
// The process id keeps test processes running side by side apart, and the counter keeps fixtures
// within one process apart: process 41 gets "playtown-saver-41-0", then "playtown-saver-41-1".
std::filesystem::path FreshFolder() {
    static std::atomic<int> counter{0};
    auto folder = std::filesystem::temp_directory_path() /
                  ("playtown-saver-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, so a folder of the same name may remain from an earlier run.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}
} // namespace

SaverRoomFixture::SaverRoomFixture() : dataFolder_(FreshFolder()) {
    // Set before Begin can run the first frame, so the steps in that frame already find this
    // folder.
    world.service<engine::Device>().setDataFolder(dataFolder_);
    auto& assets = world.service<engine::Assets>();

    MakeGround("Floor", {0.0f, -3.5f});
    table = &MakeArea("Table", {-3.0f, 0.0f}, {3.0f, 0.5f}, 2);
    shelf = &MakeArea("Shelf", {5.0f, 1.0f}, {2.0f, 0.5f}, 2);
    // The shelf's two points lie at x = 4.5 and 5.5, so the mug is created exactly on point 0 and
    // its local position is zero.
    mug = &MakeItem("Mug", {4.5f, 1.0f}, 3, {0.5f, 0.5f}, shelf->arrayOfPoints[0].get());
    cup = &MakeItem("Cup", {6.0f, -3.2f}, 7, {0.5f, 0.5f});
    ball = &MakeItem("Ball", {1.0f, -3.2f}, 7, {0.5f, 0.5f});
    Accept(*mug, *shelf);
    Accept(*cup, *table);
    Accept(*ball, *table);

    locker = &MakeObject("Cupboard Door", {8.0f, 3.0f}).AddComponent<LockerObject>();
    locker->arrayOfAreaUnderConsidration.emplace_back(shelf->GetComponent<engine::Collider2D>());
    locker->rotationAngleY = 80.0f;

    engine::GameObject& switchObject = MakeObject("Switch", {3.0f, 2.0f});
    AddBox(switchObject, {1.0f, 1.0f});
    switcher = &switchObject.AddComponent<SwitcherObject>();
    switcher->tappingSound = assets.Load<engine::AudioClip>("sounds/switch_click.wav");
    light = &MakeObject("Light", {3.0f, 3.0f});
    // Starts off, so a test can see the switch turn it on.
    light->SetActive(false);
    switcher->arrayOfToTurnOn.emplace_back(light);
    engine::GameObject& offObject = MakeObject("Other Switch", {-6.0f, 2.0f});
    AddBox(offObject, {1.0f, 1.0f});
    offSwitcher = &offObject.AddComponent<SwitcherObject>();
    offSwitcher->tappingSound = switcher->tappingSound;

    engine::GameObject& frame = MakeObject("Frame", {-6.0f, 4.0f});
    frameSprite = &AddSprite(frame, 2);
    AddBox(frame, {1.0f, 1.0f});
    changer = &frame.AddComponent<StateChangerObject>();
    changer->isSpriteBased = true;
    // The first and last pictures are the same, so the sprite alone does not tell state 0 from
    // state 3.
    for (const char* path : {"art/test/switch_off.svg", "art/test/switch_on.svg", "art/test/cup.svg",
                             "art/test/switch_off.svg"}) {
        changer->arrayOfSpritesToChangeWith.push_back(assets.Load<engine::Sprite>(path));
    }

    engine::GameObject& dispenser = MakeObject("Dispenser", {8.0f, -2.0f});
    AddBox(dispenser, {1.0f, 1.0f});
    generator = &dispenser.AddComponent<ObjectGenerator>();

    saver = &MakeObject("Room Saver", {0.0f, 0.0f}).AddComponent<StateSaverAndLoader>();
    // The same order as kCup, kBall and kMug.
    saver->arrayOfObjectStateToSave = {engine::Handle<Interactable>(cup), engine::Handle<Interactable>(ball),
                                       engine::Handle<Interactable>(mug)};
    saver->arrayOfPlacingObjectsToRefresh = {engine::Handle<PlacingObjectData>(table),
                                             engine::Handle<PlacingObjectData>(shelf)};
    saver->arrayOfGeneratorsObjects = {engine::Handle<ObjectGenerator>(generator)};
    saver->arrayOfSwitcherObjects = {engine::Handle<SwitcherObject>(switcher),
                                     engine::Handle<SwitcherObject>(offSwitcher)};
    saver->arrayOfStateChangerObjects = {engine::Handle<StateChangerObject>(changer)};
    // Must follow the k* constants from 0 to 8. The saved items come first, so an item has the
    // same index here as in arrayOfObjectStateToSave.
    for (engine::GameObject* o :
         {&cup->gameObject(), &ball->gameObject(), &mug->gameObject(), &table->gameObject(),
          table->arrayOfPoints[0].get(), table->arrayOfPoints[1].get(), &shelf->gameObject(),
          shelf->arrayOfPoints[0].get(), shelf->arrayOfPoints[1].get()}) {
        saver->arrayOfAllObjects.emplace_back(o);
    }
}

SaverRoomFixture::~SaverRoomFixture() {
    std::error_code ec;
    // Files cannot be removed from a folder without write permission, so the owner's rights are
    // restored first. The error code keeps a failed clean-up from throwing out of the destructor.
    std::filesystem::permissions(dataFolder_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(dataFolder_, ec);
}

std::filesystem::path SaverRoomFixture::RoomFile() {
    return MyLevelData::FilePath(dataFolder_, world.scenes().activeSceneName());
}

// For the room as built this is 3 items, 9 tracked objects, 1 generator, 2 switches and 1 state
// changer.
RoomListSizes SaverRoomFixture::Sizes() const {
    return {saver->arrayOfObjectStateToSave.size(), saver->arrayOfAllObjects.size(),
            saver->arrayOfGeneratorsObjects.size(), saver->arrayOfSwitcherObjects.size(),
            saver->arrayOfStateChangerObjects.size()};
}

MyLevelData SaverRoomFixture::SceneRecord() const {
    MyLevelData data(Sizes());
    for (std::size_t i = 0; i < saver->arrayOfObjectStateToSave.size(); ++i) {
        const Interactable& item = *saver->arrayOfObjectStateToSave[i];
        // Local to the parent: the mug on its shelf point records (0, 0), while the cup, which has
        // no parent, records (6, -3.2).
        data.arrayOfPositionsX[i] = item.transform().localPosition().x;
        data.arrayOfPositionsY[i] = item.transform().localPosition().y;
        data.arrayOfLocalScaleX[i] = 1.0f;
        data.arrayOfBaseSortingOrder[i] = item.GetLowesetSortingOrder();
        data.arrayOfSortingLayerName[i] = "Default";
        data.arrayOfIsAllowToDrag[i] = &item != mug; // the cupboard is closed
        data.arrayOfActiveStatus[i] = true;
    }
    const auto& all = saver->arrayOfAllObjects;
    for (std::size_t j = 0; j < all.size(); ++j) {
        data.arrayOfStructure[j].childIndex = static_cast<int>(j);
        // Stays -1 when the parent is not tracked or there is none, as for the cup. The mug finds
        // its shelf point and gets 7, and both table points get 3.
        data.arrayOfStructure[j].parentIndex = -1;
        for (std::size_t k = 0; k < all.size(); ++k) {
            if (all[k].get() == all[j]->parent()) {
                data.arrayOfStructure[j].parentIndex = static_cast<int>(k);
            }
        }
    }
    // One entry for each switch in the saver's list, so adding a switch there means adding one
    // here.
    data.arrayOfSwitcherObjectsUsed = {true, true};
    return data;
}

void SaverRoomFixture::Write(const MyLevelData& data) {
    WriteBytes(data.Encode());
}

// Replaces the whole file with the bytes as given, without checking them, so a test can also store
// a damaged record.
void SaverRoomFixture::WriteBytes(const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(RoomFile(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

MyLevelData SaverRoomFixture::ReadBack() {
    auto read = MyLevelData::ReadFile(RoomFile());
    if (!read) {
        ADD_FAILURE() << RoomFile() << ": " << read.error().message;
        // The failure is recorded but the test runs on, so it gets a record of the room's own
        // sizes to index into.
        return MyLevelData(Sizes());
    }
    return std::move(read).value();
}

// A file that cannot be opened gives an empty vector, the same as an empty file.
std::vector<std::uint8_t> SaverRoomFixture::Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace game::test
