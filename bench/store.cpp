// Cost of the persistent store in the frame loop: writes stay in memory and Flush() persists the
// frame's changes in one transaction. The store file lives in a temporary folder on the local disk
// (set TMPDIR to measure another one).
#include "engine/platform/LogCapture.h"
#include "engine/platform/PersistentStore.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

class StoreFile {
public:
    StoreFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "playtown-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            folder_ = pattern;
        }
    }
    ~StoreFile() {
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    std::filesystem::path File() const { return folder_ / engine::PersistentStore::kFileName; }
    engine::PersistentStore Open() const { return engine::PersistentStore::Open(File()); }

private:
    std::filesystem::path folder_;
};

std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) {
        keys.push_back("object " + std::to_string(i) + " isLightOn");
    }
    return keys;
}

// A frame that writes `keys` distinct keys and then flushes; "per_write" is the amortised cost.
void BM_FrameOfWritesThenFlush(benchmark::State& state) {
    StoreFile file;
    engine::PersistentStore store = file.Open();
    if (!store.isSaving()) {
        state.SkipWithError("cannot open the store");
        return;
    }
    const std::vector<std::string> keys = Keys(static_cast<int>(state.range(0)));
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (const std::string& key : keys) {
            store.SetInt(key, frame);
        }
        if (!store.Flush()) {
            state.SkipWithError("flush failed");
            return;
        }
    }
    state.counters["per_write"] =
        benchmark::Counter(static_cast<double>(keys.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// Real time: most of a flush is waiting for the disk, which CPU time does not see.
BENCHMARK(BM_FrameOfWritesThenFlush)->Arg(1000)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same writes without the flush: what a write costs the calling game object.
void BM_WriteOnly(benchmark::State& state) {
    engine::PersistentStore store = engine::PersistentStore::InMemory();
    const std::vector<std::string> keys = Keys(1000);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (const std::string& key : keys) {
            store.SetInt(key, frame);
        }
        // Drops the pending list so it does not grow; no disk.
        benchmark::DoNotOptimize(store.Flush());
    }
    state.counters["per_write"] =
        benchmark::Counter(1000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WriteOnly)->Unit(benchmark::kMicrosecond);

// A frame in which nothing changed (or every key was written with the value it had): no disk work.
void BM_FrameWithoutChanges(benchmark::State& state) {
    StoreFile file;
    engine::PersistentStore store = file.Open();
    if (!store.isSaving()) {
        state.SkipWithError("cannot open the store");
        return;
    }
    store.SetFloat("CameraXPosition", 3.5f);
    if (!store.Flush()) {
        state.SkipWithError("flush failed");
        return;
    }
    const bool rewrite = state.range(0) != 0;
    for (auto _ : state) {
        if (rewrite) {
            store.SetFloat("CameraXPosition", 3.5f);
        }
        benchmark::DoNotOptimize(store.Flush());
    }
}
BENCHMARK(BM_FrameWithoutChanges)->Arg(0)->Arg(1)->ArgName("sameValueWritten");

// A frame with a change while another connection (a backup tool, a second program) holds the store's
// write lock: the flush fails at once and the change waits, so the frame is as short as ever;
// "worst_ms" is the slowest frame, "landed" says the change reached the file once the lock went.
void BM_FrameWhileTheFileIsLocked(benchmark::State& state) {
    StoreFile file;
    engine::PersistentStore store = file.Open();
    store.SetInt("CurrentLevel", 1);
    sqlite3* other = nullptr;
    if (!store.Flush() || sqlite3_open(file.File().c_str(), &other) != SQLITE_OK ||
        sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(other);
        state.SkipWithError("cannot lock the store");
        return;
    }
    engine::LogCapture quiet; // the store says once that the file is locked
    double worst = 0.0;
    int frame = 1;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        store.SetInt("CurrentLevel", ++frame);
        benchmark::DoNotOptimize(store.Flush());
        worst = std::max(
            worst,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    state.counters["worst_ms"] = worst;
    state.counters["landed"] =
        store.Flush() && engine::PersistentStore::Open(file.File()).GetInt("CurrentLevel") == frame;
}
// Real time: a wait for the lock is sleeping, which CPU time does not see.
BENCHMARK(BM_FrameWhileTheFileIsLocked)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

} // namespace
