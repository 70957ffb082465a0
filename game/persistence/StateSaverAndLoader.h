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
//
// So that a crash or a kill costs seconds rather than a visit, the room is also written while it
// is played: once it has been still for kQuietSeconds after a finger changed it (no finger down,
// nothing carried, no tween moving anything), at most every kLeastSecondsBetweenSaves. Such a save leaves
// the room as it is; it writes what leaving would (the bar and the cupboards closed). Closing the
// game saves the room as leaving it does (OnApplicationQuit).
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

    // Seconds of stillness after a change before the room saves itself, and the least time between
    // two such saves (real time: a paused game still saves).
    static constexpr double kQuietSeconds = 3.0;
    static constexpr double kLeastSecondsBetweenSaves = 5.0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

    // Lets go of a carried item first (as if the finger lifted), then closes the bar and the
    // cupboards and writes the file. While the room's file is still to be applied (the first second
    // of a visit) nothing is written: the file already holds the room.
    void SaveTheState();
    engine::Sequence LoadTheState();
    void ChangeMySortingOrder(engine::GameObject& item);
    engine::Sequence ChangeSortingOrder(engine::Handle<Interactable> temp, int x, std::string y);

    // The parts of saving and loading, apart from the file and the wait.
    // The room as it would be saved (closes the character bar and locks the cupboards first). A value
    // no save may hold (not finite, far out of the room) is brought within the limits and logged.
    [[nodiscard]] MyLevelData CaptureState();
    // The same record, with the room left as it is: what stands in the bar or a cupboard is
    // recorded as not draggable, as closing them would make it.
    [[nodiscard]] MyLevelData CaptureStateAsItIs();
    // True while the room's file waits to be applied.
    bool loading() const { return loading_; }
    // Saves written while the room was played (not on leaving).
    int autoSaves() const { return autoSaves_; }
    // The room's file, if it reads, fits the room's lists and holds only values a save writes;
    // otherwise it is set aside (numbered, never over an earlier copy) and the reason logged.
    [[nodiscard]] std::optional<MyLevelData> ReadState();
    // Restores the room from a record that fits it.
    void ApplyState(const MyLevelData& data);

private:
    void RefreshAreas();
    [[nodiscard]] MyLevelData Capture();
    void Write(const MyLevelData& data);
    // A finger is on the screen, or something it picked is carried or about to be dropped.
    bool FingerAtWork() const;
    // What the room's props allow their saved values to be.
    [[nodiscard]] RoomPropLimits PropLimits() const;
    // Sets an unusable file aside so it is not read again.
    void Discard(const std::string& reason);

    // Read when the room opens, applied one second later by LoadTheState.
    std::optional<MyLevelData> loaded_;

    bool loading_ = false;
    bool changed_ = false;
    double lastMoving_ = 0.0;
    double lastSaved_ = -kLeastSecondsBetweenSaves;
    int autoSaves_ = 0;
};

} // namespace game
