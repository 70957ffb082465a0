/*
 * Builds the driver's state as JSON, reading the live world on each call and keeping nothing
 * between calls. Scene starts from Header, then Collect walks the object tree and adds one
 * ObjectEntry per object, which in turn holds a ComponentEntry per component. Floats are shortened
 * on the way out, directly through ShortestFloat where the type is known and by Tidy where the
 * values come back as finished JSON. References between objects become paths through Reference,
 * which the field getters reach by way of DumpWriter.
 */
#include "engine/driver/StateDump.h"

#include "engine/ads/Ads.h"
#include "engine/core/Camera.h"
#include "engine/core/Device.h"
#include "engine/core/FieldContext.h"
#include "engine/core/Layers.h"
#include "engine/core/Prefs.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/driver/ComponentState.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace engine {

namespace {
// Linear search of the reflected names; a value with no name gives "?" instead of failing the
// dump.
std::string FormatName(AdFormat format) {
    for (const EnumName& n : EnumNames<AdFormat>::names) {
        if (n.value == static_cast<int>(format)) {
            return std::string(n.name);
        }
    }
    return "?";
}
} // namespace

namespace {

// Handed to each field's getter, so a pointer held in a field comes out as a path.
class DumpWriter final : public WriteContext {
public:
    nlohmann::json Reference(const Object* target) override { return StateDump::Reference(target); }
};

// Shortest text that reads back as the same float, as a double.
double ShortestFloat(float f) {
    // Widening 0.1f gives 0.10000000149011612, and JSON would print all of it. Printing the float
    // gives "0.1", and reading that text as a double gives the double nearest 0.1, which prints as
    // 0.1 again.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, f);
    if (ec != std::errc()) {
        return f;
    }
    double d = f;
    std::from_chars(buffer, end, d);
    return d;
}

// Three plain numbers in braces make a JSON array, [x, y, z].
nlohmann::ordered_json Vec3(const glm::vec3& v) {
    return {ShortestFloat(v.x), ShortestFloat(v.y), ShortestFloat(v.z)};
}

// Parent first, then its children in order, all into one flat list; the tree can be rebuilt from
// each entry's parent path. A child being destroyed is left out together with its subtree.
void Collect(const GameObject& o, nlohmann::ordered_json& out) {
    out.push_back(StateDump::ObjectEntry(o));
    for (int i = 0; i < o.childCount(); ++i) {
        const GameObject* child = o.child(i);
        if (!child->isDestroying()) {
            Collect(*child, out);
        }
    }
}

} // namespace

std::string StateDump::TypeName(const Component& component) {
    if (component.type()) {
        return component.type()->name;
    }
    // typeid on a reference gives the type of the actual component, not the base class. The
    // demangled text is allocated with malloc, hence std::free as the deleter; if demangling
    // fails, the raw name is used.
    const char* mangled = typeid(component).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                    std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

// A target that is being destroyed reads as null, just like an unset reference, so the dump
// doesn't point at an object that Collect leaves out.
nlohmann::json StateDump::Reference(const Object* target) {
    if (!target || target->isDestroying()) {
        return nullptr;
    }
    if (const auto* object = dynamic_cast<const GameObject*>(target)) {
        return object->path();
    }
    if (const auto* component = dynamic_cast<const Component*>(target)) {
        return component->gameObject().path() + "#" + TypeName(*component);
    }
    // Other kinds of object have no place in the scene tree, so there is no path to give.
    return nullptr;
}

void StateDump::Tidy(nlohmann::ordered_json& value) {
    if (value.is_number_float()) {
        const double d = value.get<double>();
        const float f = static_cast<float>(d);
        // A double that survives the trip through float unchanged is taken to come from a float:
        // 0.10000000149011612 passes and becomes 0.1. A true double 0.1 does not pass and stays as
        // it is, so running Tidy twice changes nothing more.
        if (static_cast<double>(f) == d) {
            value = ShortestFloat(f);
        }
    } else if (value.is_structured()) {
        for (auto& element : value) {
            Tidy(element);
        }
    }
}

nlohmann::ordered_json StateDump::ComponentEntry(const Component& component) {
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    // A component without reflection data still gets a "fields" key, holding an empty object.
    if (const TypeInfo* type = component.type()) {
        DumpWriter writer;
        for (const FieldInfo* f : type->fields()) {
            fields[f->name] = nlohmann::ordered_json(f->get(component, writer));
        }
        Tidy(fields);
    }
    nlohmann::ordered_json entry = {
        {"type", TypeName(component)}, {"enabled", component.enabled()}, {"fields", fields}};
    nlohmann::ordered_json state(ComponentState::Of(component));
    // The "state" key is present only when the component has something to report.
    if (!state.empty()) {
        Tidy(state);
        entry["state"] = std::move(state);
    }
    return entry;
}

nlohmann::ordered_json StateDump::ObjectEntry(const GameObject& o) {
    nlohmann::ordered_json sortingLayer = nullptr;
    nlohmann::ordered_json minOrder = nullptr;
    nlohmann::ordered_json maxOrder = nullptr;
    const std::vector<Renderer*> renderers = o.GetComponentsInChildren<Renderer>(true);
    if (!renderers.empty()) {
        sortingLayer = renderers.front()->sortingLayerName;
        int lo = renderers.front()->sortingOrder;
        int hi = lo;
        // Orders 5, -2 and 3 give minOrder -2 and maxOrder 5. With no renderers the loop is not
        // reached and all three values stay null.
        for (const Renderer* r : renderers) {
            lo = std::min(lo, r->sortingOrder);
            hi = std::max(hi, r->sortingOrder);
        }
        minOrder = lo;
        maxOrder = hi;
    }

    // Made an array up front, so an object without components shows [] and not null.
    nlohmann::ordered_json components = nlohmann::ordered_json::array();
    for (const auto& c : o.components()) {
        if (!c->isDestroying()) {
            components.push_back(ComponentEntry(*c));
        }
    }

    return {
        {"path", o.path()},
        {"name", o.name()},
        {"tag", o.tag()},
        {"layer", Layers::LayerToName(o.layer())},
        {"activeSelf", o.activeSelf()},
        {"activeInHierarchy", o.activeInHierarchy()},
        {"position", Vec3(o.transform().position())},
        {"localScale", Vec3(o.transform().localScale())},
        {"parent", o.parent() ? nlohmann::ordered_json(o.parent()->path()) : nlohmann::ordered_json(nullptr)},
        {"sortingLayer", sortingLayer},
        {"minOrder", minOrder},
        {"maxOrder", maxOrder},
        {"components", std::move(components)},
    };
}

nlohmann::ordered_json StateDump::Header(World& world) {
    nlohmann::ordered_json camera = nullptr;
    if (const Camera* c = world.mainCamera()) {
        camera = {{"position", Vec3(c->transform().position())},
                  {"orthographicSize", ShortestFloat(c->orthographicSize)}};
    }
    // Without a Device service this stays an empty list, while a missing Ads service below gives
    // null.
    nlohmann::ordered_json links = nlohmann::ordered_json::array();
    if (const Device* device = world.findService<Device>()) {
        for (const std::string& link : device->openedLinks()) {
            links.push_back(link);
        }
    }
    // What was asked of the advertising SDK, when the run has one.
    nlohmann::ordered_json ads = nullptr;
    if (const Ads* service = world.findService<Ads>()) {
        nlohmann::ordered_json requests = nlohmann::ordered_json::array();
        for (const AdSdk::RecordedRequest& r : service->sdk().requests()) {
            nlohmann::ordered_json extras = nlohmann::ordered_json::object();
            for (const auto& [key, value] : r.request.extras) {
                extras[key] = value;
            }
            requests.push_back({{"format", FormatName(r.format)},
                                {"unit", r.unitId},
                                {"keywords", r.request.keywords},
                                {"extras", std::move(extras)}});
        }
        // By name, so a script need not know in which order the SDK made them.
        std::vector<std::string> showing;
        for (const auto& unit : service->sdk().units()) {
            if (unit->isShowing()) {
                showing.push_back(unit->unitId());
            }
        }
        std::sort(showing.begin(), showing.end());
        // Braced lists are evaluated left to right, so requestCount reads the size before the next
        // entry moves the requests away. Keep that order.
        ads = {{"initializeCalls", service->sdk().initializeCalls()},
               {"initialized", service->sdk().isInitialized()},
               {"mediationConsent", service->sdk().mediationConsent()},
               {"requestCount", requests.size()},
               {"requests", std::move(requests)},
               {"showing", std::move(showing)}};
    }
    return {
        {"scene", world.scenes().activeSceneName()},
        {"timeScale", ShortestFloat(world.time().timeScale())},
        {"camera", camera},
        {"openedLinks", std::move(links)},
        {"ads", std::move(ads)},
    };
}

nlohmann::ordered_json StateDump::Scene(World& world, const GameObject* below) {
    // Keys keep the order they were added in, so starting from the header puts "objects" last.
    nlohmann::ordered_json out = Header(world);
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    if (below) {
        Collect(*below, objects);
    } else {
        for (const GameObject* root : world.Roots()) {
            Collect(*root, objects);
        }
    }
    out["objects"] = std::move(objects);
    return out;
}

nlohmann::ordered_json StateDump::Prefs(World& world) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    // The engine:: prefix is needed because plain Prefs names this member function here.
    for (const PersistentStore::Entry& e : world.service<engine::Prefs>().Entries()) {
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // The stored type is known here, so only floats are shortened and the other types
                // are written as they are.
                if constexpr (std::is_same_v<V, float>) {
                    values[e.key] = ShortestFloat(v);
                } else {
                    values[e.key] = v;
                }
            },
            e.value);
    }
    // The double braces matter: the outer pair makes an object with one key, where a single pair
    // would make a two-element array.
    return {{"prefs", std::move(values)}};
}

} // namespace engine
