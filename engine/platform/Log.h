#pragma once

#include <functional>
#include <string_view>

namespace engine {

// Severity of a log line, lowest first.
enum class LogLevel { Debug, Info, Warning, Error };

// Short English name of a level ("Debug", "Info", "Warning", "Error").
[[nodiscard]] std::string_view LogLevelName(LogLevel level);

// The debug log. One process-wide log, because any code (engine or game) may write to it and none of
// it should need a handle to do so.
//
// Lines below the minimum level are dropped before they reach the sink. The default sink writes one
// line per message to stderr, prefixed with the level ("[Warning] ..."). It never writes to stdout:
// stdout carries the automation driver's JSON lines.
//
// Thread-safe: a line may come from an audio callback.
class Log {
public:
    // Receives every line at or above the minimum level.
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    // Default: LogLevel::Info.
    static void SetMinimumLevel(LogLevel level);
    [[nodiscard]] static LogLevel MinimumLevel();

    // Replaces the sink and returns the previous one, so a caller can put it back. An empty sink
    // restores the default stderr sink.
    static Sink SetSink(Sink sink);

    // The default sink, for a custom sink that also wants the usual stderr line.
    static void WriteToStderr(LogLevel level, std::string_view message);
};

} // namespace engine
