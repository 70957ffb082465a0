#pragma once

#include "engine/nrbf/Types.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::nrbf {

// One class member value or one element of an array of references. A primitive keeps its raw
// little-endian bits (a Char its code point); strings, classes and arrays are objects of the graph
// and are referred to by id, whether the stream wrote them inline or by a member reference.
// Twelve bytes: a room file holds thousands of these, and the id and the bits share the low word.
struct Value {
    enum class Kind : std::uint8_t { Null, Primitive, Reference };

    Kind kind = Kind::Null;
    PrimitiveType primitive = PrimitiveType::Null; // Kind::Primitive only

    static Value Null() { return {}; }
    static Value Reference(std::int32_t target) {
        Value v;
        v.kind = Kind::Reference;
        v.low_ = static_cast<std::uint32_t>(target);
        return v;
    }
    static Value OfPrimitive(PrimitiveType type, std::uint64_t bits) {
        Value v;
        v.kind = Kind::Primitive;
        v.primitive = type;
        v.setBits(bits);
        return v;
    }

    bool isNull() const { return kind == Kind::Null; }
    bool isReference() const { return kind == Kind::Reference; }
    // The referenced object's id (Kind::Reference).
    std::int32_t id() const { return static_cast<std::int32_t>(low_); }
    // The raw little-endian bits of a primitive, zero-extended (Kind::Primitive).
    std::uint64_t bits() const { return (static_cast<std::uint64_t>(high_) << 32) | low_; }
    void setBits(std::uint64_t bits) {
        low_ = static_cast<std::uint32_t>(bits);
        high_ = static_cast<std::uint32_t>(bits >> 32);
    }

private:
    std::uint32_t low_ = 0;
    std::uint32_t high_ = 0;
};
static_assert(sizeof(Value) == 12);

// Class name, member names and member types, shared by every object of the class in the stream
// (ClassWithId records point back at the record that defined them).
struct ClassLayout {
    std::string name;
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;
    std::optional<std::int32_t> libraryId; // empty for system classes
};

struct ClassObject {
    std::uint32_t layout = 0;      // index into Graph::layouts()
    std::uint32_t firstMember = 0; // members are Graph::values()[firstMember, firstMember + count)
    std::uint32_t memberCount = 0;
};

struct StringObject {
    std::string value;
};

// Any array record. Primitive elements are kept packed as the stream had them (booleans as 0 or 1,
// chars widened to char32_t), so reading a float array costs one copy.
struct ArrayObject {
    MemberType elementType;
    std::vector<std::int32_t> lengths; // one per dimension
    std::size_t elementCount = 0;
    std::vector<std::uint8_t> packed; // elementType Primitive: elementCount * primitiveSize bytes
    std::size_t firstElement = 0;     // otherwise: Graph::values()[firstElement, + elementCount)

    bool isPrimitive() const { return elementType.binaryType == BinaryType::Primitive; }
};

// An entry of the graph's object table; its body lives in the table of its kind (kept apart so the
// table stays small and cheap to grow). Use Graph::asClass, asString and asArray to reach it.
struct Object {
    enum class Kind : std::uint8_t { Class, String, Array };

    std::int32_t id = 0;
    Kind kind = Kind::Class;
    std::uint32_t index = 0;  // into the table of its kind
    std::uint32_t offset = 0; // byte offset of the record that defined it (streams are under 4 GiB)
};

// A decoded stream: the root id, the libraries and every object, with lookups by id. Built by Reader.
class Graph {
public:
    [[nodiscard]] std::int32_t rootId() const { return rootId_; }
    [[nodiscard]] const std::vector<Object>& objects() const { return objects_; }
    [[nodiscard]] const std::vector<ClassLayout>& layouts() const { return layouts_; }
    [[nodiscard]] const std::vector<Value>& values() const { return values_; }

    // Null when no object has that id.
    [[nodiscard]] const Object* Find(std::int32_t id) const;
    [[nodiscard]] const Object* root() const { return Find(rootId_); }
    // Null when the library id was never declared.
    [[nodiscard]] const std::string* LibraryName(std::int32_t id) const;

    // The object's body, or null when it is of another kind.
    [[nodiscard]] const ClassObject* AsClass(const Object& object) const {
        return object.kind == Object::Kind::Class ? &classes_[object.index] : nullptr;
    }
    [[nodiscard]] const StringObject* AsString(const Object& object) const {
        return object.kind == Object::Kind::String ? &strings_[object.index] : nullptr;
    }
    [[nodiscard]] const ArrayObject* AsArray(const Object& object) const {
        return object.kind == Object::Kind::Array ? &arrays_[object.index] : nullptr;
    }

    [[nodiscard]] std::span<const Value> Members(const ClassObject& object) const {
        return {values_.data() + object.firstMember, object.memberCount};
    }
    [[nodiscard]] std::span<const Value> Elements(const ArrayObject& array) const {
        return {values_.data() + array.firstElement, array.isPrimitive() ? 0 : array.elementCount};
    }
    // The value of the member called name, or null when the class has no such member.
    [[nodiscard]] const Value* Member(const ClassObject& object, std::string_view name) const;

    // Copies a primitive array's elements into T values; empty when T is not the element size.
    template <class T> [[nodiscard]] static std::vector<T> Unpack(const ArrayObject& array) {
        if (array.packed.size() != array.elementCount * sizeof(T)) {
            return {};
        }
        std::vector<T> out(array.elementCount);
        if (!out.empty()) {
            std::memcpy(out.data(), array.packed.data(), out.size() * sizeof(T));
        }
        return out;
    }

private:
    friend class Reader;

    std::int32_t rootId_ = 0;
    std::vector<Object> objects_;
    std::vector<ClassObject> classes_;
    std::vector<StringObject> strings_;
    std::vector<ArrayObject> arrays_;
    std::vector<ClassLayout> layouts_;
    std::vector<Value> values_;
    std::unordered_map<std::int32_t, std::string> libraries_;
    // Id lookup: a direct table when the ids are dense (as .NET hands them out), else a sorted list.
    std::vector<std::pair<std::int32_t, std::size_t>> index_; // (id, objects_ index)
    std::vector<std::uint32_t> dense_; // objects_ index + 1 by id - denseBase_, 0 = none
    std::int64_t denseBase_ = 0;
};

} // namespace engine::nrbf
