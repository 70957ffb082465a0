#include "engine/platform/ReadRegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// Why a file of this mode is not read, or empty for a regular file.
std::string NotRegular(mode_t mode) {
    if (S_ISREG(mode)) {
        return {};
    }
    if (S_ISDIR(mode)) {
        return "is a folder, not a file";
    }
    if (S_ISFIFO(mode)) {
        return "is not a regular file but a named pipe";
    }
    if (S_ISSOCK(mode)) {
        return "is not a regular file but a socket";
    }
    return "is not a regular file but a device";
}

} // namespace

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                                           std::string& error) {
    // Looked at before it is opened: opening a device or a pipe may itself block or have effects.
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    if (error = NotRegular(before.st_mode); !error.empty()) {
        return std::nullopt;
    }
    // Non-blocking all the same, in case a pipe takes the file's place between the two looks.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    if (error = NotRegular(opened.st_mode); !error.empty()) {
        return std::nullopt;
    }
    auto tooLarge = [&](std::size_t size) {
        error = "is " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) +
                " a file of its kind may have";
        return std::nullopt;
    };
    if (opened.st_size < 0 || static_cast<std::uintmax_t>(opened.st_size) > maxBytes) {
        return tooLarge(static_cast<std::size_t>(opened.st_size));
    }

    std::string bytes(static_cast<std::size_t>(opened.st_size), '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            // The file may have grown since fstat: read on, within the limit.
            if (bytes.size() > maxBytes) {
                return tooLarge(bytes.size());
            }
            bytes.resize(std::min(maxBytes + 1, std::max<std::size_t>(bytes.size() * 2, 4096)));
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = std::strerror(errno);
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    if (filled > maxBytes) {
        return tooLarge(filled);
    }
    bytes.resize(filled);
    return bytes;
}

} // namespace engine
