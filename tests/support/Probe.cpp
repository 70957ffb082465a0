/*
 * Turns the lifecycle steps a probe receives into "name:step" strings in one log shared by the
 * process, then runs the test's hook for that step, so a hook finds its own step already logged.
 * LateUpdate runs its hook without logging, and OnApplicationQuit logs without a hook. Tests read
 * the results through Events or EventsOf.
 */
#include "support/Probe.h"

#include "engine/core/Reflection.h"

namespace support {

std::vector<std::string>& Probe::Events() {
    static std::vector<std::string> events;
    return events;
}

// The match is on plain text, so the colon matters: "Room" also picks up "Room2:Awake", while
// "Room:" does not.
std::vector<std::string> Probe::EventsOf(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& e : Events()) {
        if (e.starts_with(prefix)) {
            out.push_back(e);
        }
    }
    return out;
}

std::string Probe::Name() const {
    return label.empty() ? gameObject().name() : label;
}

void Probe::Record(const char* step) {
    Events().push_back(Name() + ":" + step);
}

void Probe::Ping() {
    Record("Ping");
    if (onPing) {
        onPing(*this);
    }
}
void Probe::Count(int n) {
    count += n;
    Record("Count");
}

void Probe::Awake() {
    // Kept as text, so a later change of target does not alter what Awake saw; an unset target
    // leaves it empty.
    targetAtAwake = target ? target->name() : "";
    Record("Awake");
    if (onAwake) {
        onAwake(*this);
    }
}
void Probe::OnEnable() {
    Record("OnEnable");
    if (onEnable) {
        onEnable(*this);
    }
}
void Probe::Start() {
    Record("Start");
    if (onStart) {
        onStart(*this);
    }
}
void Probe::Update() {
    Record("Update");
    if (onUpdate) {
        onUpdate(*this);
    }
}
void Probe::LateUpdate() {
    if (onLateUpdate) {
        onLateUpdate(*this);
    }
}
void Probe::OnDisable() {
    Record("OnDisable");
    if (onDisable) {
        onDisable(*this);
    }
}
void Probe::OnDestroy() {
    Record("OnDestroy");
    if (onDestroy) {
        onDestroy(*this);
    }
}
void Probe::OnApplicationQuit() {
    Record("OnApplicationQuit");
}

namespace {
// Initialising this constant is what registers the type.
const bool registered = engine::RegisterType<Probe, engine::Behaviour>("TestProbe", [](auto& t) {
    t.field("label", &Probe::label);
    t.field("count", &Probe::count);
    t.field("speed", &Probe::speed);
    t.field("mode", &Probe::mode);
    t.field("target", &Probe::target);
    t.field("other", &Probe::other);
    t.field("targets", &Probe::targets);
    t.op("Ping", &Probe::Ping);
    t.op("Count", &Probe::Count);
});
} // namespace

} // namespace support
