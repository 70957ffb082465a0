#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Reads the whole of `path` when it is a regular file (or a link to one) of at most `maxBytes`
// bytes. Anything else is refused without blocking: a folder, a named pipe with no writer, a device.
// On failure returns nullopt and sets `error` to the reason in words ("is a folder", "No such file
// or directory"), for the caller's message.
[[nodiscard]] std::optional<std::string> ReadRegularFile(const std::filesystem::path& path,
                                                         std::size_t maxBytes, std::string& error);

} // namespace engine
