#pragma once

#include <string_view>
#include <type_traits>

namespace engine {

// One named value of an enum, for scene files ("Sliced" instead of 1).
struct EnumName {
    template <class E>
    requires std::is_enum_v<E>
    constexpr EnumName(std::string_view name, E value) : name(name), value(static_cast<int>(value)) {}

    std::string_view name;
    int value;
};

// The names of an enum's values. Every enum that a reflected field holds specialises it next to the
// enum (a field of an enum without names does not compile):
//
//     template <> struct EnumNames<SpriteDrawMode> {
//         static constexpr EnumName names[] = {{"Simple", SpriteDrawMode::Simple}, {"Sliced",
//         SpriteDrawMode::Sliced}};
//     };
//
// Bit-flag enums add `static constexpr bool flags = true;`: a value is then any sum of the named
// single bits, written as a number, a name or a list of names. Scene files may write names or
// numbers; other values are errors. Values are written (dumped, copied) as numbers.
template <class E> struct EnumNames;

} // namespace engine
