#include "engine/platform/PersistentStore.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sqlite3.h>
#include <system_error>

namespace engine {

namespace {

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DatabaseHandle = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// What went wrong while opening, with SQLite's result code so the caller can tell a bad file from
// a busy or full disk.
struct OpenError {
    int code = SQLITE_ERROR;
    std::string reason;
};

// Errors that mean "this file is not a store we can use": moving it aside and starting over helps.
// Busy, locked, out of memory or disk full would fail again with a fresh file, or lose a good one.
bool IsBadFile(int code) {
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_INTERRUPT:
        return false;
    default:
        return true;
    }
}

OpenError ErrorOf(sqlite3* db, int code, std::string_view during) {
    std::string message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return {code, std::string(during) + ": " + message};
}

int ClampToInt(sqlite3_int64 value) {
    return static_cast<int>(
        std::clamp<sqlite3_int64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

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

} // namespace

namespace detail {

struct StoreDatabase {
    using Value = PersistentStore::Value;

    // Declared first so it is destroyed last, after the statements that belong to it.
    DatabaseHandle db;
    Statement begin;
    Statement commit;
    Statement rollback;
    Statement upsert;
    Statement remove;

    // Runs one prepared statement; returns SQLITE_OK or the error code.
    int Step(sqlite3_stmt* statement) {
        int code = sqlite3_step(statement);
        sqlite3_reset(statement);
        return code == SQLITE_DONE || code == SQLITE_ROW ? SQLITE_OK : code;
    }

    int Begin() { return Step(begin.get()); }
    int Commit() { return Step(commit.get()); }
    // Drops a failed transaction, if one is still open.
    void Abandon() {
        if (sqlite3_get_autocommit(db.get()) == 0) {
            Step(rollback.get());
        }
    }
    std::string LastError() const { return sqlite3_errmsg(db.get()); }

    // Stores `value` under `key`, or deletes the key when `value` is null.
    int Write(const std::string& key, const Value* value) {
        if (value == nullptr) {
            sqlite3_bind_text(remove.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            return Step(remove.get());
        }
        sqlite3_bind_text(upsert.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (const int* i = std::get_if<int>(value)) {
            sqlite3_bind_int(upsert.get(), 2, *i);
        } else if (const float* f = std::get_if<float>(value)) {
            // SQLite stores NaN as NULL; loading reads NULL back as NaN.
            sqlite3_bind_double(upsert.get(), 2, *f);
        } else {
            const std::string& text = std::get<std::string>(*value);
            sqlite3_bind_text(upsert.get(), 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        return Step(upsert.get());
    }
};

} // namespace detail

namespace {

struct Opened {
    std::unique_ptr<detail::StoreDatabase> database;
    std::map<std::string, PersistentStore::Value> values;
};

// Runs a statement that may return one text row (pragmas) and gives that row's text.
std::optional<std::string> QueryText(sqlite3* db, const char* sql, OpenError& error) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    Statement statement(raw);
    if (code != SQLITE_OK) {
        error = ErrorOf(db, code, sql);
        return std::nullopt;
    }
    code = sqlite3_step(statement.get());
    if (code == SQLITE_DONE) {
        return std::string();
    }
    if (code != SQLITE_ROW) {
        error = ErrorOf(db, code, sql);
        return std::nullopt;
    }
    const unsigned char* text = sqlite3_column_text(statement.get(), 0);
    return std::string(text != nullptr ? reinterpret_cast<const char*>(text) : "");
}

bool Prepare(sqlite3* db, const char* sql, Statement& out, OpenError& error) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    out.reset(raw);
    if (code != SQLITE_OK) {
        error = ErrorOf(db, code, sql);
        return false;
    }
    return true;
}

// Reads every row of an existing prefs table into `values`.
bool LoadValues(sqlite3* db, std::map<std::string, PersistentStore::Value>& values, OpenError& error) {
    Statement select;
    if (!Prepare(db, "SELECT key, value FROM prefs", select, error)) {
        return false;
    }
    int code = 0;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        const unsigned char* keyText = sqlite3_column_text(select.get(), 0);
        std::string key(keyText != nullptr ? reinterpret_cast<const char*>(keyText) : "",
                        static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
        switch (sqlite3_column_type(select.get(), 1)) {
        case SQLITE_INTEGER:
            values.emplace(std::move(key), ClampToInt(sqlite3_column_int64(select.get(), 1)));
            break;
        case SQLITE_FLOAT:
            values.emplace(std::move(key), static_cast<float>(sqlite3_column_double(select.get(), 1)));
            break;
        case SQLITE_TEXT: {
            const unsigned char* text = sqlite3_column_text(select.get(), 1);
            values.emplace(std::move(key),
                           std::string(reinterpret_cast<const char*>(text),
                                       static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 1))));
            break;
        }
        case SQLITE_NULL:
            values.emplace(std::move(key), std::numeric_limits<float>::quiet_NaN());
            break;
        default:
            Log::Warning("PersistentStore::Open(): key '" + key + "' holds binary data; ignored");
            break;
        }
    }
    if (code != SQLITE_DONE) {
        error = ErrorOf(db, code, "reading keys");
        return false;
    }
    return true;
}

std::optional<Opened> OpenDatabase(const std::filesystem::path& file, OpenError& error) {
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(file.c_str(), &raw,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    auto database = std::make_unique<detail::StoreDatabase>();
    database->db.reset(raw);
    if (code != SQLITE_OK) {
        error = ErrorOf(raw, code, "open");
        return std::nullopt;
    }
    sqlite3* db = raw;
    sqlite3_extended_result_codes(db, 1);
    // Another process holding the file briefly should not fail a flush; longer would stall a frame.
    sqlite3_busy_timeout(db, 200);

    // Only reads until the file is known to be a store: a bad file is moved aside as it was found.
    // The first read of the file happens here, so this is where a file that is no database fails.
    std::optional<std::string> check = QueryText(db, "PRAGMA quick_check", error);
    if (!check) {
        return std::nullopt;
    }
    if (*check != "ok") {
        error = {SQLITE_CORRUPT, "quick_check: " + *check};
        return std::nullopt;
    }
    std::optional<std::string> hasTable =
        QueryText(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", error);
    if (!hasTable) {
        return std::nullopt;
    }
    Opened opened;
    if (!hasTable->empty() && !LoadValues(db, opened.values, error)) {
        return std::nullopt;
    }

    std::optional<std::string> mode = QueryText(db, "PRAGMA journal_mode=WAL", error);
    if (!mode) {
        return std::nullopt;
    }
    if (*mode != "wal") {
        Log::Warning("PersistentStore::Open(): '" + file.string() +
                     "' cannot use a write-ahead log (journal is '" + *mode + "'); flushes will be slower");
    }
    // FULL makes every committed flush survive a power cut as well as a crash.
    if (!QueryText(db, "PRAGMA synchronous=FULL", error) ||
        !QueryText(db,
                   "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
                   error)) {
        return std::nullopt;
    }

    if (!Prepare(db, "BEGIN IMMEDIATE", database->begin, error) ||
        !Prepare(db, "COMMIT", database->commit, error) ||
        !Prepare(db, "ROLLBACK", database->rollback, error) ||
        !Prepare(db,
                 "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = "
                 "excluded.value",
                 database->upsert, error) ||
        !Prepare(db, "DELETE FROM prefs WHERE key = ?1", database->remove, error)) {
        return std::nullopt;
    }
    opened.database = std::move(database);
    return opened;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

// Renames the store and its write-ahead log out of the way; the shared-memory index is only a cache.
bool MoveAside(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path bad = file.string() + ".bad";
    std::filesystem::remove_all(bad, error);
    std::filesystem::rename(file, bad, error);
    if (error) {
        Log::Error("PersistentStore::Open(): cannot move '" + file.string() + "' aside: " + error.message());
        return false;
    }
    const std::filesystem::path wal = file.string() + "-wal";
    if (Exists(wal)) {
        std::filesystem::rename(wal, file.string() + ".bad-wal", error);
        if (error) {
            // A stale log next to a new, empty file would be replayed into it.
            std::filesystem::remove(wal, error);
        }
    }
    std::filesystem::remove(file.string() + "-shm", error);
    return true;
}

} // namespace

PersistentStore::PersistentStore(std::filesystem::path file, std::unique_ptr<detail::StoreDatabase> database,
                                 SlotMap slots)
    : file_(std::move(file)), database_(std::move(database)), slots_(std::move(slots)) {}

PersistentStore::PersistentStore(PersistentStore&& other) noexcept
    : file_(std::move(other.file_)), database_(std::move(other.database_)), slots_(std::move(other.slots_)),
      pending_(std::move(other.pending_)), flushFailing_(other.flushFailing_) {
    other.file_.clear();
    other.slots_.clear();
    other.pending_.clear();
}

PersistentStore& PersistentStore::operator=(PersistentStore&& other) noexcept {
    if (this != &other) {
        if (database_ && !pending_.empty()) {
            (void)Flush();
        }
        file_ = std::move(other.file_);
        database_ = std::move(other.database_);
        slots_ = std::move(other.slots_);
        pending_ = std::move(other.pending_);
        flushFailing_ = other.flushFailing_;
        other.file_.clear();
        other.slots_.clear();
        other.pending_.clear();
    }
    return *this;
}

PersistentStore::~PersistentStore() {
    if (database_ && !pending_.empty()) {
        (void)Flush();
    }
}

std::optional<PersistentStore> PersistentStore::Open(const std::filesystem::path& file) {
    OpenError error;
    std::optional<Opened> opened = OpenDatabase(file, error);
    if (!opened && IsBadFile(error.code) && Exists(file)) {
        Log::Error("PersistentStore::Open(): '" + file.string() + "' is not a usable store (" + error.reason +
                   "); moving it to '" + file.string() + ".bad' and starting empty");
        if (MoveAside(file)) {
            opened = OpenDatabase(file, error);
        }
    }
    if (!opened) {
        Log::Error("PersistentStore::Open(): cannot open '" + file.string() + "': " + error.reason);
        return std::nullopt;
    }
    SlotMap slots;
    for (auto& [key, value] : opened->values) {
        slots.emplace_hint(slots.end(), key, Slot{std::move(value), false});
    }
    return PersistentStore(file, std::move(opened->database), std::move(slots));
}

PersistentStore PersistentStore::InMemory() {
    return PersistentStore({}, nullptr, {});
}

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

void PersistentStore::MarkPending(SlotMap::iterator slot) {
    if (!slot->second.pending) {
        slot->second.pending = true;
        pending_.push_back(slot);
    }
}

bool PersistentStore::Flush() {
    if (pending_.empty()) {
        return true;
    }
    if (database_) {
        int code = database_->Begin();
        for (auto slot = pending_.begin(); code == SQLITE_OK && slot != pending_.end(); ++slot) {
            const std::optional<Value>& value = (*slot)->second.value;
            code = database_->Write((*slot)->first, value ? &*value : nullptr);
        }
        if (code == SQLITE_OK) {
            code = database_->Commit();
        }
        if (code != SQLITE_OK) {
            std::string reason = database_->LastError();
            database_->Abandon();
            // Logged once per run of failures: the frame loop retries every frame.
            if (!flushFailing_) {
                Log::Error("PersistentStore::Flush(): cannot write '" + file_.string() + "': " + reason +
                           "; will retry");
                flushFailing_ = true;
            }
            return false;
        }
        if (flushFailing_) {
            Log::Info("PersistentStore::Flush(): writing '" + file_.string() + "' works again");
            flushFailing_ = false;
        }
    }
    for (SlotMap::iterator slot : pending_) {
        slot->second.pending = false;
        if (!slot->second.value) {
            slots_.erase(slot);
        }
    }
    pending_.clear();
    return true;
}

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
