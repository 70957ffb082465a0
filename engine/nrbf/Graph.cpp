/*
 * Looks things up in a decoded graph without changing it. An object id goes through the dense
 * table if that was filled, otherwise through a binary search of the sorted index. Member names
 * are matched against the object's layout, whose order is also the order of its values.
 */
#include "engine/nrbf/Graph.h"

#include <algorithm>

namespace engine::nrbf {

const Object* Graph::Find(std::int32_t id) const {
    if (!dense_.empty()) {
        // Widened to 64 bits so ids far from the base cannot overflow; with base -3, id 2 gives
        // slot 5.
        const std::int64_t slot = static_cast<std::int64_t>(id) - denseBase_;
        if (slot < 0 || slot >= static_cast<std::int64_t>(dense_.size())) {
            return nullptr;
        }
        const std::uint32_t entry = dense_[static_cast<std::size_t>(slot)];
        return entry == 0 ? nullptr : &objects_[entry - 1];
    }
    auto it = std::lower_bound(index_.begin(), index_.end(), id,
                               [](const auto& entry, std::int32_t key) { return entry.first < key; });
    if (it == index_.end() || it->first != id) {
        return nullptr;
    }
    return &objects_[it->second];
}

const std::string* Graph::LibraryName(std::int32_t id) const {
    auto it = libraries_.find(id);
    return it == libraries_.end() ? nullptr : &it->second;
}

const Value* Graph::Member(const ClassObject& object, std::string_view name) const {
    const ClassLayout& layout = layouts_[object.layout];
    for (std::size_t i = 0; i < layout.memberNames.size(); ++i) {
        if (layout.memberNames[i] == name) {
            return &values_[object.firstMember + i];
        }
    }
    return nullptr;
}

} // namespace engine::nrbf
