#include "engine/core/World.h"

#include "engine/core/Device.h"
#include "engine/core/Prefs.h"
#include "engine/platform/AssertCapture.h"
#include "engine/platform/PersistentStore.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::AssertCapture;
using engine::Prefs;
using engine::World;

TEST(WorldServices, AServiceIsMadeOnFirstUseAndThenTheSameOne) {
    World world;
    Prefs& first = world.service<Prefs>();
    EXPECT_EQ(&world.service<Prefs>(), &first);
    EXPECT_EQ(world.findService<Prefs>(), &first);
    EXPECT_EQ(world.findService<engine::Device>(), nullptr) << "finding makes nothing";
}

TEST(WorldServices, InstallingASecondOfATypeIsAnErrorAndTheFirstStays) {
    AssertCapture capture;
    World world;
    Prefs& installed = world.AddService(std::make_unique<Prefs>(world, engine::PersistentStore::InMemory()));
    Prefs& again = world.AddService(std::make_unique<Prefs>(world, engine::PersistentStore::InMemory()));
    EXPECT_EQ(&again, &installed);
    EXPECT_EQ(&world.service<Prefs>(), &installed);
    EXPECT_EQ(capture.Messages(), std::vector<std::string>{
                                      "World::AddService(): engine::Prefs is there already (installed twice, "
                                      "or used before it was installed)"});
}

// The order mistake the check is for: the store read (and so made in memory) before the program
// installed the one on disk.
TEST(WorldServices, InstallingAfterFirstUseIsTheSameError) {
    AssertCapture capture;
    World world;
    Prefs& made = world.service<Prefs>();
    EXPECT_EQ(&world.AddService(std::make_unique<Prefs>(world, engine::PersistentStore::InMemory())), &made);
    ASSERT_EQ(capture.Messages().size(), 1u);
}

TEST(WorldServices, WhereTheProgramInstallsThemUsingOneBeforeIsAnError) {
    AssertCapture capture;
    engine::WorldSettings settings;
    settings.requireInstalledServices = true;
    World world(settings);
    world.service<Prefs>().SetInt("CurrentLevel", 2);
    EXPECT_EQ(world.service<Prefs>().GetInt("CurrentLevel"), 2) << "the guard makes the default";
    EXPECT_EQ(
        capture.Messages(),
        std::vector<std::string>{"World::service(): engine::Prefs is not installed; the program installs "
                                 "it with AddService before it is used"});
    (void)world.service<engine::Device>();
    EXPECT_EQ(capture.Messages().size(), 2u);
}

TEST(WorldServices, InstalledFirstTheyAreNoError) {
    AssertCapture capture;
    engine::WorldSettings settings;
    settings.requireInstalledServices = true;
    World world(settings);
    Prefs& installed = world.AddService(std::make_unique<Prefs>(world, engine::PersistentStore::InMemory()));
    EXPECT_EQ(&world.service<Prefs>(), &installed);
    EXPECT_TRUE(capture.Messages().empty());
}

TEST(WorldServices, ANullServiceIsAnErrorAndTheDefaultIsInstalled) {
    AssertCapture capture;
    World world;
    Prefs& prefs = world.AddService(std::unique_ptr<Prefs>());
    EXPECT_EQ(world.findService<Prefs>(), &prefs);
    EXPECT_EQ(capture.Messages(), std::vector<std::string>{"World::AddService(): null engine::Prefs"});
}

} // namespace
