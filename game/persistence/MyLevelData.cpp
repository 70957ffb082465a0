/*
 * Turns a room's saved state into a .NET binary serialization stream and back, and checks or
 * clamps its numbers. Encode writes the records under a fixed scheme of ids; Decode parses the
 * bytes into a graph, from which Decoder takes each member by name. Positions in the table of
 * member names serve as indices for writing, reading and messages alike. Decoding does not ask
 * whether a record suits a room: CheckFitsRoom and CheckValues do that and have to be called
 * separately, while KeepWithinLimits changes the values in place.
 */
#include "game/persistence/MyLevelData.h"

#include "engine/nrbf/Graph.h"
#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"
#include "engine/platform/ReadRegularFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <unordered_map>

namespace game {

namespace nrbf = engine::nrbf;

namespace {

using nrbf::MemberType;
using nrbf::PrimitiveType;

constexpr std::string_view className = "MyLevelData";
constexpr std::string_view structName = "serializationInfo";
// The root record declares its member with the array's name, brackets included, while the array
// record names its element type without them, so both spellings are needed.
constexpr std::string_view structArrayName = "serializationInfo[]";

// The stream order of the class members; .NET writes them in declaration order.
constexpr std::array<std::string_view, 13> memberNames = {
    "arrayOfPositionsX",
    "arrayOfPositionsY",
    "arrayOfPositionsZ",
    "arrayOfLocalScaleX",
    "arrayOfBaseSortingOrder",
    "arrayOfSortingLayerName",
    "arrayOfIsAllowToDrag",
    "arrayOfActiveStatus",
    "arrayOfGeneratorObjectUsed",
    "arrayOfSwitcherObjectsUsed",
    "arrayOfStateChangerObjectsUsed",
    "arrayOfStructure",
    "CameraX",
};
constexpr std::array<std::string_view, 2> structMemberNames = {"childIndex", "parentIndex"};

// Ids as a .NET writer hands them out: the root 1, the library 2, then objects in the order they
// are first met (the twelve arrays, then the strings), value-type elements negated.
constexpr std::int32_t rootId = 1;
constexpr std::int32_t libraryId = 2;
// The twelve arrays take ids 3 to 14, so the strings and struct elements start at 15.
constexpr std::int32_t firstArrayId = 3;

// The types stand at the same positions as memberNames, and Encode writes the two tables side by
// side. A member added to one has to be added to the other at the same place.
const std::array<MemberType, 13>& memberTypes() {
    static const std::array<MemberType, 13> types = {
        MemberType::OfPrimitiveArray(PrimitiveType::Single),
        MemberType::OfPrimitiveArray(PrimitiveType::Single),
        MemberType::OfPrimitiveArray(PrimitiveType::Single),
        MemberType::OfPrimitiveArray(PrimitiveType::Single),
        MemberType::OfPrimitiveArray(PrimitiveType::Int32),
        MemberType::Of(nrbf::BinaryType::StringArray),
        MemberType::OfPrimitiveArray(PrimitiveType::Boolean),
        MemberType::OfPrimitiveArray(PrimitiveType::Boolean),
        MemberType::OfPrimitiveArray(PrimitiveType::Int32),
        MemberType::OfPrimitiveArray(PrimitiveType::Boolean),
        MemberType::OfPrimitiveArray(PrimitiveType::Int32),
        MemberType::OfClass(std::string(structArrayName), libraryId),
        MemberType::OfPrimitive(PrimitiveType::Single),
    };
    return types;
}

const std::array<MemberType, 2>& structMemberTypes() {
    static const std::array<MemberType, 2> types = {MemberType::OfPrimitive(PrimitiveType::Int32),
                                                    MemberType::OfPrimitive(PrimitiveType::Int32)};
    return types;
}

nrbf::Error failure(std::string reason, std::size_t offset) {
    return {"MyLevelData::Decode(): " + std::move(reason) + " at byte " + std::to_string(offset), offset};
}

// Reads the class members by name, as .NET binds them, and checks each one's type.
class Decoder {
public:
    // Keeps a reference, so the graph must outlive the decoder.
    explicit Decoder(const nrbf::Graph& graph) : graph_(graph) {}

    // Returns the first error, or nothing on success. Members read before an error are already in
    // `out` by then, so a caller has to drop the record, as Decode does.
    std::optional<nrbf::Error> run(MyLevelData& out) {
        const nrbf::Object* root = graph_.root();
        const nrbf::ClassObject* record = graph_.AsClass(*root);
        if (!record) {
            return failure("root object is not a class record", root->offset);
        }
        const nrbf::ClassLayout& layout = graph_.layouts()[record->layout];
        if (layout.name != className) {
            return failure("root object is a '" + layout.name + "', not a MyLevelData", root->offset);
        }
        // A class without a library id gives a null name here, which the message shows as
        // "(system)".
        const std::string* library = layout.libraryId ? graph_.LibraryName(*layout.libraryId) : nullptr;
        if (!library || *library != MyLevelData::libraryName) {
            return failure("MyLevelData belongs to library '" +
                               (library ? *library : std::string("(system)")) + "', not '" +
                               std::string(MyLevelData::libraryName) + "'",
                           root->offset);
        }
        // Set before any member is read: member() looks values up in record_, and the messages
        // take their offset from root_.
        root_ = root;
        record_ = record;
        // The chain stops at the first failure, so error_ holds the reason for exactly that one.
        // The numbers are positions in memberNames. A list member that is null in the stream
        // succeeds and leaves its vector as it was, which is empty for the fresh record Decode
        // passes.
        if (!primitives(0, PrimitiveType::Single, out.arrayOfPositionsX) ||
            !primitives(1, PrimitiveType::Single, out.arrayOfPositionsY) ||
            !primitives(2, PrimitiveType::Single, out.arrayOfPositionsZ) ||
            !primitives(3, PrimitiveType::Single, out.arrayOfLocalScaleX) ||
            !primitives(4, PrimitiveType::Int32, out.arrayOfBaseSortingOrder) ||
            !strings(5, out.arrayOfSortingLayerName) || !booleans(6, out.arrayOfIsAllowToDrag) ||
            !booleans(7, out.arrayOfActiveStatus) ||
            !primitives(8, PrimitiveType::Int32, out.arrayOfGeneratorObjectUsed) ||
            !booleans(9, out.arrayOfSwitcherObjectsUsed) ||
            !primitives(10, PrimitiveType::Int32, out.arrayOfStateChangerObjectsUsed) ||
            !structure(11, out.arrayOfStructure) || !camera(12, out.CameraX)) {
            return error_;
        }
        return std::nullopt;
    }

private:
    // Stores the reason and returns false, so a reader can record the error and leave in one
    // statement.
    bool fail(std::string reason, std::size_t offset) {
        error_ = failure(std::move(reason), offset);
        return false;
    }

    const nrbf::Value* member(std::size_t index) {
        const nrbf::Value* value = graph_.Member(*record_, memberNames[index]);
        // A missing member is an error, unlike a list that is present but null.
        if (!value) {
            fail("MyLevelData has no member '" + std::string(memberNames[index]) + "'", root_->offset);
        }
        return value;
    }

    // The array a member refers to; null (with no error) when the member is null.
    const nrbf::ArrayObject* array(std::size_t index, const nrbf::Object*& object, bool& failed) {
        // `failed` tells the two kinds of null result apart, so callers test it and not just the
        // pointer. `object` is handed back because later messages need the offset of the array's
        // record.
        failed = false;
        object = nullptr;
        const nrbf::Value* value = member(index);
        if (!value) {
            failed = true;
            return nullptr;
        }
        if (value->isNull()) {
            return nullptr;
        }
        if (value->isReference()) {
            object = graph_.Find(value->id());
            if (const nrbf::ArrayObject* a = graph_.AsArray(*object); a && a->lengths.size() == 1) {
                return a;
            }
        }
        // A value that is no reference, a reference to something other than an array, and an array
        // of several dimensions all end up here.
        failed = true;
        fail("member '" + std::string(memberNames[index]) + "' is not a single-dimension array",
             object ? object->offset : root_->offset);
        return nullptr;
    }

    const nrbf::ArrayObject* primitiveArray(std::size_t index, PrimitiveType type, bool& failed) {
        const nrbf::Object* object = nullptr;
        const nrbf::ArrayObject* a = array(index, object, failed);
        // No conversion is tried: an Int32 array where Single is expected is an error.
        if (a && (!a->isPrimitive() || a->elementType.primitive != type)) {
            failed = true;
            fail("member '" + std::string(memberNames[index]) + "' has elements of the wrong type",
                 object->offset);
            return nullptr;
        }
        return a;
    }

    // T comes from the vector, so `type` has to name the matching element: Single for float, Int32
    // for std::int32_t.
    template <class T> bool primitives(std::size_t index, PrimitiveType type, std::vector<T>& out) {
        bool failed = false;
        const nrbf::ArrayObject* a = primitiveArray(index, type, failed);
        if (a) {
            out = nrbf::Graph::Unpack<T>(*a);
        }
        return !failed;
    }

    bool booleans(std::size_t index, std::vector<bool>& out) {
        bool failed = false;
        // std::vector<bool> has no plain array of elements to unpack into, so booleans go through
        // the packed bytes instead of primitives().
        const nrbf::ArrayObject* a = primitiveArray(index, PrimitiveType::Boolean, failed);
        if (a) {
            out.assign(a->packed.begin(), a->packed.end()); // the reader stores them as 0 and 1
        }
        return !failed;
    }

    bool strings(std::size_t index, std::vector<std::string>& out) {
        bool failed = false;
        const nrbf::Object* object = nullptr;
        const nrbf::ArrayObject* a = array(index, object, failed);
        if (!a) {
            return !failed;
        }
        const auto kind = a->elementType.binaryType;
        // An array declared as holding plain objects is let through too, since each entry is
        // tested for being a string below.
        if (kind != nrbf::BinaryType::String && kind != nrbf::BinaryType::Object) {
            return fail("member 'arrayOfSortingLayerName' is not an array of strings", object->offset);
        }
        out.clear();
        out.reserve(a->elementCount);
        for (const nrbf::Value& element : graph_.Elements(*a)) {
            // A null name becomes an empty string, and Encode would write it back as an empty
            // string, not as null.
            if (element.isNull()) {
                out.emplace_back();
                continue;
            }
            const nrbf::Object* target = element.isReference() ? graph_.Find(element.id()) : nullptr;
            const nrbf::StringObject* text = target ? graph_.AsString(*target) : nullptr;
            if (!text) {
                return fail("an entry of 'arrayOfSortingLayerName' is not a string", object->offset);
            }
            out.push_back(text->value);
        }
        return true;
    }

    bool structure(std::size_t index, std::vector<serializationInfo>& out) {
        bool failed = false;
        const nrbf::Object* object = nullptr;
        const nrbf::ArrayObject* a = array(index, object, failed);
        if (!a) {
            return !failed;
        }
        const MemberType& type = a->elementType;
        if (type.binaryType != nrbf::BinaryType::Class || type.className != structName) {
            return fail("member 'arrayOfStructure' is not an array of serializationInfo", object->offset);
        }
        out.clear();
        out.reserve(a->elementCount);
        std::optional<std::size_t> checkedLayout; // the elements share one layout; check it once
        std::size_t childAt = 0, parentAt = 0;
        for (const nrbf::Value& element : graph_.Elements(*a)) {
            const nrbf::Object* target = element.isReference() ? graph_.Find(element.id()) : nullptr;
            const nrbf::ClassObject* entry = target ? graph_.AsClass(*target) : nullptr;
            // A null entry has no object and fails here, unlike in the list of names: a struct
            // cannot be null.
            if (!entry) {
                return fail("an entry of 'arrayOfStructure' is not a serializationInfo",
                            target ? target->offset : object->offset);
            }
            // An empty optional differs from any layout, so the first entry is always checked.
            // Should a later entry have another layout, it is checked as well and both positions
            // are found afresh.
            if (entry->layout != checkedLayout) {
                // The fields are looked up by name, so their order in the stream may differ from
                // structMemberNames, and further fields do no harm.
                if (graph_.layouts()[entry->layout].name != structName ||
                    !int32Member(*entry, *target, structMemberNames[0], childAt) ||
                    !int32Member(*entry, *target, structMemberNames[1], parentAt)) {
                    return fail("an entry of 'arrayOfStructure' is not a serializationInfo of two int32s",
                                target->offset);
                }
                checkedLayout = entry->layout;
            }
            const std::span<const nrbf::Value> members = graph_.Members(*entry);
            // The number sits in the low 32 bits. Narrowing to unsigned first and then changing
            // the sign keeps the pattern: 0xFFFFFFFF becomes -1, which CheckFitsRoom accepts as a
            // parent.
            out.push_back({static_cast<std::int32_t>(static_cast<std::uint32_t>(members[childAt].bits())),
                           static_cast<std::int32_t>(static_cast<std::uint32_t>(members[parentAt].bits()))});
        }
        return true;
    }

    // Position of an int32 member of the class, by name.
    bool int32Member(const nrbf::ClassObject& entry, const nrbf::Object& object, std::string_view name,
                     std::size_t& position) {
        const nrbf::ClassLayout& layout = graph_.layouts()[entry.layout];
        // Names and values run in parallel, so the index of the name is also the index of the
        // value. A false result sets no error; structure() words the message for both fields.
        for (std::size_t i = 0; i < layout.memberNames.size(); ++i) {
            if (layout.memberNames[i] == name) {
                const nrbf::Value& value = graph_.Members(entry)[i];
                if (value.kind != nrbf::Value::Kind::Primitive || value.primitive != PrimitiveType::Int32) {
                    return false;
                }
                position = i;
                return true;
            }
        }
        return false;
    }

    bool camera(std::size_t index, float& out) {
        const nrbf::Value* value = member(index);
        if (!value) {
            return false;
        }
        // A null is refused here as well, because a number, unlike a list, has no null form.
        if (value->kind != nrbf::Value::Kind::Primitive || value->primitive != PrimitiveType::Single) {
            return fail("member 'CameraX' is not a single", root_->offset);
        }
        const auto bits = static_cast<std::uint32_t>(value->bits());
        // Copies the bit pattern, where a cast would convert the integer's value: 0x3F800000 has
        // to become 1.0.
        std::memcpy(&out, &bits, sizeof out);
        return true;
    }

    const nrbf::Graph& graph_;
    const nrbf::Object* root_ = nullptr;
    const nrbf::ClassObject* record_ = nullptr;
    nrbf::Error error_;
};

} // namespace

// Sizes the lists for the room so they can be filled by index. Numbers start at 0, the scale
// included, flags at false, names empty, and each link at child 0, parent 0.
MyLevelData::MyLevelData(const RoomListSizes& sizes)
    : arrayOfPositionsX(sizes.items), arrayOfPositionsY(sizes.items), arrayOfPositionsZ(sizes.items),
      arrayOfLocalScaleX(sizes.items), arrayOfBaseSortingOrder(sizes.items),
      arrayOfSortingLayerName(sizes.items), arrayOfIsAllowToDrag(sizes.items),
      arrayOfActiveStatus(sizes.items), arrayOfGeneratorObjectUsed(sizes.generators),
      arrayOfSwitcherObjectsUsed(sizes.switchers), arrayOfStateChangerObjectsUsed(sizes.stateChangers),
      arrayOfStructure(sizes.trackedObjects, {0, 0}) {}

// Writes the header, the library and the root, then the arrays in member order, with strings and
// structs directly after the array they belong to. Two counters run side by side: nextId numbers
// the arrays and nextObjectId their entries. The array calls must keep the order of memberNames,
// because the root has already promised an id to each member.
std::vector<std::uint8_t> MyLevelData::Encode() const {
    nrbf::Writer w;
    const std::size_t n = arrayOfPositionsX.size();
    // An item takes 27 bytes: five 4-byte numbers, two 1-byte flags and a 5-byte reference to its
    // layer name. Counting 40 leaves space for the names themselves.
    w.Reserve(1024 + n * 40 + arrayOfStructure.size() * 9);

    w.Header(rootId);
    w.Library(libraryId, libraryName);
    const std::array<std::string_view, 13>& names = memberNames;
    w.ClassWithMembersAndTypes(rootId, {className, names, memberTypes(), libraryId});
    // These refer forward, to arrays that follow further on under the same ids. CameraX is the one
    // member that is no array, so its value stands in the root record itself.
    for (std::int32_t i = 0; i < 12; ++i) {
        w.MemberReference(firstArrayId + i);
    }
    w.Primitive(CameraX);

    std::int32_t nextId = firstArrayId;
    w.ArraySinglePrimitive(nextId++, std::span<const float>(arrayOfPositionsX));
    w.ArraySinglePrimitive(nextId++, std::span<const float>(arrayOfPositionsY));
    w.ArraySinglePrimitive(nextId++, std::span<const float>(arrayOfPositionsZ));
    w.ArraySinglePrimitive(nextId++, std::span<const float>(arrayOfLocalScaleX));
    w.ArraySinglePrimitive(nextId++, std::span<const std::int32_t>(arrayOfBaseSortingOrder));
    const std::int32_t stringArrayId = nextId++;
    // A .NET writer looks up every object it meets and spends one id per lookup, unless the object
    // is the one it looked up just before; a new string takes the id of its lookup. We follow that so
    // our files match its files byte for byte (ids are otherwise free).
    // A room has a handful of distinct layer names: a short list beats a hash. A record read from
    // an odd file may have thousands, so past a few the list is indexed.
    std::vector<std::pair<std::string_view, std::int32_t>> written;
    // Stays empty until the list has more than 16 names, so an empty index also says that the list
    // is the one to search. The views in both point into arrayOfSortingLayerName, which does not
    // change while encoding.
    std::unordered_map<std::string_view, std::int32_t> writtenIndex;
    auto findWritten = [&](const std::string& name) -> const std::int32_t* {
        if (!writtenIndex.empty()) {
            auto it = writtenIndex.find(name);
            return it == writtenIndex.end() ? nullptr : &it->second;
        }
        auto it =
            std::find_if(written.begin(), written.end(), [&](const auto& e) { return e.first == name; });
        return it == written.end() ? nullptr : &it->second;
    };
    std::int32_t nextObjectId = firstArrayId + 12;
    const std::string* previous = nullptr;
    std::int32_t previousId = 0;
    w.ArraySingleString(stringArrayId, static_cast<std::int32_t>(arrayOfSortingLayerName.size()));
    for (const std::string& name : arrayOfSortingLayerName) {
        // For the names A, A, B, A: the first A is written as 15, the second refers to 15 and
        // spends no id, B is written as 16, and the last A refers to 15 but still uses up 17.
        if (previous && *previous == name) {
            w.MemberReference(previousId);
            continue;
        }
        const std::int32_t* known = findWritten(name);
        // Taken before it is known whether the name is new. Moving this into the branch for new
        // names would shift the ids of all later entries after a repeat.
        const std::int32_t lookupId = nextObjectId++;
        if (known) {
            previousId = *known;
            w.MemberReference(previousId);
        } else {
            previousId = lookupId;
            written.emplace_back(name, lookupId);
            if (!writtenIndex.empty() || written.size() > 16) {
                if (writtenIndex.empty()) {
                    // The seventeenth name brings the whole list over at once, itself included;
                    // later names are added one by one.
                    writtenIndex.insert(written.begin(), written.end());
                } else {
                    writtenIndex.emplace(name, lookupId);
                }
            }
            w.String(lookupId, name);
        }
        previous = &name;
    }
    // Back to the array counter, which the strings did not touch. The flag lists are passed as
    // they are, since a span cannot view a std::vector<bool>.
    w.ArraySinglePrimitive(nextId++, arrayOfIsAllowToDrag);
    w.ArraySinglePrimitive(nextId++, arrayOfActiveStatus);
    w.ArraySinglePrimitive(nextId++, std::span<const std::int32_t>(arrayOfGeneratorObjectUsed));
    w.ArraySinglePrimitive(nextId++, arrayOfSwitcherObjectsUsed);
    w.ArraySinglePrimitive(nextId++, std::span<const std::int32_t>(arrayOfStateChangerObjectsUsed));

    const std::int32_t lengths[] = {static_cast<std::int32_t>(arrayOfStructure.size())};
    // Elements of a class type need the general array record, which carries the element's name and
    // library; the single-array records used above have no place for them.
    w.BinaryArray(nextId++, nrbf::BinaryArrayType::Single, lengths, {},
                  MemberType::OfClass(std::string(structName), libraryId));
    std::int32_t metadataId = 0;
    for (const serializationInfo& info : arrayOfStructure) {
        // The counter goes on from the strings and the sign is applied to its old value: if the
        // names used 15 to 17, the first struct is -18 and the second -19.
        const std::int32_t id = -nextObjectId++;
        // The first struct spells out its names and types, and the others point back to it by id.
        // Zero can mean "none yet" because the ids here are negative. An empty list writes no
        // struct at all.
        if (metadataId == 0) {
            metadataId = id;
            const std::array<std::string_view, 2>& structNames = structMemberNames;
            w.ClassWithMembersAndTypes(id, {structName, structNames, structMemberTypes(), libraryId});
        } else {
            w.ClassWithId(id, metadataId);
        }
        w.Primitive(info.childIndex);
        w.Primitive(info.parentIndex);
    }
    w.MessageEnd();
    return w.Take();
}

// Passes on the reader's own error when the bytes do not parse, and otherwise returns a record
// only if Decoder accepted all its members.
nrbf::Result<MyLevelData> MyLevelData::Decode(std::span<const std::uint8_t> bytes) {
    nrbf::Result<nrbf::Graph> graph = nrbf::Reader::Read(bytes);
    if (!graph) {
        return graph.error();
    }
    MyLevelData data;
    if (std::optional<nrbf::Error> error = Decoder(graph.value()).run(data)) {
        return *error;
    }
    return data;
}

// Tests lengths and links only and reports the first problem. Passing means the lists can be
// indexed by the counts in `sizes`, and the links by the number of tracked objects.
nrbf::Status MyLevelData::CheckFitsRoom(const RoomListSizes& sizes) const {
    struct Group {
        std::string_view member;
        std::size_t length;
        std::size_t needed;
    };
    const Group groups[] = {
        {memberNames[0], arrayOfPositionsX.size(), sizes.items},
        {memberNames[1], arrayOfPositionsY.size(), sizes.items},
        {memberNames[2], arrayOfPositionsZ.size(), sizes.items},
        {memberNames[3], arrayOfLocalScaleX.size(), sizes.items},
        {memberNames[4], arrayOfBaseSortingOrder.size(), sizes.items},
        {memberNames[5], arrayOfSortingLayerName.size(), sizes.items},
        {memberNames[6], arrayOfIsAllowToDrag.size(), sizes.items},
        {memberNames[7], arrayOfActiveStatus.size(), sizes.items},
        {memberNames[8], arrayOfGeneratorObjectUsed.size(), sizes.generators},
        {memberNames[9], arrayOfSwitcherObjectsUsed.size(), sizes.switchers},
        {memberNames[10], arrayOfStateChangerObjectsUsed.size(), sizes.stateChangers},
        {memberNames[11], arrayOfStructure.size(), sizes.trackedObjects},
    };
    for (const Group& group : groups) {
        // Spare entries are accepted: a list of 12 fits a room with 10 items, a list of 9 does
        // not.
        if (group.length < group.needed) {
            return nrbf::Error{"MyLevelData::CheckFitsRoom(): '" + std::string(group.member) + "' has " +
                                   std::to_string(group.length) + " entries, the room has " +
                                   std::to_string(group.needed),
                               0};
        }
    }
    // Signed, so that comparing with a negative index works as written; against an unsigned count,
    // -5 would turn into a huge number.
    const auto tracked = static_cast<std::int64_t>(sizes.trackedObjects);
    for (std::size_t j = 0; j < arrayOfStructure.size(); ++j) {
        const serializationInfo& info = arrayOfStructure[j];
        const bool childOk = info.childIndex >= 0 && info.childIndex < tracked;
        // With 5 tracked objects both indices may be 0 to 4, and -1 is allowed for the parent
        // alone. Links past the room's own count are checked too.
        const bool parentOk = info.parentIndex == -1 || (info.parentIndex >= 0 && info.parentIndex < tracked);
        if (!childOk || !parentOk) {
            return nrbf::Error{"MyLevelData::CheckFitsRoom(): arrayOfStructure[" + std::to_string(j) +
                                   "] = {" + std::to_string(info.childIndex) + ", " +
                                   std::to_string(info.parentIndex) + "} is not valid for " +
                                   std::to_string(sizes.trackedObjects) + " tracked objects",
                               0};
        }
    }
    return nrbf::Ok{};
}

namespace {

std::string Number(double value) {
    char text[32];
    // Six significant digits at most, which is enough for a message and fits the buffer even with
    // sign and exponent. The saved value does not pass through here.
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string Entry(std::string_view member, std::size_t index) {
    return std::string(member) + "[" + std::to_string(index) + "]";
}

// One float member and what its entries may be; `fallback` replaces one that is not finite.
struct FloatRule {
    std::vector<float> MyLevelData::*values;
    std::size_t member; // in memberNames
    float limit;
    float fallback;
};
// CheckValues and KeepWithinLimits both walk this table, so what is refused and what is clamped
// follow the same limits.
constexpr std::array<FloatRule, 4> kFloatRules = {{
    {&MyLevelData::arrayOfPositionsX, 0, MyLevelData::kPositionLimit, 0.0f},
    {&MyLevelData::arrayOfPositionsY, 1, MyLevelData::kPositionLimit, 0.0f},
    {&MyLevelData::arrayOfPositionsZ, 2, MyLevelData::kPositionLimit, 0.0f},
    {&MyLevelData::arrayOfLocalScaleX, 3, MyLevelData::kScaleLimit, 1.0f},
}};

// Why `value` may not be saved, or empty when it may.
std::string FloatProblem(float value, float limit) {
    // Has to come before the range test: a comparison with NaN is false, so NaN would otherwise
    // pass as being within the limit.
    if (!std::isfinite(value)) {
        return " is " + Number(value) + ", not a finite number";
    }
    if (std::abs(value) > limit) {
        return " is " + Number(value) + ", beyond " + Number(-limit) + " to " + Number(limit);
    }
    return {};
}

// The highest saved value the prop of entry j allows; the lowest is 0.
int DispenserMost(const RoomPropLimits& limits, std::size_t j) {
    return std::max(1, limits.dispenserPools[j]); // an endless dispenser with an empty pool counts 1
}
// A prop with 4 steps allows 0 to 4, and one with none still allows 0 and 1. Like DispenserMost it
// does not check j, so callers stay below the length of the limits.
int StateChangerMost(const RoomPropLimits& limits, std::size_t j) {
    return std::max(1, limits.stateChangerSteps[j]);
}

} // namespace

// Changes nothing and stops at the first value out of range, with its name and index in the
// message. Needs no matching lengths, as each list is walked by its own size or the shorter of
// two.
nrbf::Status MyLevelData::CheckValues(const RoomPropLimits& limits) const {
    auto fail = [](std::string message) {
        return nrbf::Error{"MyLevelData::CheckValues(): " + std::move(message), 0};
    };
    for (const FloatRule& rule : kFloatRules) {
        const std::vector<float>& values = this->*rule.values;
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (std::string problem = FloatProblem(values[i], rule.limit); !problem.empty()) {
                return fail(Entry(memberNames[rule.member], i) + problem);
            }
        }
    }
    if (std::string problem = FloatProblem(CameraX, kPositionLimit); !problem.empty()) {
        return fail("CameraX" + problem);
    }
    for (std::size_t i = 0; i < arrayOfBaseSortingOrder.size(); ++i) {
        const std::int32_t order = arrayOfBaseSortingOrder[i];
        // Both ends are allowed, so a value exactly at the limit passes.
        if (order < -kSortingOrderLimit || order > kSortingOrderLimit) {
            return fail(Entry(memberNames[4], i) + " is " + std::to_string(order) + ", beyond " +
                        std::to_string(-kSortingOrderLimit) + " to " + std::to_string(kSortingOrderLimit));
        }
    }
    // The record and the room may differ in length. Just the entries that both have are compared,
    // which also keeps the index valid for limits and list alike.
    const std::size_t dispensers = std::min(limits.dispenserPools.size(), arrayOfGeneratorObjectUsed.size());
    for (std::size_t j = 0; j < dispensers; ++j) {
        const std::int32_t used = arrayOfGeneratorObjectUsed[j];
        if (used < 0 || used > DispenserMost(limits, j)) {
            return fail(Entry(memberNames[8], j) + " is " + std::to_string(used) + ", outside 0 to " +
                        std::to_string(DispenserMost(limits, j)) + ", the dispenser's pool");
        }
    }
    const std::size_t changers =
        std::min(limits.stateChangerSteps.size(), arrayOfStateChangerObjectsUsed.size());
    for (std::size_t j = 0; j < changers; ++j) {
        const std::int32_t taps = arrayOfStateChangerObjectsUsed[j];
        if (taps < 0 || taps > StateChangerMost(limits, j)) {
            return fail(Entry(memberNames[10], j) + " is " + std::to_string(taps) + ", outside 0 to " +
                        std::to_string(StateChangerMost(limits, j)) + ", the state changer's steps");
        }
    }
    return nrbf::Ok{};
}

// Applies the ranges of CheckValues, but repairs and goes on instead of stopping, and returns one
// line of text for each value it changed. An empty result means the record was left untouched.
std::vector<std::string> MyLevelData::KeepWithinLimits(const RoomPropLimits& limits) {
    // Every save passes here: an entry's name is made only for a value that had to change.
    std::vector<std::string> changed;
    auto keep = [&](float& value, float limit, float fallback, auto&& name) {
        if (std::string problem = FloatProblem(value, limit); !problem.empty()) {
            // Only a finite number moves to the nearest limit. Infinity takes the fallback just as
            // NaN does, so an infinite position becomes 0 and an infinite scale 1.
            const float kept = std::isfinite(value) ? std::clamp(value, -limit, limit) : fallback;
            changed.push_back(name() + problem + "; saved as " + Number(kept));
            value = kept;
        }
    };
    for (const FloatRule& rule : kFloatRules) {
        std::vector<float>& values = this->*rule.values;
        for (std::size_t i = 0; i < values.size(); ++i) {
            keep(values[i], rule.limit, rule.fallback, [&] { return Entry(memberNames[rule.member], i); });
        }
    }
    keep(CameraX, kPositionLimit, 0.0f, [] { return std::string("CameraX"); });
    auto clampInt = [&](std::int32_t& value, std::int32_t low, std::int32_t high, std::size_t member,
                        std::size_t i) {
        if (value < low || value > high) {
            const std::int32_t kept = std::clamp(value, low, high);
            // Worded before the value is replaced, so the text still shows the old number. For a
            // prop with 4 steps, a saved 7 becomes 4 and a saved -2 becomes 0.
            changed.push_back(Entry(memberNames[member], i) + " is " + std::to_string(value) + "; saved as " +
                              std::to_string(kept));
            value = kept;
        }
    };
    for (std::size_t i = 0; i < arrayOfBaseSortingOrder.size(); ++i) {
        clampInt(arrayOfBaseSortingOrder[i], -kSortingOrderLimit, kSortingOrderLimit, 4, i);
    }
    for (std::size_t j = 0; j < std::min(limits.dispenserPools.size(), arrayOfGeneratorObjectUsed.size());
         ++j) {
        clampInt(arrayOfGeneratorObjectUsed[j], 0, DispenserMost(limits, j), 8, j);
    }
    for (std::size_t j = 0;
         j < std::min(limits.stateChangerSteps.size(), arrayOfStateChangerObjectsUsed.size()); ++j) {
        clampInt(arrayOfStateChangerObjectsUsed[j], 0, StateChangerMost(limits, j), 10, j);
    }
    return changed;
}

std::filesystem::path MyLevelData::FilePath(const std::filesystem::path& folder, std::string_view sceneName) {
    // Build the name as UTF-8 bytes; scene names are plain text, not paths to be interpreted.
    return folder / std::filesystem::path(std::string(sceneName) + ".dat");
}

nrbf::Result<MyLevelData> MyLevelData::ReadFile(const std::filesystem::path& path) {
    std::string reason;
    // The size limit applies while reading, before anything is parsed. On failure `reason` holds
    // the cause, which goes into the message after the path.
    const std::optional<std::string> bytes = engine::ReadRegularFile(path, kMaxFileBytes, reason);
    if (!bytes) {
        return nrbf::Error{"MyLevelData::ReadFile(): " + path.string() + " " + reason, 0};
    }
    // Decode merely borrows these bytes. The record it returns owns its lists and strings, so the
    // buffer may go when this function ends.
    return Decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
}

nrbf::Status MyLevelData::WriteFile(const std::filesystem::path& path) const {
    // Encoded before the file is opened, because opening it empties what was there.
    const std::vector<std::uint8_t> bytes = Encode();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closed before the test, since the last buffered bytes are written out at this point and may
    // still fail. A failed open or write leaves its mark on the stream as well, so one test covers
    // all three.
    out.close();
    if (!out) {
        return nrbf::Error{"MyLevelData::WriteFile(): cannot write " + path.string(), 0};
    }
    return nrbf::Ok{};
}

} // namespace game
