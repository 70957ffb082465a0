/*
 * Turns the JSON of a clip into an AnimationClip and reads values out of its tracks. FromJson
 * works through the document in order and gives up at the first malformed part, so a caller gets a
 * complete clip or null with a message. It sorts keys and events by time as it goes, and Sample
 * and StepKey depend on that order because they search by halves. The loader registered at the
 * bottom opens and parses an asset file, then hands the result to FromJson with the file's stem as
 * the fallback name.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/core/Assets.h"
#include "engine/core/Color.h"
#include "engine/core/JsonValues.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace engine {

glm::vec4 AnimationTrack::Sample(float time) const {
    if (keys.empty()) {
        return glm::vec4(0.0f);
    }
    // This test and the next leave only times strictly between the first and last key, so the
    // search below finds a key that has another before it, and `next - 1` exists.
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // First key after `time`; keys are few, a binary search keeps long tracks cheap too.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const AnimationKey& k) { return t < k.time; });
    auto prev = next - 1;
    const float span = next->time - prev->time;
    // With keys at 0 s and 2 s holding 10 and 20, time 0.5 gives f = 0.25 and the value 12.5. Two
    // keys sharing a time inside the track make a jump: before it the value runs towards the
    // earlier one, and from that time on it starts at the later one.
    const float f = span > 0.0f ? (time - prev->time) / span : 1.0f;
    return prev->value + (next->value - prev->value) * f;
}

// Steps back one from the first key later than `time`: with keys at 0 and 1, time 0.9 gives the
// first and 1.0 the second. The track must have a key, as there is no empty fallback like the one
// in Sample; FromJson refuses tracks without keys.
const AnimationKey& AnimationTrack::StepKey(float time) const {
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const AnimationKey& k) { return t < k.time; });
    return next == keys.begin() ? keys.front() : *(next - 1);
}

namespace {

// The match is exact, case included, and `out` is left alone when nothing matches.
bool ParseProperty(const std::string& s, AnimatedProperty& out) {
    static const std::pair<const char*, AnimatedProperty> names[] = {
        {"position", AnimatedProperty::Position}, {"rotation", AnimatedProperty::Rotation},
        {"scale", AnimatedProperty::Scale},       {"color", AnimatedProperty::Color},
        {"alpha", AnimatedProperty::Alpha},       {"sprite", AnimatedProperty::Sprite},
        {"active", AnimatedProperty::Active},
    };
    for (const auto& [name, p] : names) {
        if (s == name) {
            out = p;
            return true;
        }
    }
    return false;
}

// One key's value for a numeric property; false when its shape does not fit the property.
bool ParseValue(AnimatedProperty property, const nlohmann::json& v, glm::vec4& out) {
    // Packs each kind of value the way Animator::ApplyPose unpacks it: vectors in xyz, a colour in
    // all four parts, alpha and the active flag in x alone.
    switch (property) {
    case AnimatedProperty::Position: {
        glm::vec3 p(0.0f);
        if (!ReadFloats(v, &p.x, 2, 3)) {
            return false;
        }
        out = glm::vec4(p, 0.0f);
        return true;
    }
    case AnimatedProperty::Rotation: {
        // A bare number is a turn about z, the usual case in 2D: 90 becomes (0, 0, 90).
        if (v.is_number()) {
            out = glm::vec4(0.0f, 0.0f, v.get<float>(), 0.0f);
            return true;
        }
        glm::vec3 e(0.0f);
        if (!ReadFloats(v, &e.x, 3, 3)) {
            return false;
        }
        out = glm::vec4(e, 0.0f);
        return true;
    }
    case AnimatedProperty::Scale: {
        // A bare number scales all three axes alike: 2 becomes (2, 2, 2).
        if (v.is_number()) {
            out = glm::vec4(glm::vec3(v.get<float>()), 0.0f);
            return true;
        }
        // Starts at one rather than zero, so that a part ReadFloats leaves unwritten does not
        // flatten the object.
        glm::vec3 s(1.0f);
        if (!ReadFloats(v, &s.x, 2, 3)) {
            return false;
        }
        out = glm::vec4(s, 0.0f);
        return true;
    }
    case AnimatedProperty::Color: {
        Color c;
        if (!ReadColor(v, c)) {
            return false;
        }
        out = glm::vec4(c.r, c.g, c.b, c.a);
        return true;
    }
    case AnimatedProperty::Alpha:
        if (!v.is_number()) {
            return false;
        }
        out = glm::vec4(v.get<float>(), 0.0f, 0.0f, 0.0f);
        return true;
    case AnimatedProperty::Active:
        if (!v.is_boolean()) {
            return false;
        }
        out = glm::vec4(v.get<bool>() ? 1.0f : 0.0f, 0.0f, 0.0f, 0.0f);
        return true;
    // Sprite keys hold an asset, not numbers; FromJson handles them itself and does not send them
    // here.
    case AnimatedProperty::Sprite:
        return false;
    }
    return false;
}

} // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& j,
                                                       const std::string& fallbackName, Assets* assets,
                                                       std::string& error) {
    if (!j.is_object()) {
        error = "a clip is a JSON object";
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->name = j.value("name", fallbackName);
    // Animator finds its states by this name, so an explicit empty one is refused too.
    if (clip->name.empty()) {
        error = "the clip has no name";
        return nullptr;
    }
    // The type is tested before get(), which throws on a mismatch. A length of 0 is valid: the
    // animator then holds the pose at time 0.
    if (!j.contains("length") || !j["length"].is_number() || j["length"].get<float>() < 0.0f) {
        error = "\"length\" must be a number of seconds >= 0";
        return nullptr;
    }
    clip->length = j["length"].get<float>();
    if (j.contains("loop")) {
        if (!j["loop"].is_boolean()) {
            error = "\"loop\" must be true or false";
            return nullptr;
        }
        clip->loop = j["loop"].get<bool>();
    }

    // Missing tracks count as an empty list, so a clip may consist of events alone. This is a copy
    // that outlives the loop, which keeps the references taken into it below valid.
    const nlohmann::json tracks = j.value("tracks", nlohmann::json::array());
    if (!tracks.is_array()) {
        error = "\"tracks\" must be an array";
        return nullptr;
    }
    for (std::size_t ti = 0; ti < tracks.size(); ++ti) {
        const nlohmann::json& t = tracks[ti];
        const std::string where = "track " + std::to_string(ti) + ": ";
        AnimationTrack track;
        // The order matters: each test makes the next one legal, and the last also stores the
        // property in the track.
        if (!t.is_object() || !t.contains("property") || !t["property"].is_string() ||
            !ParseProperty(t["property"].get<std::string>(), track.property)) {
            error =
                where + "\"property\" must be one of position, rotation, scale, color, alpha, sprite, active";
            return nullptr;
        }
        if (t.contains("path") && !t["path"].is_string()) {
            error = where + "\"path\" must be a string";
            return nullptr;
        }
        track.path = t.value("path", std::string());
        // StepKey reads the first key unconditionally, so an empty list must not get past this
        // point.
        if (!t.contains("keys") || !t["keys"].is_array() || t["keys"].empty()) {
            error = where + "\"keys\" must be a non-empty array";
            return nullptr;
        }
        for (const nlohmann::json& k : t["keys"]) {
            AnimationKey key;
            if (!k.is_object() || !k.contains("time") || !k["time"].is_number() || !k.contains("value")) {
                error = where + "every key needs \"time\" and \"value\"";
                return nullptr;
            }
            // Unlike an event, a key may lie past the clip's length; it still shapes the
            // interpolation up to the end.
            key.time = k["time"].get<float>();
            const nlohmann::json& v = k["value"];
            if (track.property == AnimatedProperty::Sprite) {
                // Null leaves key.sprite empty, which later clears the renderer's sprite. It needs
                // no `assets`, whereas a path does.
                if (!v.is_null()) {
                    if (!v.is_string() || !assets) {
                        error = where + "a sprite key's value is an asset path or null";
                        return nullptr;
                    }
                    key.sprite = assets->Load<Sprite>(v.get<std::string>());
                    if (!key.sprite) {
                        error = where + "cannot load sprite " + v.get<std::string>();
                        return nullptr;
                    }
                }
            } else if (!ParseValue(track.property, v, key.value)) {
                error = where + "a key's value does not fit the property (" + v.dump() + ")";
                return nullptr;
            }
            track.keys.push_back(std::move(key));
        }
        // Stable, so that keys with equal times keep the file's order; that order decides which
        // side of a jump each one is.
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
        clip->tracks.push_back(std::move(track));
    }

    const nlohmann::json events = j.value("events", nlohmann::json::array());
    if (!events.is_array()) {
        error = "\"events\" must be an array";
        return nullptr;
    }
    for (const nlohmann::json& e : events) {
        AnimationEvent event;
        if (!e.is_object() || !e.contains("time") || !e["time"].is_number() || !e.contains("function") ||
            !e["function"].is_string()) {
            error = "every event needs \"time\" and \"function\"";
            return nullptr;
        }
        event.time = e["time"].get<float>();
        // Both ends are allowed: a clip of length 2 takes events at 0 and at 2.
        if (event.time < 0.0f || event.time > clip->length) {
            error = "event " + e["function"].get<std::string>() + " lies outside the clip";
            return nullptr;
        }
        event.function = e["function"].get<std::string>();
        // The first of int, float and string whose type fits wins and the rest are ignored:
        // {"int": 3, "float": 1.5} passes 3. A misfit is an error only when none of them fits, and
        // an event with none of the three keeps the default argument.
        if (e.contains("int") && e["int"].is_number_integer()) {
            event.argument = e["int"].get<int>();
        } else if (e.contains("float") && e["float"].is_number()) {
            event.argument = e["float"].get<float>();
        } else if (e.contains("string") && e["string"].is_string()) {
            event.argument = e["string"].get<std::string>();
        } else if (e.contains("int") || e.contains("float") || e.contains("string")) {
            error = "event " + event.function + ": argument of the wrong type";
            return nullptr;
        }
        clip->events.push_back(std::move(event));
    }
    // Events at the same time fire in the order the file lists them.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return clip;
}

namespace {
// The constant exists for its initialiser, which registers the loader during static
// initialisation.
const bool loaderRegistered = Assets::RegisterLoader(
    std::type_index(typeid(AnimationClip)), [](Assets& assets, const std::string& path, std::string& error) {
        std::ifstream in(assets.Resolve(path));
        if (!in) {
            error = "cannot open the file";
            return std::shared_ptr<const Asset>();
        }
        // With the last argument false, bad input yields a discarded value instead of an
        // exception.
        const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        if (j.is_discarded()) {
            error = "not valid JSON";
            return std::shared_ptr<const Asset>();
        }
        auto clip = AnimationClip::FromJson(j, std::filesystem::path(path).stem().string(), &assets, error);
        if (!clip) {
            return std::shared_ptr<const Asset>();
        }
        // The path as requested, not the resolved one; FromJson knows nothing of files.
        clip->path = path;
        return std::shared_ptr<const Asset>(std::move(clip));
    });
} // namespace

} // namespace engine
