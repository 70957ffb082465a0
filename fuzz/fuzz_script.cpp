// Any bytes as an automation script: the parser gives commands or located errors, never a crash, a
// hang or a leak, and whatever it accepts is something the driver can run in bounded time.
#include "engine/driver/ScriptParser.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::ScriptParser::Result result = engine::ScriptParser::Parse(text);
    (void)engine::ScriptParser::Describe(result.errors, "fuzz.script");
    int line = 0;
    for (const engine::ScriptCommand& command : result.commands) {
        if (command.line <= line) {
            __builtin_trap(); // commands come in line order, one a line
        }
        line = command.line;
        if (!std::isfinite(command.seconds) || command.seconds < 0.0 ||
            command.seconds > engine::ScriptParser::kMaxSeconds || command.frames < 0) {
            __builtin_trap();
        }
        // Failure messages print the expected value, as the driver does.
        (void)command.expected.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return 0;
}
