#pragma once

#include "engine/core/FieldTraits.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Physics layers by name: a project setting, defined once at start-up by the game. Layer 0 is
// "Default".
class Layers {
public:
    static void Define(std::vector<std::string> names);
    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
};

// A set of physics layers; scene files write it as a list of layer names (or a bit mask number).
struct LayerMask {
    std::uint32_t bits = 0xffffffffu;
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits & (1u << layer)) != 0; }
};

template <> struct FieldTraits<LayerMask> {
    static constexpr bool isReference = false;
    static nlohmann::json ToJson(const LayerMask& m, WriteContext&);
    static bool FromJson(LayerMask& m, const nlohmann::json& j, ReadContext& ctx);
};

} // namespace engine
