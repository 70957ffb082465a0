/*
 * Registers RectTransform at static initialisation, so that reflection can reach its size and
 * pivot.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Reflection.h"

namespace engine {

namespace {
const bool registered = RegisterType<RectTransform>("RectTransform", [](auto& t) {
    t.field("size", &RectTransform::size);
    t.field("pivot", &RectTransform::pivot);
});
} // namespace

} // namespace engine
