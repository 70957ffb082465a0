#pragma once

#include <cstdint>

namespace game {

// One entry of a room's parent structure: a tracked object and its parent, both as indices into the
// room's tracked-object list. A value type in the room file, so the stream writes it inline.
struct serializationInfo {
    std::int32_t childIndex = 0;
    // -1 when the object has no parent or its parent is not a tracked object.
    std::int32_t parentIndex = -1;

    bool operator==(const serializationInfo&) const = default;
};

} // namespace game
