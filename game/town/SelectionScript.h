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
class SelectionScript : public engine::Behaviour {
public:
    using ClipPtr = std::shared_ptr<const engine::AudioClip>;

    // The building that is followed by the wedding car.
    static constexpr int kWeddingHall = 4;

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
};

} // namespace game
