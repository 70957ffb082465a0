/*
 * Runs the town map: it restores progress from the preferences, opens the next building after a
 * completed activity, and turns a tap on a building into a zoom and a scene change. Start picks
 * the path: hand over the map at once, pan over the town, glide to the new building, or play the
 * wedding-car scene before that glide. The longer paths continue in delayed calls, sequences and
 * tween callbacks. Meanwhile stop blocks taps on buildings and the static CameraController::stop
 * holds the camera; the end of the pan or of the opening glide clears both.
 */
#include "game/town/SelectionScript.h"

#include "engine/core/Camera.h"
#include "engine/core/Prefs.h"
#include "engine/core/Reflection.h"
#include "engine/core/TapRule.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TouchPicker.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/ProjectSettings.h"
#include "game/audio/SoundManager.h"
#include "game/input/CameraController.h"
#include "game/input/Interactable.h"
#include "game/input/Wobble.h"
#include "game/shell/ExitSequence.h"
#include "game/shell/LoadingScene.h"
#include "game/state/GameManager.h"

#include <algorithm>
#include <string>

namespace game {

namespace {
constexpr engine::Color kOpenBuilding{1.0f, 1.0f, 1.0f, 1.0f};

// Stays silent when the clip is null or no SoundManager is alive, so callers can pass an unset
// field or RandomClip's result without a check.
void PlayEffect(const SelectionScript::ClipPtr& clip) {
    if (SoundManager::instance && clip) {
        SoundManager::instance->PlayEffect(clip);
    }
}
} // namespace

void SelectionScript::Start() {
    stop = true;
    rotateWheel = false;
    cameraX = 0.0f;
    // The flag is static: a map left during its own pan (the back key) would otherwise come back
    // frozen. Every branch below sets it again where the map moves the camera itself.
    CameraController::stop = false;
    myCamera = world().mainCamera();
    bgTransform = bg;
    // Needs myCamera, set just above, to place the camera. It also has to run before StoreOpened
    // raises CurrentLevel below: the building about to open is then not yet recoloured or
    // unlocked, and MoveCamera can show it opening.
    UpdateObjects();

    engine::Prefs& prefs = world().service<engine::Prefs>();
    // Anything but 0 counts as a completed activity: a value the game never writes (a damaged
    // store) would otherwise leave the map frozen for good.
    const int levelComplete = prefs.GetInt("LevelComplete") != 0 ? 1 : 0;
    if (levelComplete == 1) {
        // Back from a completed activity.
        prefs.SetInt("LevelComplete", 0);
        // EnterBuilding stored the building played; CurrentLevel is the newest one opened. Equal
        // values mean the newest building was just finished, so the next one opens. With played 1
        // and current 3 an older building was repeated and nothing opens.
        const int played = prefs.GetInt("LevelPlayed");
        const int current = prefs.GetInt("CurrentLevel");
        // The last building is already open. This test comes first because played + 1 could lie
        // past the end of the list: with 8 buildings and current 7, there is no building 8 to
        // glide to.
        if (current == static_cast<int>(selectBuilding.size()) - 1) {
            CameraController::stop = false;
            ShowButtons(true);
            stop = false;
        } else if (played == current) {
            CameraController::stop = true;
            // False only for the wedding hall once its car has driven off; the branch for that
            // case below just hands the map over.
            if (played != kWeddingHall || prefs.GetInt("WeddingCarComplete") != 1) {
                // The next building is open from now on, whatever becomes of the glide (or the
                // wedding car) that shows it opening: leaving the map meanwhile loses nothing.
                StoreOpened(played + 1);
            }
            if (played != kWeddingHall) {
                // After the first building the glide starts from the street's left edge, not from
                // the stored camera position.
                if (played == 0) {
                    PlaceCameraAtLeftEdge();
                }
                StartSequence(MoveCamera(played + 1));
            } else if (prefs.GetInt("WeddingCarComplete") == 1) {
                ShowButtons(true);
                CameraController::stop = false;
                stop = false;
            } else {
                if (fireworksSound) {
                    fireworksSound->Play();
                }
                if (fireworksPS) {
                    fireworksPS->Play();
                }
                // The wedding hall takes the long way round: BringCar, then GoCar, and then
                // MoveCamera for the next building, which releases the map. Until then both stop
                // flags stay set.
                Invoke("BringCar", 1.0f);
            }
        } else {
            stop = false; // an older building was completed: nothing new opens
        }
    } else if (levelComplete == 0) {
        stop = false;
        if (prefs.GetInt("ScollingDone") == 1) {
            ShowButtons(true);
            // This class stores a camera position when a later building opens, so at level 0 the
            // left edge replaces the position UpdateObjects has just read.
            if (prefs.GetInt("CurrentLevel") == 0) {
                PlaceCameraAtLeftEdge();
            }
        } else {
            // First visit: one pan over the whole town before anything can be tapped.
            prefs.SetInt("ScollingDone", 1);
            // The pan was stored as done before it starts, so leaving the map halfway does not
            // bring it back on the next visit. Buttons, camera and taps are held back until
            // SeeLevels has finished.
            ShowButtons(false);
            PlaceCameraAtLeftEdge();
            CameraController::stop = true;
            stop = true;
            Invoke("SeeLevels", 1.0f);
        }
    }
}

void SelectionScript::Update() {
    // The return skips everything below, so the back key, touches and the wheels' speed all wait
    // until the pause is over.
    if (GameManager::gamePaused) {
        return;
    }
    const engine::Input& input = world().input();
    if (input.backKeyDown()) {
        LoadingScene::LoadScene(world(), scenes::NumberOf(scenes::kMainMenu));
    }
    if (input.mouseButtonDown()) {
        OnTouchBegin();
    } else if (input.mouseButtonUp()) {
        OnTouchEnded();
    }
    SpinTyres();
}

// Writes the opening to the preferences alone; the sprite and unlockedLevel change later, when
// MoveCamera's glide ends. A level outside selectBuilding writes nothing, and a level without a
// camera point keeps the old camera position.
void SelectionScript::StoreOpened(int level) {
    if (level < 0 || level >= static_cast<int>(selectBuilding.size())) {
        return;
    }
    engine::Prefs& prefs = world().service<engine::Prefs>();
    prefs.SetInt("CurrentLevel", level);
    if (level < static_cast<int>(cameraPoints.size()) && cameraPoints[level]) {
        prefs.SetFloat("CameraXPosition", cameraPoints[level]->transform().position().x);
    }
}

// Gives the wheels their speed in each unpaused frame, so the car's routines just switch
// rotateWheel. The tag check matters because GoCar makes the characters children of the car too,
// and those must not spin.
void SelectionScript::SpinTyres() {
    if (!car) {
        return;
    }
    for (int i = 0; i < car->childCount(); ++i) {
        engine::GameObject* child = car->child(i);
        if (!child->CompareTag("tyre")) {
            continue;
        }
        if (auto* body = child->GetComponent<engine::Rigidbody2D>()) {
            body->angularVelocity = rotateWheel ? tyreSpeed : 0.0f;
        }
    }
}

// Works out how far the camera's centre may go before the view passes the background's edges. Half
// the view's width is the orthographic size times the screen's aspect: size 5 on 1920 x 1080 gives
// about 8.89. A background from -30 to 30 then allows -21.11 to 21.11. Call it before reading
// either limit; without a camera or a background the old limits stay.
void SelectionScript::CalculatePosition() {
    if (!myCamera) {
        return;
    }
    const glm::ivec2 screen = world().screenSize();
    horzExtent = myCamera->orthographicSize * static_cast<float>(screen.x) / static_cast<float>(screen.y);
    if (!bgTransform) {
        return;
    }
    float halfWidth = 0.0f;
    if (auto* sprite = bgTransform->GetComponent<engine::SpriteRenderer>()) {
        halfWidth = sprite->bounds().size().x * 0.5f;
    }
    const float x = bgTransform->transform().position().x;
    bgMin = x - halfWidth;
    bgMax = x + halfWidth;
    minimum_CameraX = bgMin + horzExtent;
    maximum_CameraX = bgMax - horzExtent;
}

// Moves the camera sideways only: its height is kept and its depth is set to the engine's camera
// depth.
void SelectionScript::SetCameraX(float x) {
    if (myCamera) {
        myCamera->transform().setPosition({x, myCamera->transform().position().y, engine::kCameraDepth});
    }
}

void SelectionScript::PlaceCameraAtLeftEdge() {
    CalculatePosition();
    SetCameraX(minimum_CameraX);
}

void SelectionScript::ShowButtons(bool show) {
    if (settingButton) {
        settingButton->SetActive(show);
    }
    if (characterButton) {
        characterButton->SetActive(show);
    }
}

// Moves the camera to its stored place and opens buildings 0 to CurrentLevel inclusive: a stored 2
// opens 0, 1 and 2. Later buildings are left as they are, not locked again. The size checks cut
// off a stored level beyond the lists, and a negative one opens nothing.
void SelectionScript::UpdateObjects() {
    engine::Prefs& prefs = world().service<engine::Prefs>();
    cameraX = prefs.GetFloat("CameraXPosition");
    SetCameraX(cameraX);
    const int current = prefs.GetInt("CurrentLevel");
    engine::Log::Info("CurrentLevel " + std::to_string(current));
    for (int i = 0; i <= current && i < static_cast<int>(selectBuilding.size()); ++i) {
        if (selectBuilding[i]) {
            if (auto* sprite = selectBuilding[i]->GetComponent<engine::SpriteRenderer>()) {
                sprite->color = kOpenBuilding;
            }
        }
        if (i < static_cast<int>(unlockedLevel.size())) {
            unlockedLevel[i] = true;
        }
    }
}

// Pans from the left edge, where Start put the camera, to the right edge in 5 seconds (0.5 + 4.5).
// The way back is a jump, after which the map is handed over.
void SelectionScript::SeeLevels() {
    CalculatePosition();
    if (!myCamera) {
        return;
    }
    const float y = myCamera->transform().position().y;
    // The callback runs seconds later, so it tests a weak handle instead of relying on this object
    // still being there.
    engine::Handle<SelectionScript> self(this);
    world()
        .service<engine::Tweens>()
        .Move(myCamera->gameObject(), {maximum_CameraX, y, engine::kCameraDepth},
              GameManager::gameSpeed + 4.5f)
        .OnComplete([self] {
            if (!self) {
                return;
            }
            self->SetCameraX(self->minimum_CameraX);
            CameraController::stop = false;
            self->ShowButtons(true);
            self->stop = false;
        });
}

// Remembers the building under the finger for OnTouchEnded to act on. Clearing it first keeps an
// ignored press from leaving an earlier building pending.
void SelectionScript::OnTouchBegin() {
    pressedBuilding_ = -1;
    if (!myCamera) {
        return;
    }
    const glm::vec2 pointer = world().input().pointerPosition();
    location = myCamera->ScreenToWorldPoint({pointer, 0.0f});
    location.z = 0.0f;
    // A press on the map's own buttons is theirs, not the building's behind them.
    if (stop || selectBuilding.empty() || world().IsPointerOverInterface(pointer)) {
        return;
    }
    pressedBuilding_ = BuildingAt(location);
}

// Acts on the building that was pressed, not on whatever lies under the finger at release. The
// pending index is taken and cleared first, so one press causes at most one action. The stop flag
// is tested again because it may have been set since the press.
void SelectionScript::OnTouchEnded() {
    const int index = pressedBuilding_;
    pressedBuilding_ = -1;
    if (index < 0 || stop || !engine::TapRule::IsTap(world())) {
        return; // a swipe scrolled the street, a hold did nothing
    }
    // A building with no entry in unlockedLevel counts as locked.
    if (index < static_cast<int>(unlockedLevel.size()) && unlockedLevel[index]) {
        EnterBuilding(index);
    } else {
        RefuseBuilding(index);
    }
}

// Returns the index of the building at a point, or -1. The filter accepts only colliders whose
// object is listed in selectBuilding, so other colliders on the map are not candidates. The loop
// then turns the object hit back into its index; an object listed twice gives the lower one.
int SelectionScript::BuildingAt(glm::vec2 worldPoint) const {
    if (!myCamera) {
        return -1;
    }
    auto isBuilding = [this](const engine::Collider2D& c) {
        return std::any_of(selectBuilding.begin(), selectBuilding.end(),
                           [&c](const auto& b) { return b.get() == &c.gameObject(); });
    };
    engine::Collider2D* hit = engine::TouchPicker::Pick(
        world(), worldPoint, engine::TouchPicker::MinTouchSize(*myCamera), isBuilding);
    for (int i = 0; hit && i < static_cast<int>(selectBuilding.size()); ++i) {
        if (selectBuilding[i].get() == &hit->gameObject()) {
            return i;
        }
    }
    return -1;
}

// Lists locked buildings as well, since a tap on one is answered by RefuseBuilding. The areas are
// the colliders' own bounds, without the minimum touch size that BuildingAt passes to the picker.
void SelectionScript::CollectTouchAreas(std::vector<TouchArea>& out) const {
    for (const auto& building : selectBuilding) {
        if (!building || !building->activeInHierarchy()) {
            continue;
        }
        if (const auto* collider = building->GetComponent<engine::Collider2D>()) {
            out.push_back({building.get(), collider->bounds()});
        }
    }
}

engine::GameObject* SelectionScript::TouchAreaAt(glm::vec2 worldPoint) const {
    const int index = BuildingAt(worldPoint);
    return index >= 0 ? selectBuilding[static_cast<std::size_t>(index)].get() : nullptr;
}

// Leaves stop untouched, so the player can tap again while the building still wobbles.
void SelectionScript::RefuseBuilding(int index) {
    PlayEffect(lockedSound);
    if (selectBuilding[static_cast<std::size_t>(index)]) {
        StartSequence(Wobble(selectBuilding[static_cast<std::size_t>(index)], kLockedWobbleDegrees,
                             kLockedWobbleSeconds));
    }
}

// Computes where the camera should stand and how far it should zoom for a building. Without a
// sprite to measure, the view keeps the fixed zoom and centres one unit below the building's
// position.
void SelectionScript::FrameBuilding(const engine::GameObject& building, glm::vec3& position,
                                    float& size) const {
    const glm::vec3 b = building.transform().position();
    position = {b.x, b.y - 1.0f, engine::kCameraDepth};
    size = kZoomSize;
    const auto* sprite = building.GetComponent<engine::SpriteRenderer>();
    if (!sprite || !myCamera) {
        return;
    }
    // The whole drawing, with a margin, fits the view; the view stays on the street.
    const engine::Bounds drawn = sprite->bounds();
    const float aspect = myCamera->aspect();
    // The orthographic size is half the view's height, so the drawing's half height compares with
    // it directly and its half width is divided by the aspect first: a half width of 6 at aspect
    // 1.5 needs 4, before the margin. The largest value wins, so the view is never closer than
    // kZoomSize.
    size = std::max({kZoomSize, drawn.extents.y * kZoomMargin, drawn.extents.x * kZoomMargin / aspect});
    position.y = drawn.center.y;
    position.x = drawn.center.x;
    if (bgTransform) {
        if (const auto* street = bgTransform->GetComponent<engine::SpriteRenderer>()) {
            const engine::Bounds s = street->bounds();
            const float half = size * aspect;
            // With a street from -30 to 30 and half a view of 8, x stays within -22 to 22. The
            // inner max covers a street narrower than the view: from -5 to 5 the limits would be 3
            // and -3, and std::clamp requires them in order. Both become 3, which lines the view
            // up with the street's left edge.
            position.x =
                std::clamp(position.x, s.min().x + half, std::max(s.min().x + half, s.max().x - half));
            position.y =
                std::clamp(position.y, s.min().y + size, std::max(s.min().y + size, s.max().y - size));
        }
    }
}

// Starts the way into an open building; stop stays set from here until the scene changes. The
// index has to name an existing building and the camera has to be there, as BuildingAt has
// established for a tap.
void SelectionScript::EnterBuilding(int index) {
    engine::GameObject& building = *selectBuilding[index];
    stop = true;
    PlayEffect(RandomClip(audioClipList));
    if (!effectPS.empty()) {
        const auto& effect = effectPS[world().RandomRange(0, static_cast<int>(effectPS.size()))];
        if (effect) {
            effect->transform().setPosition(building.transform().position());
            effect->Play();
        }
    }
    ShowButtons(false);
    // Stored before leaving, because Start compares it with CurrentLevel when the player comes
    // back.
    world().service<engine::Prefs>().SetInt("LevelPlayed", index);
    CameraController::stop = true;
    // Besides being held by the flag, the controller is disabled, which leaves the camera to the
    // two tweens below.
    if (CameraController::instance) {
        CameraController::instance->setEnabled(false);
    }

    glm::vec3 to{0.0f};
    float size = kZoomSize;
    FrameBuilding(building, to, size);
    auto& tweens = world().service<engine::Tweens>();
    // The move and the zoom both last 1 second (0.5 + 0.5), so the callback on the zoom alone
    // marks the end of both.
    tweens.Move(myCamera->gameObject(), to, GameManager::gameSpeed + 0.5f);
    engine::Handle<SelectionScript> self(this);
    tweens.OrthoSize(*myCamera, size, GameManager::gameSpeed + 0.5f).OnComplete([self, index] {
        if (self) {
            self->GoToScene(index);
        }
    });
}

void SelectionScript::GoToScene(int index) {
    CheerSound();
    // A building without a scene number of its own leads back to the town map.
    const int scene = index < static_cast<int>(buildingSceneNumber.size())
                          ? buildingSceneNumber[index]
                          : scenes::NumberOf(scenes::kTownMap);
    StartSequence(ExitSequence(world(), scene));
}

void SelectionScript::CheerSound() {
    PlayEffect(RandomClip(cheerUpSounds));
}

SelectionScript::ClipPtr SelectionScript::RandomClip(const std::vector<ClipPtr>& clips) {
    if (clips.empty()) {
        return nullptr;
    }
    return clips[world().RandomRange(0, static_cast<int>(clips.size()))];
}

// Shows a building opening: a 1 second wait, a 1 second glide to its camera point, then half a
// second of recolouring. The sequence itself ends once the glide has started; the tween callbacks
// do the rest. Callers set both stop flags beforehand, and the last step clears them.
engine::Sequence SelectionScript::MoveCamera(int nextLevel) {
    co_await engine::Wait{1.0f};
    CalculatePosition();
    if (!myCamera || nextLevel < 0 || nextLevel >= static_cast<int>(cameraPoints.size()) ||
        nextLevel >= static_cast<int>(selectBuilding.size()) || !cameraPoints[nextLevel] ||
        !selectBuilding[nextLevel]) {
        co_return;
    }
    engine::Handle<SelectionScript> self(this);
    engine::Handle<engine::GameObject> building = selectBuilding[nextLevel];
    auto& tweens = world().service<engine::Tweens>();
    tweens
        .Move(myCamera->gameObject(), cameraPoints[nextLevel]->transform().position(),
              GameManager::gameSpeed + 0.5f)
        .OnComplete([self, building, nextLevel] {
            if (!self || !building) {
                return;
            }
            auto* sprite = building->GetComponent<engine::SpriteRenderer>();
            // The last step is a closure of its own because two paths lead to it: directly when
            // the building has no sprite, or after the colour tween. It checks both handles again,
            // as either object may have gone during that tween.
            auto opened = [self, building, nextLevel] {
                if (!self || !building) {
                    return;
                }
                if (self->newLevelPS) {
                    self->newLevelPS->transform().setPosition(building->transform().position());
                    self->newLevelPS->Play();
                }
                PlayEffect(self->newLevelSound);
                if (nextLevel < static_cast<int>(self->unlockedLevel.size())) {
                    self->unlockedLevel[nextLevel] = true;
                }
                // Start has already stored this level. The camera's actual position now replaces
                // the one taken from the camera point.
                engine::Prefs& prefs = self->world().service<engine::Prefs>();
                prefs.SetInt("CurrentLevel", nextLevel);
                if (self->myCamera) {
                    prefs.SetFloat("CameraXPosition", self->myCamera->transform().position().x);
                }
                CameraController::stop = false;
                self->stop = false;
            };
            if (!sprite) {
                opened();
                return;
            }
            // To opaque white rather than only full opacity: a closed building may be dimmed as well
            // as see-through, and an open one is always drawn as it is.
            self->world()
                .service<engine::Tweens>()
                .Color(*sprite, kOpenBuilding, GameManager::gameSpeed)
                .OnComplete(opened);
        });
}

void SelectionScript::StartCarEngine() {
    if (!car) {
        return;
    }
    if (auto* engineSound = car->GetComponent<engine::AudioSource>()) {
        // A sound that is already playing is left alone, so a second call does not restart it.
        if (engineSound->clip && !engineSound->isPlaying()) {
            engineSound->Play();
        }
    }
}

void SelectionScript::StopCarEngine() {
    if (!car) {
        return;
    }
    if (auto* engineSound = car->GetComponent<engine::AudioSource>()) {
        if (engineSound->clip) {
            engineSound->Stop();
        }
    }
}

// First half of the wedding-car scene: places the couple in front of the hall, drives the car in
// for 1 second, then stops the engine, sounds the horn and passes on to GoCar.
void SelectionScript::BringCar() {
    if (!car) {
        return;
    }
    car->SetActive(true);
    rotateWheel = true;
    StartCarEngine();

    const glm::vec3 b = selectBuilding.size() > kWeddingHall && selectBuilding[kWeddingHall]
                            ? selectBuilding[kWeddingHall]->transform().position()
                            : glm::vec3(0.0f);
    for (int i = 0; i < 2 && i < static_cast<int>(character.size()); ++i) {
        if (!character[i]) {
            continue;
        }
        engine::GameObject& person = *character[i];
        // Detached before being placed, so that no parent's transform alters the position and the
        // scale of 1 set below. For a hall at x 10, y 3 the two stand at x 9 and 11, y -1.
        person.SetParent(nullptr, true);
        person.transform().setPosition({b.x + (i == 0 ? -1.0f : 1.0f), b.y - 4.0f, 0.0f});
        person.SetActive(true);
        person.transform().setLocalScale({1.0f, 1.0f, 1.0f});
        // The item model's routine: the character's own variant is private to it.
        if (auto* item = person.GetComponent<Interactable>()) {
            item->ChangeMySortingOrderAccordingToWorld();
        }
    }

    // Only the height comes from the car's present position; the target x is measured from the
    // car's parent, not from the town's origin.
    const glm::vec3 local = car->transform().localPosition();
    engine::Handle<SelectionScript> self(this);
    world()
        .service<engine::Tweens>()
        .MoveLocal(*car, {-0.9f, local.y, 10.0f}, GameManager::gameSpeed + 0.5f)
        .OnComplete([self] {
            if (!self) {
                return;
            }
            self->StopCarEngine();
            PlayEffect(self->hornSound);
            self->rotateWheel = false;
            self->StartSequence(self->GoCar());
        });
}

// Second half of the scene, in steps one second apart: the characters are attached to the car and
// the fireworks stop, the door closes and the characters are hidden, and the car drives off.
// MoveCamera then opens the next building.
engine::Sequence SelectionScript::GoCar() {
    co_await engine::Wait{1.0f};
    for (const auto& person : character) {
        if (person && car) {
            person->SetParent(nullptr, true);
            // Keeps the character where it stands on screen while making it a child of the car, so
            // it moves with the car from now on.
            person->SetParent(car.get(), true);
        }
    }
    PlayEffect(carDoorOpenSound);
    if (fireworksSound) {
        fireworksSound->Stop();
    }
    if (fireworksPS) {
        fireworksPS->Stop();
    }

    co_await engine::Wait{1.0f};
    PlayEffect(carDoorCloseSound);
    for (const auto& person : character) {
        if (person) {
            person->SetActive(false);
        }
    }

    co_await engine::Wait{1.0f};
    // Checked again, since the car may have gone during the waits above.
    if (!car) {
        co_return;
    }
    rotateWheel = true;
    StartCarEngine();
    const glm::vec3 local = car->transform().localPosition();
    engine::Handle<SelectionScript> self(this);
    world()
        .service<engine::Tweens>()
        .MoveLocal(*car, {18.35f, local.y, 0.0f}, GameManager::gameSpeed + 0.5f)
        .OnComplete([self] {
            if (!self) {
                return;
            }
            self->StopCarEngine();
            self->rotateWheel = false;
            if (self->car) {
                self->car->SetActive(false);
            }
            GameManager::isWeddingHall = false;
            // WeddingCarComplete is written only after the car has left, while Start stored the
            // next building before it came. Leaving the map in between cuts the scene short but
            // keeps the building open.
            engine::Prefs& prefs = self->world().service<engine::Prefs>();
            prefs.SetInt("WeddingCarComplete", 1);
            // The building after the wedding hall, stored as open when the car was decided on.
            self->StartSequence(self->MoveCamera(kWeddingHall + 1));
        });
}

namespace {
const bool registered =
    engine::RegisterType<SelectionScript, engine::Behaviour>("SelectionScript", [](auto& t) {
        t.field("selectBuilding", &SelectionScript::selectBuilding);
        t.field("buildingSceneNumber", &SelectionScript::buildingSceneNumber);
        t.field("unlockedLevel", &SelectionScript::unlockedLevel);
        t.field("cameraPoints", &SelectionScript::cameraPoints);
        t.field("bg", &SelectionScript::bg);
        t.field("car", &SelectionScript::car);
        t.field("character", &SelectionScript::character);
        t.field("tyreSpeed", &SelectionScript::tyreSpeed);
        t.field("audioClipList", &SelectionScript::audioClipList);
        t.field("cheerUpSounds", &SelectionScript::cheerUpSounds);
        t.field("effectPS", &SelectionScript::effectPS);
        t.field("newLevelSound", &SelectionScript::newLevelSound);
        t.field("newLevelPS", &SelectionScript::newLevelPS);
        t.field("carDoorOpenSound", &SelectionScript::carDoorOpenSound);
        t.field("carDoorCloseSound", &SelectionScript::carDoorCloseSound);
        t.field("hornSound", &SelectionScript::hornSound);
        t.field("lockedSound", &SelectionScript::lockedSound);
        t.field("fireworksSound", &SelectionScript::fireworksSound);
        t.field("fireworksPS", &SelectionScript::fireworksPS);
        t.field("settingButton", &SelectionScript::settingButton);
        t.field("characterButton", &SelectionScript::characterButton);
        t.field("stop", &SelectionScript::stop);
        t.field("rotateWheel", &SelectionScript::rotateWheel);
        t.field("minimum_CameraX", &SelectionScript::minimum_CameraX);
        t.field("maximum_CameraX", &SelectionScript::maximum_CameraX);
        t.field("cameraX", &SelectionScript::cameraX);
        // Start passes "SeeLevels" and "BringCar" to Invoke as strings, so a method renamed here
        // has to be renamed there too.
        t.op("SeeLevels", &SelectionScript::SeeLevels);
        t.op("BringCar", &SelectionScript::BringCar);
        t.op("CalculatePosition", &SelectionScript::CalculatePosition);
        t.op("UpdateObjects", &SelectionScript::UpdateObjects);
        t.op("CheerSound", &SelectionScript::CheerSound);
        t.op("GoToScene", &SelectionScript::GoToScene);
    });
} // namespace

} // namespace game
