/*
 * Encodes MS-NRBF records as bytes in a growing buffer. Each record method emits a record code and
 * then its fields in wire order, and all of it ends in Raw, which copies into out_ and advances
 * size_. Those two members are the only state, so ids, declared lengths and the number of values
 * that follow are not tracked here. A stream is built by calling Header, then the records and
 * their values, then MessageEnd, and Take hands over the bytes.
 */
#include "engine/nrbf/Writer.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine::nrbf {

// Raw copies integers and floats exactly as they lie in memory, so host byte order becomes wire
// order.
static_assert(std::endian::native == std::endian::little, "the stream is little-endian; add byte swaps");

// Uses resize, not reserve, because Raw measures free room by out_.size() and writes below it.
// Doubling keeps repeated appends cheap, and the sum covers a large single write: with 257 bytes
// full and 1000 more wanted, max(514, 1513) gives 1513.
void Writer::Grow(std::size_t atLeast) {
    out_.resize(std::max(out_.size() * 2, size_ + atLeast + 256));
}

// The argument is a total buffer size, not room beyond size_. It never shrinks the buffer and
// leaves size_ alone.
void Writer::Reserve(std::size_t bytes) {
    if (out_.size() < bytes) {
        out_.resize(bytes);
    }
}

std::vector<std::uint8_t> Writer::Take() {
    // Cuts off the unused tail, which would otherwise follow the stream as extra zero bytes.
    out_.resize(size_);
    size_ = 0;
    return std::move(out_);
}

void Writer::Primitive(std::int64_t value) {
    Raw(&value, sizeof value);
}
void Writer::Primitive(float value) {
    Raw(&value, sizeof value);
}
void Writer::Primitive(double value) {
    Raw(&value, sizeof value);
}

void Writer::LengthPrefixed(std::string_view text) {
    // 7 bits a byte, low bits first, high bit set while more follow.
    auto length = static_cast<std::uint32_t>(text.size());
    // A length of 300 gives 0xAC (low bits 44 plus the high bit), then 0x02. The test comes last
    // so that empty text still writes its single 0 length byte. The length counts bytes, not
    // characters.
    do {
        std::uint8_t part = length & 0x7f;
        length >>= 7;
        Byte(length != 0 ? (part | 0x80) : part);
    } while (length != 0);
    Raw(text.data(), text.size());
}

void Writer::Header(std::int32_t rootId, std::int32_t headerId) {
    Record(RecordType::SerializedStreamHeader);
    Int32(rootId);
    Int32(headerId);
    Int32(1); // major version
    Int32(0); // minor version
}

void Writer::Library(std::int32_t libraryId, std::string_view name) {
    Record(RecordType::BinaryLibrary);
    Int32(libraryId);
    LengthPrefixed(name);
}

void Writer::AdditionalInfo(const MemberType& type) {
    switch (type.binaryType) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
        Byte(static_cast<std::uint8_t>(type.primitive));
        break;
    case BinaryType::SystemClass:
        LengthPrefixed(type.className);
        break;
    case BinaryType::Class:
        LengthPrefixed(type.className);
        Int32(type.libraryId);
        break;
    // String, Object, ObjectArray and StringArray are complete with their type code alone, so
    // nothing is added.
    default:
        break;
    }
}

// Needs two passes because all type codes come before any additional information. Members Int32,
// String, Single give 0 1 0 and then 8 11.
void Writer::MemberTypeInfo(std::span<const MemberType> types) {
    for (const MemberType& type : types) {
        Byte(static_cast<std::uint8_t>(type.binaryType));
    }
    for (const MemberType& type : types) {
        AdditionalInfo(type);
    }
}

// The count written comes from memberNames alone, so memberTypes must have the same length and
// order or a reader loses its place. The record code and the trailing library id both depend on
// libraryId and must agree.
void Writer::ClassWithMembersAndTypes(std::int32_t objectId, const ClassDefinition& definition) {
    Record(definition.libraryId ? RecordType::ClassWithMembersAndTypes
                                : RecordType::SystemClassWithMembersAndTypes);
    Int32(objectId);
    LengthPrefixed(definition.name);
    Int32(static_cast<std::int32_t>(definition.memberNames.size()));
    for (std::string_view name : definition.memberNames) {
        LengthPrefixed(name);
    }
    MemberTypeInfo(definition.memberTypes);
    if (definition.libraryId) {
        Int32(*definition.libraryId);
    }
}

void Writer::ClassWithId(std::int32_t objectId, std::int32_t metadataId) {
    Record(RecordType::ClassWithId);
    Int32(objectId);
    Int32(metadataId);
}

void Writer::String(std::int32_t objectId, std::string_view value) {
    Record(RecordType::BinaryObjectString);
    Int32(objectId);
    LengthPrefixed(value);
}

void Writer::MemberReference(std::int32_t idRef) {
    Record(RecordType::MemberReference);
    Int32(idRef);
}

void Writer::ObjectNull() {
    Record(RecordType::ObjectNull);
}

// A count of 1 takes one byte, 255 takes two and 256 takes five. Zero or less writes nothing, so a
// caller can flush a run that may be empty.
void Writer::NullRun(std::int32_t count) {
    if (count <= 0) {
        return;
    }
    if (count == 1) {
        ObjectNull();
    } else if (count < 256) {
        Record(RecordType::ObjectNullMultiple256);
        Byte(static_cast<std::uint8_t>(count));
    } else {
        Record(RecordType::ObjectNullMultiple);
        Int32(count);
    }
}

void Writer::MessageEnd() {
    Record(RecordType::MessageEnd);
}

// The length must fit in a signed 32-bit integer, as the cast does not check it.
void Writer::PrimitiveArrayHeader(std::int32_t objectId, std::size_t length, PrimitiveType type) {
    Record(RecordType::ArraySinglePrimitive);
    Int32(objectId);
    Int32(static_cast<std::int32_t>(length));
    Byte(static_cast<std::uint8_t>(type));
}

void Writer::ArraySinglePrimitive(std::int32_t objectId, std::span<const bool> values) {
    PrimitiveArrayHeader(objectId, values.size(), PrimitiveType::Boolean);
    for (bool value : values) {
        Byte(value ? 1 : 0);
    }
}

// std::vector<bool> has no contiguous bool storage to view as a span, hence its own overload.
void Writer::ArraySinglePrimitive(std::int32_t objectId, const std::vector<bool>& values) {
    PrimitiveArrayHeader(objectId, values.size(), PrimitiveType::Boolean);
    for (bool value : values) {
        Byte(value ? 1 : 0);
    }
}

void Writer::ArraySinglePrimitive(std::int32_t objectId, std::span<const std::int32_t> values) {
    PrimitiveArrayHeader(objectId, values.size(), PrimitiveType::Int32);
    Raw(values.data(), values.size_bytes());
}

void Writer::ArraySinglePrimitive(std::int32_t objectId, std::span<const std::int64_t> values) {
    PrimitiveArrayHeader(objectId, values.size(), PrimitiveType::Int64);
    Raw(values.data(), values.size_bytes());
}

void Writer::ArraySinglePrimitive(std::int32_t objectId, std::span<const float> values) {
    PrimitiveArrayHeader(objectId, values.size(), PrimitiveType::Single);
    Raw(values.data(), values.size_bytes());
}

void Writer::ArraySinglePrimitive(std::int32_t objectId, std::span<const double> values) {
    PrimitiveArrayHeader(objectId, values.size(), PrimitiveType::Double);
    Raw(values.data(), values.size_bytes());
}

void Writer::ArraySingleString(std::int32_t objectId, std::int32_t length) {
    Record(RecordType::ArraySingleString);
    Int32(objectId);
    Int32(length);
}

void Writer::ArraySingleObject(std::int32_t objectId, std::int32_t length) {
    Record(RecordType::ArraySingleObject);
    Int32(objectId);
    Int32(length);
}

// The number of lengths is written as the rank. A 2 by 3 rectangular Int32 array has rank 2,
// lengths 2 and 3, then codes 0 and 8. For offset types lowerBounds needs one entry per dimension,
// since its own count is not written; for other types it is ignored.
void Writer::BinaryArray(std::int32_t objectId, BinaryArrayType arrayType,
                         std::span<const std::int32_t> lengths, std::span<const std::int32_t> lowerBounds,
                         const MemberType& elementType) {
    Record(RecordType::BinaryArray);
    Int32(objectId);
    Byte(static_cast<std::uint8_t>(arrayType));
    Int32(static_cast<std::int32_t>(lengths.size()));
    for (std::int32_t length : lengths) {
        Int32(length);
    }
    const bool offset = arrayType == BinaryArrayType::SingleOffset ||
                        arrayType == BinaryArrayType::JaggedOffset ||
                        arrayType == BinaryArrayType::RectangularOffset;
    if (offset) {
        for (std::int32_t bound : lowerBounds) {
            Int32(bound);
        }
    }
    Byte(static_cast<std::uint8_t>(elementType.binaryType));
    AdditionalInfo(elementType);
}

// The primitive type code goes before the value because an object slot does not fix the type in
// advance.
void Writer::MemberPrimitiveTyped(std::int32_t value) {
    Record(RecordType::MemberPrimitiveTyped);
    Byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
    Int32(value);
}

void Writer::MemberPrimitiveTyped(float value) {
    Record(RecordType::MemberPrimitiveTyped);
    Byte(static_cast<std::uint8_t>(PrimitiveType::Single));
    Primitive(value);
}

} // namespace engine::nrbf
