/*
 * Matches a placed disk to a list of reference objects by tag and copies the reference's picture
 * to it. The two static helpers keep no state, and the players' scripts use them too, with the
 * returned index choosing the song.
 */
#include "game/props/music/DiskPlacementScript.h"

#include "engine/core/Reflection.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

std::optional<std::size_t>
DiskPlacementScript::MatchDisk(const std::vector<engine::Handle<engine::GameObject>>& kinds,
                               engine::GameObject& disk) {
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        engine::GameObject* kind = kinds[i].get();
        // Empty entries are skipped but still counted, so the index fits lists kept in the same
        // order: with {null, A, B}, a disk tagged like B gives 2.
        if (!kind || !disk.CompareTag(kind->tag())) {
            continue;
        }
        auto* from = kind->GetComponent<engine::SpriteRenderer>();
        auto* to = disk.GetComponent<engine::SpriteRenderer>();
        // A missing renderer only skips the picture; the index is still returned.
        if (from && to) {
            to->sprite = from->sprite;
        }
        return i;
    }
    return std::nullopt;
}

engine::GameObject* DiskPlacementScript::DiskOn(engine::GameObject* point) {
    return point && point->childCount() > 0 ? point->child(0) : nullptr;
}

void DiskPlacementScript::OnEnable() {
    placed_.Subscribe(*this, [this](engine::GameObject* point) { OnPlaced(point); });
}

void DiskPlacementScript::OnDisable() {
    placed_.Unsubscribe();
}

void DiskPlacementScript::OnPlaced(engine::GameObject* point) {
    if (engine::GameObject* disk = DiskOn(point)) {
        (void)MatchDisk(diskSprite, *disk);
    }
}

namespace {
const bool registered = engine::RegisterType<DiskPlacementScript, engine::Behaviour>(
    "DiskPlacementScript", [](auto& t) { t.field("diskSprite", &DiskPlacementScript::diskSprite); });
} // namespace

} // namespace game
