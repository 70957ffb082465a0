#pragma once

#include <functional>
#include <string_view>

namespace engine {

// Programmer errors: a broken precondition that no file, user or device can cause (a null handle
// dereferenced, a service added twice). Checked with
//
//     if (!ENGINE_ASSERT(service, "World::AddService(): no service given")) {
//         return fallback; // the guard: what keeps a release build safe
//     }
//
// The message names the function and the reason, in the form of the log's error lines. A failed
// check calls the handler and evaluates to false; the condition is evaluated once and the message
// only when the check fails. Expected failures (a missing asset, a bad file) are not assertions:
// they return an error value and log.
class Assert {
public:
    using Handler = std::function<void(std::string_view message)>;

    // The default handler logs the message as an error; in a debug build (NDEBUG not defined) it then
    // aborts, so the error is found where it happens. In a release build it returns and the guard
    // goes on. Returns the previous handler; an empty one restores the default.
    static Handler SetHandler(Handler handler);
    // Calls the handler; always false. Also for guards that cannot go on (Fatal).
    static bool Fail(std::string_view message);
    // For a check that has no safe way on (a null reference to hand out): calls the handler, then
    // aborts if it returned.
    [[noreturn]] static void Fatal(std::string_view message);
};

} // namespace engine

#define ENGINE_ASSERT(condition, message) (static_cast<bool>(condition) || ::engine::Assert::Fail(message))
