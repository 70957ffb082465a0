#pragma once

#include "engine/platform/Assert.h"

#include <mutex>
#include <string>
#include <vector>

namespace engine {

// Collects the message of every failed assertion while it is alive, instead of logging and (in a
// debug build) aborting, so a test sees the message and then what the guard does, in either build.
// On destruction the previous handler comes back. Not copyable or movable: the handler points at it.
class AssertCapture {
public:
    AssertCapture();
    ~AssertCapture();
    AssertCapture(const AssertCapture&) = delete;
    AssertCapture& operator=(const AssertCapture&) = delete;

    [[nodiscard]] std::vector<std::string> Messages() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> messages_;
    Assert::Handler previous_;
};

} // namespace engine
