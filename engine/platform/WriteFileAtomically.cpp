/*
 * Replaces a file's contents in one step: the bytes go to a hidden temporary file beside the
 * target, are flushed to disk, and rename() then puts that file in the target's place, so a reader
 * finds the old contents or the new, not a mix. A failure before the rename leaves the target as
 * it was and unlinks the temporary file. If the program dies in between, that file stays behind,
 * and RemoveLeftoverTemporaryFiles recognises it by the same name pattern.
 */
#include "engine/platform/WriteFileAtomically.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace engine {

namespace {

// A temporary file is the target's name, hidden, with this and six random characters after it.
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kRandomCharacters = 6;

void Fail(const std::string& what, const std::filesystem::path& path, int error) {
    Log::Error("WriteFileAtomically(): " + what + " '" + path.string() + "': " + std::strerror(error));
}

// write() may take fewer bytes than offered, so the loop goes on from where it stopped: if 4 of 10
// are taken, the next call offers the other 6. On false, errno still holds the reason.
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
    std::string pattern = (folder / ("." + target.filename().string() + std::string(kTemporaryMark) +
                                     std::string(kRandomCharacters, 'X')))
                              .string();
    std::vector<char> tempName(pattern.begin(), pattern.end());
    // mkostemp overwrites the X's in place, so it needs a writable, null-terminated buffer: for
    // "save.db" the name starts as ".save.db.tmp-XXXXXX".
    tempName.push_back('\0');
    int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
    if (fd < 0) {
        Fail("cannot create a temporary file for", target, errno);
        return false;
    }
    const std::filesystem::path tempPath(tempName.data());

    // Takes errno as an argument because close and unlink may overwrite it. Only for use while fd
    // is open.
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
    // Must come before the rename: otherwise a power cut could leave the target's name on a file
    // whose data never reached the disk.
    if (::fsync(fd) != 0) {
        return abandon("cannot flush", errno);
    }
    // The descriptor is not to be closed a second time, so a failure here cleans up without
    // abandon.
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

// Call it while no write is under way in the folder, since a temporary file still in use matches
// too. A folder that cannot be opened gives 0.
int RemoveLeftoverTemporaryFiles(const std::filesystem::path& folder) {
    auto isLeftover = [](const std::string& name) {
        const std::size_t tail = kTemporaryMark.size() + kRandomCharacters;
        // The shortest match has 2 + 5 + 6 = 13 characters, such as ".a.tmp-Ab12Cd": the dot, one
        // character of a name, the mark and the random part.
        if (name.size() < 2 + tail || name.front() != '.' ||
            name.compare(name.size() - tail, kTemporaryMark.size(), kTemporaryMark) != 0) {
            return false;
        }
        return std::all_of(name.end() - kRandomCharacters, name.end(),
                           [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
    };
    int removed = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code ignored;
        // is_regular_file follows links, so links need their own test to be left alone.
        if (!it->is_regular_file(ignored) || it->is_symlink(ignored) ||
            !isLeftover(it->path().filename().string())) {
            continue;
        }
        if (std::filesystem::remove(it->path(), ignored)) {
            Log::Info("RemoveLeftoverTemporaryFiles(): removed '" + it->path().string() +
                      "', left by a write that did not finish");
            ++removed;
        }
    }
    return removed;
}

bool WriteFileAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
    return WriteFileAtomically(target, std::as_bytes(bytes));
}

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    return WriteFileAtomically(target, std::as_bytes(std::span(bytes.data(), bytes.size())));
}

} // namespace engine
