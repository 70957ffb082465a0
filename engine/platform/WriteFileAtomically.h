#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace engine {

// Replaces `target` with `bytes` so that a crash or power cut at any moment leaves either the old
// file or the new one, never a mix: the bytes go to a temporary file in the same folder, which is
// flushed to disk and renamed over the target; then the folder itself is flushed so the rename
// survives too. On failure the old file (if any) is untouched, the temporary is removed, the reason
// is logged and false is returned. The target's folder must exist.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& target, std::span<const std::byte> bytes);
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& target,
                                       std::span<const std::uint8_t> bytes);
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// Removes the temporary files that writes killed half-way left in `folder` (".NAME.tmp-XXXXXX",
// regular files only) and logs each one. Only while no write into the folder can be under way: at
// start, with the folder locked. Returns how many it removed.
int RemoveLeftoverTemporaryFiles(const std::filesystem::path& folder);

} // namespace engine
