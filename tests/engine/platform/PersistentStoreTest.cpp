#include "engine/platform/PersistentStore.h"

#include "engine/platform/LogCapture.h"
#include "support/TempFolder.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <random>
#include <sqlite3.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

using Entry = PersistentStore::Entry;

// A second connection to the store's file, to look at what actually reached the disk.
class RawDatabase {
public:
    explicit RawDatabase(const std::filesystem::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
        sqlite3_busy_timeout(db_, 1000);
    }
    ~RawDatabase() { sqlite3_close(db_); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    void Exec(const std::string& sql) {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
            << (error ? error : "");
        sqlite3_free(error);
    }
    // First column of the first row as text, or nullopt when there is no row.
    std::optional<std::string> Text(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db_);
        std::optional<std::string> result;
        if (sqlite3_step(statement) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            result = text != nullptr ? reinterpret_cast<const char*>(text) : "NULL";
        }
        sqlite3_finalize(statement);
        return result;
    }

private:
    sqlite3* db_ = nullptr;
};

class PersistentStoreTest : public testing::Test {
protected:
    PersistentStore OpenStore() {
        PersistentStore store = PersistentStore::Open(file);
        EXPECT_TRUE(store.isSaving());
        return store;
    }

    test::TempFolder temp;
    std::filesystem::path file = temp / PersistentStore::kFileName;
};

TEST_F(PersistentStoreTest, MissingKeysReadZero) {
    PersistentStore store = OpenStore();
    EXPECT_EQ(store.GetInt("CurrentLevel"), 0);
    EXPECT_EQ(store.GetFloat("CameraXPosition"), 0.0f);
    EXPECT_EQ(store.GetString("name"), "");
    EXPECT_FALSE(store.HasKey("CurrentLevel"));
    EXPECT_FALSE(store.Get("CurrentLevel"));
    EXPECT_TRUE(store.Entries().empty());
}

TEST_F(PersistentStoreTest, ValuesSurviveReopeningWithTheirTypes) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Entry> written{
        {"", 7},
        {"CameraXPosition", 3.5f},
        {"CurrentLevel", 1},
        {"big", std::numeric_limits<int>::max()},
        {"float zero", 0.0f},
        {"infinite", std::numeric_limits<float>::infinity()},
        {"negative zero", -0.0f},
        {"small", std::numeric_limits<int>::min()},
        {"tenth", 0.1f},
        {"text", std::string("Playtown caf\xc3\xa9")},
        {"text with nul", std::string("a\0b", 3)},
        {"text, empty", std::string()},
        {"tiny", 1e-38f},
        {"\xc3\xa9t\xc3\xa9 clothes", 2},
    };
    {
        PersistentStore store = OpenStore();
        for (const Entry& entry : written) {
            std::visit(
                [&](const auto& value) {
                    using T = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<T, int>) {
                        store.SetInt(entry.key, value);
                    } else if constexpr (std::is_same_v<T, float>) {
                        store.SetFloat(entry.key, value);
                    } else {
                        store.SetString(entry.key, value);
                    }
                },
                entry.value);
        }
        store.SetFloat("not a number", nan);
        ASSERT_TRUE(store.Flush());
    }
    PersistentStore reopened = OpenStore();
    EXPECT_TRUE(std::isnan(reopened.GetFloat("not a number")));
    EXPECT_EQ(reopened.GetInt("not a number"), 0);
    reopened.DeleteKey("not a number");
    // Compared by entry so that a failure names the key; operator== on floats also tells -0 from 0
    // only through the bits, so check those for floats.
    std::vector<Entry> read = reopened.Entries();
    ASSERT_EQ(read.size(), written.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i], written[i]) << written[i].key;
        if (const float* f = std::get_if<float>(&written[i].value)) {
            EXPECT_EQ(std::signbit(*f), std::signbit(reopened.GetFloat(written[i].key))) << written[i].key;
        }
    }
}

TEST_F(PersistentStoreTest, NumbersConvertBetweenIntAndFloat) {
    PersistentStore store = PersistentStore::InMemory();
    struct Case {
        float stored;
        int asInt;
    };
    const Case cases[] = {
        {2.9f, 2},
        {-2.9f, -2},
        {0.5f, 0},
        {-0.5f, 0},
        {1e10f, std::numeric_limits<int>::max()},
        {-1e10f, std::numeric_limits<int>::min()},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        store.SetFloat("f", c.stored);
        EXPECT_EQ(store.GetInt("f"), c.asInt) << c.stored;
    }
    store.SetInt("i", 0);
    EXPECT_EQ(store.GetFloat("i"), 0.0f);
    store.SetInt("i", -16777217);
    EXPECT_EQ(store.GetFloat("i"), -16777216.0f);
    // Strings and numbers do not mix.
    store.SetString("s", "12");
    EXPECT_EQ(store.GetInt("s"), 0);
    EXPECT_EQ(store.GetFloat("s"), 0.0f);
    EXPECT_EQ(store.GetString("i"), "");
    // Writing another type replaces the type.
    store.SetFloat("i", 1.25f);
    EXPECT_EQ(store.Get("i"), std::optional<PersistentStore::Value>(1.25f));
}

TEST_F(PersistentStoreTest, NothingReachesTheFileBeforeFlush) {
    PersistentStore store = OpenStore();
    store.SetInt("LevelComplete", 1);
    RawDatabase raw(file);
    EXPECT_FALSE(raw.Text("SELECT value FROM prefs WHERE key = 'LevelComplete'"));
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = 'LevelComplete'"), "1");
}

TEST_F(PersistentStoreTest, FlushWritesOnlyTheKeysThatChanged) {
    PersistentStore store = OpenStore();
    store.SetInt("a", 1);
    store.SetInt("b", 1);
    ASSERT_TRUE(store.Flush());

    // Change "b" behind the store's back: a flush that rewrote every key would undo this.
    RawDatabase raw(file);
    raw.Exec("UPDATE prefs SET value = 99 WHERE key = 'b'");
    store.SetInt("a", 2);
    store.SetInt("b", 1); // same value again: not a change
    EXPECT_TRUE(store.hasPendingChanges());
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = 'a'"), "2");
    EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = 'b'"), "99");
}

TEST_F(PersistentStoreTest, FlushWithoutChangesWritesNothing) {
    PersistentStore store = OpenStore();
    store.SetFloat("CameraXPosition", 3.5f);
    ASSERT_TRUE(store.Flush());
    const auto walSize = [&] {
        return std::filesystem::file_size(file.string() + "-wal");
    };
    const auto before = walSize();
    for (int frame = 0; frame < 10; ++frame) {
        store.SetFloat("CameraXPosition", 3.5f);
        EXPECT_FALSE(store.hasPendingChanges());
        ASSERT_TRUE(store.Flush());
    }
    EXPECT_EQ(walSize(), before);
}

TEST_F(PersistentStoreTest, DeletionsArePersisted) {
    {
        PersistentStore store = OpenStore();
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetInt("c", 3);
        ASSERT_TRUE(store.Flush());
        store.DeleteKey("b");
        EXPECT_FALSE(store.HasKey("b"));
        EXPECT_EQ(store.GetInt("b"), 0);
        ASSERT_TRUE(store.Flush());
    }
    {
        PersistentStore store = OpenStore();
        EXPECT_EQ(store.Entries(), (std::vector<Entry>{{"a", 1}, {"c", 3}}));
        store.DeleteAll();
        store.SetInt("c", 4); // written again after the wipe, in the same frame
        ASSERT_TRUE(store.Flush());
    }
    EXPECT_EQ(OpenStore().Entries(), (std::vector<Entry>{{"c", 4}}));
}

TEST_F(PersistentStoreTest, PendingChangesAreFlushedOnDestructionAndFollowAMove) {
    {
        PersistentStore first = OpenStore();
        first.SetInt("moved", 5);
        PersistentStore second = std::move(first);
        second.SetInt("also", 6);
    }
    EXPECT_EQ(OpenStore().Entries(), (std::vector<Entry>{{"also", 6}, {"moved", 5}}));
}

// Another program's lock: the flush fails at once (a frame never waits for it, bench_store shows the
// time), the changes wait, and the next flush after the lock goes saves them.
TEST_F(PersistentStoreTest, ALockedFileKeepsTheChangesUntilTheLockGoes) {
    PersistentStore store = OpenStore();
    store.SetInt("Consent", 1);
    ASSERT_TRUE(store.Flush());
    RawDatabase other(file);
    other.Exec("BEGIN EXCLUSIVE");
    store.SetInt("Consent", 2);
    LogCapture log;
    EXPECT_FALSE(store.Flush());
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(store.isSaving());
    EXPECT_EQ(log.Lines().size(), 1u) << "a run of failures is logged once";
    EXPECT_TRUE(log.ContainsFragment(LogLevel::Warning, "PersistentStore::Flush(): '" + file.string() +
                                                            "' is locked by another program"));
    EXPECT_TRUE(store.hasPendingChanges());
    other.Exec("COMMIT");
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(store.hasPendingChanges());
    EXPECT_EQ(other.Text("SELECT value FROM prefs WHERE key = 'Consent'"), "2");
}

std::string SqliteFileWith(const std::filesystem::path& file, const std::string& sql) {
    {
        RawDatabase raw(file);
        raw.Exec(sql);
    }
    return test::ReadFile(file);
}

TEST_F(PersistentStoreTest, BadFileIsMovedAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* what;
        std::function<std::string()> make; // writes `file`, returns its bytes
    };
    const Case cases[] = {
        {"text",
         [&] {
             test::WriteFile(file, std::string(5000, '#'));
             return test::ReadFile(file);
         }},
        {"database header, garbage pages",
         [&] {
             std::string bytes =
                 SqliteFileWith(file, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value);"
                                      "INSERT INTO prefs VALUES ('a', 1);");
             for (std::size_t i = 100; i < bytes.size(); ++i) {
                 bytes[i] = static_cast<char>(i * 7);
             }
             test::WriteFile(file, bytes);
             return bytes;
         }},
        {"other schema",
         [&] {
             return SqliteFileWith(file, "CREATE TABLE prefs (id INTEGER PRIMARY KEY, name TEXT NOT NULL);");
         }},
        // Found by fuzz_store: it passes SQLite's quick check, and a write then missed the row it
        // replaced, so a saved value read back as the old one.
        {"rows out of key order",
         [&] {
             const std::string bytes =
                 test::ReadFile(std::filesystem::path(PLAYTOWN_SOURCE_DIR) /
                                "tests/engine/platform/data/rows-out-of-key-order.sqlite3");
             test::WriteFile(file, bytes);
             return bytes;
         }},
    };
    // Each bad file is kept under a number of its own: a later one never replaces an earlier copy.
    std::vector<std::string> originals;
    for (const Case& c : cases) {
        std::filesystem::remove(file);
        originals.push_back(c.make());
        const std::string aside = file.string() + ".bad-" + std::to_string(originals.size());
        {
            LogCapture log;
            PersistentStore store = OpenStore();
            EXPECT_TRUE(log.ContainsFragment(LogLevel::Error,
                                             "PersistentStore::Open(): '" + file.string() + "' is no store"))
                << c.what;
            EXPECT_TRUE(log.ContainsFragment(LogLevel::Error, "moved it to '" + aside + "'")) << c.what;
            EXPECT_TRUE(store.Entries().empty()) << c.what;
            store.SetInt("IsWeRated", 1);
            EXPECT_TRUE(store.Flush()) << c.what;
        }
        LogCapture log;
        EXPECT_EQ(OpenStore().GetInt("IsWeRated"), 1) << c.what;
        EXPECT_TRUE(log.Lines().empty()) << c.what;
    }
    for (std::size_t i = 0; i < originals.size(); ++i) {
        // Not EXPECT_EQ: a failure would print both files byte by byte.
        EXPECT_TRUE(test::ReadFile(file.string() + ".bad-" + std::to_string(i + 1)) == originals[i])
            << cases[i].what << ": the copy set aside changed";
    }
}

TEST_F(PersistentStoreTest, AZeroByteFileIsLoggedAndBecomesTheStore) {
    test::WriteFile(file, "");
    {
        LogCapture log;
        PersistentStore store = OpenStore();
        EXPECT_TRUE(log.Contains("PersistentStore::Open(): '" + file.string() +
                                 "' is empty (0 bytes): there is no progress in it"));
        store.SetInt("CurrentLevel", 1);
        ASSERT_TRUE(store.Flush());
    }
    EXPECT_EQ(OpenStore().GetInt("CurrentLevel"), 1);
    EXPECT_EQ(temp.Names(), std::vector<std::string>{"prefs.sqlite3"});
}

// A file the store may not read is someone's progress all the same: it stays where it is, untouched.
// (PersistentStoreFaultTest has the same for every user, root included, through a faulty file layer.)
TEST_F(PersistentStoreTest, AnUnreadableFileIsLeftAlone) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind root";
    }
    {
        PersistentStore store = OpenStore();
        store.SetInt("CurrentLevel", 3);
        ASSERT_TRUE(store.Flush());
    }
    std::filesystem::permissions(file, std::filesystem::perms::none);
    LogCapture log;
    PersistentStore store = PersistentStore::Open(file);
    EXPECT_FALSE(store.isSaving());
    EXPECT_TRUE(log.ContainsFragment(LogLevel::Error, "without the progress it holds"));
    EXPECT_EQ(temp.Names(), std::vector<std::string>{"prefs.sqlite3"});
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(PersistentStoreTest, AMissingFolderGivesAStoreInMemoryAndMakesNoFolder) {
    LogCapture log;
    PersistentStore store = PersistentStore::Open(temp / "missing" / "prefs.sqlite3");
    EXPECT_FALSE(store.isSaving());
    EXPECT_TRUE(log.ContainsFragment(LogLevel::Error, "PersistentStore::Open(): cannot use"));
    store.SetInt("CurrentLevel", 2);
    EXPECT_EQ(store.GetInt("CurrentLevel"), 2);
    EXPECT_FALSE(store.Flush());
    EXPECT_FALSE(std::filesystem::exists(temp / "missing"));
}

TEST(PersistentStoreInMemory, KeepsValuesAndHasNoFile) {
    PersistentStore store = PersistentStore::InMemory();
    store.SetInt("ScollingDone", 1);
    EXPECT_TRUE(store.hasPendingChanges());
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(store.hasPendingChanges());
    EXPECT_EQ(store.GetInt("ScollingDone"), 1);
    EXPECT_TRUE(store.File().empty());
}

// Every frame writes the frame number under all of these, so a frame that reached the disk only in
// part shows up as keys that disagree.
std::vector<std::string> FrameKeys() {
    std::vector<std::string> keys{"a", "b", "c"};
    for (int i = 0; i < 40; ++i) {
        keys.push_back("filler " + std::to_string(i));
    }
    return keys;
}

// The child: frames forever, each one written, flushed and then reported through `report`.
[[noreturn]] void RunFrames(const std::filesystem::path& file, int report) {
    PersistentStore store = PersistentStore::Open(file);
    if (!store.isSaving()) {
        ::_exit(3);
    }
    const std::vector<std::string> keys = FrameKeys();
    for (int frame = store.GetInt("a") + 1;; ++frame) {
        for (const std::string& key : keys) {
            store.SetInt(key, frame);
        }
        store.SetFloat("f", static_cast<float>(frame) + 0.5f);
        store.SetString("s", std::to_string(frame));
        if (!store.Flush()) {
            ::_exit(4);
        }
        if (::write(report, &frame, sizeof frame) != static_cast<ssize_t>(sizeof frame)) {
            ::_exit(5);
        }
    }
}

std::string IntegrityCheck(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

TEST(PersistentStoreKill, KillAtAnyMomentLosesAtMostTheFrameInProgress) {
    test::TempFolder temp;
    const std::filesystem::path file = temp / PersistentStore::kFileName;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMs(1, 60);

    int stored = 0; // frame number found in the store after the previous round
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            RunFrames(file, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        int lastReported = stored;
        int frame = 0;
        // Every other round is killed only after its first flush, however slowly a loaded machine
        // starts the child: those are the rounds that can lose something; the others may die early.
        if (round % 2 == 1) {
            ASSERT_EQ(::read(pipeEnds[0], &frame, sizeof frame), static_cast<ssize_t>(sizeof frame));
            EXPECT_EQ(frame, lastReported + 1);
            lastReported = frame;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself with status " << WEXITSTATUS(status);

        // Everything the child reported before it died is still in the pipe.
        while (::read(pipeEnds[0], &frame, sizeof frame) == static_cast<ssize_t>(sizeof frame)) {
            EXPECT_EQ(frame, lastReported + 1);
            lastReported = frame;
        }
        ::close(pipeEnds[0]);

        // A kill before the first flush may leave no file, or the empty one SQLite had just made: the
        // store says so about the empty one, and nothing else. A kill while SQLite first sets the file up
        // (its header, for the write-ahead log) leaves those pages half written beside their rollback
        // journal: the next open rolls them back, and the file is empty again.
        const auto isEmpty = [&file] {
            return !std::filesystem::exists(file) || std::filesystem::file_size(file) == 0;
        };
        if (!isEmpty()) {
            ASSERT_EQ(IntegrityCheck(file), "ok");
        }
        const bool empty = isEmpty();
        if (empty) {
            EXPECT_EQ(lastReported, 0);
        }
        const bool existed = std::filesystem::exists(file);
        LogCapture log;
        PersistentStore store = PersistentStore::Open(file);
        ASSERT_TRUE(store.isSaving());
        if (empty && existed) {
            EXPECT_EQ(log.Lines().size(), 1u);
            EXPECT_TRUE(log.ContainsFragment(LogLevel::Warning, "is empty (0 bytes)"));
        } else {
            EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().message;
        }
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".bad-1"));

        stored = store.GetInt("a");
        // The frame being flushed when the kill came may or may not have made it, but nothing older
        // may be missing and nothing may be half there.
        EXPECT_GE(stored, lastReported);
        EXPECT_LE(stored, lastReported + 1);
        for (const std::string& key : FrameKeys()) {
            EXPECT_EQ(store.GetInt(key), stored) << key;
        }
        EXPECT_EQ(store.GetFloat("f"), stored == 0 ? 0.0f : static_cast<float>(stored) + 0.5f);
        EXPECT_EQ(store.GetString("s"), stored == 0 ? "" : std::to_string(stored));
    }
}

} // namespace
} // namespace engine
