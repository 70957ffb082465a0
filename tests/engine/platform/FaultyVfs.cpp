/*
 * Puts a thin layer between SQLite and its default file layer that can make chosen calls fail. The
 * constructor fills in the layer's table and registers it as the default; from then on Open wraps
 * each real file handle in one of ours, whose method table leads back here. Write, ShmMap, Open
 * and Delete look at the current fault first, and everything else goes straight to the real layer.
 * The fault, the failure count and the real layer are globals shared by all open files, which is
 * why only one FaultyVfs may exist at a time.
 */
#include "engine/platform/FaultyVfs.h"

#include <atomic>
#include <cstddef>
#include <sqlite3.h>
#include <stdexcept>

namespace engine::test {

namespace {

using Fault = FaultyVfs::Fault;

// Atomic, so a test can change the fault while SQLite is at work on another thread.
std::atomic<Fault> currentFault{Fault::None};
std::atomic<int> failures{0};
// Also marks whether a FaultyVfs is installed: null means none is.
sqlite3_vfs* realVfs = nullptr;

// Every made-up error passes through here, so the count leaves out errors the real layer gives by
// itself.
int Failed(int code) {
    ++failures;
    return code;
}

// Our handle, followed in the same allocation by the real layer's handle.
struct File {
    // Must stay first: SQLite knows the handle only as a sqlite3_file pointer, and the casts back
    // to File rely on both having the same address.
    sqlite3_file base;
    sqlite3_file* real;
};

// The size of File rounded up to the strictest alignment, so the real handle behind it is properly
// aligned. With an alignment of 16, a size of 16 stays 16 and a size of 24 becomes (24 + 15) / 16
// * 16 = 32.
constexpr int kRealOffset =
    (sizeof(File) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->real;
}

// Calls the real layer's method of the same name: for every method no fault touches.
template <auto Method> struct ToReal;
// Picked for file methods: the signature is deduced from the member pointer, and our handle is
// swapped for the real one both to find the method and as its argument.
template <typename R, typename... A, R (*sqlite3_io_methods::*Method)(sqlite3_file*, A...)>
struct ToReal<Method> {
    static R Call(sqlite3_file* f, A... a) { return (Real(f)->pMethods->*Method)(Real(f), a...); }
};
// Picked for methods of the layer itself. The real layer must be given its own sqlite3_vfs, so the
// one SQLite passes, which is ours, is dropped.
template <typename R, typename... A, R (*sqlite3_vfs::*Method)(sqlite3_vfs*, A...)> struct ToReal<Method> {
    static R Call(sqlite3_vfs*, A... a) { return (realVfs->*Method)(realVfs, a...); }
};

int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    if (currentFault == Fault::DiskFull) {
        return Failed(SQLITE_FULL);
    }
    return Real(f)->pMethods->xWrite(Real(f), buffer, amount, offset);
}
int ShmMap(sqlite3_file* f, int page, int pageSize, int extend, void volatile** out) {
    // The index file is made and grown here: on a full disk growing fails, on a read-only medium
    // it cannot be opened for writing at all.
    if (currentFault == Fault::DiskFull && extend != 0) {
        // With extend at 0 SQLite only asks for what is already there, which needs no space and
        // goes through.
        return Failed(SQLITE_IOERR_SHMSIZE);
    }
    if (currentFault == Fault::ReadOnly) {
        return Failed(SQLITE_CANTOPEN);
    }
    return Real(f)->pMethods->xShmMap(Real(f), page, pageSize, extend, out);
}
// Filled by position, so the order must follow sqlite3_io_methods exactly. The leading 3 is the
// structure version; with a lower one SQLite would not use the last methods, xFetch and xUnfetch,
// and below 2 not the shared-memory ones either.
const sqlite3_io_methods kMethods = {
    3,
    ToReal<&sqlite3_io_methods::xClose>::Call,
    ToReal<&sqlite3_io_methods::xRead>::Call,
    Write,
    ToReal<&sqlite3_io_methods::xTruncate>::Call,
    ToReal<&sqlite3_io_methods::xSync>::Call,
    ToReal<&sqlite3_io_methods::xFileSize>::Call,
    ToReal<&sqlite3_io_methods::xLock>::Call,
    ToReal<&sqlite3_io_methods::xUnlock>::Call,
    ToReal<&sqlite3_io_methods::xCheckReservedLock>::Call,
    ToReal<&sqlite3_io_methods::xFileControl>::Call,
    ToReal<&sqlite3_io_methods::xSectorSize>::Call,
    ToReal<&sqlite3_io_methods::xDeviceCharacteristics>::Call,
    ShmMap,
    ToReal<&sqlite3_io_methods::xShmLock>::Call,
    ToReal<&sqlite3_io_methods::xShmBarrier>::Call,
    ToReal<&sqlite3_io_methods::xShmUnmap>::Call,
    ToReal<&sqlite3_io_methods::xFetch>::Call,
    ToReal<&sqlite3_io_methods::xUnfetch>::Call,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    File* ours = reinterpret_cast<File*>(file);
    // SQLite calls xClose even after a failed open if pMethods is set, so it is cleared before any
    // return and set only once the real file is open.
    ours->base.pMethods = nullptr;
    ours->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kRealOffset);
    // Read once, so a change made meanwhile cannot mix two faults within one open.
    const Fault fault = currentFault;
    if (fault == Fault::NoPermission) {
        return Failed(SQLITE_CANTOPEN);
    }
    if (fault == Fault::ReadOnly && (flags & SQLITE_OPEN_READWRITE) != 0) {
        int exists = 0;
        // A null name asks for a temporary file, which would have to be created, so it fails like
        // a file that does not exist.
        if (name == nullptr || realVfs->xAccess(realVfs, name, SQLITE_ACCESS_EXISTS, &exists) != SQLITE_OK ||
            exists == 0) {
            return Failed(SQLITE_CANTOPEN);
        }
        // As the real layer does when a file cannot be opened for writing.
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    // The real layer gets the changed flags and reports through outFlags, which is how SQLite
    // learns that it got a read-only file.
    const int code = realVfs->xOpen(realVfs, name, ours->real, flags, outFlags);
    if (code == SQLITE_OK) {
        ours->base.pMethods = &kMethods;
    }
    return code;
}

// A full disk does not stop a deletion, so DiskFull passes through here.
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    if (currentFault == Fault::ReadOnly || currentFault == Fault::NoPermission) {
        return Failed(SQLITE_IOERR_DELETE);
    }
    return realVfs->xDelete(realVfs, name, syncDir);
}
// Static because SQLite keeps the pointer, not a copy, for as long as the layer is registered.
sqlite3_vfs vfs = {};

} // namespace

FaultyVfs::FaultyVfs() {
    if (realVfs != nullptr) {
        throw std::logic_error("FaultyVfs: one at a time");
    }
    realVfs = sqlite3_vfs_find(nullptr);
    // Version 2 is the first with xCurrentTimeInt64, the last method filled in below.
    vfs.iVersion = 2;
    // SQLite allocates this many bytes per file, so it must cover our part and the real handle: an
    // offset of 16 and a real size of 100 would give 116.
    vfs.szOsFile = kRealOffset + realVfs->szOsFile;
    vfs.mxPathname = realVfs->mxPathname;
    vfs.zName = "playtown-faulty";
    vfs.xOpen = Open;
    vfs.xDelete = Delete;
    vfs.xAccess = ToReal<&sqlite3_vfs::xAccess>::Call;
    vfs.xFullPathname = ToReal<&sqlite3_vfs::xFullPathname>::Call;
    vfs.xDlOpen = ToReal<&sqlite3_vfs::xDlOpen>::Call;
    vfs.xDlError = ToReal<&sqlite3_vfs::xDlError>::Call;
    vfs.xDlSym = ToReal<&sqlite3_vfs::xDlSym>::Call;
    vfs.xDlClose = ToReal<&sqlite3_vfs::xDlClose>::Call;
    vfs.xRandomness = ToReal<&sqlite3_vfs::xRandomness>::Call;
    vfs.xSleep = ToReal<&sqlite3_vfs::xSleep>::Call;
    vfs.xCurrentTime = ToReal<&sqlite3_vfs::xCurrentTime>::Call;
    vfs.xGetLastError = ToReal<&sqlite3_vfs::xGetLastError>::Call;
    vfs.xCurrentTimeInt64 = ToReal<&sqlite3_vfs::xCurrentTimeInt64>::Call;
    currentFault = Fault::None;
    failures = 0;
    sqlite3_vfs_register(&vfs, 1);
}

// The real layer becomes the default again before the pointer is cleared. Files still open would
// call through that null pointer, so they have to be closed first.
FaultyVfs::~FaultyVfs() {
    sqlite3_vfs_unregister(&vfs);
    sqlite3_vfs_register(realVfs, 1);
    realVfs = nullptr;
    currentFault = Fault::None;
}

void FaultyVfs::Set(Fault fault) {
    currentFault = fault;
    failures = 0;
}

int FaultyVfs::Failures() const {
    return failures;
}

} // namespace engine::test
