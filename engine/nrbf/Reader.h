#pragma once

#include "engine/nrbf/Graph.h"
#include "engine/nrbf/Result.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::nrbf {

// Bounds that keep a hostile stream from costing more than its size justifies.
struct ReaderLimits {
    // Records nested inside class members or array elements (structs in structs) beyond this fail.
    std::size_t maxDepth = 64;
    // Elements of reference arrays for the whole stream; 0 means 65536 + 16 per input byte. A null
    // run record of five bytes may stand for two billion nulls, so this is what caps the allocation.
    std::size_t maxReferenceElements = 0;
};

// Decodes one MS-NRBF stream (header to MessageEnd) into a Graph. Every record is bounds-checked;
// a truncated or malformed stream, an unknown code, a duplicate or dangling id, or a reference
// cycle gives an Error naming the problem and its byte offset. The reader never trusts a length
// before checking it against the bytes left. Bytes after MessageEnd are ignored, as .NET does.
// Decimal values are refused (no room file has them); Char elements unpack as char32_t.
class Reader {
public:
    [[nodiscard]] static Result<Graph> Read(std::span<const std::uint8_t> bytes,
                                            const ReaderLimits& limits = {});

private:
    Reader(std::span<const std::uint8_t> bytes, const ReaderLimits& limits);

    bool Run();
    bool Fail(std::size_t offset, std::string message);
    // The checks run once per value, so the passing path is inline and the failing one is not.
    bool Need(std::size_t count) { return remaining() >= count || TooShort(count); }
    bool TooShort(std::size_t count);
    std::size_t remaining() const { return bytes_.size() - pos_; }

    bool ReadByte(std::uint8_t& out) {
        if (!Need(1)) {
            return false;
        }
        out = bytes_[pos_++];
        return true;
    }
    bool ReadInt32(std::int32_t& out) {
        if (!Need(4)) {
            return false;
        }
        std::memcpy(&out, bytes_.data() + pos_, 4);
        pos_ += 4;
        return true;
    }
    bool ReadString(std::string& out);
    bool ReadPrimitive(PrimitiveType type, std::uint64_t& bits);
    bool ReadChar(std::uint32_t& codePoint);
    bool ReadPrimitiveType(std::uint8_t& out);
    bool ReadMemberTypes(std::size_t count, std::vector<MemberType>& types);

    bool ReadLibrary();
    bool ReadObjectRecord(std::size_t depth, std::int32_t& id);
    bool ReadClass(RecordType type, std::size_t depth, std::int32_t& id);
    bool ReadMembers(std::size_t layoutIndex, std::size_t depth, ClassObject& object);
    void ReadFixedMembers(std::size_t layoutIndex, ClassObject& object);
    bool ReadRepeatedStruct(std::size_t depth, std::int32_t& id);
    bool ReadStringObject(std::int32_t& id);
    bool ReadPrimitiveArray(std::int32_t& id);
    bool ReadReferenceArray(RecordType type, std::size_t depth, std::int32_t& id);
    bool ReadBinaryArray(std::size_t depth, std::int32_t& id);
    bool ReadPackedElements(PrimitiveType type, std::size_t count, std::vector<std::uint8_t>& packed);
    bool ReadElements(std::size_t count, std::size_t depth, ArrayObject& array);
    // One value in a member or element position that holds a record. nullRun receives the length of
    // a null-run record (arrays only); otherwise it stays 0.
    bool ReadValue(std::size_t depth, bool inArray, Value& value, std::size_t& nullRun);

    void AddObject(std::int32_t id, std::size_t offset, Object::Kind kind, std::size_t index);
    bool BuildIndex();
    bool Finish();

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    ReaderLimits limits_;
    std::size_t elementBudget_ = 0;
    Graph graph_;
    std::unordered_map<std::int32_t, std::size_t> layoutByObject_; // metadata id -> layout
    // Per layout: bytes of its members when all are fixed-size primitives (a struct), else 0.
    std::vector<std::size_t> fixedSize_;
    std::vector<std::pair<std::int32_t, std::size_t>> pendingLibraries_; // (id, offset) used before declared
    std::int32_t lastMetadataId_ = 0;
    std::optional<std::size_t> lastLayout_;
    std::optional<Error> error_;
};

} // namespace engine::nrbf
