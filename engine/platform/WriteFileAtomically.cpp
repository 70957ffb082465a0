#include "engine/platform/WriteFileAtomically.h"

#include "engine/platform/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace engine {

namespace {

void Fail(const std::string& what, const std::filesystem::path& path, int error) {
    Log::Error("WriteFileAtomically(): " + what + " '" + path.string() + "': " + std::strerror(error));
}

bool WriteAll(int fd, const std::byte* data, std::size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

bool WriteFileAtomically(const std::filesystem::path& target, std::span<const std::byte> bytes) {
    if (target.filename().empty()) {
        Log::Error("WriteFileAtomically(): '" + target.string() + "' names no file");
        return false;
    }
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) {
        folder = ".";
    }

    // Hidden, unique and in the same folder: rename() is only atomic within one file system.
    std::string pattern = (folder / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
    std::vector<char> tempName(pattern.begin(), pattern.end());
    tempName.push_back('\0');
    int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
    if (fd < 0) {
        Fail("cannot create a temporary file for", target, errno);
        return false;
    }
    const std::filesystem::path tempPath(tempName.data());

    auto abandon = [&](const std::string& what, int error) {
        ::close(fd);
        ::unlink(tempPath.c_str());
        Fail(what, target, error);
        return false;
    };
    // mkstemp makes the file private to the owner; the game's files are ordinary user files.
    if (::fchmod(fd, 0644) != 0) {
        return abandon("cannot set permissions for", errno);
    }
    if (!WriteAll(fd, bytes.data(), bytes.size())) {
        return abandon("cannot write", errno);
    }
    if (::fsync(fd) != 0) {
        return abandon("cannot flush", errno);
    }
    if (::close(fd) != 0) {
        int error = errno;
        ::unlink(tempPath.c_str());
        Fail("cannot close", target, error);
        return false;
    }
    if (::rename(tempPath.c_str(), target.c_str()) != 0) {
        int error = errno;
        ::unlink(tempPath.c_str());
        Fail("cannot replace", target, error);
        return false;
    }

    // The new file is in place now; this only makes the rename itself durable, so a failure here
    // (some file systems cannot flush a folder) is worth a warning, not a false.
    int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0 || ::fsync(folderFd) != 0) {
        Log::Warning("WriteFileAtomically(): cannot flush folder '" + folder.string() +
                     "': " + std::strerror(errno));
    }
    if (folderFd >= 0) {
        ::close(folderFd);
    }
    return true;
}

bool WriteFileAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
    return WriteFileAtomically(target, std::as_bytes(bytes));
}

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    return WriteFileAtomically(target, std::as_bytes(std::span(bytes.data(), bytes.size())));
}

} // namespace engine
