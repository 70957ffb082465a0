#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

struct sqlite3_stmt;

namespace engine::detail {

struct StoreConnection;

// The SQLite file under a PersistentStore: one table `prefs (key TEXT PRIMARY KEY, value)`, WAL
// journal, full sync. It opens the file, tells a file that is no store from a passing trouble with
// the device, reads every key, and writes changes in transactions. What to do about a failure is the
// store's decision.
class StoreFile {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    enum class Failure {
        None,
        // Not a database, failing its integrity check, or another table under our name: moving it
        // aside and starting a new file is the only way on.
        NotAStore,
        // Anything else: a full disk, a read-only file or folder, no permission, a lock held too long,
        // a missing folder. The file may be fine; it is to be left alone.
        Trouble,
    };

    struct Opened {
        std::unique_ptr<StoreFile> file; // null on failure
        Failure failure = Failure::None;
        std::string reason;
        // Every key, when they could be read (also when a later step of opening failed).
        Values values;
        bool valuesRead = false;
    };

    // Opens `path` for reading and writing, creating it when missing, and reads every key. Waits up
    // to `busyMilliseconds` for another program's lock (see setBusyTimeout).
    [[nodiscard]] static Opened Open(const std::filesystem::path& path, int busyMilliseconds);

    // Reads every key of `path` without writing anything there and without a shared-memory index, for
    // when Open fails with Trouble: first with the write-ahead log (a full disk), else from the main
    // file alone (a read-only medium), where `complete` turns false if the log may hold newer changes.
    // False, with `reason`, when nothing could be read.
    [[nodiscard]] static bool Look(const std::filesystem::path& path, Values& values, bool& complete,
                                   std::string& reason);

    ~StoreFile();
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    // How long a write waits for another program's lock before it fails with `locked`; 0 for not at
    // all, which is what the frame loop wants.
    void setBusyTimeout(int milliseconds);

    // One transaction: Begin, Put or Remove for every change, Commit. On any failure call Abandon.
    // Each returns false on failure and then `locked` says whether another program's lock was the
    // reason, and `reason` says it in words.
    [[nodiscard]] bool Begin(bool& locked, std::string& reason);
    [[nodiscard]] bool Put(const std::string& key, const Value& value, bool& locked, std::string& reason);
    [[nodiscard]] bool Remove(const std::string& key, bool& locked, std::string& reason);
    [[nodiscard]] bool Commit(bool& locked, std::string& reason);
    void Abandon();

private:
    explicit StoreFile(std::unique_ptr<StoreConnection> connection);
    bool Step(sqlite3_stmt* statement, bool& locked, std::string& reason);

    std::unique_ptr<StoreConnection> connection_;
};

} // namespace engine::detail
