#pragma once

#include "engine/nrbf/Types.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::nrbf {

// Appends MS-NRBF records to a byte buffer. It writes what it is told, in that order: the caller
// (a class's own encoder) decides ids and the order of records, the way a .NET writer would, so a
// well-formed stream is the caller's job. Strings are written as given (UTF-8).
class Writer {
public:
    void Header(std::int32_t rootId, std::int32_t headerId = -1);
    void Library(std::int32_t libraryId, std::string_view name);

    // ClassWithMembersAndTypes, or SystemClassWithMembersAndTypes when libraryId is empty. Member
    // values follow: raw primitives for Primitive members, records for every other member.
    struct ClassDefinition {
        std::string_view name;
        std::span<const std::string_view> memberNames;
        std::span<const MemberType> memberTypes;
        std::optional<std::int32_t> libraryId;
    };
    void ClassWithMembersAndTypes(std::int32_t objectId, const ClassDefinition& definition);
    // Another object of a class already defined by the record with id metadataId.
    void ClassWithId(std::int32_t objectId, std::int32_t metadataId);

    void String(std::int32_t objectId, std::string_view value); // BinaryObjectString
    void MemberReference(std::int32_t idRef);
    void ObjectNull();
    // count null entries of an array: one ObjectNull, or the shortest null-run record.
    void NullRun(std::int32_t count);
    void MessageEnd();

    void ArraySinglePrimitive(std::int32_t objectId, std::span<const bool> values);
    void ArraySinglePrimitive(std::int32_t objectId, const std::vector<bool>& values);
    void ArraySinglePrimitive(std::int32_t objectId, std::span<const std::int32_t> values);
    void ArraySinglePrimitive(std::int32_t objectId, std::span<const std::int64_t> values);
    void ArraySinglePrimitive(std::int32_t objectId, std::span<const float> values);
    void ArraySinglePrimitive(std::int32_t objectId, std::span<const double> values);
    // The element records (strings, references, nulls) follow.
    void ArraySingleString(std::int32_t objectId, std::int32_t length);
    void ArraySingleObject(std::int32_t objectId, std::int32_t length);
    // BinaryArray; lowerBounds only for the offset array types. Elements follow, inline for
    // primitives and as records otherwise.
    void BinaryArray(std::int32_t objectId, BinaryArrayType arrayType, std::span<const std::int32_t> lengths,
                     std::span<const std::int32_t> lowerBounds, const MemberType& elementType);

    // Raw primitive values, as class members of Primitive type and BinaryArray elements are written.
    void Primitive(bool value) { Byte(value ? 1 : 0); }
    void Primitive(std::int32_t value) { Int32(value); }
    void Primitive(std::int64_t value);
    void Primitive(float value);
    void Primitive(double value);
    // MemberPrimitiveTyped, a boxed primitive in an object member or object array.
    void MemberPrimitiveTyped(std::int32_t value);
    void MemberPrimitiveTyped(float value);

    // Appends bytes unchanged: values of types without a call of their own (Char, Int16, ...).
    void Verbatim(std::span<const std::uint8_t> bytes) { Raw(bytes.data(), bytes.size()); }

    [[nodiscard]] std::span<const std::uint8_t> bytes() const { return {out_.data(), size_}; }
    // The stream written so far; the writer is empty afterwards.
    [[nodiscard]] std::vector<std::uint8_t> Take();
    void Reserve(std::size_t bytes);

private:
    void Byte(std::uint8_t value) { Raw(&value, 1); }
    void Record(RecordType type) { Byte(static_cast<std::uint8_t>(type)); }
    void Int32(std::int32_t value) { Raw(&value, sizeof value); }
    void LengthPrefixed(std::string_view text);
    void MemberTypeInfo(std::span<const MemberType> types);
    void AdditionalInfo(const MemberType& type);
    // Bytes go into a buffer grown ahead of need; size_ counts those written.
    void Raw(const void* data, std::size_t size) {
        if (size == 0) {
            return; // an empty span may have no data pointer, which memcpy must not see
        }
        if (out_.size() - size_ < size) {
            Grow(size);
        }
        std::memcpy(out_.data() + size_, data, size);
        size_ += size;
    }
    void Grow(std::size_t atLeast);
    void PrimitiveArrayHeader(std::int32_t objectId, std::size_t length, PrimitiveType type);

    std::vector<std::uint8_t> out_;
    std::size_t size_ = 0;
};

} // namespace engine::nrbf
