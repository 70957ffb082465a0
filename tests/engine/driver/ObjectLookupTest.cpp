/*
 * Builds a small tree with repeated names and checks which object ObjectLookup::Find returns for a
 * path or a bare name. A leading slash walks down from the top level, while a bare name also
 * reaches nested objects.
 */
#include "engine/driver/ObjectLookup.h"

#include "engine/core/World.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

TEST(ObjectLookup, PathsMayHoldSpacesDotsAndRepeatedNames) {
    engine::World world;
    auto& room = world.CreateObject("Room 2.0");
    auto& first = world.CreateObject("Shelf", &room);
    auto& second = world.CreateObject("Shelf", &room);
    auto& onSecond = world.CreateObject("Cake.Box", &second);
    auto& hidden = world.CreateObject("Lamp", &first);
    hidden.SetActive(false);
    world.CreateObject("Shelf"); // a top-level namesake

    EXPECT_EQ(engine::ObjectLookup::Find(world, "/Room 2.0/Shelf"), &first);
    // The first Shelf has no Cake.Box, the second does: the path still resolves.
    EXPECT_EQ(engine::ObjectLookup::Find(world, "/Room 2.0/Shelf/Cake.Box"), &onSecond);
    EXPECT_EQ(engine::ObjectLookup::Find(world, "Cake.Box"), &onSecond);
    // The bare name gives the Shelf inside the room, created before the top-level one.
    EXPECT_EQ(engine::ObjectLookup::Find(world, "Shelf"), &first);
    EXPECT_EQ(engine::ObjectLookup::Find(world, "/Room 2.0/Shelf/Lamp"), &hidden); // inactive counts
    EXPECT_EQ(engine::ObjectLookup::Find(world, "/Room 2.0"), &room);
    // Names must match whole: "/Room" is only the start of "Room 2.0", just as "Shel" below is
    // only the start of "Shelf".
    EXPECT_EQ(engine::ObjectLookup::Find(world, "/Room"), nullptr);
    EXPECT_EQ(engine::ObjectLookup::Find(world, "/Room 2.0/Shel"), nullptr);
    EXPECT_EQ(engine::ObjectLookup::Find(world, ""), nullptr);
}

} // namespace
