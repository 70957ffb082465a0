/*
 * Turns the JSON form of an enum field into its integer: a name, a whole number or, for flags, a
 * list of names. Anything else is reported through the context along with the accepted values. The
 * result is written only on success, so a failed read leaves the caller's value as it was.
 */
#include "engine/core/FieldTraits.h"

#include <bit>

namespace engine::detail {

namespace {

std::string NameList(std::span<const EnumName> names, bool withValues, bool singleBitsOnly) {
    std::string out;
    for (const EnumName& n : names) {
        // Leaves out zero and combined values: of the values 0, 1, 2 and 3, only 1 and 2 are
        // listed.
        if (singleBitsOnly && std::popcount(static_cast<unsigned>(n.value)) != 1) {
            continue;
        }
        out += (out.empty() ? "" : ", ") + std::string(n.name);
        if (withValues) {
            out += " = " + std::to_string(n.value);
        }
    }
    return out;
}

// The value must already be known to be a string, as get_ref throws on any other type. Names match
// exactly, including case.
bool FindName(const nlohmann::json& j, std::span<const EnumName> names, int& out, ReadContext& ctx) {
    for (const EnumName& n : names) {
        if (n.name == j.get_ref<const std::string&>()) {
            out = n.value;
            return true;
        }
    }
    ctx.Error("unknown value " + j.dump() + " (one of " + NameList(names, false, false) + ")");
    return false;
}

} // namespace

bool ReadEnum(const nlohmann::json& j, std::span<const EnumName> names, bool flags, int& out,
              ReadContext& ctx) {
    if (j.is_string()) {
        return FindName(j, names, out, ctx);
    }
    if (j.is_number_integer()) {
        const long long value = j.get<long long>();
        if (flags) {
            unsigned all = 0;
            for (const EnumName& n : names) {
                all |= static_cast<unsigned>(n.value);
            }
            // With named values 1, 2 and 4, all is 7: 5 passes, while 8 has a bit outside it and
            // fails. Zero passes as no flags set. Negatives are ruled out before the cast to
            // unsigned.
            if (value >= 0 &&
                (static_cast<unsigned long long>(value) & ~static_cast<unsigned long long>(all)) == 0) {
                out = static_cast<int>(value);
                return true;
            }
            ctx.Error("unknown value " + j.dump() + " (a sum of " + NameList(names, true, true) + ")");
            return false;
        }
        for (const EnumName& n : names) {
            if (n.value == value) {
                out = n.value;
                return true;
            }
        }
        ctx.Error("unknown value " + j.dump() + " (one of " + NameList(names, true, false) + ")");
        return false;
    }
    if (flags && j.is_array()) {
        int sum = 0;
        for (const auto& e : j) {
            int bit = 0;
            if (!e.is_string()) {
                ctx.Error("a list of flags holds names (" + NameList(names, false, false) + "), not " +
                          e.dump());
                return false;
            }
            if (!FindName(e, names, bit, ctx)) {
                return false;
            }
            // Combined with or, so a repeated name counts once; an empty list gives 0.
            sum |= bit;
        }
        out = sum;
        return true;
    }
    // Also reached by a fraction or a float such as 2.0, and by a list when the enum has no flags.
    ctx.Error("expected one of " + NameList(names, false, false) + (flags ? " (or a list of them)" : "") +
              ", or a whole number, not " + j.dump());
    return false;
}

} // namespace engine::detail
