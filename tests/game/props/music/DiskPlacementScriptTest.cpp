/*
 * Checks how a holder labels a disk placed on it: the disk's tag is matched against the listed
 * kinds, and the matching kind's sprite is put on the disk. MusicFixture supplies the kinds, their
 * labels and the placed events.
 */
#include "game/props/music/DiskPlacementScript.h"

#include "engine/render/Sprite.h"
#include "tests/game/props/music/MusicFixture.h"

#include <memory>

namespace game::test {
namespace {

using MusicTest = MusicFixture;

TEST_F(MusicTest, AHolderShowsTheLabelOfTheFirstMatchingKindOnly) {
    // A third entry shares the tag of the first: the first one wins.
    engine::GameObject& twin = MakeObject("Twin", {8.0f, 4.0f});
    twin.setTag("Disk1");
    // The twin has a Sprite object of its own, so comparing with Label(0) reveals which of the two
    // entries was used.
    AddSprite(twin, 0).sprite = std::make_shared<engine::Sprite>();
    PlacingObjectData& area = MakeArea("Holder", {-4.0f, 0.0f}, {2.0f, 1.0f}, 1);
    auto& holder = area.gameObject().AddComponent<DiskPlacementScript>();
    holder.diskSprite = {kinds[0], kinds[1], &twin};
    Begin();

    engine::GameObject& disk = Place(area, "Disk1");
    EXPECT_EQ(disk.GetComponent<engine::SpriteRenderer>()->sprite, Label(0));
    // A holder only shows the label; the background music keeps its starting volume.
    EXPECT_FLOAT_EQ(music->volume, 0.7f);

    engine::GameObject& stranger = Place(area, "Other");
    EXPECT_EQ(stranger.GetComponent<engine::SpriteRenderer>()->sprite, nullptr);
}

TEST_F(MusicTest, AHolderStopsListeningWhileDisabled) {
    PlacingObjectData& area = MakeArea("Holder", {-4.0f, 0.0f}, {2.0f, 1.0f}, 1);
    auto& holder = area.gameObject().AddComponent<DiskPlacementScript>();
    holder.diskSprite = kinds;
    Begin();
    holder.setEnabled(false);
    engine::GameObject& disk = Place(area, "Disk2");
    EXPECT_EQ(disk.GetComponent<engine::SpriteRenderer>()->sprite, nullptr);
}

} // namespace
} // namespace game::test
