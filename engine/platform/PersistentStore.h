#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

namespace detail {
class StoreFile;
}

// Integer, float and string values by key that survive restarts.
//
// Reads and writes touch only memory, so a key may be written every frame: a write costs a map
// lookup. Flush(), called by the frame loop at the end of every frame, persists the keys changed
// since the last flush in one SQLite transaction (WAL journal, full sync), and does nothing when
// nothing changed. A crash or kill at any moment therefore loses at most the writes of the frame in
// progress and never leaves a half-written store.
//
// A store never gives up the child's progress for a passing trouble. Only a file that is no store
// (not a database, failing its integrity check, or holding another table under our name) is moved
// aside, as "<file>.bad-N" under a number of its own. Anything else (a full disk, a read-only file or
// folder, no permission, a missing folder) leaves the file alone: the store plays on in memory with
// the progress it could read (through a read-only look when the normal open fails), says so once in
// the log and tries the file again every RetryInterval. When it can use the file again, it saves
// what it holds; if it never could read the file's progress, the file's values win over this run's
// for every key the file has, so a store started empty never writes over a good one. A lock that
// another program holds does not make a frame wait: the flush fails at once and tries again on the
// next frame; only FlushBeforeExit waits, up to kExitLockWait.
//
// A missing key reads 0, 0.0f or "". A numeric key read as the other numeric type converts (an int
// read as float gives the float; a float read as int truncates toward zero); a numeric key read as a
// string, or a string read as a number, reads as missing.
//
// Move-only; a moved-from store is empty and in-memory. Not thread-safe: use it from the main loop.
class PersistentStore {
public:
    using Value = std::variant<int, float, std::string>;

    struct Entry {
        std::string key;
        Value value;

        bool operator==(const Entry&) const = default;
    };

    // File name of the store inside the data folder.
    static constexpr std::string_view kFileName = "prefs.sqlite3";

    // How long FlushBeforeExit waits for another program's lock on the file.
    static constexpr std::chrono::milliseconds kExitLockWait{2000};
    // How often a store that cannot use its file tries it again, by default.
    static constexpr std::chrono::milliseconds kDefaultRetryInterval{2000};

    // Opens `file`, creating it when missing, and reads every key; always gives a store, which may be
    // playing on in memory (see the class comment and isSaving). A zero-byte file is logged.
    [[nodiscard]] static PersistentStore Open(const std::filesystem::path& file);
    // A store that keeps everything in memory; Flush() only forgets what changed. For tests and runs
    // that must not touch the disk.
    [[nodiscard]] static PersistentStore InMemory();

    PersistentStore(PersistentStore&& other) noexcept;
    PersistentStore& operator=(PersistentStore&& other) noexcept;
    PersistentStore(const PersistentStore&) = delete;
    PersistentStore& operator=(const PersistentStore&) = delete;
    // Flushes what is still pending.
    ~PersistentStore();

    [[nodiscard]] int GetInt(std::string_view key) const;
    [[nodiscard]] float GetFloat(std::string_view key) const;
    [[nodiscard]] std::string GetString(std::string_view key) const;
    // The stored value with its type, or nullopt when the key is missing.
    [[nodiscard]] std::optional<Value> Get(std::string_view key) const;

    // Writing a key's current value again (same type, same bits) changes nothing and costs no flush.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    [[nodiscard]] bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Persists every change since the last successful flush, in one transaction, without waiting for
    // another program's lock. Returns false (and logs the first of a run of failures) when the changes
    // did not reach the file; they stay pending and a later flush tries again: the next one after a
    // lock, the first one after RetryInterval when the file could not be used.
    [[nodiscard]] bool Flush();
    // The last flush of a run: tries the file now whatever the interval, waits up to kExitLockWait
    // for a lock, and logs what could not be saved.
    [[nodiscard]] bool FlushBeforeExit();
    [[nodiscard]] bool hasPendingChanges() const { return !pending_.empty(); }
    // True while the store has its file open for writing; false for an in-memory store and while a
    // store plays on in memory after trouble with its file.
    [[nodiscard]] bool isSaving() const { return database_ != nullptr; }
    // How long a store that cannot use its file waits between tries (tests make it 0).
    void setRetryInterval(std::chrono::milliseconds interval) { retryInterval_ = interval; }

    // Every key with its typed value, in key order (byte-wise).
    [[nodiscard]] std::vector<Entry> Entries() const;
    // The store's file; empty for an in-memory store.
    [[nodiscard]] const std::filesystem::path& File() const { return file_; }

private:
    // A key with no value is a deletion waiting for the next flush.
    struct Slot {
        std::optional<Value> value;
        bool pending = false;
    };
    using SlotMap = std::map<std::string, Slot, std::less<>>;

    explicit PersistentStore(std::filesystem::path file);

    // Takes the file into use when it can be; false (with `reason`) when it cannot, for now.
    bool Attach(int busyMilliseconds, std::string& reason);
    // Joins what the file holds with what the store holds (see the class comment).
    void Merge(std::map<std::string, Value, std::less<>> fileValues);
    void Detach(const std::string& reason);
    bool WritePending(std::string& reason, bool& locked);
    // Flush, waiting up to `lockWaitMilliseconds` for a lock when the file is opened again.
    bool Persist(int lockWaitMilliseconds);
    void Set(std::string_view key, Value value);
    void MarkPending(SlotMap::iterator slot);
    void Unmark(SlotMap::iterator slot);
    // The pending changes are saved (or there is nowhere to save them): none is pending any more.
    void ForgetPending();
    [[nodiscard]] const Value* Find(std::string_view key) const;

    std::filesystem::path file_;
    std::unique_ptr<detail::StoreFile> database_;
    SlotMap slots_;
    // Map iterators stay valid through inserts and moves of the map, so the pending list needs no
    // copies of the keys.
    std::vector<SlotMap::iterator> pending_;
    // The slots started from the file's values (or the file has none); false until the file has been
    // read, and while the store plays on without having been able to read it.
    bool progressKnown_ = false;
    std::chrono::milliseconds retryInterval_ = kDefaultRetryInterval;
    // When the file was last tried and failed; the next try comes retryInterval_ later.
    std::chrono::steady_clock::time_point lastTry_{};
    // Why the last write or open failed, for the exit message; empty while all is well.
    std::string trouble_;
    bool flushFailing_ = false;
    bool lockReported_ = false;
};

} // namespace engine
