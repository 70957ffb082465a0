#pragma once

#include "engine/ads/AdUnit.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace game {

// Every value the game keeps from one scene to the next, in one list with what each is for. They
// start from these values at every launch and are never saved (progress lives in the persistent
// store). Game code names them as the classes that own them do (GameManager::lidOff,
// ItemMover::selectedItem, MainScript::OnMouseDown, ...): those statics are references into this one
// object, so each name stays where the game reads it and the launch values are written once, here.
//
// Not listed: the static `instance` of every per-scene object (MainScript, ItemMover, SoundManager,
// CameraController, StateSaverAndLoader, CharacterBarController, ScreenFader, SplashController,
// RateUsScript, and the activity controllers to come). Each is a weak handle that reads null once its scene
// is gone and is replaced by the next scene's object, so nothing of it carries over. Nor WayOut's
// gate, which the gate's pop-up installs once at start-up and which never changes after, nor
// MobAdsNetwork::instance, a weak handle to the run's advertisement wrapper, whose object is kept
// across scenes and which reads null once the world is gone.
struct SharedState {
    // ---- GameManager: run-time flags every scene may read.
    // Volume of the background music while music is switched on.
    float bgMusicVolume = 0.5f;
    // The music switch of the settings pop-up (every launch starts with music on).
    bool musicState = true;
    // The sound-effects switch of the settings pop-up (every launch starts with sound on).
    bool soundState = true;
    // The settings pop-up has paused the game; the town map then ignores touches and the back key.
    bool gamePaused = false;
    // An interstitial advertisement is due on the next loading screen.
    bool showAds = false;
    // The advertising service has been started in this run.
    bool mobAdsInitialized = false;
    // A scene without a banner hid it; the next scene that wants one shows it again.
    bool isBannerHide = false;
    // The main menu may still open the first-run privacy pop-up.
    bool showPopUp = true;
    // The couple is to be shown in wedding clothes on the town map.
    bool isWeddingHall = false;
    // The boutique's checklist is open.
    bool diaryOpen = false;
    // The cake chosen in the cake bakery.
    std::string cakeChoosen;
    // A bottle's cap or a jar's lid is off.
    bool lidOff = false;
    // An uncapped bottle may pour into a glass.
    bool pourDrink = false;
    // The glass a bottle poured into is full (drinking empties it).
    bool isFull = false;

    // ---- The gift shop's bouquet.
    // BouquetMakingScript::flowerAttached, ribbonAttached: a flower, a ribbon has been put on the
    // wrapper during the activity. The work table clears both on its first frame.
    bool flowerAttached = false;
    bool ribbonAttached = false;

    // ---- The boutique.
    // FemaleClothesChangingScript::startingPointOfEachList and maxCountOfEachList, and the men's
    // rack's (MaleClothesChangingScript): the shown garment's index and the garment count of each
    // rack, class-wide, appended by every arrow of every visit; entry 0 is the one the racks read.
    std::vector<int> femaleStartingPointOfEachList;
    std::vector<int> femaleMaxCountOfEachList;
    std::vector<int> maleStartingPointOfEachList;
    std::vector<int> maleMaxCountOfEachList;
    // CatalogueScript::isBookOpen: the catalogue's book is open, for every catalogue of the run.
    bool isBookOpen = false;
    // CrownHandler::tmp: the invisible copy of what was last put on a head in the boutique, kept
    // across scene loads for the rooms that put the crown back on.
    engine::Handle<engine::GameObject> crownCopy;

    // ---- Scene changes.
    // LoadingScene::SceneNumber: the scene number the loading screen loads next.
    int sceneNumber = 0;
    // MainMenuScript::bgMusic: the background music object that plays on through every scene.
    engine::Handle<engine::GameObject> bgMusic;

    // ---- One finger in a room.
    // CameraController::stop: holds the camera still while an item or a prop handles the touch.
    bool cameraStop = false;
    // ItemMover::selectedItem: the item the finger carries; whoever takes it away clears it.
    engine::Handle<engine::GameObject> selectedItem;
    // ItemMover::previousPosition: where the carried item was picked up (a character dragged out of
    // the bar started below it).
    glm::vec3 previousPosition{0.0f};
    // MainScript's events for finger 0: began (with the screen position), moved, ended. Subscribers
    // add themselves when enabled and leave when disabled.
    engine::Event<glm::vec3> onMouseDown;
    engine::Event<> onMouseMoved;
    engine::Event<> onMouseEnded;
    // MainScript's measures of the room's background: half its height (the depth rule's top), half
    // its width, and its drawn bounds. Set by each room's dispatcher when it is enabled.
    float maxHeightFromCenter = 0.0f;
    float maxWidthFromCenter = 0.0f;
    engine::Bounds bgBounds;

    // ---- The pop-ups.
    // RateUsScript::iterationCounter: first frames of a scene with the counted rate-us prompt still to
    // skip before it shows again (set when the player chose "later").
    int rateUsIterationCounter = 0;

    // ---- Advertisements (MobAdsNetwork): the current banner, interstitial and rewarded
    // advertisement, each replaced (the old one destroyed) at every new load. The wrapper of the run
    // destroys and drops them when it goes.
    std::shared_ptr<engine::AdUnit> bannerView;
    std::shared_ptr<engine::AdUnit> interstitial;
    std::shared_ptr<engine::AdUnit> rewardedAd;

    // ---- The grown-up gate (GrownUpGate): kept for the run, so that closing the gate, or leaving
    // the scene, clears neither the count nor the lock.
    // GrownUpGate::wrongAnswers: wrong answers since the last right answer or the last lock.
    int gateWrongAnswers = 0;
    // GrownUpGate::lockedUntil: real time (seconds since start-up) at which the lock ends; 0: none.
    double gateLockedUntil = 0.0;
    // GrownUpGate::lastTask: the task asked last, so that the next one differs; -1: none yet.
    int gateLastTask = -1;
};

// The one instance. Reach it through the owning classes' names, not directly.
inline SharedState sharedState;

// Puts every value above back to its launch value and drops every subscriber of the finger events,
// as if the process had just started. The game never needs it (a launch is a new process); tests call
// it so that every case starts as a launch of its own.
void ResetForNewLaunch();

} // namespace game
