#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class GameObject;

// Base of loaded assets (sprites, sound clips, animation clips, fonts). Assets are shared, immutable
// once loaded, and named by their path below the asset folder.
struct Asset {
    virtual ~Asset() = default;
    std::string path;
};

// Where reference and asset fields come from when values are read (scene file, template copy).
class ReadContext {
public:
    virtual ~ReadContext() = default;
    // `accepts` says whether an object is of the field's type; returns nullptr (after reporting an
    // error with Error) when the reference does not resolve. A JSON null resolves to nullptr quietly.
    virtual Object* ResolveReference(const nlohmann::json& ref, bool wantGameObject,
                                     bool (*accepts)(const Object*)) = 0;
    virtual std::shared_ptr<const Asset> LoadAsset(std::type_index type, const std::string& path) = 0;
    virtual void Error(const std::string& message) = 0;
};

// How reference fields are written (dump: paths; template copy: positions inside the original).
class WriteContext {
public:
    virtual ~WriteContext() = default;
    virtual nlohmann::json Reference(const Object* target) = 0;
};

// Conversion of a field type to and from JSON. Specialised below for the types game classes use.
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
    static bool FromJson(T& v, const nlohmann::json& j, ReadContext&) {
        if (!j.is_number()) {
            return false;
        }
        if constexpr (std::is_integral_v<T>) {
            if (!j.is_number_integer()) {
                return false;
            }
        }
        v = j.get<T>();
        return true;
    }
};

// Optional names of an enum's values, so that scene files may write "Sliced" instead of 1. Register
// them next to the enum: `const bool named = RegisterEnumNames<SpriteDrawMode>({{"Simple",
// SpriteDrawMode::Simple}, {"Sliced", SpriteDrawMode::Sliced}});`. Values are still written as numbers.
template <class T> struct EnumNames {
    static std::vector<std::pair<std::string, int>>& Table() {
        static std::vector<std::pair<std::string, int>> table;
        return table;
    }
};
template <class T> bool RegisterEnumNames(std::initializer_list<std::pair<const char*, T>> names) {
    for (const auto& [name, value] : names) {
        EnumNames<T>::Table().emplace_back(name, static_cast<int>(value));
    }
    return true;
}

template <class T> struct FieldTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
    static constexpr bool isReference = false;
    static nlohmann::json ToJson(const T& v, WriteContext&) { return static_cast<int>(v); }
    static bool FromJson(T& v, const nlohmann::json& j, ReadContext& ctx) {
        if (j.is_string()) {
            const auto& table = EnumNames<T>::Table();
            std::string known;
            for (const auto& [name, value] : table) {
                if (name == j.get_ref<const std::string&>()) {
                    v = static_cast<T>(value);
                    return true;
                }
                known += (known.empty() ? "" : ", ") + name;
            }
            ctx.Error("unknown value " + j.dump() +
                      (known.empty() ? std::string(" (this enum is written as a number)")
                                     : " (one of " + known + ")"));
            return false;
        }
        if (!j.is_number_integer()) {
            return false;
        }
        v = static_cast<T>(j.get<int>());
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

namespace detail {
template <int N> bool ReadFloats(float* out, const nlohmann::json& j) {
    if (!j.is_array() || j.size() < 2 || j.size() > N) {
        return false;
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) {
            return false;
        }
        out[i] = j[i].get<float>();
    }
    return true;
}
} // namespace detail

template <> struct FieldTraits<glm::vec2> {
    static constexpr bool isReference = false;
    static nlohmann::json ToJson(const glm::vec2& v, WriteContext&) { return {v.x, v.y}; }
    static bool FromJson(glm::vec2& v, const nlohmann::json& j, ReadContext&) {
        return detail::ReadFloats<2>(&v.x, j);
    }
};
// [x, y] or [x, y, z]; a missing z stays as it was.
template <> struct FieldTraits<glm::vec3> {
    static constexpr bool isReference = false;
    static nlohmann::json ToJson(const glm::vec3& v, WriteContext&) { return {v.x, v.y, v.z}; }
    static bool FromJson(glm::vec3& v, const nlohmann::json& j, ReadContext&) {
        return detail::ReadFloats<3>(&v.x, j);
    }
};
template <> struct FieldTraits<glm::vec4> {
    static constexpr bool isReference = false;
    static nlohmann::json ToJson(const glm::vec4& v, WriteContext&) { return {v.x, v.y, v.z, v.w}; }
    static bool FromJson(glm::vec4& v, const nlohmann::json& j, ReadContext&) {
        return detail::ReadFloats<4>(&v.x, j);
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
        if (j.is_number()) {
            q = QuatFromEuler({0, 0, j.get<float>()});
            return true;
        }
        glm::vec3 e{0.0f};
        if (!detail::ReadFloats<3>(&e.x, j)) {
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
    static bool FromJson(Color& c, const nlohmann::json& j, ReadContext&);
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

// The argument of an operation called by name (animation events, button bindings, delayed calls).
using OperationArgument = std::variant<std::monostate, int, float, std::string, Object*>;

struct FieldInfo {
    std::string name;
    bool isReference = false;
    std::function<nlohmann::json(const Component&, WriteContext&)> get;
    // Returns false when the JSON value has the wrong shape or a reference does not resolve.
    std::function<bool(Component&, const nlohmann::json&, ReadContext&)> set;
};

struct OperationInfo {
    std::string name;
    std::function<void(Component&, const OperationArgument&)> call;
};

struct TypeInfo {
    std::string name;
    std::type_index type{typeid(void)};
    std::type_index baseType{typeid(void)};
    std::function<std::unique_ptr<Component>()> create; // empty for abstract types
    std::vector<FieldInfo> ownFields;
    std::vector<OperationInfo> ownOperations;

    const TypeInfo* base() const;
    // Own and inherited, base fields first.
    std::vector<const FieldInfo*> fields() const;
    const FieldInfo* FindField(std::string_view name) const;
    const OperationInfo* FindOperation(std::string_view name) const;
    bool IsA(std::type_index other) const;
};

// Every reflected component type, by name and by C++ type. Filled by static registrations next to
// each class (see RegisterType), read-only afterwards.
class TypeRegistry {
public:
    static TypeRegistry& Instance();
    void Add(TypeInfo info);
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    std::vector<const TypeInfo*> All() const;

private:
    std::vector<std::unique_ptr<TypeInfo>> types_;
};

namespace detail {
template <class T> OperationArgument ArgOf(const OperationArgument& a) {
    return a;
}
template <class P> P ConvertArgument(const OperationArgument& a) {
    using D = std::decay_t<P>;
    if constexpr (std::is_same_v<D, int>) {
        if (auto* f = std::get_if<float>(&a)) {
            return static_cast<int>(*f);
        }
        auto* i = std::get_if<int>(&a);
        return i ? *i : 0;
    } else if constexpr (std::is_same_v<D, float>) {
        if (auto* i = std::get_if<int>(&a)) {
            return static_cast<float>(*i);
        }
        auto* f = std::get_if<float>(&a);
        return f ? *f : 0.0f;
    } else if constexpr (std::is_same_v<D, bool>) {
        auto* i = std::get_if<int>(&a);
        return i ? *i != 0 : false;
    } else if constexpr (std::is_same_v<D, std::string>) {
        auto* s = std::get_if<std::string>(&a);
        return s ? *s : std::string();
    } else {
        static_assert(std::is_pointer_v<D>,
                      "operation parameter must be int, float, bool, string or a pointer");
        auto* o = std::get_if<Object*>(&a);
        return o ? dynamic_cast<D>(*o) : nullptr;
    }
}
} // namespace detail

// Declarative registration, written next to the class:
//
//     namespace {
//     const bool registered = engine::RegisterType<ItemMover>("ItemMover", [](auto& t) {
//         t.field("BottomYLimit", &ItemMover::BottomYLimit);
//         t.op("ResetMe", &ItemMover::ResetMe);
//     });
//     }
template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class F, class C> TypeBuilder& field(const char* name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f;
        f.name = name;
        f.isReference = FieldTraits<F>::isReference;
        f.get = [member](const Component& c, WriteContext& ctx) {
            return FieldTraits<F>::ToJson(static_cast<const T&>(c).*member, ctx);
        };
        f.set = [member](Component& c, const nlohmann::json& j, ReadContext& ctx) {
            return FieldTraits<F>::FromJson(static_cast<T&>(c).*member, j, ctx);
        };
        info_.ownFields.push_back(std::move(f));
        return *this;
    }

    template <class C, class R> TypeBuilder& op(const char* name, R (C::*fn)()) {
        info_.ownOperations.push_back({name, [fn](Component& c, const OperationArgument&) {
                                           (static_cast<T&>(c).*fn)();
                                       }});
        return *this;
    }
    template <class C, class R, class P> TypeBuilder& op(const char* name, R (C::*fn)(P)) {
        info_.ownOperations.push_back({name, [fn](Component& c, const OperationArgument& a) {
                                           (static_cast<T&>(c).*fn)(detail::ConvertArgument<P>(a));
                                       }});
        return *this;
    }

private:
    TypeInfo& info_;
};

template <class T, class Base = void, class Fn> bool RegisterType(const char* name, Fn&& describe) {
    TypeInfo info;
    info.name = name;
    info.type = std::type_index(typeid(T));
    info.baseType = std::type_index(typeid(Base));
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        info.create = [] {
            return std::unique_ptr<Component>(new T());
        };
    }
    TypeBuilder<T> builder(info);
    describe(builder);
    TypeRegistry::Instance().Add(std::move(info));
    return true;
}

// Calls a reflected operation by name on a component. Returns false (and logs) when the component's
// type has no such operation.
bool CallOperation(Component& component, std::string_view operation, const OperationArgument& argument = {});

// A plain field (a flag, a number, a string: no object reference, no asset) of the first component on
// `object` whose type has a field of that name, read or written by name. For a game class that shares
// a flag with a class it does not otherwise know. nullopt / false when no component has the field (or,
// for a write, when the value does not fit it).
[[nodiscard]] std::optional<nlohmann::json> ReadFieldByName(const GameObject& object, std::string_view field);
bool WriteFieldByName(GameObject& object, std::string_view field, const nlohmann::json& value);

} // namespace engine
