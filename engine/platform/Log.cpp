#include "engine/platform/Log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    LogLevel minimum = LogLevel::Info;
};

LogState& State() {
    // Function-local so that logging from other static initialisers is safe.
    static LogState state;
    return state;
}

} // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "Debug";
    case LogLevel::Info:
        return "Info";
    case LogLevel::Warning:
        return "Warning";
    case LogLevel::Error:
        return "Error";
    }
    return "Unknown";
}

void Log::Write(LogLevel level, std::string_view message) {
    Sink sink;
    {
        LogState& state = State();
        std::lock_guard lock(state.mutex);
        if (level < state.minimum) {
            return;
        }
        sink = state.sink;
    }
    // Called outside the lock so a sink may itself log or swap sinks without deadlocking.
    if (sink) {
        sink(level, message);
    } else {
        WriteToStderr(level, message);
    }
}

void Log::SetMinimumLevel(LogLevel level) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.minimum = level;
}

LogLevel Log::MinimumLevel() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return state.minimum;
}

Log::Sink Log::SetSink(Sink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::swap(state.sink, sink);
    return sink;
}

void Log::WriteToStderr(LogLevel level, std::string_view message) {
    // Built in one buffer and written with one call, so lines from two threads never interleave.
    // Embedded line breaks are escaped: readers of the log rely on one message per line.
    std::string line;
    line.reserve(message.size() + 12);
    line += '[';
    line += LogLevelName(level);
    line += "] ";
    for (char c : message) {
        if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else {
            line += c;
        }
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace engine
