/*
 * Checks that a handle follows the life of its object: it reads null as soon as World::Destroy is
 * called, before the frame end at which the object is really removed, and so does each copy made
 * earlier. Dereferencing a null handle must end the process with a message, which the death tests
 * match as a regular expression.
 */
#include "engine/core/Handle.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

using HandleTest = support::WorldFixture;

TEST_F(HandleTest, ReadsNullFromTheMomentItsObjectIsDestroyed) {
    engine::GameObject& lamp = world().CreateObject("Lamp");
    engine::Handle<engine::GameObject> handle(&lamp);
    const engine::Handle<engine::GameObject> copy = handle;
    EXPECT_EQ(handle->name(), "Lamp");
    world().Destroy(lamp);
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_TRUE(copy == nullptr) << "every handle to it";
    Step();
    EXPECT_EQ(handle.get(), nullptr) << "and after the memory is gone";
}

using HandleDeathTest = HandleTest;

// A handle whose object is gone stops the program with the reason instead of reading freed memory.
TEST_F(HandleDeathTest, DereferencingANullHandleStopsWithTheReason) {
    engine::GameObject& lamp = world().CreateObject("Lamp");
    engine::Handle<engine::GameObject> handle(&lamp);
    world().Destroy(lamp);
    EXPECT_DEATH((void)handle->name(),
                 "Handle::operator->\\(\\): null handle \\(its object is destroyed or was never set\\)");
    // A handle that never had an object fails with the same message as one whose object was
    // destroyed.
    const engine::Handle<engine::GameObject> never;
    EXPECT_DEATH((void)(*never).name(), "Handle::operator\\*\\(\\): null handle");
}

} // namespace
