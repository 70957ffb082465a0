#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/render/ParticleSystem.h"

#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace game {

// The town map, on the main camera next to the CameraController. Opens the building the player taps
// (zoom, cheer, exit through the loading screen), opens the next building when the newest one was
// completed, runs the first-visit pan over the whole street and, after the wedding hall, the wedding
// car. While `stop` is set taps on buildings are ignored; during its own camera moves it also holds
// the CameraController still.
//
// Only a tap enters (TapRule: a short press that hardly moves); a swipe that starts on a building
// scrolls the street. A tap on a closed building wobbles it with the soft `lockedSound`. A finger
// reaches a building as the shared touch picker says (the drawn building wins, small ones are
// reached from around them). The zoom frames the whole building, its sign on the roof included, and
// never shows past the ends of the street.
class SelectionScript : public engine::Behaviour {
public:
    using ClipPtr = std::shared_ptr<const engine::AudioClip>;

    // The building that is followed by the wedding car.
    static constexpr int kWeddingHall = 4;
    // The zoom into a tapped building: at least this orthographic size, more when the building and
    // this share of its size around it do not fit.
    static constexpr float kZoomSize = 3.0f;
    static constexpr float kZoomMargin = 1.12f;
    // A closed building's wobble when tapped.
    static constexpr float kLockedWobbleDegrees = 3.0f;
    static constexpr float kLockedWobbleSeconds = 0.5f;

    // Per building index: the building (sprite and collider), the scene number it opens, whether it
    // is open, and where the camera stands to show it opening.
    std::vector<engine::Handle<engine::GameObject>> selectBuilding;
    std::vector<int> buildingSceneNumber;
    std::vector<bool> unlockedLevel;
    std::vector<engine::Handle<engine::GameObject>> cameraPoints;
    engine::Handle<engine::GameObject> bg;  // the street; its width bounds the camera
    engine::Handle<engine::GameObject> car; // children tagged "tyre" carry bodies; engine sound on the car
    std::vector<engine::Handle<engine::GameObject>> character; // the bride (0) and the groom (1)
    float tyreSpeed = -360.0f; // degrees per second; negative turns clockwise, for driving right
    std::vector<ClipPtr> audioClipList;
    std::vector<ClipPtr> cheerUpSounds;
    std::vector<engine::Handle<engine::ParticleSystem>> effectPS;
    ClipPtr newLevelSound;
    engine::Handle<engine::ParticleSystem> newLevelPS;
    ClipPtr carDoorOpenSound;
    ClipPtr carDoorCloseSound;
    ClipPtr hornSound;
    ClipPtr lockedSound; // a tap on a building that is not open yet
    engine::Handle<engine::AudioSource> fireworksSound;
    engine::Handle<engine::ParticleSystem> fireworksPS;
    engine::Handle<engine::GameObject> settingButton;
    engine::Handle<engine::GameObject> characterButton;

    bool stop = false;
    bool rotateWheel = false;
    engine::Handle<engine::Camera> myCamera;
    engine::Handle<engine::GameObject> bgTransform;
    float horzExtent = 0.0f;
    float bgMin = 0.0f;
    float bgMax = 0.0f;
    float minimum_CameraX = 0.0f;
    float maximum_CameraX = 0.0f;
    float cameraX = 0.0f;
    glm::vec3 location{0.0f};

    void Start() override;
    void Update() override;

    void SeeLevels();
    void BringCar();
    engine::Sequence MoveCamera(int nextLevel);
    // A cheer, then the exit sequence to the building's scene.
    void GoToScene(int index);
    engine::Sequence GoCar();
    void CalculatePosition();
    void UpdateObjects();
    void CheerSound();
    void OnTouchBegin();
    // The finger lifted: a tap on the building it went down on enters it, or wobbles a closed one.
    void OnTouchEnded();

    // The map's buildings are its touch targets (for the tools that check touch sizes).
    void CollectTouchAreas(std::vector<TouchArea>& out) const override;
    engine::GameObject* TouchAreaAt(glm::vec2 worldPoint) const override;

private:
    void PlaceCameraAtLeftEdge();
    void SetCameraX(float x);
    void ShowButtons(bool show);
    void StartCarEngine();
    void StopCarEngine();
    void SpinTyres();
    // Stores `level` as the newest open building, and the camera at its camera point for the next
    // visit, as the end of the opening glide does.
    void StoreOpened(int level);
    ClipPtr RandomClip(const std::vector<ClipPtr>& clips);
    // Index of the building a finger at the world point reaches, open or not, or -1.
    int BuildingAt(glm::vec2 worldPoint) const;
    void EnterBuilding(int index);
    void RefuseBuilding(int index);
    // Where the camera stands, and how far it zooms, to show the whole building within the street.
    void FrameBuilding(const engine::GameObject& building, glm::vec3& position, float& size) const;

    int pressedBuilding_ = -1; // the building the finger went down on, while it is down
};

} // namespace game
