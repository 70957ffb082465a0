/*
 * Checks two services that a World hands out: the stored preferences and the device. A test either
 * takes the default service with service<T>() or installs one it has configured with AddService,
 * which takes over the unique_ptr and returns a reference to use from then on. Both services live
 * no longer than their world.
 */
#include "engine/core/Device.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/platform/PersistentStore.h"
#include "engine/platform/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using engine::Device;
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
    // CameraXPosition was written second but is listed first, so the entries do not follow the
    // order of writing.
    EXPECT_EQ(prefs.Entries()[0].key, "CameraXPosition");
    prefs.DeleteKey("Name");
    EXPECT_FALSE(prefs.HasKey("Name"));
}

TEST(Prefs, EveryFrameEndsWithTheChangesOnDisk) {
    engine::test::TempFolder folder;
    const auto file = folder / "prefs.sqlite3";
    {
        World world;
        auto store = PersistentStore::Open(file);
        ASSERT_TRUE(store);
        // The opened store is moved into Prefs, so from here on it is reached only through
        // prefs.store().
        Prefs& prefs = world.AddService(std::make_unique<Prefs>(world, std::move(*store)));
        prefs.SetInt("LevelPlayed", 4);
        // The test asks for no save itself, so the write to disk has to come from the frame.
        world.Step(1.0 / 60.0);
        EXPECT_FALSE(prefs.store().hasPendingChanges());
        // What another process would read now, while the game still runs.
        auto reader = PersistentStore::Open(file);
        ASSERT_TRUE(reader);
        EXPECT_EQ(reader->GetInt("LevelPlayed"), 4);
    }
}

TEST(Device, HeadlessRunsRecordLinksInsteadOfOpeningThem) {
    World world; // headless by default
    Device& device = world.service<Device>();
    EXPECT_FALSE(device.networkReachable());
    EXPECT_TRUE(device.OpenLink("https://example.org/privacy"));
    EXPECT_FALSE(device.OpenLink("file:///etc/passwd"));
    EXPECT_TRUE(device.OpenStorePage("com.example.town"));
    // Three calls leave two records: the file link was refused and not recorded, while the store
    // page counts as a link.
    ASSERT_EQ(device.openedLinks().size(), 2u);
    EXPECT_EQ(device.openedLinks()[0], "https://example.org/privacy");
    EXPECT_NE(device.openedLinks()[1].find("id=com.example.town"), std::string::npos);
}

TEST(Device, QuitAndNetworkSettingsAreRemembered) {
    World world;
    engine::DeviceSettings settings;
    settings.networkReachable = true;
    // The settings go in at construction, whereas the default device of the test above reports no
    // network.
    Device& device = world.AddService(std::make_unique<Device>(world, settings));
    EXPECT_TRUE(device.networkReachable());
    EXPECT_FALSE(device.quitRequested());
    // Quit only raises a flag that the caller reads afterwards, so the code after it still runs.
    device.Quit();
    EXPECT_TRUE(device.quitRequested());
    device.KeepScreenAwake(true);
    EXPECT_TRUE(device.isKeptAwake());
}

} // namespace
