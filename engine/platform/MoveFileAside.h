#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// How many copies of one file MoveFileAside keeps before it refuses.
inline constexpr int kMaxAsideCopies = 1000;

// Renames a file the game cannot use (or whatever is in its place: a folder, a pipe) to the first
// free "<file>.bad-N", N from 1, so that it stays for a grown-up to look at and never overwrites an
// earlier copy. Companions named `file` + suffix (a database's "-wal") that exist go along as
// "<file>.bad-N" + suffix; N is chosen free for them too. Returns the new name, or nullopt with the
// reason in `error` when the file could not be renamed (a read-only folder, or kMaxAsideCopies copies
// already there).
[[nodiscard]] std::optional<std::filesystem::path>
MoveFileAside(const std::filesystem::path& file, std::initializer_list<std::string_view> companions,
              std::string& error);

} // namespace engine
