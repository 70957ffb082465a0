/*
 * A press on the object puts the lines of all threads in the world on Drag_Layer, whichever cord
 * belongs to it.
 */
#include "game/cords/ThreadHandler.h"

#include "engine/core/Reflection.h"
#include "game/cords/ThreadRenderer.h"

namespace game {

void ThreadHandler::OnMouseDown() {
    SetThreadsSortingLayer(world(), "Drag_Layer");
}

namespace {
const bool registered = engine::RegisterType<ThreadHandler, engine::Behaviour>("ThreadHandler", [](auto&) {});
} // namespace

} // namespace game
