#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An ordered list of layer names that always has "Default": the project's physics layers and its
// sorting layers are each one.
class LayerNames {
public:
    enum class DefaultPlace {
        First,    // "Default" is put first unless the list already starts with it
        Anywhere, // "Default" is put first only when the list lacks it
    };

    LayerNames() = default;
    // At most `maxCount` names are kept.
    void Define(std::vector<std::string> names, DefaultPlace place, std::size_t maxCount);

    // The first index of `name`, or -1.
    int IndexOf(std::string_view name) const;
    // "" for an index out of range.
    std::string NameAt(int index) const;
    const std::vector<std::string>& all() const { return names_; }

private:
    std::vector<std::string> names_{"Default"};
};

} // namespace engine
