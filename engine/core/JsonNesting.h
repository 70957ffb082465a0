#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

// The byte offset of the first bracket at which a JSON text nests deeper than `limit` arrays and
// objects, or nullopt when it never does; brackets inside strings do not count. For a look before
// parsing text from outside: the parser, the printer and whatever walks a parsed value go down one
// call per level, so a few thousand levels overflow the stack.
[[nodiscard]] std::optional<std::size_t> FindNestingBeyond(std::string_view json, int limit);

} // namespace engine
