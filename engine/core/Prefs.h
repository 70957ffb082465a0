#pragma once

#include "engine/core/Subsystem.h"
#include "engine/platform/PersistentStore.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's persistent key-value store as a world service. Reads and writes touch memory only;
// EndFrame persists the frame's changes, so a key may be written every frame.
//
// Made on first use with an in-memory store in tests and tools. The app installs a file store from
// the data folder before anything reads a key (World::service says so when it does not):
// world.AddService(std::make_unique<Prefs>(world, store)).
class Prefs final : public Subsystem {
public:
    static constexpr bool kInstalledByTheProgram = true;

    explicit Prefs(World& world);
    Prefs(World& world, PersistentStore store);

    // A missing key reads 0 (0.0f, "").
    [[nodiscard]] int GetInt(std::string_view key) const { return store_.GetInt(key); }
    [[nodiscard]] float GetFloat(std::string_view key) const { return store_.GetFloat(key); }
    [[nodiscard]] std::string GetString(std::string_view key) const { return store_.GetString(key); }
    void SetInt(std::string_view key, int value) { store_.SetInt(key, value); }
    void SetFloat(std::string_view key, float value) { store_.SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) { store_.SetString(key, value); }
    [[nodiscard]] bool HasKey(std::string_view key) const { return store_.HasKey(key); }
    void DeleteKey(std::string_view key) { store_.DeleteKey(key); }
    void DeleteAll() { store_.DeleteAll(); }
    // Every key with its typed value, in key order.
    [[nodiscard]] std::vector<PersistentStore::Entry> Entries() const { return store_.Entries(); }

    // Persists now (the frame loop does it at the end of every frame). False when the write failed;
    // the changes stay pending for the next try.
    [[nodiscard]] bool Save() { return store_.Flush(); }

    void EndFrame() override;

    PersistentStore& store() { return store_; }

private:
    PersistentStore store_;
};

} // namespace engine
