#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct DeviceSettings {
    // From --network on|off. Off by default on the desktop, so a run makes no network requests.
    bool networkReachable = false;
    // The store's page for one package: StoreDetailsLink() appends "?id=<package identifier>".
    std::string storeDetailsBase = "https://store.playtown.example/details";
};

// What the game asks of the device: network reachability, opening links, quitting and keeping the
// screen awake. The app owns one and hands it to whoever needs it.
class DeviceServices {
public:
    // Opens a link that has already been checked; returns whether it could be opened.
    using LinkOpener = std::function<bool(const std::string& link)>;

    // Starts with the desktop's opener (DesktopLinkOpener).
    explicit DeviceServices(DeviceSettings settings = {});

    [[nodiscard]] bool networkReachable() const { return settings_.networkReachable; }
    void setNetworkReachable(bool reachable) { settings_.networkReachable = reachable; }
    [[nodiscard]] const std::string& StoreDetailsBase() const { return settings_.storeDetailsBase; }
    void setStoreDetailsBase(std::string base) { settings_.storeDetailsBase = std::move(base); }

    // Replaces the opener and returns the previous one; an empty opener puts the desktop's back.
    // Tests and headless runs install one that records links instead of starting a browser.
    LinkOpener SetLinkOpener(LinkOpener opener);

    // True for an http:// or https:// link with a host and only printable ASCII, no spaces.
    [[nodiscard]] static bool IsOpenableLink(std::string_view link);
    // Hands the link to the opener when IsOpenableLink() accepts it, with a line in the log that
    // names it; anything else is refused with a warning in the log. Returns whether the link was
    // opened.
    [[nodiscard]] bool OpenLink(std::string_view link);

    // storeDetailsBase + "?id=" + the identifier, percent-encoded ("&id=" when the base already has
    // a query).
    [[nodiscard]] std::string StoreDetailsLink(std::string_view packageIdentifier) const;
    // Opens StoreDetailsLink(); refuses an empty identifier.
    [[nodiscard]] bool OpenStorePage(std::string_view packageIdentifier);

    // Asks the frame loop to end after the current frame.
    void Quit() { quitRequested_ = true; }
    [[nodiscard]] bool quitRequested() const { return quitRequested_; }

    // Stops (or allows) screen dimming and sleep. Reaches SDL only while SDL video is initialised;
    // the app repeats KeepScreenAwake(isKeptAwake()) after starting video to apply an earlier call.
    void KeepScreenAwake(bool keepAwake);
    [[nodiscard]] bool isKeptAwake() const { return keptAwake_; }

private:
    DeviceSettings settings_;
    LinkOpener opener_;
    bool quitRequested_ = false;
    bool keptAwake_ = false;
};

} // namespace engine
