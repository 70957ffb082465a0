/*
 * Records failed assertions through a handler that guards the list with its own mutex, since
 * Assert::Fail() calls it unlocked.
 */
#include "engine/platform/AssertCapture.h"

namespace engine {

AssertCapture::AssertCapture() {
    previous_ = Assert::SetHandler([this](std::string_view message) {
        std::lock_guard lock(mutex_);
        messages_.emplace_back(message);
    });
}

AssertCapture::~AssertCapture() {
    // Nested captures must end in reverse order of creation.
    Assert::SetHandler(std::move(previous_));
}

std::vector<std::string> AssertCapture::Messages() const {
    std::lock_guard lock(mutex_);
    return messages_;
}

} // namespace engine
