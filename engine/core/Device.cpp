/*
 * Gives one world its device services and forwards link requests to them. A headless world swaps
 * in a link opener that logs and records the link and reports success.
 */
#include "engine/core/Device.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"

#include <system_error>
#include <unistd.h>

namespace engine {

Device::Device(World& world) : Device(world, DeviceSettings{}) {}

Device::Device(World& world, DeviceSettings settings) : Subsystem(world), services_(std::move(settings)) {
    std::error_code ec;
    // The process id keeps processes running at the same time apart. Only the path is built here;
    // no folder is created.
    dataFolder_ = std::filesystem::temp_directory_path(ec) / ("playtown-data-" + std::to_string(::getpid()));
    if (world.headless()) {
        services_.SetLinkOpener([this](const std::string& link) {
            Log::Info("Device: link not opened in a headless run: " + link);
            openedLinks_.push_back(link);
            return true;
        });
    }
}

bool Device::OpenLink(std::string_view link) {
    return services_.OpenLink(link);
}

bool Device::OpenStorePage(std::string_view packageIdentifier) {
    return services_.OpenStorePage(packageIdentifier);
}

} // namespace engine
