/*
 * Checks what a headless Device reports and remembers: web and store links go into a list, other
 * schemes are refused, and the network, quit and wake settings read back as they were set.
 */
#include "engine/core/Device.h"

#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace {

using engine::Device;
using engine::World;

TEST(Device, HeadlessRunsRecordLinksInsteadOfOpeningThem) {
    World world; // headless by default
    Device& device = world.service<Device>();
    EXPECT_FALSE(device.networkReachable());
    EXPECT_TRUE(device.OpenLink("https://example.org/privacy"));
    EXPECT_FALSE(device.OpenLink("file:///etc/passwd"));
    EXPECT_TRUE(device.OpenStorePage("com.example.town"));
    // The refused file link leaves no entry, so the web link is at 0 and the store link at 1.
    ASSERT_EQ(device.openedLinks().size(), 2u);
    EXPECT_EQ(device.openedLinks()[0], "https://example.org/privacy");
    EXPECT_NE(device.openedLinks()[1].find("id=com.example.town"), std::string::npos);
}

TEST(Device, QuitAndNetworkSettingsAreRemembered) {
    World world;
    engine::DeviceSettings settings;
    settings.networkReachable = true;
    // Registers a Device built with custom settings, which the default service would not have.
    Device& device = world.AddService(std::make_unique<Device>(world, settings));
    EXPECT_TRUE(device.networkReachable());
    EXPECT_FALSE(device.quitRequested());
    device.Quit();
    EXPECT_TRUE(device.quitRequested());
    device.KeepScreenAwake(true);
    EXPECT_TRUE(device.isKeptAwake());
}

} // namespace
