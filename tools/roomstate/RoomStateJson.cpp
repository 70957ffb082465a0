/*
 * Converts a room record to JSON and back. ToJson() writes the members one by one into an ordered
 * object, which Print() turns into text. FromJson() goes the other way through a Parser, which
 * looks members up by name, checks the type of each value and remembers the first failure. Both
 * directions must agree on the member names and on the three strings used for floats that are not
 * finite, so a new member has to be added to both.
 */
#include "RoomStateJson.h"

#include <cmath>
#include <limits>

namespace roomstate {

namespace {

using game::MyLevelData;
using Json = nlohmann::json;
using engine::nrbf::Error;

// JSON has no literal for NaN or the infinities, and the library would print them as null, which
// toFloat() refuses. Widening a finite float to double is exact, so narrowing it again on reading
// gives the same float.
Json floatJson(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return static_cast<double>(value);
}

template <class T, class F> Json list(const std::vector<T>& values, F convert) {
    // Starts as an array so that an empty vector becomes [] and not null, which Parser::array()
    // would reject.
    Json out = Json::array();
    for (const auto& value : values) {
        out.push_back(convert(value));
    }
    return out;
}

// Reads into out; an error names the member.
struct Parser {
    // Only a reference: the document must outlive the parser and the pointers array() returns.
    const Json& json;
    std::optional<Error> error;

    // Keeps the first error and ignores later ones. It returns false so that a reader can record
    // the failure and leave in one statement.
    bool fail(const std::string& member, const std::string& reason) {
        if (!error) {
            error = Error{"roomstate::FromJson(): '" + member + "' " + reason, 0};
        }
        return false;
    }

    // Returns null with the error already set, so callers just return false.
    const Json* array(const std::string& member) {
        auto it = json.find(member);
        if (it == json.end() || !it->is_array()) {
            fail(member, "is missing or not an array");
            return nullptr;
        }
        return &*it;
    }

    // Accepts whole numbers too, so 3 reads as 3.0. The strings must match exactly: "nan" or "1.5"
    // is an error.
    bool toFloat(const std::string& member, const Json& value, float& out) {
        if (value.is_number()) {
            out = static_cast<float>(value.get<double>());
            return true;
        }
        if (value == "NaN") {
            out = std::numeric_limits<float>::quiet_NaN();
        } else if (value == "Infinity") {
            out = std::numeric_limits<float>::infinity();
        } else if (value == "-Infinity") {
            out = -std::numeric_limits<float>::infinity();
        } else {
            return fail(member, "holds a value that is not a float");
        }
        return true;
    }

    // Goes by how the number is written: 3 is accepted, while 3.0 is stored as a float and
    // refused.
    bool toInt(const std::string& member, const Json& value, std::int32_t& out) {
        if (!value.is_number_integer()) {
            return fail(member, "holds a value that is not an integer");
        }
        const auto wide = value.get<std::int64_t>();
        // The unsigned test catches values too big for 64 signed bits. 18446744073709551615 turns
        // into -1 in wide and would pass the first two comparisons; as unsigned it is above
        // 0x7fffffff (2147483647) and fails.
        if (wide < std::numeric_limits<std::int32_t>::min() ||
            wide > std::numeric_limits<std::int32_t>::max() ||
            (value.is_number_unsigned() && value.get<std::uint64_t>() > 0x7fffffffu)) {
            return fail(member, "holds an integer outside 32 bits");
        }
        out = static_cast<std::int32_t>(wide);
        return true;
    }

    bool floats(const std::string& member, std::vector<float>& out) {
        const Json* a = array(member);
        if (!a) {
            return false;
        }
        // Sized first so that elements are filled in place. After a failure out is left partly
        // filled, which is harmless because FromJson() then drops the whole record.
        out.resize(a->size());
        for (std::size_t i = 0; i < a->size(); ++i) {
            if (!toFloat(member, (*a)[i], out[i])) {
                return false;
            }
        }
        return true;
    }

    bool ints(const std::string& member, std::vector<std::int32_t>& out) {
        const Json* a = array(member);
        if (!a) {
            return false;
        }
        out.resize(a->size());
        for (std::size_t i = 0; i < a->size(); ++i) {
            if (!toInt(member, (*a)[i], out[i])) {
                return false;
            }
        }
        return true;
    }

    bool bools(const std::string& member, std::vector<bool>& out) {
        const Json* a = array(member);
        if (!a) {
            return false;
        }
        out.clear();
        for (const Json& value : *a) {
            // Strict: 0 and 1 do not count as booleans.
            if (!value.is_boolean()) {
                return fail(member, "holds a value that is not a boolean");
            }
            out.push_back(value.get<bool>());
        }
        return true;
    }

    bool strings(const std::string& member, std::vector<std::string>& out) {
        const Json* a = array(member);
        if (!a) {
            return false;
        }
        out.clear();
        for (const Json& value : *a) {
            if (!value.is_string()) {
                return fail(member, "holds a value that is not a string");
            }
            out.push_back(value.get<std::string>());
        }
        return true;
    }

    bool structure(const std::string& member, std::vector<game::serializationInfo>& out) {
        const Json* a = array(member);
        if (!a) {
            return false;
        }
        out.clear();
        for (const Json& value : *a) {
            game::serializationInfo info;
            // Both keys are checked first because operator[] on a const object must not be given a
            // missing key. Other keys in the entry are ignored.
            if (!value.is_object() || !value.contains("childIndex") || !value.contains("parentIndex")) {
                return fail(member, "holds an entry without childIndex and parentIndex");
            }
            if (!toInt(member, value["childIndex"], info.childIndex) ||
                !toInt(member, value["parentIndex"], info.parentIndex)) {
                return false;
            }
            out.push_back(info);
        }
        return true;
    }
};

} // namespace

// An ordered object keeps insertion order, so the order of these assignments is the order of the
// output; a plain json object would sort the members by name.
nlohmann::ordered_json ToJson(const MyLevelData& d) {
    auto same = [](auto v) {
        return Json(v);
    };
    nlohmann::ordered_json out;
    out["arrayOfPositionsX"] = list(d.arrayOfPositionsX, floatJson);
    out["arrayOfPositionsY"] = list(d.arrayOfPositionsY, floatJson);
    out["arrayOfPositionsZ"] = list(d.arrayOfPositionsZ, floatJson);
    out["arrayOfLocalScaleX"] = list(d.arrayOfLocalScaleX, floatJson);
    out["arrayOfBaseSortingOrder"] = list(d.arrayOfBaseSortingOrder, same);
    out["arrayOfSortingLayerName"] = list(d.arrayOfSortingLayerName, same);
    // The bool parameter hands Json a plain bool whatever type vector<bool> gives for an element.
    out["arrayOfIsAllowToDrag"] = list(d.arrayOfIsAllowToDrag, [](bool v) { return Json(v); });
    out["arrayOfActiveStatus"] = list(d.arrayOfActiveStatus, [](bool v) { return Json(v); });
    out["arrayOfGeneratorObjectUsed"] = list(d.arrayOfGeneratorObjectUsed, same);
    out["arrayOfSwitcherObjectsUsed"] = list(d.arrayOfSwitcherObjectsUsed, [](bool v) { return Json(v); });
    out["arrayOfStateChangerObjectsUsed"] = list(d.arrayOfStateChangerObjectsUsed, same);
    out["arrayOfStructure"] = list(d.arrayOfStructure, [](const game::serializationInfo& s) {
        nlohmann::ordered_json entry;
        entry["childIndex"] = s.childIndex;
        entry["parentIndex"] = s.parentIndex;
        return Json(entry);
    });
    out["CameraX"] = floatJson(d.CameraX);
    return out;
}

engine::nrbf::Result<MyLevelData> FromJson(const Json& json) {
    if (!json.is_object()) {
        return Error{"roomstate::FromJson(): the document is not an object", 0};
    }
    MyLevelData d;
    Parser p{json, std::nullopt};
    // The chain stops at the first member that fails, so the error names the earliest bad one in
    // this order and later members are not read.
    const bool ok = p.floats("arrayOfPositionsX", d.arrayOfPositionsX) &&
                    p.floats("arrayOfPositionsY", d.arrayOfPositionsY) &&
                    p.floats("arrayOfPositionsZ", d.arrayOfPositionsZ) &&
                    p.floats("arrayOfLocalScaleX", d.arrayOfLocalScaleX) &&
                    p.ints("arrayOfBaseSortingOrder", d.arrayOfBaseSortingOrder) &&
                    p.strings("arrayOfSortingLayerName", d.arrayOfSortingLayerName) &&
                    p.bools("arrayOfIsAllowToDrag", d.arrayOfIsAllowToDrag) &&
                    p.bools("arrayOfActiveStatus", d.arrayOfActiveStatus) &&
                    p.ints("arrayOfGeneratorObjectUsed", d.arrayOfGeneratorObjectUsed) &&
                    p.bools("arrayOfSwitcherObjectsUsed", d.arrayOfSwitcherObjectsUsed) &&
                    p.ints("arrayOfStateChangerObjectsUsed", d.arrayOfStateChangerObjectsUsed) &&
                    p.structure("arrayOfStructure", d.arrayOfStructure);
    if (!ok) {
        // Every reader that returns false has gone through fail(), so the error is set here.
        return *p.error;
    }
    // A missing CameraX never reaches the parser and needs its own message; one with the wrong
    // type has its error from toFloat().
    if (!json.contains("CameraX") || !p.toFloat("CameraX", json["CameraX"], d.CameraX)) {
        return p.error ? *p.error : Error{"roomstate::FromJson(): 'CameraX' is missing", 0};
    }
    return d;
}

// Breaks lines only between top-level members; each value, arrays included, stays on one line. An
// object holding just CameraX at 1.5 prints as an opening brace, an indented "CameraX": 1.5 and a
// closing brace.
std::string Print(const nlohmann::ordered_json& json) {
    std::string out = "{\n";
    bool first = true;
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (!first) {
            out += ",\n";
        }
        first = false;
        // The key goes through dump() as well, to be quoted and escaped.
        out += "  " + nlohmann::ordered_json(it.key()).dump() + ": " + it.value().dump();
    }
    out += "\n}\n";
    return out;
}

} // namespace roomstate
