#include "engine/platform/StoreFile.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <sqlite3.h>
#include <system_error>

namespace engine::detail {

namespace {

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DatabaseHandle = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// What went wrong, and whether it shows the file is no store.
struct Problem {
    StoreFile::Failure failure = StoreFile::Failure::None;
    std::string reason;

    explicit operator bool() const { return failure != StoreFile::Failure::None; }
};

// Only these say the file itself is no store; every other code (busy, locked, full, read-only,
// cannot open, I/O error, no memory) is about the device or another program, and a good file may be
// behind it.
bool ShowsNotAStore(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

Problem ProblemOf(sqlite3* db, int code, std::string_view during) {
    std::string message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return {ShowsNotAStore(code) ? StoreFile::Failure::NotAStore : StoreFile::Failure::Trouble,
            std::string(during) + ": " + message};
}

bool IsLock(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

int ClampToInt(sqlite3_int64 value) {
    return static_cast<int>(
        std::clamp<sqlite3_int64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Runs a statement that may return one text row (pragmas) and gives that row's text.
std::optional<std::string> QueryText(sqlite3* db, const char* sql, Problem& problem) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    Statement statement(raw);
    if (code != SQLITE_OK) {
        problem = ProblemOf(db, code, sql);
        return std::nullopt;
    }
    code = sqlite3_step(statement.get());
    if (code == SQLITE_DONE) {
        return std::string();
    }
    if (code != SQLITE_ROW) {
        problem = ProblemOf(db, code, sql);
        return std::nullopt;
    }
    const unsigned char* text = sqlite3_column_text(statement.get(), 0);
    return std::string(text != nullptr ? reinterpret_cast<const char*>(text) : "");
}

bool Prepare(sqlite3* db, const char* sql, Statement& out, Problem& problem) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    out.reset(raw);
    if (code != SQLITE_OK) {
        problem = ProblemOf(db, code, sql);
        return false;
    }
    return true;
}

// Checks the file is a sound store and reads its keys, writing nothing: a bad file is found before
// anything changes it, and is moved aside as it was found.
bool ReadKeys(sqlite3* db, StoreFile::Values& values, Problem& problem) {
    // The first read of the file happens here, so this is where a file that is no database fails.
    // The full check, not the quick one: rows out of key order pass the quick check, and a write
    // would then miss the row it replaces (a store is a few kilobytes: the check takes no time).
    std::optional<std::string> check = QueryText(db, "PRAGMA integrity_check(1)", problem);
    if (!check) {
        return false;
    }
    if (*check != "ok") {
        problem = {StoreFile::Failure::NotAStore, "integrity_check: " + *check};
        return false;
    }
    std::optional<std::string> columns = QueryText(
        db, "SELECT group_concat(name, ',') FROM (SELECT name FROM pragma_table_info('prefs') ORDER BY cid)",
        problem);
    if (!columns) {
        return false;
    }
    if (columns->empty()) {
        return true; // a new file: the table is made when the file is opened for writing
    }
    if (*columns != "key,value") {
        problem = {StoreFile::Failure::NotAStore, "its table 'prefs' has the columns " + *columns};
        return false;
    }
    Statement select;
    if (!Prepare(db, "SELECT key, value FROM prefs", select, problem)) {
        return false;
    }
    int code = 0;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        const unsigned char* keyText = sqlite3_column_text(select.get(), 0);
        std::string key(keyText != nullptr ? reinterpret_cast<const char*>(keyText) : "",
                        static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
        switch (sqlite3_column_type(select.get(), 1)) {
        case SQLITE_INTEGER:
            values.insert_or_assign(std::move(key), ClampToInt(sqlite3_column_int64(select.get(), 1)));
            break;
        case SQLITE_FLOAT:
            values.insert_or_assign(std::move(key),
                                    static_cast<float>(sqlite3_column_double(select.get(), 1)));
            break;
        case SQLITE_TEXT: {
            const unsigned char* text = sqlite3_column_text(select.get(), 1);
            values.insert_or_assign(
                std::move(key), std::string(reinterpret_cast<const char*>(text),
                                            static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 1))));
            break;
        }
        case SQLITE_NULL:
            // SQLite stores NaN as NULL.
            values.insert_or_assign(std::move(key), std::numeric_limits<float>::quiet_NaN());
            break;
        default:
            Log::Warning("PersistentStore::Open(): key '" + key + "' holds binary data; ignored");
            break;
        }
    }
    if (code != SQLITE_DONE) {
        problem = ProblemOf(db, code, "reading keys");
        return false;
    }
    return true;
}

// "file:" URI of a path, for the query parameters only URIs can carry.
std::string FileUri(const std::filesystem::path& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : path.string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xf];
        }
    }
    return uri;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

} // namespace

struct StoreConnection {
    // Declared first so it is destroyed last, after the statements that belong to it.
    DatabaseHandle db;
    Statement begin;
    Statement commit;
    Statement rollback;
    Statement upsert;
    Statement remove;
};

StoreFile::StoreFile(std::unique_ptr<StoreConnection> connection) : connection_(std::move(connection)) {}
StoreFile::~StoreFile() = default;

StoreFile::Opened StoreFile::Open(const std::filesystem::path& path, int busyMilliseconds) {
    Opened opened;
    auto connection = std::make_unique<StoreConnection>();
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &raw,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    connection->db.reset(raw);
    auto fail = [&](Problem problem) {
        opened.failure = problem.failure;
        opened.reason = std::move(problem.reason);
        return std::move(opened);
    };
    if (code != SQLITE_OK) {
        return fail(ProblemOf(raw, code, "open"));
    }
    sqlite3* db = raw;
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyMilliseconds);

    Problem problem;
    if (!ReadKeys(db, opened.values, problem)) {
        return fail(std::move(problem));
    }
    opened.valuesRead = true;
    // A file we may not write (its own permissions, a read-only medium) opens read-only.
    if (sqlite3_db_readonly(db, "main") == 1) {
        return fail({Failure::Trouble, "the file is read-only"});
    }
    std::optional<std::string> mode = QueryText(db, "PRAGMA journal_mode=WAL", problem);
    if (!mode) {
        return fail(std::move(problem));
    }
    if (*mode != "wal") {
        Log::Warning("PersistentStore::Open(): '" + path.string() +
                     "' cannot use a write-ahead log (journal is '" + *mode + "'); flushes will be slower");
    }
    // FULL makes every committed flush survive a power cut as well as a crash.
    if (!QueryText(db, "PRAGMA synchronous=FULL", problem) ||
        !QueryText(db,
                   "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
                   problem)) {
        return fail(std::move(problem));
    }
    if (!Prepare(db, "BEGIN IMMEDIATE", connection->begin, problem) ||
        !Prepare(db, "COMMIT", connection->commit, problem) ||
        !Prepare(db, "ROLLBACK", connection->rollback, problem) ||
        !Prepare(db,
                 "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = "
                 "excluded.value",
                 connection->upsert, problem) ||
        !Prepare(db, "DELETE FROM prefs WHERE key = ?1", connection->remove, problem)) {
        return fail(std::move(problem));
    }
    opened.file.reset(new StoreFile(std::move(connection)));
    return opened;
}

bool StoreFile::Look(const std::filesystem::path& path, Values& values, bool& complete, std::string& reason) {
    struct Way {
        std::string uri;
        int flags;
        bool withLog;
    };
    // With the log, its index in this connection's memory instead of a shared file (exclusive
    // locking), so a full disk or a folder we may not write does not stop it; without, nothing
    // but the main file is touched at all.
    const Way ways[] = {
        {FileUri(path), SQLITE_OPEN_READWRITE, true},
        {FileUri(path) + "?immutable=1", SQLITE_OPEN_READONLY, false},
    };
    for (const Way& way : ways) {
        sqlite3* raw = nullptr;
        const int code = sqlite3_open_v2(way.uri.c_str(), &raw,
                                         way.flags | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
        DatabaseHandle db(raw);
        Problem problem;
        if (code != SQLITE_OK) {
            reason = ProblemOf(raw, code, "open").reason;
            continue;
        }
        sqlite3_extended_result_codes(raw, 1);
        // Leaves the log as it is found: closing would otherwise copy it into the main file.
        sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        Values read;
        if ((way.withLog && (!QueryText(raw, "PRAGMA locking_mode=EXCLUSIVE", problem) ||
                             !QueryText(raw, "PRAGMA query_only=1", problem))) ||
            !ReadKeys(raw, read, problem)) {
            reason = problem.reason;
            continue;
        }
        std::error_code error;
        const std::filesystem::path log = path.string() + "-wal";
        complete = way.withLog || !Exists(log) || std::filesystem::file_size(log, error) == 0;
        values = std::move(read);
        return true;
    }
    return false;
}

void StoreFile::setBusyTimeout(int milliseconds) {
    sqlite3_busy_timeout(connection_->db.get(), milliseconds);
}

bool StoreFile::Step(sqlite3_stmt* statement, bool& locked, std::string& reason) {
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (code == SQLITE_DONE || code == SQLITE_ROW) {
        return true;
    }
    locked = IsLock(code);
    reason = sqlite3_errmsg(connection_->db.get());
    return false;
}

bool StoreFile::Begin(bool& locked, std::string& reason) {
    return Step(connection_->begin.get(), locked, reason);
}

bool StoreFile::Commit(bool& locked, std::string& reason) {
    return Step(connection_->commit.get(), locked, reason);
}

void StoreFile::Abandon() {
    if (sqlite3_get_autocommit(connection_->db.get()) == 0) {
        bool locked = false;
        std::string reason;
        (void)Step(connection_->rollback.get(), locked, reason);
    }
}

bool StoreFile::Put(const std::string& key, const Value& value, bool& locked, std::string& reason) {
    sqlite3_stmt* upsert = connection_->upsert.get();
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(upsert, 2, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        // SQLite stores NaN as NULL; reading gives NULL back as NaN.
        sqlite3_bind_double(upsert, 2, *f);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(upsert, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    return Step(upsert, locked, reason);
}

bool StoreFile::Remove(const std::string& key, bool& locked, std::string& reason) {
    sqlite3_stmt* remove = connection_->remove.get();
    sqlite3_bind_text(remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return Step(remove, locked, reason);
}

} // namespace engine::detail
