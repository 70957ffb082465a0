#pragma once

#include "engine/platform/Log.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Collects every log line written while it is alive, at every level, instead of printing it; for
// tests that check exact log lines. On destruction the previous sink and minimum level come back,
// so captures nest. Not copyable or movable: the sink it installs points at it.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string message;

        bool operator==(const Line&) const = default;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] std::vector<Line> Lines() const;
    // Only the messages, in order.
    [[nodiscard]] std::vector<std::string> Messages() const;
    // True when some line is exactly `message`.
    [[nodiscard]] bool Contains(std::string_view message) const;
    // True when some line at `level` contains `fragment`.
    [[nodiscard]] bool ContainsFragment(LogLevel level, std::string_view fragment) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    Log::Sink previousSink_;
    LogLevel previousMinimum_;
};

} // namespace engine
