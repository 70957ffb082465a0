// Room files against a real .NET peer: Mono's BinaryFormatter, driving LevelDataPeer.cs. Every case
// goes both ways: our file read by Mono, and Mono's file read by us, with every value bit-equal.
// Without mono/mcs the binary exits 77, which ctest reports as skipped.
#include "LevelDataText.h"
#include "game/persistence/MyLevelData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using game::MyLevelData;

fs::path peerExe() {
#ifdef PLAYTOWN_PEER_EXE
    return PLAYTOWN_PEER_EXE;
#else
    return {};
#endif
}

std::string monoPath() {
#ifdef PLAYTOWN_MONO
    return PLAYTOWN_MONO;
#else
    return {};
#endif
}

float fromBits(std::uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

std::string shellQuoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

// Compares two text forms member by member, showing only the start of a differing line.
void expectSameRecord(const std::string& actual, const std::string& expected) {
    std::istringstream a(actual), e(expected);
    std::string lineA, lineE;
    while (std::getline(e, lineE)) {
        std::getline(a, lineA);
        EXPECT_EQ(lineA.substr(0, 400), lineE.substr(0, 400))
            << "member " << lineE.substr(0, lineE.find(' '));
        if (lineA != lineE) {
            std::size_t at = 0;
            while (at < lineA.size() && at < lineE.size() && lineA[at] == lineE[at]) {
                ++at;
            }
            ADD_FAILURE() << "first difference at column " << at << ": '" << lineA.substr(at, 60) << "' vs '"
                          << lineE.substr(at, 60) << "'";
            return;
        }
    }
    EXPECT_FALSE(std::getline(a, lineA)) << "extra line " << lineA.substr(0, 100);
}

std::string around(const std::vector<std::uint8_t>& bytes, std::ptrdiff_t at) {
    std::string out;
    char hex[4];
    for (std::ptrdiff_t i = std::max<std::ptrdiff_t>(0, at - 8); i < at + 16 && i < std::ssize(bytes); ++i) {
        std::snprintf(hex, sizeof hex, " %02x", bytes[static_cast<std::size_t>(i)]);
        out += hex;
    }
    return out;
}

void expectSameBytes(const std::vector<std::uint8_t>& actual, const std::vector<std::uint8_t>& expected) {
    const auto diff = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    EXPECT_TRUE(diff.first == actual.end() && diff.second == expected.end())
        << "files differ from byte " << (diff.first - actual.begin()) << " (sizes " << actual.size()
        << " and " << expected.size() << ")" << around(actual, diff.first - actual.begin()) << " vs"
        << around(expected, diff.first - actual.begin());
}

class Interop : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("playtown_interop_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the peer; false (with the command in the failure) when it exits non-zero.
    bool peer(const std::string& verb, const fs::path& in, const fs::path& out) {
        const std::string command = shellQuoted(monoPath()) + " " + shellQuoted(peerExe()) + " " + verb +
                                    " " + shellQuoted(in) + " " + shellQuoted(out);
        const int status = std::system(command.c_str());
        EXPECT_EQ(status, 0) << command;
        return status == 0;
    }

    static std::string readText(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void writeText(const fs::path& p, const std::string& text) {
        std::ofstream(p, std::ios::binary) << text;
    }

    // Ours -> Mono: Mono's view of our file must be the record we wrote.
    void oursToMono(const MyLevelData& data) {
        const fs::path dat = dir_ / "ours.dat", txt = dir_ / "mono-view.txt";
        ASSERT_TRUE(data.WriteFile(dat).ok());
        ASSERT_TRUE(peer("totext", dat, txt));
        expectSameRecord(readText(txt), interop::ToText(data));
    }

    // Mono -> ours: Mono serialises the record given as text; we must read back `expected`.
    // Returns Mono's bytes.
    std::vector<std::uint8_t> monoToOurs(const std::string& text, const MyLevelData& expected) {
        const fs::path txt = dir_ / "case.txt", dat = dir_ / "mono.dat";
        writeText(txt, text);
        if (!peer("fromtext", txt, dat)) {
            return {};
        }
        auto read = MyLevelData::ReadFile(dat);
        EXPECT_TRUE(read.ok()) << (read.ok() ? "" : read.error().message);
        if (read.ok()) {
            expectSameRecord(interop::ToText(read.value()), interop::ToText(expected));
        }
        const std::string bytes = readText(dat);
        return {bytes.begin(), bytes.end()};
    }

    void bothWays(const MyLevelData& data) {
        oursToMono(data);
        const std::vector<std::uint8_t> monoBytes = monoToOurs(interop::ToText(data), data);
        // We hand out ids and choose records the way the formatter does, so the files are the same.
        expectSameBytes(monoBytes, data.Encode());
    }

    fs::path dir_;
};

MyLevelData oneOfEach() {
    MyLevelData d({1, 1, 1, 1, 1});
    d.arrayOfPositionsX = {1.25f};
    d.arrayOfPositionsY = {-3.5f};
    d.arrayOfPositionsZ = {0.1f};
    d.arrayOfLocalScaleX = {0.8f};
    d.arrayOfBaseSortingOrder = {120};
    d.arrayOfSortingLayerName = {"Default"};
    d.arrayOfIsAllowToDrag = {true};
    d.arrayOfActiveStatus = {false};
    d.arrayOfGeneratorObjectUsed = {2};
    d.arrayOfSwitcherObjectsUsed = {true};
    d.arrayOfStateChangerObjectsUsed = {3};
    d.arrayOfStructure = {{0, -1}};
    d.CameraX = -2.5f;
    return d;
}

// Awkward values: repeated, non-ASCII and long strings (two- and three-byte length prefixes),
// signed zero, infinities, NaNs with payloads, extreme ints, parents outside the list.
MyLevelData awkward() {
    const float inf = std::numeric_limits<float>::infinity();
    MyLevelData d({7, 4, 0, 3, 2});
    d.arrayOfPositionsX = {-0.0f, 0.0f, inf, -inf, fromBits(0x7fc00000), fromBits(0xffc00001), 7};
    d.arrayOfPositionsY = {std::numeric_limits<float>::min(),
                           std::numeric_limits<float>::denorm_min(),
                           std::numeric_limits<float>::max(),
                           -1e-30f,
                           1.0f / 3.0f,
                           fromBits(0x7f800001),
                           7};
    d.arrayOfPositionsZ = {0, 0, 0, 0, 0, -0.0f, 7};
    d.arrayOfLocalScaleX = {1, 1, 0.5f, 2, 1, 1, 7};
    d.arrayOfBaseSortingOrder = {std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max(),
                                 0,
                                 -1,
                                 32767,
                                 1000000,
                                 7};
    d.arrayOfSortingLayerName = {"Default",
                                 "Default",
                                 "Drag_Layer",
                                 "Default",
                                 "Glasur für Törtchen 🎂 — 婚礼",
                                 std::string(200, 'x'),
                                 std::string(20000, 'y') + "é"};
    d.arrayOfIsAllowToDrag = {true, false, true, true, false, false, true};
    d.arrayOfActiveStatus = {false, true, true, false, true, false, true};
    d.arrayOfSwitcherObjectsUsed = {false, true, false};
    d.arrayOfStateChangerObjectsUsed = {0, 5};
    d.arrayOfStructure = {{0, -1}, {1, 0}, {2, 1}, {3, -1}};
    d.CameraX = -0.0f;
    return d;
}

// The largest room we expect: a thousand saved items.
MyLevelData largestRoom() {
    const std::size_t n = 1000;
    MyLevelData d({n, n + 200, 12, 20, 16});
    const char* layers[] = {"Default", "Default_Layer", "Character_Layer", "Drag_Layer"};
    for (std::size_t i = 0; i < n; ++i) {
        d.arrayOfPositionsX[i] = static_cast<float>(i) * 0.37f - 150.0f;
        d.arrayOfPositionsY[i] = std::sin(static_cast<float>(i)) * 4.0f;
        d.arrayOfPositionsZ[i] = 0;
        d.arrayOfLocalScaleX[i] = 0.5f + static_cast<float>(i % 7) * 0.1f;
        d.arrayOfBaseSortingOrder[i] = static_cast<std::int32_t>(i * 10 % 997);
        // Mostly the common layers, with a unique name now and then (many distinct strings).
        d.arrayOfSortingLayerName[i] = i % 10 == 7 ? "Shelf " + std::to_string(i) : layers[i % 4];
        d.arrayOfIsAllowToDrag[i] = i % 3 != 0;
        d.arrayOfActiveStatus[i] = i % 5 != 0;
    }
    for (std::size_t j = 0; j < d.arrayOfStructure.size(); ++j) {
        d.arrayOfStructure[j] = {static_cast<std::int32_t>(j),
                                 j % 9 == 0 ? -1 : static_cast<std::int32_t>(j / 3)};
    }
    for (std::size_t j = 0; j < d.arrayOfGeneratorObjectUsed.size(); ++j) {
        d.arrayOfGeneratorObjectUsed[j] = static_cast<std::int32_t>(j);
    }
    for (std::size_t j = 0; j < d.arrayOfSwitcherObjectsUsed.size(); ++j) {
        d.arrayOfSwitcherObjectsUsed[j] = j % 2 == 0;
    }
    for (std::size_t j = 0; j < d.arrayOfStateChangerObjectsUsed.size(); ++j) {
        d.arrayOfStateChangerObjectsUsed[j] = static_cast<std::int32_t>(j % 4);
    }
    d.CameraX = 31.75f;
    return d;
}

TEST_F(Interop, EmptyArrays) {
    bothWays(MyLevelData{});
}

TEST_F(Interop, OneElementEach) {
    bothWays(oneOfEach());
}

TEST_F(Interop, AwkwardValues) {
    bothWays(awkward());
}

TEST_F(Interop, LargestRoom) {
    bothWays(largestRoom());
}

TEST_F(Interop, InfiniteCamera) {
    MyLevelData d = oneOfEach();
    d.CameraX = std::numeric_limits<float>::infinity();
    bothWays(d);
    d.CameraX = fromBits(0xffc00000);
    bothWays(d);
}

// A null entry in the string array reads as the empty string; Mono writes runs of nulls with the
// null-run records, which this case covers too (one, two and three hundred in a row).
TEST_F(Interop, NullStringEntriesReadAsEmpty) {
    MyLevelData expected({306, 0, 0, 0, 0});
    std::string text = interop::ToText(expected);
    std::string names = "arrayOfSortingLayerName 306 =4142 - =4142 - - =4142";
    for (int i = 0; i < 300; ++i) {
        names += " -";
    }
    const std::size_t at = text.find("arrayOfSortingLayerName");
    text.replace(at, text.find('\n', at) - at, names);
    for (std::size_t i : {0, 2, 5}) {
        expected.arrayOfSortingLayerName[i] = "AB";
    }
    monoToOurs(text, expected);
}

// A null array member (a .NET saver that never filled one) reads as an empty array.
TEST_F(Interop, NullArrayMembersReadAsEmpty) {
    MyLevelData expected = oneOfEach();
    expected.arrayOfGeneratorObjectUsed.clear();
    expected.arrayOfStructure.clear();
    std::string text = interop::ToText(oneOfEach());
    for (const std::string member : {"arrayOfGeneratorObjectUsed", "arrayOfStructure"}) {
        const std::size_t at = text.find(member + " ");
        text.replace(at, text.find('\n', at) - at, member + " null");
    }
    monoToOurs(text, expected);
}

// The tool prints Mono's file as the JSON of the record.
TEST_F(Interop, DumpToolReadsMonoFile) {
#ifdef PLAYTOWN_ROOMSTATE_TOOL
    const MyLevelData data = oneOfEach();
    writeText(dir_ / "case.txt", interop::ToText(data));
    ASSERT_TRUE(peer("fromtext", dir_ / "case.txt", dir_ / "mono.dat"));
    const std::string command = shellQuoted(PLAYTOWN_ROOMSTATE_TOOL) + " dump " +
                                shellQuoted(dir_ / "mono.dat") + " > " + shellQuoted(dir_ / "out.json");
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Floats print as the double nearest to them (0.1f is 0.10000000149011612).
    const std::string expected = R"({
  "arrayOfPositionsX": [1.25],
  "arrayOfPositionsY": [-3.5],
  "arrayOfPositionsZ": [0.10000000149011612],
  "arrayOfLocalScaleX": [0.800000011920929],
  "arrayOfBaseSortingOrder": [120],
  "arrayOfSortingLayerName": ["Default"],
  "arrayOfIsAllowToDrag": [true],
  "arrayOfActiveStatus": [false],
  "arrayOfGeneratorObjectUsed": [2],
  "arrayOfSwitcherObjectsUsed": [true],
  "arrayOfStateChangerObjectsUsed": [3],
  "arrayOfStructure": [{"childIndex":0,"parentIndex":-1}],
  "CameraX": -2.5
}
)";
    EXPECT_EQ(readText(dir_ / "out.json"), expected);
#else
    GTEST_SKIP() << "roomstate tool not built";
#endif
}

} // namespace

int main(int argc, char** argv) {
    if (peerExe().empty() || monoPath().empty() || !fs::exists(peerExe())) {
        std::printf("SKIPPED: mono or mcs not installed, no .NET peer to test against\n");
        return 77;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
