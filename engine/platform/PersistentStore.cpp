/*
 * Keeps typed values in an in-memory map and copies changed keys to a store file in batches. A
 * setter changes a slot and lists it in pending_; Persist() writes that list in one transaction
 * and clears it only after the commit. When the file fails for a reason other than a lock, the
 * store lets it go, works on from memory and later attaches again, where Merge() settles the
 * differences between map and file. progressKnown_ decides which side wins there, and an empty
 * file_ means the store never touches the disk.
 */
#include "engine/platform/PersistentStore.h"

#include "engine/platform/Log.h"
#include "engine/platform/MoveFileAside.h"
#include "engine/platform/StoreFile.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace engine {

namespace {

using detail::StoreFile;

// At the start of a run a short wait for another program's lock costs nothing; during frames none.
constexpr int kOpenLockWaitMilliseconds = 500;

// Rounds toward zero, so -2.7 gives -2, and saturates outside the int range, so 3e9 gives
// 2147483647. The upper bound is 2^31 because the largest int has no exact float form; the nearest
// float below 2^31 is 2147483520, which converts without trouble.
int TruncateToInt(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    // Clamp first: converting an out-of-range float to int is undefined.
    if (value >= 2147483648.0f) {
        return std::numeric_limits<int>::max();
    }
    if (value <= -2147483648.0f) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

// The type counts too: int 1 and float 1.0 are different values, so changing a key's type is a
// change that gets saved.
bool SameValue(const PersistentStore::Value& a, const PersistentStore::Value& b) {
    if (a.index() != b.index()) {
        return false;
    }
    if (const float* fa = std::get_if<float>(&a)) {
        // Bit-wise, so that NaN equals itself and -0 differs from 0.
        return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

// Looks at the path itself without following a link, so a dangling link counts as existing.
bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

// Moves a file that is no store aside with its log; the shared-memory index is only a cache.
bool SetAside(const std::filesystem::path& file, const std::string& why) {
    std::string error;
    const auto aside = MoveFileAside(file, {"-wal"}, error);
    if (!aside) {
        Log::Error("PersistentStore::Open(): '" + file.string() + "' is no store (" + why +
                   ") and cannot be moved aside: " + error);
        return false;
    }
    Log::Error("PersistentStore::Open(): '" + file.string() + "' is no store (" + why + "); moved it to '" +
               aside->string() + "' and starting with no progress");
    // MoveFileAside() may have left the log behind, since it does not report a companion that
    // could not be renamed. Errors are ignored because usually there is nothing left to remove.
    std::error_code ignored;
    // A stale log next to a new, empty file would be replayed into it.
    std::filesystem::remove(file.string() + "-wal", ignored);
    std::filesystem::remove(file.string() + "-shm", ignored);
    return true;
}

} // namespace

PersistentStore::PersistentStore(std::filesystem::path file) : file_(std::move(file)) {}

// pending_ holds iterators into slots_, so the two must move together.
PersistentStore::PersistentStore(PersistentStore&& other) noexcept
    : file_(std::move(other.file_)), database_(std::move(other.database_)), slots_(std::move(other.slots_)),
      pending_(std::move(other.pending_)), progressKnown_(other.progressKnown_),
      retryInterval_(other.retryInterval_), lastTry_(other.lastTry_), trouble_(std::move(other.trouble_)),
      flushFailing_(other.flushFailing_), lockReported_(other.lockReported_) {
    // A moved-from path or container has an unspecified value, so these are cleared by hand. The
    // empty path is what turns the old object into an in-memory store, and the empty pending list
    // keeps its destructor from flushing.
    other.file_.clear();
    other.slots_.clear();
    other.pending_.clear();
}

PersistentStore& PersistentStore::operator=(PersistentStore&& other) noexcept {
    if (this != &other) {
        // This store's own unsaved changes are about to be overwritten, so they are flushed while
        // its file and slots are still in place.
        if (!pending_.empty()) {
            (void)Flush();
        }
        file_ = std::move(other.file_);
        database_ = std::move(other.database_);
        slots_ = std::move(other.slots_);
        pending_ = std::move(other.pending_);
        progressKnown_ = other.progressKnown_;
        retryInterval_ = other.retryInterval_;
        lastTry_ = other.lastTry_;
        trouble_ = std::move(other.trouble_);
        flushFailing_ = other.flushFailing_;
        lockReported_ = other.lockReported_;
        other.file_.clear();
        other.slots_.clear();
        other.pending_.clear();
    }
    return *this;
}

PersistentStore::~PersistentStore() {
    if (!pending_.empty()) {
        (void)Flush();
    }
}

// Tries a normal open first, then a read-only look, and last starts with no values. The result
// differs only in what the slots hold and whether progressKnown_ is set, which steers the Merge()
// of a later successful attach.
PersistentStore PersistentStore::Open(const std::filesystem::path& file) {
    PersistentStore store(file);
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error) && std::filesystem::file_size(file, error) == 0) {
        Log::Warning("PersistentStore::Open(): '" + file.string() +
                     "' is empty (0 bytes): there is no progress in it");
    }
    std::string reason;
    if (store.Attach(kOpenLockWaitMilliseconds, reason)) {
        return store;
    }
    // The file is left as it is; show what it holds, if it can be read at all.
    StoreFile::Values values;
    bool complete = true;
    std::string lookReason;
    const std::string retry = "; changes are kept in memory and saving is tried again from time to time";
    if (StoreFile::Look(file, values, complete, lookReason)) {
        // Both maps sort keys the same way, so every insert belongs at the end and the hint saves
        // the search. The slots are not pending, because the file already holds these values.
        for (auto& [key, value] : values) {
            store.slots_.emplace_hint(store.slots_.end(), key, Slot{std::move(value), false});
        }
        // After an incomplete look the progress counts as unknown, so a later Merge() takes the
        // file's values rather than overwriting newer ones with these.
        store.progressKnown_ = complete;
        Log::Warning("PersistentStore::Open(): cannot write '" + file.string() + "' (" + reason +
                     "): playing on with the progress read from it" +
                     (complete ? "" : " (the newest changes may be missing)") + retry);
    } else {
        // No file at all holds no progress to protect.
        store.progressKnown_ = !Exists(file);
        Log::Error("PersistentStore::Open(): cannot use '" + file.string() + "' (" + reason +
                   "): playing on " +
                   (store.progressKnown_ ? "with no progress yet" : "without the progress it holds") + retry);
    }
    store.trouble_ = reason;
    return store;
}

PersistentStore PersistentStore::InMemory() {
    return PersistentStore({});
}

// Called only while database_ is null. On failure the slots and the pending list are unchanged, so
// the caller can simply try again later.
bool PersistentStore::Attach(int busyMilliseconds, std::string& reason) {
    StoreFile::Opened opened = StoreFile::Open(file_, busyMilliseconds);
    if (opened.failure == StoreFile::Failure::NotAStore) {
        // What a file that is no store held is no progress: the store starts over in a new file.
        if (!SetAside(file_, opened.reason)) {
            reason = opened.reason;
            return false;
        }
        // The old name is free now, so this second open starts a new file. If progress was already
        // known, Merge() finds the new file lacking it and marks it all for writing.
        opened = StoreFile::Open(file_, busyMilliseconds);
    }
    if (!opened.file) {
        reason = opened.reason;
        return false;
    }
    // The wait was for opening only; from here on a lock must fail at once so that no frame
    // stalls.
    opened.file->setBusyTimeout(0);
    database_ = std::move(opened.file);
    Merge(std::move(opened.values));
    return true;
}

// Settles map against file after an attach. Example: the file holds a=1 and b=2, the map a=5 and
// c=3, all pending. With progress unknown, the result is a=1, b=2, c=3 and only c is still
// pending. With progress known, a and c are written and b is removed from the file.
void PersistentStore::Merge(StoreFile::Values fileValues) {
    if (!progressKnown_) {
        // This run never saw the file's progress: where the file has a value, it stands.
        for (auto& [key, value] : fileValues) {
            auto slot = slots_.find(key);
            if (slot == slots_.end()) {
                slot = slots_.emplace(key, Slot{}).first;
            }
            slot->second.value = std::move(value);
            // The file already has this value, so a change or deletion this run made to the key is
            // dropped.
            Unmark(slot);
        }
        progressKnown_ = true;
        return;
    }
    // The store holds the progress: the file is made to hold the same.
    for (auto slot = slots_.begin(); slot != slots_.end(); ++slot) {
        auto found = fileValues.find(slot->first);
        // A slot without a value agrees with the file when the file lacks the key as well.
        const bool same = slot->second.value
                              ? found != fileValues.end() && SameValue(*slot->second.value, found->second)
                              : found == fileValues.end();
        if (!same) {
            MarkPending(slot);
        }
    }
    for (auto& [key, value] : fileValues) {
        if (slots_.find(key) == slots_.end()) {
            // The key is in the file but not in the store, so an empty slot is added to make the
            // next write remove it.
            MarkPending(slots_.emplace(key, Slot{}).first); // a deletion
        }
    }
}

// Closes the file and starts the retry interval. Slots and pending changes stay, so nothing is
// lost by detaching.
void PersistentStore::Detach(const std::string& reason) {
    database_.reset();
    trouble_ = reason;
    lastTry_ = std::chrono::steady_clock::now();
}

// A deletion still waiting to be saved reads as missing. The pointer refers into the slot, so it
// must not be kept across a write or a flush.
const PersistentStore::Value* PersistentStore::Find(std::string_view key) const {
    auto slot = slots_.find(key);
    if (slot == slots_.end() || !slot->second.value) {
        return nullptr;
    }
    return &*slot->second.value;
}

std::optional<PersistentStore::Value> PersistentStore::Get(std::string_view key) const {
    const Value* value = Find(key);
    return value != nullptr ? std::optional<Value>(*value) : std::nullopt;
}

int PersistentStore::GetInt(std::string_view key) const {
    const Value* value = Find(key);
    if (value == nullptr) {
        return 0;
    }
    if (const int* i = std::get_if<int>(value)) {
        return *i;
    }
    if (const float* f = std::get_if<float>(value)) {
        return TruncateToInt(*f);
    }
    return 0;
}

float PersistentStore::GetFloat(std::string_view key) const {
    const Value* value = Find(key);
    if (value == nullptr) {
        return 0.0f;
    }
    if (const float* f = std::get_if<float>(value)) {
        return *f;
    }
    if (const int* i = std::get_if<int>(value)) {
        // A float holds whole numbers exactly only up to 2^24, so 16777217 reads as 16777216.
        return static_cast<float>(*i);
    }
    return 0.0f;
}

std::string PersistentStore::GetString(std::string_view key) const {
    const Value* value = Find(key);
    if (value == nullptr) {
        return {};
    }
    const std::string* text = std::get_if<std::string>(value);
    return text != nullptr ? *text : std::string();
}

bool PersistentStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void PersistentStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void PersistentStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void PersistentStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

// A key deleted and set again before a flush reuses its slot, which is already pending, so the
// file sees one write and no removal.
void PersistentStore::Set(std::string_view key, Value value) {
    auto slot = slots_.find(key);
    if (slot == slots_.end()) {
        slot = slots_.emplace(std::string(key), Slot{}).first;
    } else if (slot->second.value && SameValue(*slot->second.value, value)) {
        return;
    }
    slot->second.value = std::move(value);
    MarkPending(slot);
}

void PersistentStore::DeleteKey(std::string_view key) {
    auto slot = slots_.find(key);
    if (slot == slots_.end() || !slot->second.value) {
        return;
    }
    // The slot stays without a value, because the file may still hold the key and WritePending()
    // needs the slot to remove it.
    slot->second.value.reset();
    MarkPending(slot);
}

void PersistentStore::DeleteAll() {
    for (auto slot = slots_.begin(); slot != slots_.end(); ++slot) {
        if (slot->second.value) {
            slot->second.value.reset();
            MarkPending(slot);
        }
    }
}

// The flag keeps each slot in the list at most once: a key changed 60 times before a flush is
// written once, with its last value.
void PersistentStore::MarkPending(SlotMap::iterator slot) {
    if (!slot->second.pending) {
        slot->second.pending = true;
        pending_.push_back(slot);
    }
}

// Flag and list must change together; a slot erased from the map while still listed would leave a
// dangling iterator.
void PersistentStore::Unmark(SlotMap::iterator slot) {
    if (slot->second.pending) {
        slot->second.pending = false;
        std::erase(pending_, slot);
    }
}

// Needs an open database_. The first failing step stops the rest and abandons the transaction. The
// pending list is not touched here, so a retry writes the whole batch again.
bool PersistentStore::WritePending(std::string& reason, bool& locked) {
    StoreFile& file = *database_;
    bool ok = file.Begin(locked, reason);
    for (auto slot = pending_.begin(); ok && slot != pending_.end(); ++slot) {
        const std::optional<Value>& value = (*slot)->second.value;
        ok = value ? file.Put((*slot)->first, *value, locked, reason)
                   : file.Remove((*slot)->first, locked, reason);
    }
    ok = ok && file.Commit(locked, reason);
    if (!ok) {
        file.Abandon();
    }
    return ok;
}

bool PersistentStore::Flush() {
    return Persist(0);
}

// Returns true only when nothing is left to save. Without an open file it first attaches, at most
// once per retry interval; a lock keeps the file open for the next call, while any other write
// failure detaches it.
bool PersistentStore::Persist(int lockWaitMilliseconds) {
    if (pending_.empty()) {
        return true;
    }
    if (file_.empty()) {
        // In memory only: there is nowhere to write, so nothing is waiting.
        ForgetPending();
        return true;
    }
    std::string reason;
    if (!database_) {
        if (std::chrono::steady_clock::now() - lastTry_ < retryInterval_) {
            return false;
        }
        if (!Attach(lockWaitMilliseconds, reason)) {
            Detach(reason);
            return false;
        }
        Log::Info("PersistentStore::Flush(): '" + file_.string() + "' can be used again; saving goes on");
        flushFailing_ = false;
        // Merge() may have settled every pending key in the file's favour, which leaves nothing to
        // write.
        if (pending_.empty()) {
            trouble_.clear();
            return true;
        }
    }
    bool locked = false;
    if (!WritePending(reason, locked)) {
        if (locked) {
            // Another program is in the file: try again next frame, without waiting in this one.
            if (!lockReported_) {
                Log::Warning("PersistentStore::Flush(): '" + file_.string() +
                             "' is locked by another program (" + reason +
                             "); the changes wait and are tried again every frame");
                lockReported_ = true;
            }
            trouble_ = reason;
            return false;
        }
        // Logged once per run of failures: later tries come every retry interval.
        if (!flushFailing_) {
            Log::Error("PersistentStore::Flush(): cannot write '" + file_.string() + "': " + reason +
                       "; the changes are kept in memory and saving is tried again");
            flushFailing_ = true;
        }
        // Dropping the file makes the next try reopen it from scratch after the interval and
        // compare its contents again.
        Detach(reason);
        return false;
    }
    if (flushFailing_ || lockReported_) {
        Log::Info("PersistentStore::Flush(): writing '" + file_.string() + "' works again");
        flushFailing_ = false;
        lockReported_ = false;
    }
    trouble_.clear();
    ForgetPending();
    return true;
}

// Erasing a map entry invalidates only the iterator to it, and each slot is listed once, so the
// remaining iterators in the loop stay usable. The list holds stale iterators until it is cleared
// at the end.
void PersistentStore::ForgetPending() {
    // A deletion that is saved leaves nothing to keep.
    for (SlotMap::iterator slot : pending_) {
        slot->second.pending = false;
        if (!slot->second.value) {
            slots_.erase(slot);
        }
    }
    pending_.clear();
}

bool PersistentStore::FlushBeforeExit() {
    if (pending_.empty()) {
        return true;
    }
    const int wait = static_cast<int>(kExitLockWait.count());
    // Resetting the time of the last failure lets Persist() try now instead of refusing until the
    // interval has passed.
    lastTry_ = {};
    if (database_) {
        database_->setBusyTimeout(wait);
    }
    bool saved = Persist(wait);
    // A lock that outlasted the wait leaves database_ open, so that case gets no second try.
    if (!saved && !database_ && !file_.empty()) {
        // A write that failed just now let the file go: one last try at opening it again.
        lastTry_ = {};
        saved = Persist(wait);
    }
    if (database_) {
        database_->setBusyTimeout(0);
    }
    if (!saved) {
        Log::Error("PersistentStore::FlushBeforeExit(): " + std::to_string(pending_.size()) +
                   " change(s) could not be saved to '" + file_.string() + "': " + trouble_);
    }
    return saved;
}

// Slots waiting as deletions are left out, so slots_.size() is only an upper bound for the
// reservation.
std::vector<PersistentStore::Entry> PersistentStore::Entries() const {
    std::vector<Entry> entries;
    entries.reserve(slots_.size());
    for (const auto& [key, slot] : slots_) {
        if (slot.value) {
            entries.push_back({key, *slot.value});
        }
    }
    return entries;
}

} // namespace engine
