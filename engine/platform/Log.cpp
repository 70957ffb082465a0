#include "engine/platform/Log.h"

#include <cstdio>

namespace engine {
void Log::Write(LogLevel level, std::string_view message) {
    static const char* names[] = {"debug", "info", "warning", "error"};
    std::fprintf(stderr, "[%s] %.*s\n", names[static_cast<int>(level)], static_cast<int>(message.size()),
                 message.data());
}
} // namespace engine
