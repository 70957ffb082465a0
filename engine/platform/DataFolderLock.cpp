/*
 * Takes an exclusive flock on a descriptor of the folder and ties it to an object's lifetime.
 * Acquire() wraps the descriptor only once the lock is held. Moves hand it on, and -1 marks an
 * object that owns none.
 */
#include "engine/platform/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace engine {

// O_CLOEXEC keeps programs the game starts from inheriting the descriptor, which would hold the
// lock after the game has ended.
std::optional<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder, Outcome& outcome,
                                                      std::string& reason) {
    // Read-only is enough for flock, so a read-only folder can be locked too.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        outcome = Outcome::Unsupported;
        reason = std::strerror(errno);
        return std::nullopt;
    }
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // Saved first, as close() may overwrite errno.
        const int error = errno;
        ::close(fd);
        outcome = error == EWOULDBLOCK ? Outcome::InUse : Outcome::Unsupported;
        reason = error == EWOULDBLOCK ? "another process holds it" : std::strerror(error);
        return std::nullopt;
    }
    outcome = Outcome::Locked;
    return DataFolderLock(fd);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    // Without this check a self-move would close the descriptor it goes on holding.
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) {
        ::close(fd_); // closing the last descriptor releases the lock
    }
}

} // namespace engine
