#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Keeps a second copy of the game off a data folder that one copy is using: both would save over
// each other's progress and room files. The lock is the kernel's advisory lock on the folder itself
// (no lock file to leave behind), so it goes with the process, however the process ends.
//
// Move-only; the lock is held until the object is destroyed.
class DataFolderLock {
public:
    enum class Outcome {
        Locked,
        // Another process holds the folder: `Acquire` gives no lock.
        InUse,
        // The folder cannot be locked here (a file system without locks): the run goes on without.
        Unsupported,
    };

    // Tries once, without waiting. On InUse or Unsupported, `reason` says why in words.
    [[nodiscard]] static std::optional<DataFolderLock> Acquire(const std::filesystem::path& folder,
                                                               Outcome& outcome, std::string& reason);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

} // namespace engine
