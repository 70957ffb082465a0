// The store on a device in trouble: a full disk, a read-only medium, a file it may not open, another
// program's lock. The faults come from a SQLite file layer of the test's own (FaultyVfs), so the
// store runs its real code and sees the errors SQLite itself gives.
#include "engine/platform/FaultyVfs.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/PersistentStore.h"
#include "support/TempFolder.h"

#include <chrono>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

using Fault = test::FaultyVfs::Fault;

class PersistentStoreFaultTest : public testing::Test {
protected:
    void SetUp() override {
        PersistentStore store = PersistentStore::Open(file);
        store.SetInt("CurrentLevel", 3);
        store.SetFloat("CameraXPosition", 2.5f);
        ASSERT_TRUE(store.Flush());
    }

    // What a fresh store reads from the file, with no fault.
    int LevelOnDisk() { return PersistentStore::Open(file).GetInt("CurrentLevel"); }
    std::vector<std::string> AsideCopies() const {
        std::vector<std::string> copies;
        for (const std::string& name : temp.Names()) {
            if (name.find(".bad") != std::string::npos) {
                copies.push_back(name);
            }
        }
        return copies;
    }
    static int Complaints(const LogCapture& log) {
        int count = 0;
        for (const auto& line : log.Lines()) {
            count += line.level >= LogLevel::Warning ? 1 : 0;
        }
        return count;
    }

    test::TempFolder temp;
    std::filesystem::path file = temp / PersistentStore::kFileName;
    // Declared after the folder, so it goes first: no store outlives it.
    test::FaultyVfs vfs;
};

// A full disk or a read-only medium at start: the progress is read all the same and shown, the log
// says once why it cannot be saved, and nothing is moved aside or written. Once the device is well
// again the changes made meanwhile are saved, next to the progress.
TEST_F(PersistentStoreFaultTest, TroubleAtStartKeepsTheProgressAndSavesOnceItIsOver) {
    for (const Fault fault : {Fault::DiskFull, Fault::ReadOnly}) {
        SCOPED_TRACE(fault == Fault::DiskFull ? "full disk" : "read-only");
        const std::string before = test::ReadFile(file);
        LogCapture log;
        vfs.Set(fault);
        {
            PersistentStore store = PersistentStore::Open(file);
            store.setRetryInterval(std::chrono::milliseconds(0));
            EXPECT_FALSE(store.isSaving());
            EXPECT_EQ(store.GetInt("CurrentLevel"), 3);
            EXPECT_EQ(store.GetFloat("CameraXPosition"), 2.5f);
            EXPECT_TRUE(log.ContainsFragment(LogLevel::Warning, "PersistentStore::Open(): cannot write '" +
                                                                    file.string() + "'"));
            store.SetInt("LevelPlayed", 2);
            EXPECT_FALSE(store.Flush());
            EXPECT_FALSE(store.Flush());
            EXPECT_EQ(Complaints(log), 1) << "said once";
            EXPECT_TRUE(test::ReadFile(file) == before) << "the store changed on a device in trouble";

            vfs.Set(Fault::None);
            EXPECT_TRUE(store.Flush());
            EXPECT_TRUE(store.isSaving());
            EXPECT_TRUE(log.ContainsFragment(LogLevel::Info, "can be used again"));
        }
        EXPECT_TRUE(AsideCopies().empty());
        PersistentStore again = PersistentStore::Open(file);
        EXPECT_EQ(again.GetInt("CurrentLevel"), 3);
        EXPECT_EQ(again.GetInt("LevelPlayed"), 2);
        again.DeleteKey("LevelPlayed");
        ASSERT_TRUE(again.Flush());
    }
}

// A file the store cannot even read: it starts with no progress and plays on, but when the file can
// be used at last, what the file holds stands over what this run wrote without knowing it; only keys
// the file does not have are added.
TEST_F(PersistentStoreFaultTest, AStoreThatCouldNotReadItsFileNeverWritesOverTheFilesProgress) {
    vfs.Set(Fault::NoPermission);
    LogCapture log;
    PersistentStore store = PersistentStore::Open(file);
    store.setRetryInterval(std::chrono::milliseconds(0));
    EXPECT_TRUE(log.ContainsFragment(LogLevel::Error, "without the progress it holds"));
    EXPECT_EQ(store.GetInt("CurrentLevel"), 0);
    store.SetInt("CurrentLevel", 1); // what a run that saw no progress would store
    store.SetInt("Consent", 1);
    EXPECT_FALSE(store.Flush());

    vfs.Set(Fault::None);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.GetInt("CurrentLevel"), 3);
    EXPECT_FALSE(store.hasPendingChanges());
    EXPECT_EQ(LevelOnDisk(), 3);
    EXPECT_EQ(PersistentStore::Open(file).GetInt("Consent"), 1);
    EXPECT_TRUE(AsideCopies().empty());
}

// The disk fills up while the game runs: the changes wait in memory, the failure is logged once, the
// file is tried again every retry interval and keeps what it had; space freed, the changes land.
TEST_F(PersistentStoreFaultTest, AFullDiskDuringTheRunKeepsTheChangesUntilThereIsSpace) {
    PersistentStore store = PersistentStore::Open(file);
    ASSERT_TRUE(store.isSaving());
    LogCapture log;
    vfs.Set(Fault::DiskFull);
    store.SetInt("CurrentLevel", 4);
    EXPECT_FALSE(store.Flush());
    EXPECT_FALSE(store.isSaving());
    // Within the interval nothing is tried: no further failures reach SQLite.
    const int failures = vfs.Failures();
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(vfs.Failures(), failures);
    store.setRetryInterval(std::chrono::milliseconds(0));
    EXPECT_FALSE(store.Flush());
    EXPECT_GT(vfs.Failures(), failures);
    EXPECT_EQ(Complaints(log), 1);

    vfs.Set(Fault::None);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(LevelOnDisk(), 4);
    EXPECT_TRUE(AsideCopies().empty());
}

// The last flush of a run waits a little for another program's lock, where frames never wait.
TEST_F(PersistentStoreFaultTest, TheLastFlushWaitsForALockThatGoesSoon) {
    PersistentStore store = PersistentStore::Open(file);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.SetInt("CurrentLevel", 5);
    LogCapture log;
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(log.ContainsFragment(LogLevel::Warning, "is locked by another program"));
    std::thread letGo([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    EXPECT_TRUE(store.FlushBeforeExit());
    letGo.join();
    sqlite3_close(other);
    EXPECT_EQ(LevelOnDisk(), 5);
}

// What could not be saved by the end of the run is said in the log, with the reason.
TEST_F(PersistentStoreFaultTest, TheLastFlushSaysWhatCouldNotBeSaved) {
    PersistentStore store = PersistentStore::Open(file);
    vfs.Set(Fault::DiskFull);
    store.SetInt("CurrentLevel", 6);
    store.SetInt("LevelPlayed", 1);
    LogCapture log;
    EXPECT_FALSE(store.FlushBeforeExit());
    EXPECT_TRUE(
        log.ContainsFragment(LogLevel::Error, "PersistentStore::FlushBeforeExit(): 2 change(s) could not "
                                              "be saved to '" +
                                                  file.string() + "'"));
    vfs.Set(Fault::None);
    EXPECT_EQ(LevelOnDisk(), 3);
}

} // namespace
} // namespace engine
