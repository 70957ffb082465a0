/*
 * Turns layer names into bits of a 32-bit mask and back. The lookups and LayerMask's JSON
 * conversion share one process-wide list, so names in a file are matched against whatever Define
 * has set by then.
 */
#include "engine/core/Layers.h"

#include "engine/core/LayerNames.h"

namespace engine {

// The project's physics layers, defined by the game at start-up.
static LayerNames& Names() {
    // Built on the first call; until Define runs it holds just "Default".
    static LayerNames names;
    return names;
}

void Layers::Define(std::vector<std::string> names) {
    // A mask has 32 bits, so the cap keeps each index found by name a valid shift.
    Names().Define(std::move(names), LayerNames::DefaultPlace::First, 32);
}

int Layers::NameToLayer(std::string_view name) {
    return Names().IndexOf(name);
}

std::string Layers::LayerToName(int layer) {
    return Names().NameAt(layer);
}

// Unknown names add no bit and are not reported. With layers Default, A, B, the names {"B", "A"}
// give 4 | 2 = 6.
std::uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t bits = 0;
    for (auto n : names) {
        const int l = NameToLayer(n);
        if (l >= 0) {
            bits |= 1u << l;
        }
    }
    return bits;
}

nlohmann::json FieldTraits<LayerMask>::ToJson(const LayerMask& m, WriteContext&) {
    nlohmann::json out = nlohmann::json::array();
    for (int l = 0; l < 32; ++l) {
        if (m.Contains(l)) {
            const std::string name = Layers::LayerToName(l);
            if (!name.empty()) {
                out.push_back(name);
            }
        }
    }
    return out;
}

bool FieldTraits<LayerMask>::FromJson(LayerMask& m, const nlohmann::json& j, ReadContext& ctx) {
    if (j.is_number_unsigned() || j.is_number_integer()) {
        // Going through long long lets -1 wrap to all 32 bits set.
        m.bits = static_cast<std::uint32_t>(j.get<long long>());
        return true;
    }
    if (!j.is_array()) {
        return false;
    }
    // Collected apart from m.bits, so an unknown name leaves the mask unchanged.
    std::uint32_t bits = 0;
    for (const auto& e : j) {
        const int l = e.is_string() ? Layers::NameToLayer(e.get<std::string>()) : -1;
        if (l < 0) {
            ctx.Error("unknown physics layer " + e.dump());
            return false;
        }
        bits |= 1u << l;
    }
    m.bits = bits;
    return true;
}

} // namespace engine
