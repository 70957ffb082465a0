#pragma once

namespace engine::test {

// A SQLite file layer over the real one, installed as SQLite's default while it lives, whose faults a
// test turns on and off: the code under test runs its real path and sees the errors SQLite itself
// gives on such a device. Connections opened while it is installed must be closed before it goes.
// One at a time.
class FaultyVfs {
public:
    enum class Fault {
        None,
        // Writes fail as on a full disk (SQLITE_FULL) and the shared-memory index cannot grow.
        DiskFull,
        // Files that exist open read-only and new ones cannot be made, as on a read-only medium.
        ReadOnly,
        // No file may be opened at all, as when it belongs to someone else.
        NoPermission,
    };

    FaultyVfs();
    ~FaultyVfs();
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

    void Set(Fault fault);
    // Calls the fault made fail since the last Set.
    [[nodiscard]] int Failures() const;
};

} // namespace engine::test
