/*
 * Checks which links are passed on to the opener, what is logged about them, how store page links
 * are built, and how the network and screen settings behave. The link tests swap in an opener that
 * records instead of launching, so each can compare what was asked for with what got through. The
 * screen test uses SDL's real video state and has to leave it switched off, as it found it.
 */
#include "engine/platform/DeviceServices.h"

#include "engine/platform/DesktopLinkOpener.h"
#include "engine/platform/LogCapture.h"
#include "support/TempFolder.h"

#include <SDL.h>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Installs an opener that remembers every link instead of starting a browser.
struct RecordingDevice {
    // The lambda holds this object's address, so a RecordingDevice must stay where it was built: a
    // copy's opener would still write to the first one's list. Returning true makes OpenLink
    // report success.
    RecordingDevice() {
        device.SetLinkOpener([this](const std::string& link) {
            opened.push_back(link);
            return true;
        });
    }
    DeviceServices device;
    std::vector<std::string> opened;
};

TEST(DeviceServices, OpensOnlyHttpAndHttpsLinksWithAHost) {
    struct Case {
        std::string link;
        bool opened;
    };
    // The links from the empty one on must be refused: wrong scheme, no host, or a character that
    // does not belong in a link. The length 21 keeps the 20 characters of the address plus the
    // zero byte and cuts the x, so the link ends in a zero byte that a C string would hide. The
    // last link is 20 + 9000 = 9020 characters long and is refused for its length alone.
    const Case cases[] = {
        {"http://example.com", true},
        {"https://example.com/path?q=1&r=2#part", true},
        {"HTTPS://Example.com/", true},
        {"https://user@example.com:8080/x", true},
        {"http://[::1]:8080/", true},
        {"https://example.com/?a=1;b=$(id)&c=`id`|x", true}, // odd, but harmless without a shell
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"ftp://example.com/", false},
        {"https:example.com", false},
        {"http://", false},
        {"https:///path", false},
        {"https://:80/", false},
        {"https://user@/", false},
        {"https://example.com/a b", false},
        {" https://example.com/", false},
        {"https://example.com/\nsecond line", false},
        {"https://example.com/\t", false},
        {std::string("https://example.com/\0x", 21), false},
        {"https://example.com/caf\xc3\xa9", false},
        {"https://example.com/" + std::string(9000, 'a'), false},
    };
    for (const Case& c : cases) {
        // A new recorder and a new capture for each case, so the exact comparisons below see no
        // links or lines from earlier cases.
        RecordingDevice recording;
        LogCapture log;
        EXPECT_EQ(recording.device.OpenLink(c.link), c.opened) << c.link;
        if (c.opened) {
            // Exactly the link, as one argument.
            EXPECT_EQ(recording.opened, std::vector<std::string>{c.link});
            // And one line in the log that names it.
            EXPECT_EQ(log.Lines(), (std::vector<LogCapture::Line>{
                                       {LogLevel::Info, "DeviceServices::OpenLink(): opening " + c.link}}))
                << c.link;
        } else {
            EXPECT_TRUE(recording.opened.empty()) << c.link;
            EXPECT_TRUE(log.ContainsFragment(LogLevel::Warning, "DeviceServices::OpenLink(): refused"))
                << c.link;
        }
    }
}

// The newline in the link has to show up as %0A, otherwise a refused link could start a log line
// of its own.
TEST(DeviceServices, RefusedLinkIsLoggedOnOneLine) {
    RecordingDevice recording;
    LogCapture log;
    EXPECT_FALSE(recording.device.OpenLink("javascript:x\nrm -rf"));
    EXPECT_EQ(log.Messages(),
              std::vector<std::string>{"DeviceServices::OpenLink(): refused 'javascript:x%0Arm -rf': "
                                       "only http and https links with a host are opened"});
}

TEST(DeviceServices, ReportsWhenTheOpenerFails) {
    DeviceServices device;
    // The link itself is acceptable, so the false result can come only from the opener.
    device.SetLinkOpener([](const std::string&) { return false; });
    EXPECT_FALSE(device.OpenLink("https://example.com/"));
}

TEST(DeviceServices, StorePageLinkEncodesTheIdentifier) {
    RecordingDevice recording;
    DeviceServices& device = recording.device;
    EXPECT_EQ(device.StoreDetailsLink("com.example.town"),
              "https://store.playtown.example/details?id=com.example.town");
    // Letters and the marks ~ _ - stay as they are, and other bytes become % and two hex digits.
    // The accented letter is two bytes in UTF-8, C3 and A9, and so gives two escapes.
    EXPECT_EQ(device.StoreDetailsLink("a b&c=d/\xc3\xa9~_-"),
              "https://store.playtown.example/details?id=a%20b%26c%3Dd%2F%C3%A9~_-");
    // This base already has a query, so the identifier is joined with & where the default base
    // took a question mark.
    device.setStoreDetailsBase("https://shop.example/apps?hl=en");
    EXPECT_EQ(device.StoreDetailsLink("x"), "https://shop.example/apps?hl=en&id=x");

    EXPECT_TRUE(device.OpenStorePage("com.example.town"));
    LogCapture log;
    // An empty identifier must stop before the opener; the list checked below therefore holds just
    // the one link from the call before.
    EXPECT_FALSE(device.OpenStorePage(""));
    EXPECT_TRUE(
        log.ContainsFragment(LogLevel::Warning, "DeviceServices::OpenStorePage(): no package identifier"));
    EXPECT_EQ(recording.opened,
              std::vector<std::string>{"https://shop.example/apps?hl=en&id=com.example.town"});
}

TEST(DeviceServices, NetworkIsOffUnlessSwitchedOn) {
    EXPECT_FALSE(DeviceServices().networkReachable());
    EXPECT_TRUE(DeviceServices(DeviceSettings{.networkReachable = true}).networkReachable());
}

// The wish to stay awake is remembered even while SDL video is off, and is handed to SDL only
// while video runs.
TEST(DeviceServices, KeepScreenAwakeReachesSdlOnlyWithVideo) {
    DeviceServices device;
    // The test means nothing if video is already running, so it stops here in that case.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    device.KeepScreenAwake(true);
    EXPECT_TRUE(device.isKeptAwake());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "must not start video by itself";

    // SDL's dummy driver needs no display, so the test also runs on a machine without a screen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // Both directions are tried with video on, so the result cannot just be SDL's starting state.
    device.KeepScreenAwake(false);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    device.KeepScreenAwake(true);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    EXPECT_TRUE(device.isKeptAwake());
    // Balances the SDL_InitSubSystem above, so later tests in the same process find video off
    // again.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace
} // namespace engine
