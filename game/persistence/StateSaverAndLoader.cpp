#include "game/persistence/StateSaverAndLoader.h"

#include "engine/core/Device.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/MoveFileAside.h"
#include "engine/platform/WriteFileAtomically.h"
#include "engine/render/SkinnedSpriteMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/characters/CharacterBarController.h"
#include "game/characters/CharacterManager.h"
#include "game/input/Interactable.h"
#include "game/input/ItemMover.h"
#include "game/input/MainScript.h"
#include "game/input/PlacingObjectData.h"
#include "game/input/SortingRenderers.h"
#include "game/persistence/MyLevelData.h"
#include "game/props/coins/CandyMachineHandler.h"
#include "game/props/stateful/LockerObject.h"
#include "game/props/stateful/ObjectGenerator.h"
#include "game/props/stateful/StateChangerObject.h"
#include "game/props/stateful/SwitcherObject.h"
#include "game/state/GameManager.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <unordered_map>

namespace game {

engine::Handle<StateSaverAndLoader> StateSaverAndLoader::instance;

namespace {
// A character standing on one of the character bar's points.
bool OnTheCharacterBar(const CharacterManager& character) {
    const CharacterBarController* bar = CharacterBarController::instance.get();
    const engine::GameObject* parent = character.gameObject().parent();
    return bar && parent &&
           std::any_of(bar->arrayOfStandingPoints.begin(), bar->arrayOfStandingPoints.end(),
                       [parent](const auto& point) { return point.get() == parent; });
}

// First occurrence of `object` in `list`; a null object matches the first dead entry, so an
// object destroyed during the visit still names a valid slot.
template <class T> int IndexOf(const std::vector<engine::Handle<T>>& list, const T* object) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == object) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Sorting layer of the first active sprite renderer (the item itself first), else of the first
// active skinned mesh.
std::string SavedLayerName(const engine::GameObject& item) {
    if (auto* sprite = item.GetComponentInChildren<engine::SpriteRenderer>(false)) {
        return sprite->sortingLayerName;
    }
    if (auto* mesh = item.GetComponentInChildren<engine::SkinnedSpriteMesh>(false)) {
        return mesh->sortingLayerName;
    }
    // A hidden item (or one in the closed character bar) has no active renderer: its first renderer's
    // layer, so that it comes back on the layer it has now.
    if (auto* sprite = item.GetComponentInChildren<engine::SpriteRenderer>(true)) {
        return sprite->sortingLayerName;
    }
    if (auto* mesh = item.GetComponentInChildren<engine::SkinnedSpriteMesh>(true)) {
        return mesh->sortingLayerName;
    }
    return "Default";
}

// Gives the item's own renderers their saved lowest order on `layer`, moving everything below it
// (what it holds or wears) along; those items put their own orders back after it.
void PutOwnLowestAt(Interactable& item, int order, const std::string& layer) {
    const int d = order - item.GetOwnLowestSortingOrder();
    ForEachSortingRenderer(item.gameObject(), true, [&](engine::Renderer& r) {
        r.sortingLayerName = layer;
        r.sortingOrder += d;
    });
}

int Depth(const engine::GameObject& object) {
    int depth = 0;
    for (const engine::GameObject* o = object.parent(); o; o = o->parent()) {
        ++depth;
    }
    return depth;
}
} // namespace

void StateSaverAndLoader::Awake() {
    instance = this;
}

void StateSaverAndLoader::Start() {
    // "A lid is off" describes the room just left: its jar does not come along, and this room's jar
    // starts closed (or is restored later). Carried in, the flag would keep this room's jar lid and
    // bottle caps from ever being tapped open again in this run. Whether a bottle may pour and whether
    // a glass is full stay as they are: the bottles and glasses keep their own state across a visit.
    GameManager::lidOff = false;

    myCamera = world().mainCamera();
    savingFileName = world().scenes().activeSceneName();
    pathName = MyLevelData::FilePath(world().service<engine::Device>().dataFolder(), savingFileName).string();
    engine::Log::Info("Saving Path Name = " + pathName);

    std::error_code ec;
    if (std::filesystem::exists(pathName, ec)) {
        // Read at once: a file that cannot be used is set aside, and the room opens as on a first
        // visit instead of settling its areas a second late.
        loaded_ = ReadState();
        if (loaded_) {
            loading_ = true;
            StartSequence(LoadTheState());
            return;
        }
    }
    // First visit: tidy the scene's own layout.
    for (const auto& o : arrayOfInteractableForInitStoringOrder) {
        if (o) {
            ChangeMySortingOrder(*o);
        }
    }
    RefreshAreas();
}

void StateSaverAndLoader::RefreshAreas() {
    // Items the scene put on points settle there again: they snap, play their sound and raise the
    // area's placed event, so the area's listeners set themselves up.
    for (const auto& area : arrayOfPlacingObjectsToRefresh) {
        if (!area) {
            continue;
        }
        for (Interactable* item : area->gameObject().GetComponentsInChildren<Interactable>(false)) {
            item->InteractedWith();
        }
    }
}

void StateSaverAndLoader::ChangeMySortingOrder(engine::GameObject& item) {
    const int d = DepthValue(item.transform().position().y);
    // Each kind of renderer keeps its parts' distances to its own first part.
    ForEachSortingRenderer(item, true, [d](engine::Renderer& r, int first) {
        r.sortingLayerName = "Default";
        r.sortingOrder = d + (r.sortingOrder - first);
    });
}

void StateSaverAndLoader::SaveTheState() {
    engine::Log::Info("State is Saving,...");
    if (loading_) {
        // Left (or closed) before its file was applied: the file still holds the room as it was.
        engine::Log::Info("StateSaverAndLoader::SaveTheState(): " + pathName + " is kept as it is");
        return;
    }
    // Let go of a carried item as the finger would have, and let its drop end where it ends (the
    // room goes away before its tweens would).
    if (ItemMover* mover = ItemMover::instance.get()) {
        engine::Handle<engine::GameObject> carried = ItemMover::selectedItem;
        mover->LetGo();
        if (carried) {
            world().service<engine::Tweens>().Complete(*carried);
        }
    }
    Write(CaptureState());
}

void StateSaverAndLoader::OnApplicationQuit() {
    SaveTheState();
}

void StateSaverAndLoader::Write(const MyLevelData& data) {
    // Replaced atomically: a crash or a full disk while writing keeps the previous file. A failed
    // write is tried again by the next save while playing, no sooner than a save would be.
    const std::vector<std::uint8_t> bytes = data.Encode();
    lastSaved_ = world().time().unscaledTime();
    if (!engine::WriteFileAtomically(pathName, std::span<const std::uint8_t>(bytes))) {
        engine::Log::Error("StateSaverAndLoader::SaveTheState(): could not write " + pathName);
        return;
    }
    changed_ = false;
}

bool StateSaverAndLoader::FingerAtWork() const {
    return world().input().touchCount() > 0 || ItemMover::selectedItem ||
           (ItemMover::instance && ItemMover::instance->stop);
}

void StateSaverAndLoader::Update() {
    // Everything that changes a room starts with a finger, and what it starts settles by tweens and
    // timed steps that keep some tween going; watching these costs the same however many things the
    // room holds. The room's own settling as it opens is no change: it puts back what the file holds.
    const double now = world().time().unscaledTime();
    const bool finger = FingerAtWork();
    if (finger || world().service<engine::Tweens>().runningCount() > 0) {
        changed_ = changed_ || finger;
        lastMoving_ = now;
        return;
    }
    if (!changed_ || loading_ || now - lastMoving_ < kQuietSeconds ||
        now - lastSaved_ < kLeastSecondsBetweenSaves) {
        return;
    }
    engine::Log::Debug("StateSaverAndLoader: the room has been still for a while; saving " + pathName);
    Write(CaptureStateAsItIs());
    ++autoSaves_;
}

MyLevelData StateSaverAndLoader::CaptureState() {
    if (CharacterBarController* bar = CharacterBarController::instance.get();
        bar && bar->isActiveAndEnabled()) {
        bar->ClosePanel();
    }
    // Items in cupboards are saved as not draggable, matching the closed cupboards a room opens with.
    for (LockerObject* locker : world().FindObjectsOfType<LockerObject>()) {
        locker->LockObjects();
    }
    return Capture();
}

MyLevelData StateSaverAndLoader::CaptureStateAsItIs() {
    MyLevelData data = Capture();
    std::unordered_map<const Interactable*, std::size_t> index;
    for (std::size_t i = 0; i < arrayOfObjectStateToSave.size(); ++i) {
        if (const Interactable* item = arrayOfObjectStateToSave[i].get()) {
            index.emplace(item, i);
        }
    }
    auto locked = [&](const Interactable* item) {
        if (auto it = index.find(item); it != index.end()) {
            data.arrayOfIsAllowToDrag[it->second] = false;
        }
    };
    if (CharacterBarController* bar = CharacterBarController::instance.get();
        bar && bar->isActiveAndEnabled()) {
        for (const CharacterManager* character : bar->CharactersInBar()) {
            locked(character);
        }
    }
    for (const LockerObject* locker : world().FindObjectsOfType<LockerObject>()) {
        for (const Interactable* item : locker->ItemsInside()) {
            locked(item);
        }
    }
    return data;
}

MyLevelData StateSaverAndLoader::Capture() {
    MyLevelData data(RoomListSizes{arrayOfObjectStateToSave.size(), arrayOfAllObjects.size(),
                                   arrayOfGeneratorsObjects.size(), arrayOfSwitcherObjects.size(),
                                   arrayOfStateChangerObjects.size()});
    for (std::size_t j = 0; j < arrayOfAllObjects.size(); ++j) {
        const engine::GameObject* object = arrayOfAllObjects[j].get();
        data.arrayOfStructure[j].childIndex = IndexOf(arrayOfAllObjects, object);
        const engine::GameObject* parent = object ? object->parent() : nullptr;
        data.arrayOfStructure[j].parentIndex = parent ? IndexOf(arrayOfAllObjects, parent) : -1;
    }
    for (std::size_t i = 0; i < arrayOfObjectStateToSave.size(); ++i) {
        Interactable* item = arrayOfObjectStateToSave[i].get();
        if (!item) {
            data.arrayOfSortingLayerName[i] = "Default";
            continue;
        }
        const glm::vec3 p = item->transform().localPosition();
        data.arrayOfPositionsX[i] = p.x;
        data.arrayOfPositionsY[i] = p.y;
        data.arrayOfPositionsZ[i] = p.z;
        data.arrayOfLocalScaleX[i] = item->transform().localScale().x;
        // Its own renderers' lowest order: a worn or held item is an item of its own, with its own entry.
        data.arrayOfBaseSortingOrder[i] = item->GetOwnLowestSortingOrder();
        data.arrayOfSortingLayerName[i] = SavedLayerName(item->gameObject());
        data.arrayOfIsAllowToDrag[i] = item->isAllowToDrag;
        data.arrayOfActiveStatus[i] = item->gameObject().activeSelf();
    }
    for (std::size_t j = 0; j < arrayOfGeneratorsObjects.size(); ++j) {
        data.arrayOfGeneratorObjectUsed[j] =
            arrayOfGeneratorsObjects[j] ? arrayOfGeneratorsObjects[j]->currentIndexToActive : 0;
    }
    for (std::size_t j = 0; j < arrayOfSwitcherObjects.size(); ++j) {
        data.arrayOfSwitcherObjectsUsed[j] =
            arrayOfSwitcherObjects[j] ? arrayOfSwitcherObjects[j]->touchCount : true;
    }
    for (std::size_t j = 0; j < arrayOfStateChangerObjects.size(); ++j) {
        data.arrayOfStateChangerObjectsUsed[j] =
            arrayOfStateChangerObjects[j] ? arrayOfStateChangerObjects[j]->touchCount : 0;
    }
    if (myCamera) {
        data.CameraX = myCamera->transform().position().x;
    }
    // Whatever went wrong in the room, the file is one the next visit applies.
    for (const std::string& change : data.KeepWithinLimits(PropLimits())) {
        engine::Log::Warning("StateSaverAndLoader::CaptureState(): " + change);
    }
    return data;
}

RoomPropLimits StateSaverAndLoader::PropLimits() const {
    RoomPropLimits limits;
    for (const auto& dispenser : arrayOfGeneratorsObjects) {
        limits.dispenserPools.push_back(dispenser ? static_cast<int>(dispenser->arrayOfObjectsHolding.size())
                                                  : 0);
    }
    for (const auto& changer : arrayOfStateChangerObjects) {
        limits.stateChangerSteps.push_back(changer ? changer->stepCount() : 0);
    }
    return limits;
}

void StateSaverAndLoader::Discard(const std::string& reason) {
    std::string error;
    const auto aside = engine::MoveFileAside(pathName, {}, error);
    engine::Log::Error(
        "StateSaverAndLoader::ReadState(): " + pathName + ": " + reason +
        (aside ? "; set aside as " + aside->string() : "; it cannot be set aside (" + error + ")") +
        "; the room opens as on a first visit");
}

engine::Sequence StateSaverAndLoader::LoadTheState() {
    engine::Log::Info("State is Loading,...");
    loading_ = true;
    co_await engine::Wait{1.0f};
    loading_ = false;
    std::error_code ec;
    if (!loaded_ || !std::filesystem::exists(pathName, ec)) {
        co_return;
    }
    const MyLevelData data = std::move(*loaded_);
    loaded_.reset();
    ApplyState(data);
}

std::optional<MyLevelData> StateSaverAndLoader::ReadState() {
    auto read = MyLevelData::ReadFile(pathName);
    if (!read) {
        Discard(read.error().message);
        return std::nullopt;
    }
    const RoomListSizes sizes{arrayOfObjectStateToSave.size(), arrayOfAllObjects.size(),
                              arrayOfGeneratorsObjects.size(), arrayOfSwitcherObjects.size(),
                              arrayOfStateChangerObjects.size()};
    if (auto fits = read.value().CheckFitsRoom(sizes); !fits) {
        Discard(fits.error().message);
        return std::nullopt;
    }
    if (auto values = read.value().CheckValues(PropLimits()); !values) {
        Discard(values.error().message);
        return std::nullopt;
    }
    return std::move(read).value();
}

void StateSaverAndLoader::ApplyState(const MyLevelData& data) {

    for (const serializationInfo& s : data.arrayOfStructure) {
        engine::GameObject* child = arrayOfAllObjects[static_cast<std::size_t>(s.childIndex)].get();
        if (!child) {
            continue;
        }
        if (s.parentIndex == -1) {
            child->SetParent(nullptr, true);
        } else {
            child->SetParent(arrayOfAllObjects[static_cast<std::size_t>(s.parentIndex)].get(), true);
        }
    }
    if (myCamera) {
        const glm::vec3 c = myCamera->transform().position();
        myCamera->transform().setPosition({data.CameraX, c.y, c.z});
    }
    for (std::size_t j = 0; j < arrayOfGeneratorsObjects.size(); ++j) {
        if (arrayOfGeneratorsObjects[j]) {
            arrayOfGeneratorsObjects[j]->currentIndexToActive = data.arrayOfGeneratorObjectUsed[j];
        }
    }
    for (std::size_t j = 0; j < arrayOfSwitcherObjects.size(); ++j) {
        if (arrayOfSwitcherObjects[j] && !data.arrayOfSwitcherObjectsUsed[j]) {
            arrayOfSwitcherObjects[j]->OnMouseDown(); // it was on: tap it once, as a finger would
        }
    }
    for (std::size_t j = 0; j < arrayOfStateChangerObjects.size(); ++j) {
        for (int t = 0; t < data.arrayOfStateChangerObjectsUsed[j] && arrayOfStateChangerObjects[j]; ++t) {
            arrayOfStateChangerObjects[j]->OnMouseDown();
        }
    }
    for (std::size_t i = 0; i < arrayOfObjectStateToSave.size(); ++i) {
        if (Interactable* item = arrayOfObjectStateToSave[i].get()) {
            item->transform().setLocalPosition({data.arrayOfPositionsX[i], data.arrayOfPositionsY[i], 0.0f});
            item->transform().setLocalScale({data.arrayOfLocalScaleX[i], data.arrayOfLocalScaleX[i], 1.0f});
        }
    }
    // Outer items before the items they hold or wear: putting a character's order back moves what
    // is on it along, and each of those then puts its own order back.
    std::vector<std::size_t> outerFirst;
    std::vector<int> depths;
    for (std::size_t i = 0; i < arrayOfObjectStateToSave.size(); ++i) {
        outerFirst.push_back(i);
        depths.push_back(arrayOfObjectStateToSave[i] ? Depth(arrayOfObjectStateToSave[i]->gameObject()) : 0);
    }
    std::stable_sort(outerFirst.begin(), outerFirst.end(),
                     [&](std::size_t a, std::size_t b) { return depths[a] < depths[b]; });
    for (const std::size_t i : outerFirst) {
        Interactable* item = arrayOfObjectStateToSave[i].get();
        if (!item) {
            continue;
        }
        item->isAllowToDrag = data.arrayOfIsAllowToDrag[i];
        item->gameObject().SetActive(data.arrayOfActiveStatus[i]);
        if (item->isAllowToDrag) {
            if (auto* character = dynamic_cast<CharacterManager*>(item)) {
                // Back on a standing point of the character bar, it stands where the bar keeps it: let
                // go there, it would look for a place below the hidden bar, find none, and be sent to
                // where the last drag began, out in the room.
                if (OnTheCharacterBar(*character)) {
                    continue;
                }
                engine::Log::Info(character->gameObject().name() + " Interacted With Called");
                character->InteractedWith();
                for (const auto& hand : character->arrayOfHands) {
                    if (!hand || hand->childCount() == 0) {
                        continue;
                    }
                    engine::GameObject* hold = hand->child(0);
                    if (hold->childCount() != 1) {
                        continue;
                    }
                    auto* handArea = hand->GetComponent<PlacingObjectData>();
                    auto* held = hold->child(0)->GetComponent<Interactable>();
                    if (!handArea || !held) {
                        continue;
                    }
                    const int order = handArea->getSortingOrderToPlace();
                    engine::Log::Info(hand->name() + " " + std::to_string(order));
                    held->ChangeMySortingOrderAccordingToPlace(order, "Default");
                }
            }
        }
        const int order = data.arrayOfBaseSortingOrder[i];
        const std::string& layer = data.arrayOfSortingLayerName[i];
        // One frame later the exact saved order, after whatever sorting the settling did meanwhile.
        StartSequence(ChangeSortingOrder(engine::Handle<Interactable>(item), order, layer));
        PutOwnLowestAt(*item, order + 1, layer);
    }
    RefreshAreas();
    // What the file does not hold but follows from it: a coin still in a machine's slot.
    for (CandyMachineHandler* slot : world().FindObjectsOfType<CandyMachineHandler>()) {
        slot->ArmForCoinInside();
    }
}

engine::Sequence StateSaverAndLoader::ChangeSortingOrder(engine::Handle<Interactable> temp, int x,
                                                         std::string y) {
    co_await engine::NextFrame{};
    if (temp) {
        PutOwnLowestAt(*temp, x, y);
    }
}

namespace {
const bool registered =
    engine::RegisterType<StateSaverAndLoader, engine::Behaviour>("StateSaverAndLoader", [](auto& t) {
        t.field("arrayOfObjectStateToSave", &StateSaverAndLoader::arrayOfObjectStateToSave);
        t.field("arrayOfPlacingObjectsToRefresh", &StateSaverAndLoader::arrayOfPlacingObjectsToRefresh);
        t.field("arrayOfGeneratorsObjects", &StateSaverAndLoader::arrayOfGeneratorsObjects);
        t.field("arrayOfSwitcherObjects", &StateSaverAndLoader::arrayOfSwitcherObjects);
        t.field("arrayOfStateChangerObjects", &StateSaverAndLoader::arrayOfStateChangerObjects);
        t.field("arrayOfAllObjects", &StateSaverAndLoader::arrayOfAllObjects);
        t.field("arrayOfInteractableForInitStoringOrder",
                &StateSaverAndLoader::arrayOfInteractableForInitStoringOrder);
        t.op("SaveTheState", &StateSaverAndLoader::SaveTheState);
    });
} // namespace

} // namespace game
