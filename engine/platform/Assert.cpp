/*
 * Keeps one process-wide failure handler behind a mutex; a failed check calls it or, when none is
 * set, logs the message and in debug builds aborts.
 */
#include "engine/platform/Assert.h"

#include "engine/platform/Log.h"

#include <cstdlib>
#include <mutex>
#include <utility>

namespace engine {

namespace {

void DefaultHandler(std::string_view message) {
    Log::Error(message);
#ifndef NDEBUG
    std::abort();
#endif
}

std::mutex& HandlerMutex() {
    static std::mutex mutex;
    return mutex;
}

Assert::Handler& CurrentHandler() {
    static Assert::Handler handler;
    return handler;
}

} // namespace

Assert::Handler Assert::SetHandler(Handler handler) {
    std::lock_guard lock(HandlerMutex());
    return std::exchange(CurrentHandler(), std::move(handler));
}

bool Assert::Fail(std::string_view message) {
    // The handler is copied under the lock and called after its release, so it may itself call
    // SetHandler() without deadlocking on the non-recursive mutex.
    Handler handler;
    {
        std::lock_guard lock(HandlerMutex());
        handler = CurrentHandler();
    }
    if (handler) {
        handler(message);
    } else {
        DefaultHandler(message);
    }
    return false;
}

void Assert::Fatal(std::string_view message) {
    Fail(message);
    std::abort();
}

} // namespace engine
