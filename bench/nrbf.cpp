// Room file speed: encode plus decode of a 500-item room record (target: at most 100 us), and the
// same round trip through Mono's BinaryFormatter for comparison when mono and mcs are installed.
#include "engine/nrbf/Reader.h"
#include "game/persistence/MyLevelData.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Times one synthetic room record on its way to bytes and back. The record built here holds
// formulas of the index and no random numbers, so each call with the same n gives the same data,
// and the benchmarks below all use n = 500. Encode and decode are timed together and apart, and
// the general reader alone shows how much of a decode goes into reading the graph. The Mono
// comparison writes the same record to a file for a child process, then times our round trip over
// as many iterations.
game::MyLevelData room(std::size_t n) {
    game::MyLevelData d({n, n + n / 5, 8, 12, 10});
    const char* layers[] = {"Default", "Default_Layer", "Character_Layer", "Default"};
    for (std::size_t i = 0; i < n; ++i) {
        d.arrayOfPositionsX[i] = static_cast<float>(i) * 0.37f - 90.0f;
        d.arrayOfPositionsY[i] = std::sin(static_cast<float>(i)) * 4.0f;
        d.arrayOfLocalScaleX[i] = 0.5f + static_cast<float>(i % 7) * 0.1f;
        // The product is taken before the remainder, so item 100 gets 1000 % 997 = 3. No two of
        // 500 items share an order, as 997 is prime.
        d.arrayOfBaseSortingOrder[i] = static_cast<std::int32_t>(i * 10 % 997);
        d.arrayOfSortingLayerName[i] = layers[i % 4];
        d.arrayOfIsAllowToDrag[i] = i % 3 != 0;
        d.arrayOfActiveStatus[i] = i % 5 != 0;
    }
    for (std::size_t j = 0; j < d.arrayOfStructure.size(); ++j) {
        // Each entry pairs its own index with j / 3, or with -1 at every ninth entry: 10 gives
        // {10, 3} and 18 gives {18, -1}.
        d.arrayOfStructure[j] = {static_cast<std::int32_t>(j),
                                 j % 9 == 0 ? -1 : static_cast<std::int32_t>(j / 3)};
    }
    d.CameraX = 12.5f;
    return d;
}

// Returns the mean wall time of one encode plus decode in nanoseconds; iterations must be above
// zero, as it is the divisor.
double oursRoundTripNs(const game::MyLevelData& data, int iterations) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < iterations; ++i) {
        auto bytes = data.Encode();
        auto back = game::MyLevelData::Decode(bytes);
        benchmark::DoNotOptimize(back);
    }
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    return took.count() / iterations;
}

void BM_EncodeDecode500(benchmark::State& state) {
    const game::MyLevelData data = room(500);
    for (auto _ : state) {
        auto bytes = data.Encode();
        auto back = game::MyLevelData::Decode(bytes);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_EncodeDecode500)->Unit(benchmark::kMicrosecond);

void BM_Encode500(benchmark::State& state) {
    const game::MyLevelData data = room(500);
    for (auto _ : state) {
        auto bytes = data.Encode();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_Encode500)->Unit(benchmark::kMicrosecond);

void BM_Decode500(benchmark::State& state) {
    // Encoded once outside the loop, so only decoding is timed.
    const std::vector<std::uint8_t> bytes = room(500).Encode();
    for (auto _ : state) {
        auto back = game::MyLevelData::Decode(bytes);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_Decode500)->Unit(benchmark::kMicrosecond);

// The general reader alone, without mapping the graph onto the record.
void BM_ReadGraph500(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = room(500).Encode();
    for (auto _ : state) {
        auto graph = engine::nrbf::Reader::Read(bytes);
        benchmark::DoNotOptimize(graph);
    }
}
BENCHMARK(BM_ReadGraph500)->Unit(benchmark::kMicrosecond);

// Mono's BinaryFormatter runs its own timed loop (after a warm-up) in a child process; the reported
// time is its time per round trip. Our round trip is timed again here so the ratio compares runs
// made at the same moment.
void BM_MonoBinaryFormatter500(benchmark::State& state) {
    namespace fs = std::filesystem;
    // The shell returns 0 only if both tools are on the path; its output is discarded.
    if (std::system("command -v mono >/dev/null 2>&1 && command -v mcs >/dev/null 2>&1") != 0) {
        state.SkipWithError("mono/mcs not installed; no comparison");
        // The state is already marked as skipped, so this loop runs no iterations.
        for (auto _ : state) {
        }
        return;
    }
    // The process id keeps two runs at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("playtown_bench_nrbf_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path exe = dir / "Playtown.exe", dat = dir / "room500.dat", out = dir / "ns.txt";
    const std::string source = std::string(PLAYTOWN_SOURCE_DIR) + "/tests/interop/LevelDataPeer.cs";
    const game::MyLevelData data = room(500);
    const int iterations = 5000;
    double monoNs = 0;
    // The order matters: the data file and the compiled program must exist before the last command
    // runs, and && stops at the first step that fails.
    bool ran = data.WriteFile(dat).ok() &&
               std::system(("mcs -nologo -out:'" + exe.string() + "' '" + source + "'").c_str()) == 0 &&
               std::system(("mono '" + exe.string() + "' bench '" + dat.string() + "' " +
                            std::to_string(iterations) + " > '" + out.string() + "'")
                               .c_str()) == 0;
    if (ran) {
        if (FILE* f = std::fopen(out.c_str(), "r")) {
            ran = std::fscanf(f, "%lf", &monoNs) == 1;
            std::fclose(f);
        }
    }
    // Removed before the result is checked, so the failing exit below leaves no files behind
    // either.
    fs::remove_all(dir);
    if (!ran || monoNs <= 0) {
        state.SkipWithError("the Mono peer did not run");
        for (auto _ : state) {
        }
        return;
    }
    const double oursNs = oursRoundTripNs(data, iterations);
    for (auto _ : state) {
        // Manual time is given in seconds: 250000 ns becomes 0.00025 s and is shown as 250 us.
        state.SetIterationTime(monoNs * 1e-9);
    }
    state.counters["mono_us"] = monoNs / 1000.0;
    state.counters["ours_us"] = oursNs / 1000.0;
    state.counters["mono_over_ours"] = monoNs / oursNs;
    std::printf(
        "Mono BinaryFormatter %.1f us, ours %.1f us per 500-item round trip: Mono takes %.1fx as long\n",
        monoNs / 1000.0, oursNs / 1000.0, monoNs / oursNs);
}
// One iteration is enough, since the child has already averaged its own loop.
BENCHMARK(BM_MonoBinaryFormatter500)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
