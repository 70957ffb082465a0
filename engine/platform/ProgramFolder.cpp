/*
 * Follows the /proc/self/exe link and returns the parent folder; a failed read gives an empty
 * path.
 */
#include "engine/platform/ProgramFolder.h"

#include <system_error>

namespace engine {

std::filesystem::path ProgramFolder() {
    std::error_code ec;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || program.empty()) {
        return {};
    }
    return program.parent_path();
}

} // namespace engine
