#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/FieldContext.h"
#include "engine/core/Handle.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Math.h"

#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class GameObject;

// Conversion of a field's value to and from JSON, for every type a reflected field may have.
// FromJson returns false when the JSON value has the wrong shape or a reference does not resolve;
// a value that has the right shape but is not allowed (an unknown enum name) also reports why
// through ctx.Error. Further specialisations live next to their types (LayerMask, ButtonBinding).
template <class T, class = void> struct FieldTraits;

template <> struct FieldTraits<bool> {
    static constexpr bool isReference = false;
    static nlohmann::json ToJson(const bool& v, WriteContext&) { return v; }
    static bool FromJson(bool& v, const nlohmann::json& j, ReadContext&) {
        if (!j.is_boolean()) {
            return false;
        }
        v = j.get<bool>();
        return true;
    }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr bool isReference = false;
    static nlohmann::json ToJson(const T& v, WriteContext&) { return v; }
    static bool FromJson(T& v, const nlohmann::json& j, ReadContext& ctx) {
        if (!j.is_number()) {
            return false;
        }
        // A value beyond the field's type would wrap or be undefined to convert: an error of the file.
        bool fits = true;
        if constexpr (std::is_integral_v<T>) {
            if (!j.is_number_integer()) {
                return false;
            }
            if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(long long)) {
                fits = j.is_number_unsigned() || j.get<long long>() >= 0;
            } else {
                fits = IsWholeNumberIn(j, static_cast<long long>(std::numeric_limits<T>::lowest()),
                                       static_cast<long long>(std::numeric_limits<T>::max()));
            }
        } else if constexpr (sizeof(T) <= sizeof(float)) {
            fits = IsFloat(j);
        } else {
            fits = std::isfinite(j.get<double>());
        }
        if (!fits) {
            ctx.Error(j.dump() + " is out of range for this field");
            return false;
        }
        v = j.get<T>();
        return true;
    }
};

namespace detail {
template <class E> constexpr bool IsFlags() {
    if constexpr (requires { EnumNames<E>::flags; }) {
        return EnumNames<E>::flags;
    } else {
        return false;
    }
}
// A name, a number that is one of the values (or, for flags, a sum of them), or for flags a list of
// names. Reports an unknown name or value through ctx.Error.
bool ReadEnum(const nlohmann::json& j, std::span<const EnumName> names, bool flags, int& out,
              ReadContext& ctx);
} // namespace detail

// Enums: by name or by number (see EnumNames); written as numbers.
template <class T> struct FieldTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
    static constexpr bool isReference = false;
    static nlohmann::json ToJson(const T& v, WriteContext&) { return static_cast<int>(v); }
    static bool FromJson(T& v, const nlohmann::json& j, ReadContext& ctx) {
        int value = 0;
        if (!detail::ReadEnum(j, EnumNames<T>::names, detail::IsFlags<T>(), value, ctx)) {
            return false;
        }
        v = static_cast<T>(value);
        return true;
    }
};

template <> struct FieldTraits<std::string> {
    static constexpr bool isReference = false;
    static nlohmann::json ToJson(const std::string& v, WriteContext&) { return v; }
    static bool FromJson(std::string& v, const nlohmann::json& j, ReadContext&) {
        if (!j.is_string()) {
            return false;
        }
        v = j.get<std::string>();
        return true;
    }
};

template <> struct FieldTraits<glm::vec2> {
    static constexpr bool isReference = false;
    static nlohmann::json ToJson(const glm::vec2& v, WriteContext&) { return {v.x, v.y}; }
    static bool FromJson(glm::vec2& v, const nlohmann::json& j, ReadContext&) {
        return ReadFloats(j, &v.x, 2, 2);
    }
};
// [x, y] or [x, y, z]; a missing z stays as it was.
template <> struct FieldTraits<glm::vec3> {
    static constexpr bool isReference = false;
    static nlohmann::json ToJson(const glm::vec3& v, WriteContext&) { return {v.x, v.y, v.z}; }
    static bool FromJson(glm::vec3& v, const nlohmann::json& j, ReadContext&) {
        return ReadFloats(j, &v.x, 2, 3);
    }
};
// Two to four numbers; the missing ones stay as they were.
template <> struct FieldTraits<glm::vec4> {
    static constexpr bool isReference = false;
    static nlohmann::json ToJson(const glm::vec4& v, WriteContext&) { return {v.x, v.y, v.z, v.w}; }
    static bool FromJson(glm::vec4& v, const nlohmann::json& j, ReadContext&) {
        return ReadFloats(j, &v.x, 2, 4);
    }
};
// Rotations are written as Euler degrees [x, y, z], or a single number for a 2D angle about z.
template <> struct FieldTraits<glm::quat> {
    static constexpr bool isReference = false;
    static nlohmann::json ToJson(const glm::quat& q, WriteContext&) {
        const glm::vec3 e = EulerFromQuat(q);
        return {e.x, e.y, e.z};
    }
    static bool FromJson(glm::quat& q, const nlohmann::json& j, ReadContext&) {
        if (IsFloat(j)) {
            q = QuatFromEuler({0, 0, j.get<float>()});
            return true;
        }
        glm::vec3 e{0.0f};
        if (!ReadFloats(j, &e.x, 2, 3)) {
            return false;
        }
        q = QuatFromEuler(e);
        return true;
    }
};
// [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <> struct FieldTraits<Color> {
    static constexpr bool isReference = false;
    static nlohmann::json ToJson(const Color& c, WriteContext&) { return {c.r, c.g, c.b, c.a}; }
    static bool FromJson(Color& c, const nlohmann::json& j, ReadContext&) { return ReadColor(j, c); }
};

template <class T> struct FieldTraits<Handle<T>> {
    static constexpr bool isReference = true;
    static nlohmann::json ToJson(const Handle<T>& h, WriteContext& ctx) {
        return h ? ctx.Reference(h.get()) : nlohmann::json(nullptr);
    }
    static bool FromJson(Handle<T>& h, const nlohmann::json& j, ReadContext& ctx) {
        if (j.is_null()) {
            h.reset();
            return true;
        }
        Object* o = ctx.ResolveReference(j, std::is_same_v<T, GameObject>, [](const Object* x) {
            return dynamic_cast<const T*>(x) != nullptr;
        });
        if (!o) {
            return false;
        }
        h.reset(dynamic_cast<T*>(o));
        return static_cast<bool>(h);
    }
};

template <class A>
struct FieldTraits<std::shared_ptr<const A>, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
    static constexpr bool isReference = false;
    static nlohmann::json ToJson(const std::shared_ptr<const A>& a, WriteContext&) {
        return a ? nlohmann::json(a->path) : nlohmann::json(nullptr);
    }
    static bool FromJson(std::shared_ptr<const A>& a, const nlohmann::json& j, ReadContext& ctx) {
        if (j.is_null()) {
            a.reset();
            return true;
        }
        if (!j.is_string()) {
            return false;
        }
        auto loaded = std::dynamic_pointer_cast<const A>(
            ctx.LoadAsset(std::type_index(typeid(A)), j.get<std::string>()));
        if (!loaded) {
            return false;
        }
        a = std::move(loaded);
        return true;
    }
};

template <class T> struct FieldTraits<std::vector<T>> {
    static constexpr bool isReference = FieldTraits<T>::isReference;
    static nlohmann::json ToJson(const std::vector<T>& v, WriteContext& ctx) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& e : v) {
            out.push_back(FieldTraits<T>::ToJson(e, ctx));
        }
        return out;
    }
    static bool FromJson(std::vector<T>& v, const nlohmann::json& j, ReadContext& ctx) {
        if (!j.is_array()) {
            return false;
        }
        std::vector<T> out(j.size());
        bool ok = true;
        for (std::size_t i = 0; i < j.size(); ++i) {
            if constexpr (std::is_same_v<T, bool>) {
                bool b = false;
                ok = FieldTraits<bool>::FromJson(b, j[i], ctx) && ok;
                out[i] = b;
            } else {
                ok = FieldTraits<T>::FromJson(out[i], j[i], ctx) && ok;
            }
        }
        v = std::move(out);
        return ok;
    }
};

} // namespace engine
