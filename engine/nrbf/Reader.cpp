/*
 * Decodes a .NET binary serialization stream into a Graph in one forward pass, then checks the
 * result as a whole. Run handles the header and loops over top-level records; class and array
 * records recurse through ReadMembers, ReadElements and ReadValue for what is nested in them. The
 * steps share one cursor, pos_, and append to the graph's tables, which may move as they grow, so
 * code that recurses must address entries by index. A failing step records the first error and
 * returns false up the chain. Finish comes last because references and some library ids may point
 * forward.
 */
#include "engine/nrbf/Reader.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace engine::nrbf {

namespace {

constexpr std::size_t maxRank = 32; // .NET's own limit on array dimensions

// Guards the cast from a raw byte to PrimitiveType. Passing it does not mean the type can be read:
// apart from Char, a code whose PrimitiveSize is zero is still rejected by the functions that read
// the data.
bool IsKnownPrimitive(std::uint8_t code) {
    return code >= 1 && code <= 16 && code != 4; // 4 is unused by the format
}

// Structural check that a .NET writer never breaks; it keeps invalid text out of JSON and logs.
bool IsValidUtf8(const std::uint8_t* p, std::size_t size) {
    // One sequence is decoded per pass so that the code point itself can be checked: e2 82 ac
    // starts as 0x02, grows to 0x82 and ends as 0x20ac. An empty string passes.
    std::size_t i = 0;
    while (i < size) {
        const std::uint8_t c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t extra = 0;
        std::uint32_t code = 0;
        // Lead bytes c0 and c1 could only encode values below 0x80, so starting at c2 already
        // rules out overlong pairs. Longer forms are checked after decoding. Bytes 80 to bf cannot
        // lead and end in the last branch.
        if (c >= 0xc2 && c <= 0xdf) {
            extra = 1;
            code = c & 0x1f;
        } else if (c >= 0xe0 && c <= 0xef) {
            extra = 2;
            code = c & 0x0f;
        } else if (c >= 0xf0 && c <= 0xf4) {
            extra = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        // The lead byte is counted in size - i, so extra + 1 bytes must be left: with extra 2 and
        // two bytes left, 2 <= 2 fails. Otherwise the loop below would read past the end.
        if (size - i <= extra) {
            return false;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((p[i + k] & 0xc0) != 0x80) {
                return false;
            }
            code = (code << 6) | (p[i + k] & 0x3f);
        }
        // These ranges need the finished code point: lead byte ed can reach the surrogates d800 to
        // dfff, and f4 can go past 10ffff.
        const bool overlong = (extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000);
        if (overlong || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

// Takes the raw byte rather than a RecordType because messages must also show codes that match no
// known record.
std::string RecordName(std::uint8_t code) {
    return "record type " + std::to_string(code);
}

} // namespace

Reader::Reader(std::span<const std::uint8_t> bytes, const ReaderLimits& limits)
    : bytes_(bytes), limits_(limits) {
    // Null runs let a few bytes claim a huge number of array slots, so the slots of all reference
    // arrays together are capped. By default a 1000-byte stream may use 65536 + 16000 = 81536.
    elementBudget_ =
        limits.maxReferenceElements != 0 ? limits.maxReferenceElements : 65536 + 16 * bytes.size();
    // Value positions are kept in 32 bits in ClassObject::firstMember; this keeps the array slots'
    // share of that table below 2^31 even when the caller sets a larger limit.
    elementBudget_ = std::min<std::size_t>(elementBudget_, std::numeric_limits<std::uint32_t>::max() / 2);
    // Room files hold about one object per 22 bytes and one value per 10 (structs: three values in
    // 17 bytes); reserving that much saves regrowing the tables as they fill.
    graph_.objects_.reserve(bytes.size() / 20 + 16);
    graph_.values_.reserve(bytes.size() / 8 + 16);
    graph_.classes_.reserve(bytes.size() / 32 + 4);
}

Result<Graph> Reader::Read(std::span<const std::uint8_t> bytes, const ReaderLimits& limits) {
    // Object::offset is 32 bits wide, so every record must start below 4 GiB. The test comes
    // before the Reader is made because its constructor reserves memory in proportion to the
    // input.
    if (bytes.size() > std::numeric_limits<std::uint32_t>::max()) {
        return Error{"Reader::Read(): streams of 4 GiB or more are not supported", 0};
    }
    Reader reader(bytes, limits);
    // On failure the half-filled graph is dropped with the reader, so no step has to undo the
    // table entries it already added.
    if (!reader.Run()) {
        return *reader.error_;
    }
    return std::move(reader.graph_);
}

// Keeps only the first error, which is the one closest to the cause, and returns false so callers
// can report and leave in one statement. An unset error_ after a false result has its own meaning;
// see ReadObjectRecord.
bool Reader::Fail(std::size_t offset, std::string message) {
    if (!error_) {
        error_ =
            Error{"Reader::Read(): " + std::move(message) + " at byte " + std::to_string(offset), offset};
    }
    return false;
}

bool Reader::TooShort(std::size_t count) {
    return Fail(pos_, "stream ends early (needs " + std::to_string(count) + " more bytes, has " +
                          std::to_string(remaining()) + ")");
}

// The length prefix holds seven bits per byte, lowest group first, with the top bit set while more
// follow: 96 01 gives 0x16 + (1 << 7) = 150. The length counts UTF-8 bytes, not characters.
bool Reader::ReadString(std::string& out) {
    const std::size_t start = pos_;
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        std::uint8_t part = 0;
        if (!ReadByte(part)) {
            return false;
        }
        // The fifth byte may only supply bits 28 to 30. The mask also covers its continuation bit,
        // so the loop ends here at the latest and the shift never reaches 32.
        if (shift == 28 && (part & 0xf8) != 0) {
            return Fail(start, "string length prefix is longer than five bytes or exceeds 2^31-1");
        }
        length |= static_cast<std::uint32_t>(part & 0x7f) << shift;
        if ((part & 0x80) == 0) {
            break;
        }
    }
    // Compared before any allocation or pointer use, so a false length can neither reserve memory
    // nor read past the input.
    if (length > remaining()) {
        return Fail(start, "string of " + std::to_string(length) + " bytes is longer than the " +
                               std::to_string(remaining()) + " bytes left");
    }
    const std::uint8_t* p = bytes_.data() + pos_;
    if (!IsValidUtf8(p, length)) {
        return Fail(start, "string is not valid UTF-8");
    }
    out.assign(reinterpret_cast<const char*>(p), length);
    pos_ += length;
    return true;
}

bool Reader::ReadChar(std::uint32_t& codePoint) {
    const std::size_t start = pos_;
    std::uint8_t first = 0;
    if (!ReadByte(first)) {
        return false;
    }
    // This only picks how many bytes to ask for. A stray continuation byte such as 0x85 gets extra
    // 1, and f8 and above get 3; both are then turned down by IsValidUtf8, which must see all
    // extra + 1 bytes.
    const std::size_t extra = first < 0x80 ? 0 : first >= 0xf0 ? 3 : first >= 0xe0 ? 2 : 1;
    if (!Need(extra)) {
        return false;
    }
    if (!IsValidUtf8(bytes_.data() + start, extra + 1)) {
        return Fail(start, "char is not valid UTF-8");
    }
    // The shifted mask strips the length marker from the lead byte: 0x1f, 0x0f or 0x07 for extra
    // 1, 2 or 3. For c3 a9 that gives 3, then (3 << 6) | 0x29 = 0xe9. The cursor already stands
    // after the lead byte.
    codePoint = extra == 0 ? first : first & (0x3f >> extra);
    for (std::size_t k = 0; k < extra; ++k) {
        codePoint = (codePoint << 6) | (bytes_[pos_++] & 0x3f);
    }
    return true;
}

bool Reader::ReadPrimitive(PrimitiveType type, std::uint64_t& bits) {
    // Char goes first because its size in the stream varies from one to four bytes, so it cannot
    // use the fixed-size copy below.
    if (type == PrimitiveType::Char) {
        std::uint32_t code = 0;
        if (!ReadChar(code)) {
            return false;
        }
        bits = code;
        return true;
    }
    const std::size_t size = PrimitiveSize(type);
    if (size == 0) {
        return Fail(pos_, "primitive type " + std::to_string(static_cast<int>(type)) + " is not supported");
    }
    if (!Need(size)) {
        return false;
    }
    // Clearing first makes the copy zero-extend narrower types: an Int16 of -1 becomes 65535.
    // Whoever reads the bits has to restore the sign from the type. The copy relies on a
    // little-endian host.
    bits = 0;
    std::memcpy(&bits, bytes_.data() + pos_, size);
    pos_ += size;
    if (type == PrimitiveType::Boolean) {
        // Any nonzero byte becomes 1, as in ReadFixedMembers and ReadPackedElements, so a boolean
        // has the same bits whichever path read it.
        bits = bits != 0 ? 1 : 0;
    }
    return true;
}

bool Reader::ReadPrimitiveType(std::uint8_t& out) {
    const std::size_t start = pos_;
    if (!ReadByte(out)) {
        return false;
    }
    if (!IsKnownPrimitive(out)) {
        return Fail(start, "unknown primitive type code " + std::to_string(out));
    }
    return true;
}

// The stream lists the type codes of all members first and only then the extra data for those that
// need it, in the same order. Hence two passes; reading code and extra data together would take
// the second member's code for the first one's data.
bool Reader::ReadMemberTypes(std::size_t count, std::vector<MemberType>& types) {
    if (!Need(count)) {
        return false;
    }
    types.resize(count);
    for (MemberType& type : types) {
        const std::size_t start = pos_;
        const std::uint8_t code = bytes_[pos_++];
        if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
            return Fail(start, "unknown member type code " + std::to_string(code));
        }
        type.binaryType = static_cast<BinaryType>(code);
    }
    for (MemberType& type : types) {
        switch (type.binaryType) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: {
            std::uint8_t code = 0;
            if (!ReadPrimitiveType(code)) {
                return false;
            }
            type.primitive = static_cast<PrimitiveType>(code);
            break;
        }
        case BinaryType::SystemClass:
            if (!ReadString(type.className)) {
                return false;
            }
            break;
        case BinaryType::Class: {
            if (!ReadString(type.className)) {
                return false;
            }
            const std::size_t at = pos_;
            if (!ReadInt32(type.libraryId)) {
                return false;
            }
            // .NET declares it first, but a reader only needs it by the end of the stream.
            if (!graph_.LibraryName(type.libraryId)) {
                // The offset is kept so that Finish can point at the id itself if the library
                // never turns up.
                pendingLibraries_.emplace_back(type.libraryId, at);
            }
            break;
        }
        default:
            break;
        }
    }
    return true;
}

bool Reader::Run() {
    std::uint8_t type = 0;
    if (!ReadByte(type)) {
        return false;
    }
    if (type != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
        return Fail(0, "stream does not start with a serialization header (" + RecordName(type) + ")");
    }
    std::int32_t rootId = 0, headerId = 0, major = 0, minor = 0;
    if (!ReadInt32(rootId) || !ReadInt32(headerId) || !ReadInt32(major) || !ReadInt32(minor)) {
        return false;
    }
    if (major != 1 || minor != 0) {
        // The major version starts at byte 9, after the record type and two four-byte ids.
        return Fail(9, "unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
    }
    graph_.rootId_ = rootId;

    for (;;) {
        // The stream must close with MessageEnd; running out of bytes before it is an error.
        // Reading stops there, so what follows it is not looked at.
        if (!Need(1)) {
            return false;
        }
        const std::size_t start = pos_;
        const std::uint8_t code = bytes_[pos_];
        if (code == static_cast<std::uint8_t>(RecordType::MessageEnd)) {
            ++pos_;
            break;
        }
        if (code == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
            if (!ReadLibrary()) {
                return false;
            }
            continue;
        }
        std::int32_t id = 0;
        // Top-level records start at depth 0. The id is not needed because the record registers
        // itself in the graph.
        if (!ReadObjectRecord(0, id)) {
            if (!error_) {
                return Fail(start, "unexpected " + RecordName(code) + " at top level");
            }
            return false;
        }
    }
    return Finish();
}

// Expects the cursor on a BinaryLibrary record and steps over the type byte. The name is stored at
// once, so a class record that follows finds it.
bool Reader::ReadLibrary() {
    const std::size_t start = pos_++;
    std::int32_t id = 0;
    std::string name;
    if (!ReadInt32(id) || !ReadString(name)) {
        return false;
    }
    if (graph_.LibraryName(id)) {
        return Fail(start, "library id " + std::to_string(id) + " declared twice");
    }
    graph_.libraries_.emplace(id, std::move(name));
    return true;
}

// Reads a record that defines an object (a class, a string or an array) and registers it. Returns
// false without an error when the record at the cursor is of another kind, so the caller can say
// where it was not expected.
bool Reader::ReadObjectRecord(std::size_t depth, std::int32_t& id) {
    // Depth counts nested records, and with them the recursion of this reader, so the limit also
    // bounds the call stack. A limit of 2 accepts depths 0, 1 and 2. Callers make sure that a byte
    // is left before the type is read below.
    if (depth > limits_.maxDepth) {
        return Fail(pos_, "records nested deeper than " + std::to_string(limits_.maxDepth));
    }
    const auto type = static_cast<RecordType>(bytes_[pos_]);
    switch (type) {
    case RecordType::ClassWithId:
    case RecordType::SystemClassWithMembers:
    case RecordType::ClassWithMembers:
    case RecordType::SystemClassWithMembersAndTypes:
    case RecordType::ClassWithMembersAndTypes:
        return ReadClass(type, depth, id);
    case RecordType::BinaryObjectString:
        return ReadStringObject(id);
    case RecordType::ArraySinglePrimitive:
        return ReadPrimitiveArray(id);
    case RecordType::ArraySingleObject:
    case RecordType::ArraySingleString:
        return ReadReferenceArray(type, depth, id);
    case RecordType::BinaryArray:
        return ReadBinaryArray(depth, id);
    default:
        return false;
    }
}

// The index may name a slot whose body is filled in later; the caller has to put it there, in the
// table that belongs to kind. Repeated ids are accepted here and found by BuildIndex.
void Reader::AddObject(std::int32_t id, std::size_t offset, Object::Kind kind, std::size_t index) {
    graph_.objects_.push_back(
        Object{id, kind, static_cast<std::uint32_t>(index), static_cast<std::uint32_t>(offset)});
}

bool Reader::ReadClass(RecordType type, std::size_t depth, std::int32_t& id) {
    const std::size_t start = pos_++;
    if (!ReadInt32(id)) {
        return false;
    }
    std::size_t layoutIndex = 0;
    if (type == RecordType::ClassWithId) {
        std::int32_t metadataId = 0;
        if (!ReadInt32(metadataId)) {
            return false;
        }
        // Arrays of structs repeat one metadata id many times over.
        if (metadataId != lastMetadataId_ || !lastLayout_) {
            // The key is the object id of the record that spelled the class out, which must have
            // come earlier in the stream. An object that was itself written as ClassWithId is not
            // a key.
            auto it = layoutByObject_.find(metadataId);
            if (it == layoutByObject_.end()) {
                return Fail(start, "class record refers to metadata id " + std::to_string(metadataId) +
                                       " that defines no class");
            }
            lastMetadataId_ = metadataId;
            lastLayout_ = it->second;
        }
        layoutIndex = *lastLayout_;
    } else {
        ClassLayout layout;
        std::int32_t memberCount = 0;
        if (!ReadString(layout.name) || !ReadInt32(memberCount)) {
            return false;
        }
        // Every member name takes at least its one-byte length prefix.
        if (memberCount < 0 || static_cast<std::size_t>(memberCount) > remaining()) {
            return Fail(start, "class '" + layout.name + "' claims " + std::to_string(memberCount) +
                                   " members, more than the bytes left");
        }
        layout.memberNames.resize(static_cast<std::size_t>(memberCount));
        for (std::string& name : layout.memberNames) {
            if (!ReadString(name)) {
                return false;
            }
        }
        const bool typed = type == RecordType::ClassWithMembersAndTypes ||
                           type == RecordType::SystemClassWithMembersAndTypes;
        if (typed) {
            if (!ReadMemberTypes(layout.memberNames.size(), layout.memberTypes)) {
                return false;
            }
        } else {
            // Without type information every member value is a record of its own.
            layout.memberTypes.assign(layout.memberNames.size(), MemberType::Of(BinaryType::Object));
        }
        const bool inLibrary =
            type == RecordType::ClassWithMembersAndTypes || type == RecordType::ClassWithMembers;
        if (inLibrary) {
            std::int32_t libraryId = 0;
            const std::size_t at = pos_;
            if (!ReadInt32(libraryId)) {
                return false;
            }
            // Unlike the library of a member type, the class's own library must be declared by
            // now; there is no later check for it.
            if (!graph_.LibraryName(libraryId)) {
                return Fail(at, "class '" + layout.name + "' names library id " + std::to_string(libraryId) +
                                    " that was not declared");
            }
            layout.libraryId = libraryId;
        }
        // Sums the byte size of one object's members, or gives 0 if a member is not a primitive of
        // known size. Three four-byte numbers give 12; add a string and the result is 0, which
        // sends the class down the general path. A class without members also gets 0.
        std::size_t fixed = 0;
        for (const MemberType& member : layout.memberTypes) {
            const std::size_t size =
                member.binaryType == BinaryType::Primitive ? PrimitiveSize(member.primitive) : 0;
            if (size == 0) {
                fixed = 0;
                break;
            }
            fixed += size;
        }
        // fixedSize_ runs parallel to the layouts table, so the two must grow together.
        fixedSize_.push_back(fixed);
        graph_.layouts_.push_back(std::move(layout));
        layoutIndex = graph_.layouts_.size() - 1;
        // The layout has to be known before the members are read, since a nested object of the
        // same class may already refer to this id.
        if (!layoutByObject_.emplace(id, layoutIndex).second) {
            return Fail(start, "object id " + std::to_string(id) + " defined twice");
        }
    }
    ClassObject object;
    object.layout = static_cast<std::uint32_t>(layoutIndex);
    // Register before the members so inline children follow their parent in objects().
    const std::size_t index = graph_.classes_.size();
    graph_.classes_.push_back(object);
    AddObject(id, start, Object::Kind::Class, index);
    if (!ReadMembers(layoutIndex, depth, object)) {
        return false;
    }
    // ReadMembers filled a local copy because nested classes can make classes_ grow and move. The
    // placeholder at the index registered above is now replaced.
    graph_.classes_[index] = object;
    return true;
}

// Has no bounds checks of its own: callers must have made sure that the layout's fixedSize_ bytes
// are left, and that this size is not 0. Nothing nested is read, so the reference to the layout's
// types stays valid.
void Reader::ReadFixedMembers(std::size_t layoutIndex, ClassObject& object) {
    const std::vector<MemberType>& types = graph_.layouts_[layoutIndex].memberTypes;
    object.firstMember = static_cast<std::uint32_t>(graph_.values_.size());
    object.memberCount = static_cast<std::uint32_t>(types.size());
    const std::uint8_t* in = bytes_.data() + pos_;
    for (const MemberType& type : types) {
        std::uint64_t bits = 0;
        switch (PrimitiveSize(type.primitive)) {
        case 1:
            bits = type.primitive == PrimitiveType::Boolean ? (*in != 0 ? 1 : 0) : *in;
            in += 1;
            break;
        case 2: {
            std::uint16_t v;
            std::memcpy(&v, in, 2);
            bits = v;
            in += 2;
            break;
        }
        case 4: {
            std::uint32_t v;
            std::memcpy(&v, in, 4);
            bits = v;
            in += 4;
            break;
        }
        // The other sizes were handled above and a fixed layout has no member of size zero, so
        // this case is for the eight-byte types.
        default:
            std::memcpy(&bits, in, 8);
            in += 8;
            break;
        }
        graph_.values_.push_back(Value::OfPrimitive(type.primitive, bits));
    }
    pos_ = static_cast<std::size_t>(in - bytes_.data());
}

// Another struct of the class the previous ClassWithId used, read without the general path: arrays
// of structs are most of a room file. False (having read nothing) when the record is anything else.
bool Reader::ReadRepeatedStruct(std::size_t depth, std::int32_t& id) {
    constexpr std::size_t header = 9; // record type, object id, metadata id
    // Every test only peeks, so the caller can hand the same record to ReadValue after a false
    // result. That also leaves the error for excessive depth to ReadObjectRecord.
    if (!lastLayout_ || depth > limits_.maxDepth || remaining() < header ||
        bytes_[pos_] != static_cast<std::uint8_t>(RecordType::ClassWithId)) {
        return false;
    }
    const std::size_t fixed = fixedSize_[*lastLayout_];
    std::int32_t metadataId = 0;
    // The metadata id follows the type byte and the four-byte object id. It must match the cached
    // one, because fixed was taken from that layout.
    std::memcpy(&metadataId, bytes_.data() + pos_ + 5, 4);
    // Header and members are checked in one go: a struct with 12 bytes of members needs 9 + 12 =
    // 21. A truncated one goes to the general path, which reports where the bytes run out.
    if (fixed == 0 || metadataId != lastMetadataId_ || remaining() < header + fixed) {
        return false;
    }
    const std::size_t start = pos_;
    std::memcpy(&id, bytes_.data() + pos_ + 1, 4);
    pos_ += header;
    ClassObject object;
    object.layout = static_cast<std::uint32_t>(*lastLayout_);
    ReadFixedMembers(*lastLayout_, object);
    // The index is the table size before the push, so these two statements must keep their order.
    AddObject(id, start, Object::Kind::Class, graph_.classes_.size());
    graph_.classes_.push_back(object);
    return true;
}

bool Reader::ReadMembers(std::size_t layoutIndex, std::size_t depth, ClassObject& object) {
    const std::vector<MemberType>& types = graph_.layouts_[layoutIndex].memberTypes;
    const std::size_t count = types.size();
    object.firstMember = static_cast<std::uint32_t>(graph_.values_.size());
    object.memberCount = static_cast<std::uint32_t>(count);
    if (const std::size_t fixed = fixedSize_[layoutIndex]; fixed != 0) {
        // A struct of plain numbers, the common case in arrays of structs: one check for all.
        if (!Need(fixed)) {
            return false;
        }
        ReadFixedMembers(layoutIndex, object);
        return true;
    }
    // Each member value takes at least one byte, which bounds the slots taken here.
    if (!Need(count)) {
        return false;
    }
    // Reserves the object's whole block before reading, so values of nested objects land behind it
    // and its members stay contiguous, as Graph::Members requires.
    graph_.values_.resize(graph_.values_.size() + count);
    for (std::size_t i = 0; i < count; ++i) {
        // Copy the type: reading a nested record may add layouts and move this one.
        const BinaryType binaryType = graph_.layouts_[layoutIndex].memberTypes[i].binaryType;
        const PrimitiveType primitive = graph_.layouts_[layoutIndex].memberTypes[i].primitive;
        Value value;
        if (binaryType == BinaryType::Primitive) {
            std::uint64_t bits = 0;
            if (!ReadPrimitive(primitive, bits)) {
                return false;
            }
            value = Value::OfPrimitive(primitive, bits);
        } else {
            // Stays 0, since ReadValue refuses null runs when inArray is false; a member slot
            // holds exactly one value.
            std::size_t nullRun = 0;
            if (!ReadValue(depth + 1, false, value, nullRun)) {
                return false;
            }
        }
        // Addressed by index because a nested record may have moved the values table.
        graph_.values_[object.firstMember + i] = value;
    }
    return true;
}

// Reads one value at the cursor. For a run of nulls in an array it sets nullRun to the length;
// otherwise nullRun is left alone, so callers must pass it in as 0.
bool Reader::ReadValue(std::size_t depth, bool inArray, Value& value, std::size_t& nullRun) {
    for (;;) {
        if (!Need(1)) {
            return false;
        }
        const std::size_t start = pos_;
        const std::uint8_t code = bytes_[pos_];
        switch (static_cast<RecordType>(code)) {
        case RecordType::BinaryLibrary:
            // A .NET writer declares a library right before the first record that needs it.
            if (!ReadLibrary()) {
                return false;
            }
            // A library record is not a value itself, so the loop goes on to the record behind it.
            continue;
        case RecordType::ObjectNull:
            ++pos_;
            value = Value::Null();
            return true;
        case RecordType::MemberReference: {
            ++pos_;
            std::int32_t target = 0;
            if (!ReadInt32(target)) {
                return false;
            }
            // The target may be defined later in the stream, so whether it exists is only checked
            // in Finish.
            value = Value::Reference(target);
            return true;
        }
        case RecordType::MemberPrimitiveTyped: {
            ++pos_;
            std::uint8_t type = 0;
            if (!ReadPrimitiveType(type)) {
                return false;
            }
            std::uint64_t bits = 0;
            if (!ReadPrimitive(static_cast<PrimitiveType>(type), bits)) {
                return false;
            }
            value = Value::OfPrimitive(static_cast<PrimitiveType>(type), bits);
            return true;
        }
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
            if (!inArray) {
                return Fail(start, "null run outside an array");
            }
            ++pos_;
            std::int32_t count = 0;
            // The two forms differ only in the width of the count: one byte or a four-byte
            // integer.
            if (code == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256)) {
                std::uint8_t small = 0;
                if (!ReadByte(small)) {
                    return false;
                }
                count = small;
            } else if (!ReadInt32(count)) {
                return false;
            }
            // A run of 0 must not get through, because ReadElements takes nullRun 0 to mean a
            // single ordinary value.
            if (count <= 0) {
                return Fail(start, "null run of " + std::to_string(count) + " entries");
            }
            value = Value::Null();
            nullRun = static_cast<std::size_t>(count);
            return true;
        }
        default: {
            std::int32_t id = 0;
            if (!ReadObjectRecord(depth, id)) {
                if (!error_) {
                    return Fail(start, "unexpected " + RecordName(code) + " where a value belongs");
                }
                return false;
            }
            // An inline object is registered in the graph like a top-level one, and its holder
            // keeps just the id, the same form as a member reference.
            value = Value::Reference(id);
            return true;
        }
        }
    }
}

bool Reader::ReadStringObject(std::int32_t& id) {
    const std::size_t start = pos_++;
    StringObject object;
    if (!ReadInt32(id) || !ReadString(object.value)) {
        return false;
    }
    // A string has nothing nested in it, so it can be registered after its body was read and still
    // keep its place in stream order.
    AddObject(id, start, Object::Kind::String, graph_.strings_.size());
    graph_.strings_.push_back(std::move(object));
    return true;
}

bool Reader::ReadPackedElements(PrimitiveType type, std::size_t count, std::vector<std::uint8_t>& packed) {
    const std::size_t size = PrimitiveSize(type);
    if (type == PrimitiveType::Char) {
        // Chars vary in length, but each takes at least one byte, which bounds the count before
        // memory is taken.
        if (count > remaining()) {
            return Fail(pos_, std::to_string(count) + " chars cannot fit in the " +
                                  std::to_string(remaining()) + " bytes left");
        }
        // Each char is widened to four bytes so that elements can be indexed: an 'a' followed by
        // c3 a9 takes three bytes in the stream and eight here.
        packed.resize(count * sizeof(char32_t));
        for (std::size_t i = 0; i < count; ++i) {
            std::uint32_t code = 0;
            if (!ReadChar(code)) {
                return false;
            }
            std::memcpy(packed.data() + i * sizeof code, &code, sizeof code);
        }
        return true;
    }
    if (size == 0) {
        return Fail(pos_, "arrays of primitive type " + std::to_string(static_cast<int>(type)) +
                              " are not supported");
    }
    // Dividing avoids an overflow in count * size. With 10 bytes left and size 4 the quotient is
    // 2, so three elements are refused.
    if (count > remaining() / size) {
        return Fail(pos_, std::to_string(count) + " elements of " + std::to_string(size) +
                              " bytes exceed the " + std::to_string(remaining()) + " bytes left");
    }
    const std::uint8_t* p = bytes_.data() + pos_;
    packed.assign(p, p + count * size);
    pos_ += count * size;
    if (type == PrimitiveType::Boolean) {
        for (std::uint8_t& b : packed) {
            b = b != 0 ? 1 : 0;
        }
    }
    return true;
}

bool Reader::ReadPrimitiveArray(std::int32_t& id) {
    const std::size_t start = pos_++;
    std::int32_t length = 0;
    std::uint8_t type = 0;
    if (!ReadInt32(id) || !ReadInt32(length)) {
        return false;
    }
    if (length < 0) {
        return Fail(start, "negative array length " + std::to_string(length));
    }
    if (!ReadPrimitiveType(type)) {
        return false;
    }
    ArrayObject array;
    // An element type code that is known but has no size is turned down in ReadPackedElements,
    // even for an empty array.
    array.elementType = MemberType::OfPrimitive(static_cast<PrimitiveType>(type));
    array.lengths = {length};
    array.elementCount = static_cast<std::size_t>(length);
    if (!ReadPackedElements(array.elementType.primitive, array.elementCount, array.packed)) {
        return false;
    }
    AddObject(id, start, Object::Kind::Array, graph_.arrays_.size());
    graph_.arrays_.push_back(std::move(array));
    return true;
}

bool Reader::ReadElements(std::size_t count, std::size_t depth, ArrayObject& array) {
    // The bytes left are no measure here, since one null run can fill many slots. The budget is
    // shared by all arrays of the stream and only goes down, so many medium arrays are stopped
    // just like one huge one.
    if (count > elementBudget_) {
        return Fail(pos_, "array of " + std::to_string(count) +
                              " references exceeds what the stream's size allows");
    }
    elementBudget_ -= count;
    array.firstElement = graph_.values_.size();
    // New slots start out null, and they are taken as one block before anything nested adds values
    // of its own.
    graph_.values_.resize(graph_.values_.size() + count);
    std::size_t i = 0;
    while (i < count) {
        const std::size_t start = pos_;
        std::int32_t structId = 0;
        // Tries the short path first; when it returns false the cursor has not moved. The depth is
        // the one ReadValue gets, so both paths obey the same limit.
        if (ReadRepeatedStruct(depth + 1, structId)) {
            graph_.values_[array.firstElement + i] = Value::Reference(structId);
            ++i;
            continue;
        }
        Value value;
        std::size_t nullRun = 0;
        if (!ReadValue(depth + 1, true, value, nullRun)) {
            return false;
        }
        // With 10 slots and i at 7, a run of 3 ends exactly at the end and a run of 4 fails.
        // Comparing with count - i avoids adding to i first.
        if (nullRun > count - i) {
            return Fail(start, "null run of " + std::to_string(nullRun) + " passes the end of the array");
        }
        if (nullRun > 0) {
            i += nullRun; // the slots are already null
        } else {
            graph_.values_[array.firstElement + i] = value;
            ++i;
        }
    }
    return true;
}

bool Reader::ReadReferenceArray(RecordType type, std::size_t depth, std::int32_t& id) {
    const std::size_t start = pos_++;
    std::int32_t length = 0;
    if (!ReadInt32(id) || !ReadInt32(length)) {
        return false;
    }
    if (length < 0) {
        return Fail(start, "negative array length " + std::to_string(length));
    }
    ArrayObject array;
    array.elementType =
        MemberType::Of(type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object);
    array.lengths = {length};
    array.elementCount = static_cast<std::size_t>(length);
    const std::size_t index = graph_.arrays_.size();
    // An empty entry holds the array's place so that it precedes its inline elements in objects().
    // The local array is moved in afterwards by index, because nested arrays can make the table
    // grow.
    graph_.arrays_.emplace_back();
    AddObject(id, start, Object::Kind::Array, index);
    if (!ReadElements(array.elementCount, depth, array)) {
        return false;
    }
    graph_.arrays_[index] = std::move(array);
    return true;
}

bool Reader::ReadBinaryArray(std::size_t depth, std::int32_t& id) {
    const std::size_t start = pos_++;
    std::uint8_t arrayType = 0;
    std::int32_t rank = 0;
    if (!ReadInt32(id) || !ReadByte(arrayType) || !ReadInt32(rank)) {
        return false;
    }
    if (arrayType > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset)) {
        return Fail(start, "unknown binary array type " + std::to_string(arrayType));
    }
    const auto kind = static_cast<BinaryArrayType>(arrayType);
    const bool rectangular =
        kind == BinaryArrayType::Rectangular || kind == BinaryArrayType::RectangularOffset;
    // Only rectangular arrays have more than one dimension; a jagged array is a single dimension
    // whose elements are arrays. Testing rank < 1 first keeps negative values away from the
    // unsigned cast.
    if (rank < 1 || static_cast<std::size_t>(rank) > maxRank || (!rectangular && rank != 1)) {
        return Fail(start, "array rank " + std::to_string(rank) + " is not valid for its array type");
    }
    ArrayObject array;
    array.lengths.resize(static_cast<std::size_t>(rank));
    std::uint64_t count = 1;
    for (std::int32_t& length : array.lengths) {
        if (!ReadInt32(length)) {
            return false;
        }
        if (length < 0) {
            return Fail(start, "negative array length " + std::to_string(length));
        }
        // Checked after each factor: both sides are below 2^31 before the multiplication, so the
        // 64-bit product cannot wrap. Lengths 65536 and 32768 give 2^31 and fail; a length of 0
        // gives an empty array.
        count *= static_cast<std::uint64_t>(length);
        if (count > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            return Fail(start, "array has more than 2^31-1 elements");
        }
    }
    const bool offset = kind == BinaryArrayType::SingleOffset || kind == BinaryArrayType::JaggedOffset ||
                        kind == BinaryArrayType::RectangularOffset;
    if (offset) {
        // Lower bounds are read to move the cursor past them and are not stored, so elements are
        // addressed from zero in the graph.
        for (std::int32_t i = 0; i < rank; ++i) {
            std::int32_t bound = 0;
            if (!ReadInt32(bound)) {
                return false;
            }
        }
    }
    std::vector<MemberType> elementType;
    // The element type is coded like a single class member, type code first and then its extra
    // data, so the same function serves with a count of 1.
    if (!ReadMemberTypes(1, elementType)) {
        return false;
    }
    array.elementType = std::move(elementType.front());
    array.elementCount = static_cast<std::size_t>(count);
    const std::size_t index = graph_.arrays_.size();
    graph_.arrays_.emplace_back();
    AddObject(id, start, Object::Kind::Array, index);
    if (array.isPrimitive()) {
        if (!ReadPackedElements(array.elementType.primitive, array.elementCount, array.packed)) {
            return false;
        }
    } else if (!ReadElements(array.elementCount, depth, array)) {
        return false;
    }
    graph_.arrays_[index] = std::move(array);
    return true;
}

bool Reader::BuildIndex() {
    const auto& objects = graph_.objects_;
    // With no objects both lookup tables stay empty, Find returns null, and Finish reports the
    // missing root.
    if (objects.empty()) {
        return true;
    }
    std::int64_t low = objects.front().id, high = low;
    for (const Object& object : objects) {
        low = std::min<std::int64_t>(low, object.id);
        high = std::max<std::int64_t>(high, object.id);
    }
    auto duplicate = [this](const Object& object) {
        return Fail(object.offset, "object id " + std::to_string(object.id) + " defined twice");
    };
    // .NET numbers objects from 1 up and value types from -1 down, so a table over the id range is
    // usually less than three times the object count. Otherwise fall back to a sorted list.
    if (static_cast<std::uint64_t>(high - low) < 4 * objects.size() + 64) {
        graph_.denseBase_ = low;
        graph_.dense_.assign(static_cast<std::size_t>(high - low + 1), 0);
        for (std::size_t i = 0; i < objects.size(); ++i) {
            // Slots hold the object's position plus one, leaving 0 for an unused id. A slot that
            // is already taken therefore shows a repeated id, and the later record is the one
            // reported.
            std::uint32_t& slot = graph_.dense_[static_cast<std::size_t>(objects[i].id - low)];
            if (slot != 0) {
                return duplicate(objects[i]);
            }
            slot = static_cast<std::uint32_t>(i + 1);
        }
        return true;
    }
    auto& index = graph_.index_;
    index.reserve(objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        index.emplace_back(objects[i].id, i);
    }
    // Pairs sort by id first, so equal ids become neighbours and one pass finds them. Find depends
    // on this order for its binary search.
    std::sort(index.begin(), index.end());
    for (std::size_t i = 1; i < index.size(); ++i) {
        if (index[i].first == index[i - 1].first) {
            return duplicate(objects[std::max(index[i].second, index[i - 1].second)]);
        }
    }
    return true;
}

// The order matters: Find works only once the index is built, and the cycle walk uses its result
// without a null test, which the reference check before it makes possible.
bool Reader::Finish() {
    for (const auto& [libraryId, offset] : pendingLibraries_) {
        if (!graph_.LibraryName(libraryId)) {
            return Fail(offset, "member type names library id " + std::to_string(libraryId) +
                                    " that is never declared");
        }
    }
    if (!BuildIndex()) {
        return false;
    }
    const Object* root = graph_.root();
    if (!root) {
        // The root id stands at byte 1 of the stream, right after the header's type byte.
        return Fail(1, "root object id " + std::to_string(graph_.rootId_) + " is not in the stream");
    }
    // Every reference must land, reachable from the root or not.
    auto checkTargets = [this](std::span<const Value> values, const Object& holder) {
        for (const Value& value : values) {
            if (value.isReference() && !graph_.Find(value.id())) {
                return Fail(holder.offset, "reference to object id " + std::to_string(value.id()) +
                                               " that is not in the stream");
            }
        }
        return true;
    };
    for (const Object& object : graph_.objects_) {
        // Classes of fixed size hold only primitives and are skipped. For primitive arrays
        // Elements returns an empty span, so they cost nothing here.
        if (const ClassObject* c = graph_.AsClass(object); c && fixedSize_[c->layout] == 0) {
            if (!checkTargets(graph_.Members(*c), object)) {
                return false;
            }
        } else if (const ArrayObject* a = graph_.AsArray(object)) {
            if (!checkTargets(graph_.Elements(*a), object)) {
                return false;
            }
        }
    }

    // Room files are trees; a cycle can only come from a damaged or hostile file. Depth-first walk
    // with an explicit stack, so a long chain cannot overflow the call stack.
    enum : std::uint8_t { Unseen, Open, Done };
    // Open marks objects on the path from the root to the current one, Done those whose children
    // have all been followed. Two holders may share an object, since meeting a Done one is not a
    // cycle.
    std::vector<std::uint8_t> state(graph_.objects_.size(), Unseen);
    struct Frame {
        std::size_t object;
        std::span<const Value> children;
        std::size_t next;
    };
    auto childrenOf = [this](const Object& object) -> std::span<const Value> {
        if (const ClassObject* c = graph_.AsClass(object)) {
            return graph_.Members(*c);
        }
        if (const ArrayObject* a = graph_.AsArray(object)) {
            return graph_.Elements(*a);
        }
        return {};
    };
    const auto rootIndex = static_cast<std::size_t>(root - graph_.objects_.data());
    std::vector<Frame> stack{{rootIndex, childrenOf(*root), 0}};
    state[rootIndex] = Open;
    while (!stack.empty()) {
        // This reference is valid only until the push at the end of the loop body, which may move
        // the stack. The spans in the frames point into the values table, which no longer changes.
        Frame& frame = stack.back();
        if (frame.next == frame.children.size()) {
            state[frame.object] = Done;
            stack.pop_back();
            continue;
        }
        const Value& child = frame.children[frame.next++];
        if (!child.isReference()) {
            continue;
        }
        const Object* target = graph_.Find(child.id());
        const auto targetIndex = static_cast<std::size_t>(target - graph_.objects_.data());
        // The target is an ancestor of the current object or the object itself. If A holds B and B
        // refers back to A, A is still Open when B's child is read, and the error carries B's
        // offset.
        if (state[targetIndex] == Open) {
            return Fail(graph_.objects_[frame.object].offset,
                        "reference cycle through object id " + std::to_string(child.id()));
        }
        if (state[targetIndex] == Unseen) {
            std::span<const Value> grandChildren = childrenOf(*target);
            // The members of a fixed-size class are numbers, so walking them would find no
            // reference. Marking it Done at once saves a frame for each struct in a large array.
            const bool leaf =
                target->kind == Object::Kind::Class && fixedSize_[graph_.classes_[target->index].layout] != 0;
            if (grandChildren.empty() || leaf) {
                state[targetIndex] = Done; // nothing below it can close a cycle
            } else {
                state[targetIndex] = Open;
                stack.push_back({targetIndex, grandChildren, 0});
            }
        }
    }
    return true;
}

} // namespace engine::nrbf
