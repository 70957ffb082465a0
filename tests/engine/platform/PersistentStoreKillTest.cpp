#include "engine/platform/LogCapture.h"
#include "engine/platform/PersistentStore.h"
#include "engine/platform/TempFolder.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <sqlite3.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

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
    std::optional<PersistentStore> store = PersistentStore::Open(file);
    if (!store) {
        ::_exit(3);
    }
    const std::vector<std::string> keys = FrameKeys();
    for (int frame = store->GetInt("a") + 1;; ++frame) {
        for (const std::string& key : keys) {
            store->SetInt(key, frame);
        }
        store->SetFloat("f", static_cast<float>(frame) + 0.5f);
        store->SetString("s", std::to_string(frame));
        if (!store->Flush()) {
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
    int framesReported = 0;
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
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself with status " << WEXITSTATUS(status);

        // Everything the child reported before it died is still in the pipe.
        int lastReported = stored;
        int frame = 0;
        while (::read(pipeEnds[0], &frame, sizeof frame) == static_cast<ssize_t>(sizeof frame)) {
            EXPECT_EQ(frame, lastReported + 1);
            lastReported = frame;
            ++framesReported;
        }
        ::close(pipeEnds[0]);

        ASSERT_EQ(IntegrityCheck(file), "ok");
        LogCapture log;
        std::optional<PersistentStore> store = PersistentStore::Open(file);
        ASSERT_TRUE(store);
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().message;
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".bad"));

        stored = store->GetInt("a");
        // The frame being flushed when the kill came may or may not have made it, but nothing older
        // may be missing and nothing may be half there.
        EXPECT_GE(stored, lastReported);
        EXPECT_LE(stored, lastReported + 1);
        for (const std::string& key : FrameKeys()) {
            EXPECT_EQ(store->GetInt(key), stored) << key;
        }
        EXPECT_EQ(store->GetFloat("f"), stored == 0 ? 0.0f : static_cast<float>(stored) + 0.5f);
        EXPECT_EQ(store->GetString("s"), stored == 0 ? "" : std::to_string(stored));
    }
    // Rounds killed before their first flush prove nothing; most must have got going.
    EXPECT_GT(framesReported, 10);
}

} // namespace
} // namespace engine
