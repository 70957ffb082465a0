#pragma once

#include <filesystem>

namespace engine {

// The folder the running program's file is in (symbolic links resolved), or an empty path when the
// system does not say. An installed game finds its data relative to it, wherever it was installed.
std::filesystem::path ProgramFolder();

} // namespace engine
