/*
 * Maps a primitive type code to its fixed width in bytes through one stateless switch; three Int32
 * values, for example, take 3 × 4 = 12 bytes.
 */
#include "engine/nrbf/Types.h"

namespace engine::nrbf {

std::size_t primitiveSize(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
        return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
        return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
        return 4;
    case PrimitiveType::Double:
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
        return 8;
    // Zero means no fixed width, so callers must check for it before dividing by the result.
    default:
        return 0;
    }
}

} // namespace engine::nrbf
