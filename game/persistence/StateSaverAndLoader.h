#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "game/persistence/MyLevelData.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {

class Interactable;
class PlacingObjectData;
class ObjectGenerator;
class SwitcherObject;
class StateChangerObject;

// Makes a room look the same when the player comes back: leaving writes the room's file, entering
// restores it one second after the room opens (or, on the first visit, tidies the scene's layout).
// The order of every list is part of the file's meaning.
class StateSaverAndLoader : public engine::Behaviour {
public:
    static engine::Handle<StateSaverAndLoader> instance;

    std::vector<engine::Handle<Interactable>> arrayOfObjectStateToSave;
    std::vector<engine::Handle<PlacingObjectData>> arrayOfPlacingObjectsToRefresh;
    std::vector<engine::Handle<ObjectGenerator>> arrayOfGeneratorsObjects;
    std::vector<engine::Handle<SwitcherObject>> arrayOfSwitcherObjects;
    std::vector<engine::Handle<StateChangerObject>> arrayOfStateChangerObjects;
    std::vector<engine::Handle<engine::GameObject>> arrayOfAllObjects;
    std::vector<engine::Handle<engine::GameObject>> arrayOfInteractableForInitStoringOrder;

    std::string savingFileName;
    std::string pathName;
    engine::Handle<engine::Camera> myCamera;

    void Awake() override;
    void Start() override;

    void SaveTheState();
    engine::Sequence LoadTheState();
    void ChangeMySortingOrder(engine::GameObject& item);
    engine::Sequence ChangeSortingOrder(engine::Handle<Interactable> temp, int x, std::string y);

    // The parts of saving and loading, apart from the file and the wait.
    // The room as it would be saved (closes the character bar and locks the cupboards first). A value
    // no save may hold (not finite, far out of the room) is brought within the limits and logged.
    [[nodiscard]] MyLevelData CaptureState();
    // The room's file, if it reads, fits the room's lists and holds only values a save writes;
    // otherwise it is set aside (numbered, never over an earlier copy) and the reason logged.
    [[nodiscard]] std::optional<MyLevelData> ReadState();
    // Restores the room from a record that fits it.
    void ApplyState(const MyLevelData& data);

private:
    void RefreshAreas();
    // What the room's props allow their saved values to be.
    [[nodiscard]] RoomPropLimits PropLimits() const;
    // Sets an unusable file aside so it is not read again.
    void Discard(const std::string& reason);

    // Read when the room opens, applied one second later by LoadTheState.
    std::optional<MyLevelData> loaded_;
};

} // namespace game
