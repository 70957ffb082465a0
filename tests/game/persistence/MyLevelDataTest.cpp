/*
 * Checks that a room record survives encoding and decoding, that the bytes match files written by
 * Mono, and that bad streams, wrong list lengths and out-of-range values are turned down with a
 * telling message. Most tests start from sample(), which Encode() turns into bytes for Decode() to
 * read back; the damage tests change either those bytes or the record's fields first. expectSame()
 * compares two records and is shared by the in-memory and the on-disk round trip. CheckFitsRoom()
 * is tried on list lengths and indices, CheckValues() on the numbers themselves, so a record can
 * pass one and fail the other.
 */
#include "game/persistence/MyLevelData.h"

#include "engine/nrbf/Reader.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <string>

namespace {

using game::MyLevelData;
using game::RoomListSizes;

// Comparing the raw bits makes a NaN equal to itself and tells -0 from 0, where a plain float
// comparison does the opposite in both cases. memcpy reads the representation without breaking the
// aliasing rules.
std::uint32_t bitsOf(float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

// Keeps the length and order of the list, so comparing two results also catches a missing, extra
// or swapped entry.
std::vector<std::uint32_t> bitsOf(const std::vector<float>& values) {
    std::vector<std::uint32_t> out;
    for (float f : values) {
        out.push_back(bitsOf(f));
    }
    return out;
}

// Field-by-field equality, floats by their bits (NaN and -0 included).
void expectSame(const MyLevelData& a, const MyLevelData& b) {
    // EXPECT rather than ASSERT lets one run report each field that differs. A field added to the
    // record needs a line here too, or the round trip tests will not notice when it is lost.
    EXPECT_EQ(bitsOf(a.arrayOfPositionsX), bitsOf(b.arrayOfPositionsX));
    EXPECT_EQ(bitsOf(a.arrayOfPositionsY), bitsOf(b.arrayOfPositionsY));
    EXPECT_EQ(bitsOf(a.arrayOfPositionsZ), bitsOf(b.arrayOfPositionsZ));
    EXPECT_EQ(bitsOf(a.arrayOfLocalScaleX), bitsOf(b.arrayOfLocalScaleX));
    EXPECT_EQ(a.arrayOfBaseSortingOrder, b.arrayOfBaseSortingOrder);
    EXPECT_EQ(a.arrayOfSortingLayerName, b.arrayOfSortingLayerName);
    EXPECT_EQ(a.arrayOfIsAllowToDrag, b.arrayOfIsAllowToDrag);
    EXPECT_EQ(a.arrayOfActiveStatus, b.arrayOfActiveStatus);
    EXPECT_EQ(a.arrayOfGeneratorObjectUsed, b.arrayOfGeneratorObjectUsed);
    EXPECT_EQ(a.arrayOfSwitcherObjectsUsed, b.arrayOfSwitcherObjectsUsed);
    EXPECT_EQ(a.arrayOfStateChangerObjectsUsed, b.arrayOfStateChangerObjectsUsed);
    EXPECT_EQ(a.arrayOfStructure, b.arrayOfStructure);
    EXPECT_EQ(bitsOf(a.CameraX), bitsOf(b.CameraX));
}

// A file that cannot be opened yields an empty vector rather than an error, because the stream
// iterator of a failed stream equals the end iterator. Binary mode keeps line-end bytes as they
// are on disk.
std::vector<std::uint8_t> readBytes(const std::string& name) {
    std::ifstream in(std::string(PLAYTOWN_SOURCE_DIR) + "/tests/game/persistence/data/" + name,
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Three items, four tracked objects, no dispensers, two switches and one state changer. The byte
// patterns and expected messages of the damage tests depend on these lengths, so a change here
// means changing those tables. The values are chosen to be hard to carry, not to be valid: the NaN
// and the largest sorting order would fail CheckValues().
MyLevelData sample() {
    MyLevelData d({3, 4, 0, 2, 1});
    d.arrayOfPositionsX = {-0.0f, std::numeric_limits<float>::infinity(), 2.5f};
    d.arrayOfPositionsY = {std::numeric_limits<float>::quiet_NaN(), -1.0f, 0.125f};
    d.arrayOfLocalScaleX = {1.0f, 0.5f, 2.0f};
    d.arrayOfBaseSortingOrder = {-30, 0, std::numeric_limits<std::int32_t>::max()};
    d.arrayOfSortingLayerName = {"Default", "Drag_Layer", "Default"};
    d.arrayOfIsAllowToDrag = {true, false, true};
    d.arrayOfActiveStatus = {false, true, true};
    d.arrayOfSwitcherObjectsUsed = {true, false};
    d.arrayOfStateChangerObjectsUsed = {3};
    // Each pair is child index, then parent index: {1, 0} hangs object 1 under object 0, and a
    // parent of -1 lies outside the list.
    d.arrayOfStructure = {{0, -1}, {1, 0}, {2, 0}, {3, -1}};
    d.CameraX = -7.75f;
    return d;
}

TEST(MyLevelData, RoundTrips) {
    const MyLevelData d = sample();
    auto back = MyLevelData::Decode(d.Encode());
    ASSERT_TRUE(back.ok()) << back.error().message;
    expectSame(back.value(), d);
}

// Equal names are written once and referred to afterwards, however many distinct names there are.
TEST(MyLevelData, RepeatedNamesAreWrittenOnce) {
    MyLevelData d({400, 0, 0, 0, 0});
    for (std::size_t i = 0; i < d.arrayOfSortingLayerName.size(); ++i) {
        // 400 entries share 40 names, so "Layer number 39" is set ten times, at 39, 79 and so on
        // up to 399.
        d.arrayOfSortingLayerName[i] = "Layer number " + std::to_string(i % 40);
    }
    const std::vector<std::uint8_t> bytes = d.Encode();
    const std::string text(bytes.begin(), bytes.end());
    std::size_t copies = 0;
    // 39 is the highest number used, so this text is not the start of a longer name. Searching for
    // "Layer number 3" would also match 30 to 39 and spoil the count.
    for (std::size_t at = text.find("Layer number 39"); at != std::string::npos;
         at = text.find("Layer number 39", at + 1)) {
        ++copies;
    }
    EXPECT_EQ(copies, 1u);
    auto back = MyLevelData::Decode(bytes);
    ASSERT_TRUE(back.ok()) << back.error().message;
    EXPECT_EQ(back->arrayOfSortingLayerName, d.arrayOfSortingLayerName);
}

// The five lengths all differ, so two sizes swapped in the constructor would show up as a wrong
// length.
TEST(MyLevelData, NewRecordHasTheListLengthsAndCameraZero) {
    const MyLevelData d({5, 7, 1, 2, 3});
    EXPECT_EQ(d.arrayOfPositionsX.size(), 5u);
    EXPECT_EQ(d.arrayOfSortingLayerName.size(), 5u);
    EXPECT_EQ(d.arrayOfActiveStatus.size(), 5u);
    EXPECT_EQ(d.arrayOfStructure.size(), 7u);
    EXPECT_EQ(d.arrayOfGeneratorObjectUsed.size(), 1u);
    EXPECT_EQ(d.arrayOfSwitcherObjectsUsed.size(), 2u);
    EXPECT_EQ(d.arrayOfStateChangerObjectsUsed.size(), 3u);
    EXPECT_EQ(d.CameraX, 0.0f);
}

// Files Mono's BinaryFormatter wrote (committed, so this holds without Mono installed): we read
// the values it wrote, and writing them again gives the same bytes.
TEST(MyLevelData, ReadsAndReproducesMonoFiles) {
    for (const char* name : {"mono-one.dat", "mono-room40.dat"}) {
        const std::vector<std::uint8_t> bytes = readBytes(name);
        ASSERT_FALSE(bytes.empty()) << name;
        auto d = MyLevelData::Decode(bytes);
        ASSERT_TRUE(d.ok()) << name << ": " << d.error().message;
        // Comparing bytes is stricter than comparing values: record order, ids and the way
        // repeated strings are referred to must match as well.
        EXPECT_EQ(d->Encode(), bytes) << name;
    }
    // Fixed values are needed besides the byte comparison. If Decode() and Encode() both mixed up
    // the same two lists, the bytes would still come out right, but these entries would not.
    auto room = MyLevelData::Decode(readBytes("mono-room40.dat"));
    ASSERT_TRUE(room.ok());
    EXPECT_EQ(room->arrayOfPositionsX.size(), 40u);
    EXPECT_EQ(room->arrayOfPositionsX[3], 0.5f);
    EXPECT_EQ(room->arrayOfBaseSortingOrder[39], 385);
    EXPECT_EQ(room->arrayOfSortingLayerName[2], "Character_Layer");
    EXPECT_EQ(room->arrayOfStructure[0], (game::serializationInfo{0, -1}));
    EXPECT_EQ(room->arrayOfStructure[49], (game::serializationInfo{49, 48}));
    EXPECT_EQ(room->CameraX, 31.0f);
}

// A null entry of the string array (Mono wrote one) reads as the empty string.
TEST(MyLevelData, NullLayerNameReadsAsEmpty) {
    auto d = MyLevelData::Decode(readBytes("mono-mixed.dat"));
    ASSERT_TRUE(d.ok()) << d.error().message;
    // The empty name has to keep its place in the list; dropping it would shift the later names
    // onto the wrong items. The fifth name also checks that text outside ASCII comes through.
    EXPECT_EQ(d->arrayOfSortingLayerName,
              (std::vector<std::string>{"Default", "Default", "", "Drag_Layer", "Törtchen 🎂", "Default"}));
}

// A room without dispensers, switches or state changers still writes those three members, as
// empty arrays, and an outside parent stays -1.
TEST(MyLevelData, EmptyListsAreEmptyArraysNotMissingMembers) {
    MyLevelData d({1, 2, 0, 0, 0});
    d.arrayOfStructure = {{0, -1}, {1, 0}};
    const std::vector<std::uint8_t> bytes = d.Encode();
    // The generic reader shows what the stream itself holds, before Decode() turns it into
    // vectors.
    auto graph = engine::nrbf::Reader::Read(bytes);
    ASSERT_TRUE(graph.ok());
    const engine::nrbf::ClassObject* root = graph->AsClass(*graph->root());
    for (const char* member :
         {"arrayOfGeneratorObjectUsed", "arrayOfSwitcherObjectsUsed", "arrayOfStateChangerObjectsUsed"}) {
        // The member must exist, then hold a reference, and that reference must lead to an array
        // with no elements. The ASSERTs come in this order because each following step uses the
        // pointer or id just checked.
        const engine::nrbf::Value* value = graph->Member(*root, member);
        ASSERT_NE(value, nullptr) << member;
        ASSERT_TRUE(value->isReference()) << member;
        const engine::nrbf::ArrayObject* array = graph->AsArray(*graph->Find(value->id()));
        ASSERT_NE(array, nullptr) << member;
        EXPECT_EQ(array->elementCount, 0u) << member;
    }
    auto back = MyLevelData::Decode(bytes);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back->arrayOfStructure[0].parentIndex, -1);
}

// Damage a valid file in one place; the decoder must say what is wrong.
TEST(MyLevelData, RejectsRecordsOfAnotherShape) {
    const struct {
        const char* name;
        // Each replacement is as long as the text it replaces, so the length prefixes and
        // everything after the damage stay readable, and the shape check is what fails. For
        // example, \x0b is 11, the length of "MyLevelData". Patterns with zero bytes are built
        // with an explicit length, since a plain literal would end at the first zero. "\x07"
        // stands apart from "CameraX" because the C would otherwise be read as another hex digit.
        std::string find;
        std::string replace;
        // The struct's name occurs more than once: damaging the first occurrence breaks the
        // declared type of the array, damaging the second breaks the class of its elements, and
        // the two give different errors.
        int occurrence; // 0 = first
        const char* expected;
    } cases[] = {
        {"another root class", "\x0bMyLevelData", "\x0bMyLevelDatb", 0, "not a MyLevelData"},
        {"another library", "Playtown, Version=1.0.0.0", "Playtown, Version=2.0.0.0", 0,
         "belongs to library"},
        {"missing member",
         "\x07"
         "CameraX",
         "\x07"
         "CameraY",
         0, "has no member 'CameraX'"},
        // The member type table says single for CameraX (the last of the additional infos).
        {"camera of another type", std::string("\x0b\x02\x00\x00\x00\x09", 6),
         std::string("\x08\x02\x00\x00\x00\x09", 6), 0, "'CameraX' is not a single"},
        // arrayOfPositionsX is array id 3: its element type byte follows id and length.
        {"array of another element type", std::string("\x0f\x03\x00\x00\x00\x03\x00\x00\x00\x0b", 10),
         std::string("\x0f\x03\x00\x00\x00\x03\x00\x00\x00\x08", 10), 0,
         "'arrayOfPositionsX' has elements of the wrong type"},
        {"array of another struct", "\x11serializationInfo\x02", "\x11serializationInfX\x02", 0,
         "'arrayOfStructure' is not an array of serializationInfo"},
        {"struct of another class", "\x11serializationInfo\x02", "\x11serializationInfX\x02", 1,
         "not a serializationInfo"},
        {"struct member renamed",
         "\x0a"
         "childIndex",
         "\x0a"
         "childIndeX",
         0, "not a serializationInfo"},
    };
    const std::vector<std::uint8_t> good = sample().Encode();
    for (const auto& c : cases) {
        std::string bytes(good.begin(), good.end());
        std::size_t at = std::string::npos;
        // Each search starts one byte after the previous match. With occurrence 1, the first pass
        // finds the first match and the second pass leaves the next one in `at`.
        for (int i = 0, from = 0; i <= c.occurrence; ++i) {
            at = bytes.find(c.find, static_cast<std::size_t>(from));
            // Stops the test if the pattern is no longer in the encoded sample, so a case cannot
            // go on without doing its damage.
            ASSERT_NE(at, std::string::npos) << c.name;
            from = static_cast<int>(at + 1);
        }
        bytes.replace(at, c.find.size(), c.replace);
        auto d = MyLevelData::Decode(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        ASSERT_FALSE(d.ok()) << c.name;
        EXPECT_NE(d.error().message.find(c.expected), std::string::npos)
            << c.name << ": " << d.error().message;
        // rfind with position 0 can only match at the start, so this asks whether the message
        // begins with the name of the function.
        EXPECT_EQ(d.error().message.rfind("MyLevelData::Decode(): ", 0), 0u) << c.name;
    }
}

TEST(MyLevelData, RejectsStreamErrors) {
    std::vector<std::uint8_t> bytes = sample().Encode();
    bytes.pop_back(); // no MessageEnd
    auto d = MyLevelData::Decode(bytes);
    ASSERT_FALSE(d.ok());
    // The reader's own message has to come through Decode(), so the text is looked for anywhere in
    // the error.
    EXPECT_NE(d.error().message.find("Reader::Read(): stream ends early"), std::string::npos)
        << d.error().message;
}

// The second room has fewer items, switches and state changers but still four tracked objects.
// That list cannot shrink as freely, because its entries are indices: with three tracked objects,
// the entry {3, -1} would point past the end.
TEST(MyLevelData, FitsTheRoomItWasMadeFor) {
    const MyLevelData d = sample();
    EXPECT_TRUE(d.CheckFitsRoom({3, 4, 0, 2, 1}).ok());
    // Smaller rooms are fine too: the file only has to cover the room's lists.
    EXPECT_TRUE(d.CheckFitsRoom({2, 4, 0, 1, 0}).ok());
}

TEST(MyLevelData, ReportsWhatDoesNotFitTheRoom) {
    const struct {
        const char* name;
        RoomListSizes sizes;
        // Null leaves the sample as it is, so the failure comes from the sizes alone. The lambdas
        // capture nothing, which is what lets them convert to a plain function pointer.
        void (*damage)(MyLevelData&);
        // With four tracked objects, a child index of 4 or -1 is refused; a parent index of -1 is
        // allowed, while 4 and -2 are not.
        const char* expected;
    } cases[] = {
        {"more items", {4, 4, 0, 2, 1}, nullptr, "'arrayOfPositionsX' has 3 entries, the room has 4"},
        {"one short item array",
         {3, 4, 0, 2, 1},
         [](MyLevelData& d) { d.arrayOfActiveStatus.pop_back(); },
         "'arrayOfActiveStatus' has 2 entries"},
        {"more dispensers", {3, 4, 1, 2, 1}, nullptr, "'arrayOfGeneratorObjectUsed' has 0 entries"},
        {"more switches", {3, 4, 0, 3, 1}, nullptr, "'arrayOfSwitcherObjectsUsed'"},
        {"more state changers", {3, 4, 0, 2, 2}, nullptr, "'arrayOfStateChangerObjectsUsed'"},
        {"more tracked objects", {3, 5, 0, 2, 1}, nullptr, "'arrayOfStructure' has 4 entries"},
        {"child outside the list",
         {3, 4, 0, 2, 1},
         [](MyLevelData& d) { d.arrayOfStructure[1].childIndex = 4; },
         "arrayOfStructure[1] = {4, 0}"},
        {"negative child",
         {3, 4, 0, 2, 1},
         [](MyLevelData& d) { d.arrayOfStructure[0].childIndex = -1; },
         "arrayOfStructure[0]"},
        {"parent outside the list",
         {3, 4, 0, 2, 1},
         [](MyLevelData& d) { d.arrayOfStructure[2].parentIndex = 4; },
         "arrayOfStructure[2] = {2, 4}"},
        {"parent below -1",
         {3, 4, 0, 2, 1},
         [](MyLevelData& d) { d.arrayOfStructure[3].parentIndex = -2; },
         "arrayOfStructure[3]"},
        {"fewer tracked objects now", {3, 3, 0, 2, 1}, nullptr, "arrayOfStructure[3] = {3, -1}"},
    };
    for (const auto& c : cases) {
        MyLevelData d = sample();
        if (c.damage) {
            c.damage(d);
        }
        const auto status = d.CheckFitsRoom(c.sizes);
        ASSERT_FALSE(status.ok()) << c.name;
        EXPECT_NE(status.error().message.find(c.expected), std::string::npos)
            << c.name << ": " << status.error().message;
    }
}

// What a save can hold passes, up to the limits themselves; one step beyond fails, naming the entry.
TEST(MyLevelData, ChecksEveryValueAgainstItsLimit) {
    // One dispenser with a pool of 3, then one state changer with 4 steps, matching the single
    // entry each of these lists has in the record built below.
    const game::RoomPropLimits limits{{3}, {4}};
    const struct {
        const char* name;
        void (*change)(MyLevelData&);
        const char* problem; // empty: the record passes
    } cases[] = {
        {"a plain room", [](MyLevelData&) {}, ""},
        {"every value at its limit",
         [](MyLevelData& d) {
             // The limits are inclusive and hold on both sides of zero, so the lowest and highest
             // allowed values are spread over the fields here.
             d.arrayOfPositionsX[0] = -MyLevelData::kPositionLimit;
             d.arrayOfPositionsZ[1] = MyLevelData::kPositionLimit;
             d.arrayOfLocalScaleX[2] = -MyLevelData::kScaleLimit;
             d.arrayOfBaseSortingOrder[0] = -MyLevelData::kSortingOrderLimit;
             d.arrayOfGeneratorObjectUsed[0] = 3; // all handed out
             d.arrayOfStateChangerObjectsUsed[0] = 4;
             d.CameraX = MyLevelData::kPositionLimit;
         },
         ""},
        {"x beyond", [](MyLevelData& d) { d.arrayOfPositionsX[1] = MyLevelData::kPositionLimit + 0.5f; },
         "arrayOfPositionsX[1] is 1000.5, beyond -1000 to 1000"},
        {"NaN y", [](MyLevelData& d) { d.arrayOfPositionsY[2] = std::numeric_limits<float>::quiet_NaN(); },
         "arrayOfPositionsY[2] is nan, not a finite number"},
        {"z is checked too", [](MyLevelData& d) { d.arrayOfPositionsZ[0] = -1e9f; },
         "arrayOfPositionsZ[0] is -1e+09"},
        {"scale beyond", [](MyLevelData& d) { d.arrayOfLocalScaleX[0] = 101.0f; },
         "arrayOfLocalScaleX[0] is 101"},
        {"order beyond",
         [](MyLevelData& d) { d.arrayOfBaseSortingOrder[2] = MyLevelData::kSortingOrderLimit + 1; },
         "arrayOfBaseSortingOrder[2] is 32768, beyond -32767 to 32767"},
        {"dispenser below zero", [](MyLevelData& d) { d.arrayOfGeneratorObjectUsed[0] = -1; },
         "arrayOfGeneratorObjectUsed[0] is -1, outside 0 to 3"},
        {"dispenser past its pool", [](MyLevelData& d) { d.arrayOfGeneratorObjectUsed[0] = 4; },
         "arrayOfGeneratorObjectUsed[0] is 4"},
        {"taps past the steps", [](MyLevelData& d) { d.arrayOfStateChangerObjectsUsed[0] = 5; },
         "arrayOfStateChangerObjectsUsed[0] is 5, outside 0 to 4"},
        {"infinite camera", [](MyLevelData& d) { d.CameraX = -std::numeric_limits<float>::infinity(); },
         "CameraX is -inf, not a finite number"},
    };
    for (const auto& c : cases) {
        // sample() would not do here: it has no dispenser, so the changes to
        // arrayOfGeneratorObjectUsed[0] would have no entry to write to, and some of its values
        // already break the limits.
        MyLevelData d({3, 4, 1, 2, 1});
        d.arrayOfLocalScaleX = {1.0f, 0.5f, 2.0f};
        c.change(d);
        const auto status = d.CheckValues(limits);
        // A case that should pass ends here, since there is no error message to look at and
        // nothing to bring back within the limits.
        if (*c.problem == '\0') {
            EXPECT_TRUE(status.ok()) << c.name << ": " << status.error().message;
            continue;
        }
        ASSERT_FALSE(status.ok()) << c.name;
        EXPECT_NE(status.error().message.find(c.problem), std::string::npos)
            << c.name << ": " << status.error().message;
        // What a save makes of such a record passes, and says what it changed.
        EXPECT_FALSE(d.KeepWithinLimits(limits).empty()) << c.name;
        // KeepWithinLimits() has changed `d` in place, so this must be a fresh check; `status`
        // still describes the record as it was before.
        EXPECT_TRUE(d.CheckValues(limits).ok()) << c.name;
    }
}

TEST(MyLevelData, OneFilePerScene) {
    const std::filesystem::path folder = "/data/playtown";
    // ".dat" is added to the whole scene name. The name has a dot of its own, so replacing the
    // extension instead would cut "3. Saloon Scene" down to "3.dat".
    EXPECT_EQ(MyLevelData::FilePath(folder, "3. Saloon Scene"), folder / "3. Saloon Scene.dat");
    EXPECT_NE(MyLevelData::FilePath(folder, "3. Saloon Scene"),
              MyLevelData::FilePath(folder, "4. Gift Shop"));
}

TEST(MyLevelData, FileHelpersRoundTrip) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "playtown_mylevel_test";
    std::filesystem::create_directories(dir);
    const auto path = MyLevelData::FilePath(dir, "7. Dining Room Scene");
    const MyLevelData d = sample();
    ASSERT_TRUE(d.WriteFile(path).ok());
    auto back = MyLevelData::ReadFile(path);
    ASSERT_TRUE(back.ok()) << back.error().message;
    expectSame(back.value(), d);
    // A file that does not exist must give an error, not an empty record that looks like a saved
    // room.
    EXPECT_FALSE(MyLevelData::ReadFile(dir / "missing.dat").ok());
    std::filesystem::remove_all(dir);
}

} // namespace
