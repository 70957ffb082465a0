/*
 * Reads one value from an object or from the whole run, as the state dump shows it, and compares
 * it with what a script expects. Check picks the source by the path, "-" for the run and anything
 * else for an object looked up by ObjectLookup, and passes the value it gets to Holds. Both
 * readers match the first dotted part themselves and leave the rest to Navigate, so scripts use
 * the dump's own key names. Nothing is kept between calls: a failed read is an empty optional with
 * the reason in error, which Check builds into its message.
 */
#include "engine/driver/Expectation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/driver/ObjectLookup.h"
#include "engine/driver/ScriptParser.h"
#include "engine/driver/StateDump.h"

#include <cmath>
#include <vector>

namespace engine {

namespace {

// An absolute tolerance, not a relative one: 1000 and 1000.5 are as far from equal as 0 and 0.5.
constexpr double kAbout = 0.01;

// For messages: never throws on text that is not UTF-8.
template <class J> std::string Text(const J& value) {
    // -1 keeps the value on one line. The default handler would throw on a bad byte; replace
    // prints a substitute character instead.
    return value.dump(-1, ' ', false, J::error_handler_t::replace);
}

// Gives at least one part, so callers may read parts[0] unchecked: "position.x" gives position and
// x, and an empty text gives one empty part. The parts are views and live only as long as the text
// behind s.
std::vector<std::string_view> SplitDots(std::string_view s) {
    std::vector<std::string_view> parts;
    std::size_t at = 0;
    while (true) {
        const std::size_t dot = s.find('.', at);
        parts.push_back(s.substr(at, dot == std::string_view::npos ? std::string_view::npos : dot - at));
        if (dot == std::string_view::npos) {
            return parts;
        }
        at = dot + 1;
    }
}

// The list index a part stands for, or -1: y and g give 1, w and a give 3, "12" gives 12. Letters
// count only as a part of one character, so "xy" reaches the digit loop and gives -1.
int ElementIndex(std::string_view part) {
    static constexpr std::string_view kXyzw = "xyzw";
    static constexpr std::string_view kRgba = "rgba";
    if (part.size() == 1) {
        if (const auto i = kXyzw.find(part[0]); i != std::string_view::npos) {
            return static_cast<int>(i);
        }
        if (const auto i = kRgba.find(part[0]); i != std::string_view::npos) {
            return static_cast<int>(i);
        }
    }
    int index = 0;
    for (char c : part) {
        if (c < '0' || c > '9') {
            return -1;
        }
        index = index * 10 + (c - '0');
    }
    return part.empty() ? -1 : index;
}

// Follows `parts` (from `from`) into `value`.
std::optional<nlohmann::ordered_json> Navigate(nlohmann::ordered_json value,
                                               const std::vector<std::string_view>& parts, std::size_t from,
                                               std::string_view field, std::string& error) {
    // value is this function's own copy, so narrowing it leaves the caller's JSON alone. Assigning
    // a part of value to value works because JSON assignment takes its argument by value, which
    // copies the part before the old content goes.
    for (std::size_t i = from; i < parts.size(); ++i) {
        const std::string key(parts[i]);
        // A key of an object is tried before an index, so x can name either. An index must lie
        // inside the list: z is 2 and fails on a list of two.
        if (value.is_object() && value.contains(key)) {
            value = value[key];
        } else if (value.is_array() && ElementIndex(key) >= 0 &&
                   static_cast<std::size_t>(ElementIndex(key)) < value.size()) {
            value = value[static_cast<std::size_t>(ElementIndex(key))];
        } else {
            error = "'" + std::string(field) + "': " + Text(value) + " has no part '" + key + "'";
            return std::nullopt;
        }
    }
    return value;
}

std::string KeysOf(const nlohmann::ordered_json& object) {
    std::string out;
    for (auto it = object.begin(); it != object.end(); ++it) {
        out += (out.empty() ? "" : ", ") + it.key();
    }
    return out;
}

// An unregistered type is known by its C++ name; a script gives it without namespaces.
std::string_view UnqualifiedName(std::string_view name) {
    // "game::Door" has its last colons at 4, so the name starts at 6: "Door". A name without
    // colons comes back whole.
    const std::size_t colons = name.rfind("::");
    return colons == std::string_view::npos ? name : name.substr(colons + 2);
}

// The first component of the type that is not being destroyed. A name the registry knows also
// matches subtypes; any other name must equal the component's own unqualified type name, so
// subtypes do not count there.
const Component* ComponentOfType(const GameObject& object, std::string_view typeName) {
    const TypeInfo* wanted = TypeRegistry::Instance().Find(typeName);
    for (const auto& c : object.components()) {
        if (c->isDestroying()) {
            continue;
        }
        if (wanted ? (c->type() && c->type()->IsA(wanted->type))
                   : UnqualifiedName(StateDump::TypeName(*c)) == typeName) {
            return c.get();
        }
    }
    return nullptr;
}

// Compares numbers as doubles at any depth, so [1, 2.0] equals [1.0, 2]. Values of different kinds
// reach the last line and differ: 1 is not true and not "1".
bool Equal(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.is_number() && b.is_number()) {
        return a.get<double>() == b.get<double>();
    }
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!Equal(a[i], b[i])) {
                return false;
            }
        }
        return true;
    }
    if (a.is_object() && b.is_object()) {
        if (a.size() != b.size()) {
            return false;
        }
        // With equal sizes, finding each key of a in b is enough to show that the key sets are the
        // same; their order does not matter.
        for (auto it = a.begin(); it != a.end(); ++it) {
            if (!b.contains(it.key()) || !Equal(it.value(), b[it.key()])) {
                return false;
            }
        }
        return true;
    }
    return a == b;
}

bool About(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.is_number() && b.is_number()) {
        // The extra 1e-9 absorbs binary rounding: 1.01 - 1.0 comes out slightly above 0.01 and
        // would otherwise fail.
        return std::fabs(a.get<double>() - b.get<double>()) <= kAbout + 1e-9;
    }
    if (a.is_array() && b.is_array() && a.size() == b.size()) {
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!About(a[i], b[i])) {
                return false;
            }
        }
        return true;
    }
    return false;
}

} // namespace

std::optional<nlohmann::json> Expectation::ObjectField(const GameObject* object, std::string_view field,
                                                       std::string& error) {
    // Must come before the null test, so that a missing object answers false here instead of being
    // an error.
    if (field == "exists") {
        return object != nullptr;
    }
    if (!object) {
        error = "no such object";
        return std::nullopt;
    }
    const std::vector<std::string_view> parts = SplitDots(field);
    const nlohmann::ordered_json entry = StateDump::ObjectEntry(*object);
    const std::string first(parts[0]);
    // An object key wins over a component type of the same name. "components" is left out because
    // components are reached by type name, not through that list.
    if (first != "components" && entry.contains(first)) {
        auto v = Navigate(entry[first], parts, 1, field, error);
        return v ? std::optional<nlohmann::json>(*v) : std::nullopt;
    }
    if (parts.size() >= 2) {
        if (const Component* c = ComponentOfType(*object, parts[0])) {
            const nlohmann::ordered_json component = StateDump::ComponentEntry(*c);
            const std::string name(parts[1]);
            // Reflected fields come first, so a name found in both sections reads the field. Parts
            // 0 and 1 are used up here, and Navigate goes on from part 2.
            for (const char* section : {"fields", "state"}) {
                if (component.contains(section) && component[section].contains(name)) {
                    auto v = Navigate(component[section][name], parts, 2, field, error);
                    return v ? std::optional<nlohmann::json>(*v) : std::nullopt;
                }
            }
            // The component's own switch, beside its fields in the dump (a field of that name wins).
            if (name == "enabled" && parts.size() == 2 && component.contains("enabled")) {
                return nlohmann::json(component["enabled"]);
            }
            error = "'" + std::string(field) + "': " + StateDump::TypeName(*c) + " has no field '" + name +
                    "' (fields: " + KeysOf(component["fields"]) +
                    (component.contains("state") ? "; state: " + KeysOf(component["state"]) : "") + ")";
            return std::nullopt;
        }
    }
    std::string types;
    for (const auto& c : object->components()) {
        types += (types.empty() ? "" : ", ") + StateDump::TypeName(*c);
    }
    error = "no field '" + std::string(field) + "' (object keys: exists, " + KeysOf(entry) +
            "; components: " + (types.empty() ? "none" : types) + ")";
    return std::nullopt;
}

std::optional<nlohmann::json> Expectation::RunField(World& world, std::string_view field,
                                                    std::string& error) {
    // Both prefixes are handled before SplitDots runs, because a key may hold dots itself:
    // "prefs.a.b" reads the key "a.b".
    if (field.starts_with("hasPref.")) {
        // Whether the key is stored at all, which prefs.KEY cannot tell (a missing key reads 0).
        return world.service<Prefs>().store().Get(std::string(field.substr(8))).has_value();
    }
    if (field.starts_with("prefs.")) {
        const std::string key(field.substr(6));
        const auto value = world.service<Prefs>().store().Get(key);
        if (!value) {
            return 0;
        }
        // The store only settles whether the key exists; the value comes from the dump, in the
        // form the dump gives it.
        nlohmann::ordered_json prefs = StateDump::Prefs(world)["prefs"];
        return nlohmann::json(prefs[key]);
    }
    const std::vector<std::string_view> parts = SplitDots(field);
    const nlohmann::ordered_json header = StateDump::Header(world);
    const std::string first(parts[0]);
    if (!header.contains(first)) {
        error =
            "no value '" + std::string(field) + "' (values: " + KeysOf(header) + ", prefs.KEY, hasPref.KEY)";
        return std::nullopt;
    }
    auto v = Navigate(header[first], parts, 1, field, error);
    return v ? std::optional<nlohmann::json>(*v) : std::nullopt;
}

bool Expectation::Holds(const nlohmann::json& actual, CompareOp op, const nlohmann::json& expected) {
    switch (op) {
    case CompareOp::Equal:
        return Equal(actual, expected);
    case CompareOp::NotEqual:
        return !Equal(actual, expected);
    case CompareOp::About:
        return About(actual, expected);
    default:
        break;
    }
    // Ordering something that is not a number is false both ways: a text is neither < 5 nor >= 5.
    if (!actual.is_number() || !expected.is_number()) {
        return false;
    }
    const double a = actual.get<double>();
    const double e = expected.get<double>();
    switch (op) {
    case CompareOp::Less:
        return a < e;
    case CompareOp::LessEqual:
        return a <= e;
    case CompareOp::Greater:
        return a > e;
    case CompareOp::GreaterEqual:
        return a >= e;
    default:
        return false;
    }
}

std::optional<std::string> Expectation::Check(World& world, const ScriptCommand& command) {
    std::string error;
    std::optional<nlohmann::json> actual;
    if (command.name == "-") {
        actual = RunField(world, command.field, error);
    } else {
        // A null result is passed on as it is, which lets a script expect "exists == false".
        actual = ObjectField(ObjectLookup::Find(world, command.name), command.field, error);
    }
    const std::string what = command.name + " " + command.field;
    // A field that cannot be read fails the check whatever the operator, so != does not pass on a
    // misspelt field.
    if (!actual) {
        return "expect failed (line " + std::to_string(command.line) + "): " + what + ": " + error;
    }
    if (Holds(*actual, command.op, command.expected)) {
        return std::nullopt;
    }
    return "expect failed (line " + std::to_string(command.line) + "): " + what + ": expected " +
           std::string(ScriptParser::OperatorName(command.op)) + " " + Text(command.expected) + ", actual " +
           Text(*actual);
}

} // namespace engine
