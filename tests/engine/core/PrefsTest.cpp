/*
 * Exercises the key-value settings service in memory and over a store file. A setter is seen by
 * the getters at once, while the file is brought up to date by the world's step. The second test
 * therefore steps once, then opens a second store on the same path to see what reached it.
 */
#include "engine/core/Prefs.h"

#include "engine/core/World.h"
#include "engine/platform/PersistentStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using engine::PersistentStore;
using engine::Prefs;
using engine::World;

TEST(Prefs, AMissingKeyReadsZeroAndWritesReadBackAtOnce) {
    World world;
    Prefs& prefs = world.service<Prefs>(); // in memory when nobody installed a store
    EXPECT_EQ(prefs.GetInt("CurrentLevel"), 0);
    EXPECT_EQ(prefs.GetFloat("CameraXPosition"), 0.0f);
    EXPECT_EQ(prefs.GetString("Name"), "");
    EXPECT_FALSE(prefs.HasKey("CurrentLevel"));
    prefs.SetInt("CurrentLevel", 3);
    prefs.SetFloat("CameraXPosition", -2.5f);
    prefs.SetString("Name", "Ada");
    EXPECT_EQ(prefs.GetInt("CurrentLevel"), 3);
    EXPECT_EQ(prefs.GetFloat("CameraXPosition"), -2.5f);
    EXPECT_EQ(prefs.GetString("Name"), "Ada");
    ASSERT_EQ(prefs.Entries().size(), 3u);
    // CameraXPosition was set second yet comes first, so entries do not follow the order of the
    // writes.
    EXPECT_EQ(prefs.Entries()[0].key, "CameraXPosition");
    prefs.DeleteKey("Name");
    EXPECT_FALSE(prefs.HasKey("Name"));
}

TEST(Prefs, EveryFrameEndsWithTheChangesOnDisk) {
    engine::test::TempFolder folder;
    const auto file = folder / "prefs.sqlite3";
    {
        // This scope closes before `folder` is destroyed, so the world and the store handed to it
        // go first.
        World world;
        PersistentStore store = PersistentStore::Open(file);
        ASSERT_TRUE(store.isSaving());
        Prefs& prefs = world.AddService(std::make_unique<Prefs>(world, std::move(store)));
        prefs.SetInt("LevelPlayed", 4);
        world.Step(1.0 / 60.0);
        EXPECT_FALSE(prefs.store().hasPendingChanges());
        // What another process would read now, while the game still runs.
        EXPECT_EQ(PersistentStore::Open(file).GetInt("LevelPlayed"), 4);
    }
}

} // namespace
