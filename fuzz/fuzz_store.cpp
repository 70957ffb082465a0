// Any bytes as the store's file (and, after a line "--wal--", as its write-ahead log): opening never
// crashes, hangs or leaks; a file that is not a store is moved aside and the store still works; a
// store that says it saves keeps what it saved.
#include "engine/platform/LogCapture.h"
#include "engine/platform/PersistentStore.h"
#include "fuzz/ScratchFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

std::filesystem::path folder;

void Write(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Memory-backed when the machine has it: every flush syncs.
    folder = ScratchFolder(std::filesystem::is_directory("/dev/shm") ? "/dev/shm"
                                                                     : std::filesystem::temp_directory_path(),
                           "fuzz-store");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::filesystem::remove_all(entry.path());
    }
    const std::filesystem::path file = folder / engine::PersistentStore::kFileName;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The seeds of a killed run carry the log it left after this marker.
    static constexpr std::string_view kMarker = "\n--wal--\n";
    const std::size_t split = bytes.find(kMarker);
    Write(file, bytes.substr(0, split));
    if (split != std::string_view::npos) {
        Write(file.string() + "-wal", bytes.substr(split + kMarker.size()));
    }

    engine::LogCapture quiet;
    {
        engine::PersistentStore store = engine::PersistentStore::Open(file);
        for (const engine::PersistentStore::Entry& entry : store.Entries()) {
            (void)store.GetInt(entry.key);
            (void)store.GetFloat(entry.key);
            (void)store.GetString(entry.key);
        }
        store.SetInt("CurrentLevel", 4);
        store.SetString("fuzz", bytes.substr(0, 16));
        if (!store.FlushBeforeExit() || !store.isSaving()) {
            return 0;
        }
    }
    engine::PersistentStore again = engine::PersistentStore::Open(file);
    if (again.isSaving() && again.GetInt("CurrentLevel") != 4) {
        __builtin_trap(); // saved, then lost
    }
    return 0;
}
