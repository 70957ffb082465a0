#include "engine/nrbf/Writer.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine::nrbf {

static_assert(std::endian::native == std::endian::little, "the stream is little-endian; add byte swaps");

void Writer::grow(std::size_t atLeast) {
    out_.resize(std::max(out_.size() * 2, size_ + atLeast + 256));
}

void Writer::reserve(std::size_t bytes) {
    if (out_.size() < bytes) {
        out_.resize(bytes);
    }
}

std::vector<std::uint8_t> Writer::take() {
    out_.resize(size_);
    size_ = 0;
    return std::move(out_);
}

void Writer::primitive(std::int64_t value) {
    raw(&value, sizeof value);
}
void Writer::primitive(float value) {
    raw(&value, sizeof value);
}
void Writer::primitive(double value) {
    raw(&value, sizeof value);
}

void Writer::lengthPrefixed(std::string_view text) {
    // 7 bits a byte, low bits first, high bit set while more follow.
    auto length = static_cast<std::uint32_t>(text.size());
    do {
        std::uint8_t part = length & 0x7f;
        length >>= 7;
        byte(length != 0 ? (part | 0x80) : part);
    } while (length != 0);
    raw(text.data(), text.size());
}

void Writer::header(std::int32_t rootId, std::int32_t headerId) {
    record(RecordType::SerializedStreamHeader);
    int32(rootId);
    int32(headerId);
    int32(1); // major version
    int32(0); // minor version
}

void Writer::library(std::int32_t libraryId, std::string_view name) {
    record(RecordType::BinaryLibrary);
    int32(libraryId);
    lengthPrefixed(name);
}

void Writer::additionalInfo(const MemberType& type) {
    switch (type.binaryType) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
        byte(static_cast<std::uint8_t>(type.primitive));
        break;
    case BinaryType::SystemClass:
        lengthPrefixed(type.className);
        break;
    case BinaryType::Class:
        lengthPrefixed(type.className);
        int32(type.libraryId);
        break;
    default:
        break;
    }
}

void Writer::memberTypeInfo(std::span<const MemberType> types) {
    for (const MemberType& type : types) {
        byte(static_cast<std::uint8_t>(type.binaryType));
    }
    for (const MemberType& type : types) {
        additionalInfo(type);
    }
}

void Writer::classWithMembersAndTypes(std::int32_t objectId, const ClassDefinition& definition) {
    record(definition.libraryId ? RecordType::ClassWithMembersAndTypes
                                : RecordType::SystemClassWithMembersAndTypes);
    int32(objectId);
    lengthPrefixed(definition.name);
    int32(static_cast<std::int32_t>(definition.memberNames.size()));
    for (std::string_view name : definition.memberNames) {
        lengthPrefixed(name);
    }
    memberTypeInfo(definition.memberTypes);
    if (definition.libraryId) {
        int32(*definition.libraryId);
    }
}

void Writer::classWithId(std::int32_t objectId, std::int32_t metadataId) {
    record(RecordType::ClassWithId);
    int32(objectId);
    int32(metadataId);
}

void Writer::string(std::int32_t objectId, std::string_view value) {
    record(RecordType::BinaryObjectString);
    int32(objectId);
    lengthPrefixed(value);
}

void Writer::memberReference(std::int32_t idRef) {
    record(RecordType::MemberReference);
    int32(idRef);
}

void Writer::objectNull() {
    record(RecordType::ObjectNull);
}

void Writer::nullRun(std::int32_t count) {
    if (count <= 0) {
        return;
    }
    if (count == 1) {
        objectNull();
    } else if (count < 256) {
        record(RecordType::ObjectNullMultiple256);
        byte(static_cast<std::uint8_t>(count));
    } else {
        record(RecordType::ObjectNullMultiple);
        int32(count);
    }
}

void Writer::messageEnd() {
    record(RecordType::MessageEnd);
}

void Writer::primitiveArrayHeader(std::int32_t objectId, std::size_t length, PrimitiveType type) {
    record(RecordType::ArraySinglePrimitive);
    int32(objectId);
    int32(static_cast<std::int32_t>(length));
    byte(static_cast<std::uint8_t>(type));
}

void Writer::arraySinglePrimitive(std::int32_t objectId, std::span<const bool> values) {
    primitiveArrayHeader(objectId, values.size(), PrimitiveType::Boolean);
    for (bool value : values) {
        byte(value ? 1 : 0);
    }
}

void Writer::arraySinglePrimitive(std::int32_t objectId, const std::vector<bool>& values) {
    primitiveArrayHeader(objectId, values.size(), PrimitiveType::Boolean);
    for (bool value : values) {
        byte(value ? 1 : 0);
    }
}

void Writer::arraySinglePrimitive(std::int32_t objectId, std::span<const std::int32_t> values) {
    primitiveArrayHeader(objectId, values.size(), PrimitiveType::Int32);
    raw(values.data(), values.size_bytes());
}

void Writer::arraySinglePrimitive(std::int32_t objectId, std::span<const std::int64_t> values) {
    primitiveArrayHeader(objectId, values.size(), PrimitiveType::Int64);
    raw(values.data(), values.size_bytes());
}

void Writer::arraySinglePrimitive(std::int32_t objectId, std::span<const float> values) {
    primitiveArrayHeader(objectId, values.size(), PrimitiveType::Single);
    raw(values.data(), values.size_bytes());
}

void Writer::arraySinglePrimitive(std::int32_t objectId, std::span<const double> values) {
    primitiveArrayHeader(objectId, values.size(), PrimitiveType::Double);
    raw(values.data(), values.size_bytes());
}

void Writer::arraySingleString(std::int32_t objectId, std::int32_t length) {
    record(RecordType::ArraySingleString);
    int32(objectId);
    int32(length);
}

void Writer::arraySingleObject(std::int32_t objectId, std::int32_t length) {
    record(RecordType::ArraySingleObject);
    int32(objectId);
    int32(length);
}

void Writer::binaryArray(std::int32_t objectId, BinaryArrayType arrayType,
                         std::span<const std::int32_t> lengths, std::span<const std::int32_t> lowerBounds,
                         const MemberType& elementType) {
    record(RecordType::BinaryArray);
    int32(objectId);
    byte(static_cast<std::uint8_t>(arrayType));
    int32(static_cast<std::int32_t>(lengths.size()));
    for (std::int32_t length : lengths) {
        int32(length);
    }
    const bool offset = arrayType == BinaryArrayType::SingleOffset ||
                        arrayType == BinaryArrayType::JaggedOffset ||
                        arrayType == BinaryArrayType::RectangularOffset;
    if (offset) {
        for (std::int32_t bound : lowerBounds) {
            int32(bound);
        }
    }
    byte(static_cast<std::uint8_t>(elementType.binaryType));
    additionalInfo(elementType);
}

void Writer::memberPrimitiveTyped(std::int32_t value) {
    record(RecordType::MemberPrimitiveTyped);
    byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
    int32(value);
}

void Writer::memberPrimitiveTyped(float value) {
    record(RecordType::MemberPrimitiveTyped);
    byte(static_cast<std::uint8_t>(PrimitiveType::Single));
    primitive(value);
}

} // namespace engine::nrbf
