#pragma once

// The header a component type includes to register itself: RegisterType and its builder. The field
// conversions are in FieldTraits.h, the registry in TypeRegistry.h; calling an operation or reading a
// field by name in CallOperation.h and FieldByName.h.

#include "engine/core/Component.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/OperationArgument.h"
#include "engine/core/TypeRegistry.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>

namespace engine {

namespace detail {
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
    // A field whose value must also pass `check` (a name that a project setting must define, say). A
    // value that fails is refused with check's reason, as a value of the wrong shape is, and the
    // field keeps what it had.
    template <class F, class C>
    TypeBuilder& field(const char* name, F C::*member, bool (*check)(const F& value, std::string& reason)) {
        field(name, member);
        info_.ownFields.back().set = [member, check](Component& c, const nlohmann::json& j,
                                                     ReadContext& ctx) {
            F value = static_cast<T&>(c).*member;
            if (!FieldTraits<F>::FromJson(value, j, ctx)) {
                return false;
            }
            std::string reason;
            if (!check(value, reason)) {
                ctx.Error(reason);
                return false;
            }
            static_cast<T&>(c).*member = std::move(value);
            return true;
        };
        return *this;
    }

    // A field of a part the component is made of (a member object holding settings and state of its
    // own), registered under `name` as if it were the component's own: scene files, copies and the
    // driver's dump see no difference.
    template <class M, class C, class F> TypeBuilder& field(const char* name, M C::*part, F M::*member) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f;
        f.name = name;
        f.isReference = FieldTraits<F>::isReference;
        f.get = [part, member](const Component& c, WriteContext& ctx) {
            return FieldTraits<F>::ToJson((static_cast<const T&>(c).*part).*member, ctx);
        };
        f.set = [part, member](Component& c, const nlohmann::json& j, ReadContext& ctx) {
            return FieldTraits<F>::FromJson((static_cast<T&>(c).*part).*member, j, ctx);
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

    // An operation of a part the component is made of, called by name as the component's own.
    template <class M, class C, class R> TypeBuilder& op(const char* name, M C::*part, R (M::*fn)()) {
        static_assert(std::is_base_of_v<C, T>);
        info_.ownOperations.push_back({name, [part, fn](Component& c, const OperationArgument&) {
                                           ((static_cast<T&>(c).*part).*fn)();
                                       }});
        return *this;
    }
    template <class M, class C, class R, class P>
    TypeBuilder& op(const char* name, M C::*part, R (M::*fn)(P)) {
        static_assert(std::is_base_of_v<C, T>);
        info_.ownOperations.push_back({name, [part, fn](Component& c, const OperationArgument& a) {
                                           ((static_cast<T&>(c).*part).*fn)(detail::ConvertArgument<P>(a));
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
    info.answersPress = detail::AnswersPress<T>();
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

} // namespace engine
