#include "engine/core/Layers.h"

namespace engine {

namespace {
std::vector<std::string>& Names() {
    static std::vector<std::string> names{"Default"};
    return names;
}
} // namespace

void Layers::Define(std::vector<std::string> names) {
    if (names.empty() || names.front() != "Default") {
        names.insert(names.begin(), "Default");
    }
    if (names.size() > 32) {
        names.resize(32);
    }
    Names() = std::move(names);
}

int Layers::NameToLayer(std::string_view name) {
    const auto& names = Names();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    const auto& names = Names();
    return layer >= 0 && layer < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(layer)] : "";
}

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
        m.bits = static_cast<std::uint32_t>(j.get<long long>());
        return true;
    }
    if (!j.is_array()) {
        return false;
    }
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
