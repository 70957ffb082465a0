/*
 * Records log lines in memory by swapping its own sink into Log and putting back the one it found.
 * Log calls the sink on whichever thread is logging, so the sink and the readers take the same
 * mutex. Readers return copies, which stay valid while new lines arrive.
 */
#include "engine/platform/LogCapture.h"

#include <algorithm>

namespace engine {

// The old level is read here, before the body lowers it to Debug so that no line is dropped.
LogCapture::LogCapture() : previousMinimum_(Log::MinimumLevel()) {
    previousSink_ = Log::SetSink([this](LogLevel level, std::string_view message) {
        std::lock_guard lock(mutex_);
        lines_.push_back({level, std::string(message)});
    });
    Log::SetMinimumLevel(LogLevel::Debug);
}

// Each capture restores what it found, so nested captures must end in reverse order of creation.
LogCapture::~LogCapture() {
    Log::SetMinimumLevel(previousMinimum_);
    Log::SetSink(std::move(previousSink_));
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<std::string> LogCapture::Messages() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> messages;
    messages.reserve(lines_.size());
    for (const Line& line : lines_) {
        messages.push_back(line.message);
    }
    return messages;
}

bool LogCapture::Contains(std::string_view message) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& line) { return line.message == message; });
}

bool LogCapture::ContainsFragment(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& line) {
        return line.level == level && line.message.find(fragment) != std::string::npos;
    });
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

} // namespace engine
