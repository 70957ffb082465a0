/*
 * Holds one gate function for the whole process and sends every outbound action through it.
 * OpenLink and OpenStorePage wrap their device call in a closure for AfterGrownUpGate, so their
 * result tells whether the gate took the action, not whether a page opened.
 */
#include "game/state/WayOut.h"

#include "engine/core/Device.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

#include <utility>

namespace game {

namespace {
// A function's own static: the gate installs itself during static initialisation, which may come
// before this file's.
WayOut::Gate& InstalledGate() {
    static WayOut::Gate gate;
    return gate;
}
} // namespace

WayOut::Gate WayOut::InstallGate(Gate gate) {
    // After the swap the parameter holds the former gate, which the caller can install again
    // later.
    std::swap(InstalledGate(), gate);
    return gate;
}

bool WayOut::AfterGrownUpGate(engine::World& world, std::function<void()> action) {
    const Gate& gate = InstalledGate();
    if (!gate) {
        engine::Log::Error("WayOut::AfterGrownUpGate(): no grown-up gate; nothing runs");
        return false;
    }
    return gate(world, std::move(action));
}

bool WayOut::OpenLink(engine::World& world, std::string link) {
    // The world is captured by reference and has to outlive the waiting action; the link is moved
    // in.
    return AfterGrownUpGate(
        world, [&world, link = std::move(link)] { (void)world.service<engine::Device>().OpenLink(link); });
}

bool WayOut::OpenStorePage(engine::World& world, std::string packageIdentifier,
                           std::function<void()> afterOpening) {
    return AfterGrownUpGate(
        world, [&world, id = std::move(packageIdentifier), afterOpening = std::move(afterOpening)] {
            if (world.service<engine::Device>().OpenStorePage(id) && afterOpening) {
                afterOpening();
            }
        });
}

} // namespace game
