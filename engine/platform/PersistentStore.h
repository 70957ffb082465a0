#pragma once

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
struct StoreDatabase;
}

// Integer, float and string values by key that survive restarts.
//
// Reads and writes touch only memory, so a key may be written every frame: a write costs a map
// lookup. Flush(), called by the frame loop at the end of every frame, persists the keys changed
// since the last flush in one SQLite transaction (WAL journal, full sync), and does nothing when
// nothing changed. A crash or kill at any moment therefore loses at most the writes of the frame in
// progress and never leaves a half-written store.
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

    // Opens `file`, creating it when missing. A file that is corrupt or cannot be read as a store is
    // logged, renamed to `file` + ".bad" (its journal likewise) and replaced by an empty store.
    // Returns nullopt, with an error in the log, only when no usable store can be made there at all
    // (folder missing or not writable, disk full, file in use by another process).
    [[nodiscard]] static std::optional<PersistentStore> Open(const std::filesystem::path& file);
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

    // Persists every change since the last successful flush, in one transaction. Returns false (and
    // logs the first of a run of failures) when the write failed; the changes stay pending and the
    // next flush tries again.
    [[nodiscard]] bool Flush();
    [[nodiscard]] bool hasPendingChanges() const { return !pending_.empty(); }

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

    PersistentStore(std::filesystem::path file, std::unique_ptr<detail::StoreDatabase> database,
                    SlotMap slots);

    void Set(std::string_view key, Value value);
    void MarkPending(SlotMap::iterator slot);
    [[nodiscard]] const Value* Find(std::string_view key) const;

    std::filesystem::path file_;
    std::unique_ptr<detail::StoreDatabase> database_;
    SlotMap slots_;
    // Map iterators stay valid through inserts and moves of the map, so the pending list needs no
    // copies of the keys.
    std::vector<SlotMap::iterator> pending_;
    bool flushFailing_ = false;
};

} // namespace engine
