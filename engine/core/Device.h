#pragma once

#include "engine/core/Subsystem.h"
#include "engine/platform/DeviceServices.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What the game asks of the device, as a world service: network reachability, opening links,
// quitting and keeping the screen awake. The frame loop ends after a frame in which Quit was asked.
//
// Made on first use with the network off in tests and tools. In a headless world links are recorded
// instead of handed to the desktop, so tests and scripted runs never start a browser. The app installs
// its own from the command line: world.AddService(std::make_unique<Device>(world, settings)).
class Device final : public Subsystem {
public:
    static constexpr bool kInstalledByTheProgram = true;

    explicit Device(World& world);
    Device(World& world, DeviceSettings settings);

    [[nodiscard]] bool networkReachable() const { return services_.networkReachable(); }
    void setNetworkReachable(bool reachable) { services_.setNetworkReachable(reachable); }

    // Only http(s) links are opened; anything else is refused with a warning. Returns whether the
    // link was opened (or, headless, recorded).
    bool OpenLink(std::string_view link);
    // The store's page for a package identifier.
    bool OpenStorePage(std::string_view packageIdentifier);
    [[nodiscard]] std::string StoreDetailsLink(std::string_view packageIdentifier) const {
        return services_.StoreDetailsLink(packageIdentifier);
    }
    // Links opened so far, in order (headless worlds only; a window hands them to the desktop).
    [[nodiscard]] const std::vector<std::string>& openedLinks() const { return openedLinks_; }

    // Ends the run after the current frame.
    void Quit() { services_.Quit(); }
    [[nodiscard]] bool quitRequested() const { return services_.quitRequested(); }

    void KeepScreenAwake(bool keepAwake) { services_.KeepScreenAwake(keepAwake); }
    [[nodiscard]] bool isKeptAwake() const { return services_.isKeptAwake(); }

    // The per-user folder for files the game keeps (room files). The app sets the resolved data
    // folder; until then (unit tests) it is a folder of this process under the system's temp folder.
    [[nodiscard]] const std::filesystem::path& dataFolder() const { return dataFolder_; }
    void setDataFolder(std::filesystem::path folder) { dataFolder_ = std::move(folder); }

    DeviceServices& services() { return services_; }

private:
    DeviceServices services_;
    std::vector<std::string> openedLinks_;
    std::filesystem::path dataFolder_;
};

} // namespace engine
