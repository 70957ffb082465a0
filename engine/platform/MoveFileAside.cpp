/*
 * Sets an unusable file aside under a numbered name, together with its companion files. It looks
 * for the first number at which the file's new name and all companion names are free, then renames
 * the file and after it the companions. Only the file's own rename decides the result.
 */
#include "engine/platform/MoveFileAside.h"

#include <system_error>

namespace engine {

namespace {

// Exists in any form, a dangling link included.
bool Taken(const std::filesystem::path& path) {
    // A status that cannot be read, for example for lack of permission, also counts as taken.
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

} // namespace

std::optional<std::filesystem::path> MoveFileAside(const std::filesystem::path& file,
                                                   std::initializer_list<std::string_view> companions,
                                                   std::string& error) {
    for (int n = 1; n <= kMaxAsideCopies; ++n) {
        const std::filesystem::path aside = file.string() + ".bad-" + std::to_string(n);
        bool free = !Taken(aside);
        // With "a.bad-1" free but "a.bad-1-wal" present, number 1 is skipped and 2 is tried.
        for (std::string_view suffix : companions) {
            free = free && !Taken(aside.string() + std::string(suffix));
        }
        if (!free) {
            continue;
        }
        std::error_code renamed;
        std::filesystem::rename(file, aside, renamed);
        if (renamed) {
            error = renamed.message();
            return std::nullopt;
        }
        for (std::string_view suffix : companions) {
            const std::filesystem::path companion = file.string() + std::string(suffix);
            if (Taken(companion)) {
                std::filesystem::rename(companion, aside.string() + std::string(suffix), renamed);
            }
        }
        return aside;
    }
    error = "there are " + std::to_string(kMaxAsideCopies) + " copies set aside already";
    return std::nullopt;
}

} // namespace engine
