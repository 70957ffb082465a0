#pragma once

#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

namespace engine {

// Opens a link with the desktop's opener: starts `xdg-open` with the link as its one argument,
// directly (posix_spawnp, never a shell), without waiting for it. Its stdout goes to our stderr,
// since stdout carries the automation driver's output. Finished openers are reaped on later calls
// and on destruction, so they do not linger as zombies.
//
// Copyable (copies share the list of running openers) so that it fits DeviceServices::LinkOpener.
class DesktopLinkOpener {
public:
    static constexpr const char* kProgram = "xdg-open";

    DesktopLinkOpener();

    // True when the opener was started; false (with a warning in the log) when it could not be.
    bool operator()(const std::string& link) const;

private:
    struct Children;
    std::shared_ptr<Children> children_;
};

} // namespace engine
