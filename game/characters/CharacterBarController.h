#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"

#include <glm/glm.hpp>
#include <vector>

namespace game {

class CharacterManager;

// The strip that slides up from the bottom of the screen with the room's unused characters. Opened
// and closed with a panel button; scrolled by a finger when wider than the screen; characters are
// dragged out into the room and dropped back in, and the others move aside to make a gap.
class CharacterBarController : public engine::Behaviour {
public:
    static engine::Handle<CharacterBarController> instance;

    bool isScrollingOff = false;
    bool isCharacterPanelOpen = false;
    bool isAutoGetStandingPoints = false;
    std::vector<engine::Handle<engine::GameObject>> arrayOfStandingPoints;
    float CharacterScalingUpFactor = 0.7f;
    float CharacterScalingDownFactor = 0.1f;
    bool MakeScalingUpFactor_CharacterScale = false;
    engine::Handle<engine::GameObject> characterPanelTransform;
    engine::Handle<engine::Button> characterPanelButton;
    float ButtonYPositionWithHiddenPanel = 0.0f;
    float ButtonYPositionWithShowingPanel = 0.0f;
    engine::Handle<engine::GameObject> nextButton;
    engine::Handle<engine::Camera> myCamera;
    engine::Handle<engine::SpriteRenderer> myBarRenderer;
    bool stop = true;
    glm::vec3 location{0.0f};
    bool onTouchMove = false;
    float panelHeight = 0.0f;
    float originalPositionY = 0.0f;
    float cameraInitPositionY = 0.0f;
    float minimum_CameraX = 0.0f;
    float maximum_CameraX = 0.0f;
    glm::vec3 TouchStartingPosition{0.0f};
    glm::vec3 currentTouchPosition{0.0f};
    glm::vec3 PanelStartingPostion{0.0f};
    engine::Handle<engine::GameObject> tmp;
    engine::Handle<engine::GameObject> tmp1;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void PanelButtonFunction();
    void OpenPanel();
    void ClosePanel();
    int FindTheNearestChild_WithoutParent(const engine::Transform& character) const;
    int FindTheNearestChildPoint(const engine::Transform& character) const;
    void ChangeSortingOrder();

    void OnTouchBegin(glm::vec3 screenPosition);
    void OnTouchMoved();
    void OnTouchEnded();

    // The characters standing on the bar's points, in point order.
    std::vector<CharacterManager*> CharactersInBar() const;

private:
    void SetPanelRelatedSettings();
    void CalculatePositionsData();
    void SetCharactersInBarDraggable(bool draggable);
    bool InsideBar(const glm::vec3& p) const;
    // A character carried over the bar: its feet or the finger that holds it are on the bar (a child
    // lets a grown-up go with the finger on the bar, the tall figure hanging far below the finger).
    bool CarriedOverBar(const engine::GameObject& dragged) const;
    engine::GameObject* CharacterOn(int pointIndex) const;
    void MakeGap(engine::GameObject& dragged);
    void DropIntoBar(engine::GameObject& character);
    bool subscribed_ = false;
};

} // namespace game
