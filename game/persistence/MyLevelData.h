#pragma once

#include "engine/nrbf/Result.h"
#include "game/persistence/serializationInfo.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Sizes of the room's five saved lists: saved items (n), tracked objects (a), dispensers (g),
// switches (s) and state changers (c).
struct RoomListSizes {
    std::size_t items = 0;
    std::size_t trackedObjects = 0;
    std::size_t generators = 0;
    std::size_t switchers = 0;
    std::size_t stateChangers = 0;
};

// What a room's props allow their saved values to be, entry j for entry j of their lists.
struct RoomPropLimits {
    // Pool size of dispenser j: its saved position runs from 0 to that size (all handed out), or to 1
    // when the pool is empty.
    std::vector<int> dispenserPools;
    // Steps of state changer j: its saved taps run from 0 to that count, or to 1 when it has none.
    std::vector<int> stateChangerSteps;
};

// The saved state of one room: the record a room file holds. Entry i of an item array belongs to
// saved item i, entry j of the other arrays to entry j of their room list. The file is an MS-NRBF
// stream of exactly the shape a .NET BinaryFormatter writes for this class, so either side can read
// what the other wrote.
class MyLevelData {
public:
    // Library (assembly) name the stream carries with the class names. Written and expected on read.
    static constexpr std::string_view libraryName =
        "Playtown, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    // No room comes near these: a room is some 40 units wide and 11 high, its items' scales are near
    // 1 and their sorting orders in the low thousands. Beyond them a value can only come from a
    // damaged or hand-made file, and would overflow an order, trip the physics or lose the camera.
    static constexpr float kPositionLimit = 1000.0f; // world units either way, for positions and CameraX
    static constexpr float kScaleLimit = 100.0f;     // either way
    static constexpr std::int32_t kSortingOrderLimit = 32767;

    MyLevelData() = default;
    // Every array at its list's length, zero-filled, parent indices 0, CameraX 0.
    explicit MyLevelData(const RoomListSizes& sizes);

    std::vector<float> arrayOfPositionsX;
    std::vector<float> arrayOfPositionsY;
    std::vector<float> arrayOfPositionsZ; // written for completeness; the loader ignores it
    std::vector<float> arrayOfLocalScaleX;
    std::vector<std::int32_t> arrayOfBaseSortingOrder;
    // A null entry in a file reads as the empty string; we never write nulls.
    std::vector<std::string> arrayOfSortingLayerName;
    std::vector<bool> arrayOfIsAllowToDrag;
    std::vector<bool> arrayOfActiveStatus;
    std::vector<std::int32_t> arrayOfGeneratorObjectUsed;
    std::vector<bool> arrayOfSwitcherObjectsUsed;
    std::vector<std::int32_t> arrayOfStateChangerObjectsUsed;
    std::vector<serializationInfo> arrayOfStructure;
    float CameraX = 0.0f;

    // The whole file's bytes. Repeated layer names are written once and referred to after.
    [[nodiscard]] std::vector<std::uint8_t> Encode() const;
    // Fails unless the stream is well formed and its root is a MyLevelData of our library with all
    // thirteen members of their types. A null array member reads as empty.
    [[nodiscard]] static engine::nrbf::Result<MyLevelData> Decode(std::span<const std::uint8_t> bytes);
    // The conditions that depend on the room as it is built now: every array at least as long as
    // its list, every index a valid tracked-object index (parent -1 allowed). A file that fails
    // does not belong to this room.
    [[nodiscard]] engine::nrbf::Status CheckFitsRoom(const RoomListSizes& sizes) const;
    // The values no save writes: a float that is not finite or beyond the limits above, a sorting
    // order beyond kSortingOrderLimit, a dispenser position or a state changer's taps beyond what its
    // prop allows. Call after CheckFitsRoom.
    [[nodiscard]] engine::nrbf::Status CheckValues(const RoomPropLimits& limits) const;
    // Brings every value CheckValues would refuse back within its limits (a position or camera that
    // is not finite to 0, such a scale to 1, the rest to the nearest limit), so that what is saved is
    // always applied again. Returns what it changed, one line each, for the log.
    [[nodiscard]] std::vector<std::string> KeepWithinLimits(const RoomPropLimits& limits);

    // The room's file: the scene name with ".dat", in folder. One file per scene.
    [[nodiscard]] static std::filesystem::path FilePath(const std::filesystem::path& folder,
                                                        std::string_view sceneName);
    // Largest room file read: a room of a thousand items writes some 50 KB.
    static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;
    // Plain whole-file read and write; replacing a file safely is the saver's job. Reads only a
    // regular file (a folder, a pipe or a device in its place is an error, and never blocks).
    [[nodiscard]] static engine::nrbf::Result<MyLevelData> ReadFile(const std::filesystem::path& path);
    [[nodiscard]] engine::nrbf::Status WriteFile(const std::filesystem::path& path) const;
};

} // namespace game
