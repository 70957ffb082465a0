#pragma once

#include "game/persistence/MyLevelData.h"

#include <string>

namespace interop {

// The line-based text form LevelDataPeer.cs reads and writes: one line per member, floats as their
// raw bits in hex, strings as "=" and the hex of their UTF-8 bytes ("-" is a null entry).
[[nodiscard]] std::string ToText(const game::MyLevelData& data);

} // namespace interop
