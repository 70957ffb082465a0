#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <functional>
#include <string>
#include <vector>

namespace support {

// A behaviour that writes every lifecycle step it gets into a shared event log ("Room:Awake"), with
// optional hooks so a test can act inside a step. Reflected as "TestProbe" with a few fields of each
// kind (plain, object reference, component reference, list of references) for scene and copy tests.
// A reflected enum with names (scene files may write "Fast" or 2).
enum class ProbeMode { Idle = 0, Slow = 1, Fast = 2 };

} // namespace support

template <> struct engine::EnumNames<support::ProbeMode> {
    static constexpr EnumName names[] = {{"Idle", support::ProbeMode::Idle},
                                         {"Slow", support::ProbeMode::Slow},
                                         {"Fast", support::ProbeMode::Fast}};
};

namespace support {

class Probe : public engine::Behaviour {
public:
    // Shared by every probe; WorldFixture clears it before each test.
    static std::vector<std::string>& Events();
    // The events that start with `prefix` ("Room:"), or every event for an empty prefix.
    static std::vector<std::string> EventsOf(const std::string& prefix);

    std::string label; // names the probe in events; its object's name when empty
    int count = 0;
    float speed = 1.0f;
    ProbeMode mode = ProbeMode::Idle;
    engine::Handle<engine::GameObject> target;
    engine::Handle<Probe> other;
    std::vector<engine::Handle<engine::GameObject>> targets;
    // What `target` pointed at when Awake ran (references must be resolved by then).
    std::string targetAtAwake;

    std::function<void(Probe&)> onAwake, onEnable, onStart, onUpdate, onLateUpdate, onDisable, onDestroy;
    std::function<void(Probe&)> onPing; // inside the "Ping" operation

    void Ping();
    void Count(int n);
    std::string Name() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    void Record(const char* step);
};

} // namespace support
