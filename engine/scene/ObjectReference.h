#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A reference written in a scene or prefab file, parsed:
//   "/Room/Table"            from the scene root (inside a prefab: "/" is the prefab root)
//   "./Point0", "../Table"   from the object that holds the field
//   "#room", "#room/Lamp"    from the object with that id
//   any of these + "#Type"   a component of that type on the object ("/Room/Table#BoxCollider2D")
struct ObjectReference {
    enum class Start { Scope, Holder, Id };

    Start start = Start::Scope;
    std::string id;                 // Start::Id
    std::vector<std::string> steps; // child names; ".." goes to the parent
    std::string componentType;      // empty: the object itself (or its first component of the field's type)

    [[nodiscard]] static std::optional<ObjectReference> Parse(std::string_view text, std::string& error);
};

} // namespace engine
