#include "engine/core/Prefs.h"

namespace engine {

Prefs::Prefs(World& world) : Subsystem(world), store_(PersistentStore::InMemory()) {}

Prefs::Prefs(World& world, PersistentStore store) : Subsystem(world), store_(std::move(store)) {}

void Prefs::EndFrame() {
    if (store_.hasPendingChanges()) {
        // A failure is logged by the store and retried next frame; nothing else to do here.
        (void)store_.Flush();
    }
}

} // namespace engine
