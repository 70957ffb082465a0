/*
 * Runs the sliding bar of characters below the view: opening and closing it, scrolling it by
 * touch, and taking in characters dropped on it. Start measures the bar and saves its resting
 * heights, which OpenPanel and ClosePanel use as fixed slide targets. Touch events from MainScript
 * either scroll the bar or, while ItemMover holds a character over it, shift the others aside
 * through MakeGap; the release seats the character through DropIntoBar. The flag stop marks the
 * bar as closed or still sliding, and touches are ignored while it is set. CameraController::stop
 * is shared with the camera code and is held during slides and scrolling.
 */
#include "game/characters/CharacterBarController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/ProjectSettings.h"
#include "game/characters/CharacterManager.h"
#include "game/cords/AttacherObjects.h"
#include "game/input/CameraController.h"
#include "game/input/ItemMover.h"
#include "game/input/MainScript.h"
#include "game/input/PlacingObjectData.h"
#include "game/input/SortingRenderers.h"

namespace game {

engine::Handle<CharacterBarController> CharacterBarController::instance;

namespace {
// Remove needs the same owner and id that Add was given, so OnEnable and OnDisable share these.
constexpr int kBegan = 21;
constexpr int kMoved = 22;
constexpr int kEnded = 23;
// One duration for the bar, the camera, the button and the characters' scale, so the camera's
// completion callback can stand for the end of the whole slide.
constexpr float kSlide = 0.8f;
} // namespace

void CharacterBarController::Awake() {
    instance = this;
}

void CharacterBarController::OnEnable() {
    MainScript::OnMouseDown.Add(this, kBegan, [this](glm::vec3 p) { OnTouchBegin(p); });
    MainScript::OnMouseMoved.Add(this, kMoved, [this] { OnTouchMoved(); });
    MainScript::OnMouseEnded.Add(this, kEnded, [this] { OnTouchEnded(); });
    subscribed_ = true;
}

void CharacterBarController::OnDisable() {
    // Keeps the removal paired with an earlier OnEnable; a repeated call does nothing.
    if (!subscribed_) {
        return;
    }
    MainScript::OnMouseDown.Remove(this, kBegan);
    MainScript::OnMouseMoved.Remove(this, kMoved);
    MainScript::OnMouseEnded.Remove(this, kEnded);
    subscribed_ = false;
}

// Places the bar just below the view and works out how far it may scroll. With a camera height of
// 0, maxHeightFromCenter 5 and a bar 4 high, the bar's centre goes to -7 and its top edge to -5.
// It changes the transform, so resting positions must be read after it.
void CharacterBarController::SetPanelRelatedSettings() {
    engine::SpriteRenderer* bar = myBarRenderer.get();
    engine::Camera* camera = myCamera.get();
    if (!bar || !camera) {
        return;
    }
    const engine::Bounds b = bar->bounds();
    panelHeight = b.size().y;
    const glm::vec3 at = transform().position();
    // Top edge at the bottom edge of the view.
    transform().setPosition(
        {at.x, camera->transform().position().y - MainScript::maxHeightFromCenter - panelHeight * 0.5f,
         at.z});
    const float w = b.size().x;
    const float x0 = transform().localPosition().x;
    const glm::ivec2 screen = world().screenSize();
    // orthographicSize is half the view's height, so multiplying by the aspect ratio gives half
    // its width. The casts keep the division from being done in integers.
    const float h = camera->orthographicSize * static_cast<float>(screen.x) / static_cast<float>(screen.y);
    // These limit the bar's own local x, despite the names. A bar 30 wide at x 0 with a half view
    // of 10 may go from -5 to 5: at -5 its right edge is at 10, level with the view's right edge
    // for a camera at 0.
    minimum_CameraX = x0 - w * 0.5f + h;
    maximum_CameraX = x0 + w * 0.5f - h;
}

// Must run after SetPanelRelatedSettings has moved the bar and before the first slide. Because
// every slide aims at these saved heights and not at the current position, repeated opening and
// closing cannot drift.
void CharacterBarController::CalculatePositionsData() {
    originalPositionY = transform().localPosition().y;
    if (myCamera) {
        cameraInitPositionY = myCamera->transform().position().y;
    }
}

void CharacterBarController::Start() {
    myCamera = world().mainCamera();
    myBarRenderer = GetComponent<engine::SpriteRenderer>();
    SetPanelRelatedSettings();
    if (isScrollingOff && myBarRenderer) {
        // Stretch the bar once so that it is exactly as wide as it needs to be and cannot scroll.
        isScrollingOff = false;
        engine::SpriteRenderer& bar = *myBarRenderer;
        const glm::vec2 size = bar.drawnSize();
        bar.drawMode = engine::SpriteDrawMode::Sliced;
        // For a bar centred at 0, minimum_CameraX is the half view minus half the width, so adding
        // it twice yields exactly the view's width. Width 16 with a half view of 10 gives a
        // minimum of 2 and a new width of 20.
        bar.size = {size.x + 2.0f * minimum_CameraX, size.y};
        // Measured again because the width has changed; in the example above both scroll limits
        // become 0.
        SetPanelRelatedSettings();
    }
    CalculatePositionsData();
    // The points follow the order of the children. That order matters, since MakeGap treats
    // neighbouring indices as neighbouring places.
    if (isAutoGetStandingPoints) {
        arrayOfStandingPoints.clear();
        for (int i = 0; i < gameObject().childCount(); ++i) {
            arrayOfStandingPoints.emplace_back(gameObject().child(i));
        }
    }
    if (MakeScalingUpFactor_CharacterScale) {
        for (int i = 0; i < static_cast<int>(arrayOfStandingPoints.size()); ++i) {
            if (engine::GameObject* c = CharacterOn(i)) {
                // No null check is needed on the component: CharacterOn returns only objects that
                // have a CharacterManager.
                c->GetComponent<CharacterManager>()->originalScale = {CharacterScalingUpFactor,
                                                                      CharacterScalingUpFactor, 1.0f};
            }
        }
    }
    if (characterPanelTransform) {
        characterPanelButton = characterPanelTransform->GetComponent<engine::Button>();
        if (characterPanelButton) {
            engine::Handle<CharacterBarController> self(this);
            characterPanelButton->AddListener([self] {
                if (self) {
                    self->PanelButtonFunction();
                }
            });
        }
    }
    const std::string& scene = world().scenes().activeSceneName();
    if (scene == scenes::kSaloon || scene == scenes::kBoutique || scene == scenes::kDiningRoom) {
        // Two characters start in the room, not in the bar.
        tmp = world().FindIncludingInactive("MaleCharacter 1");
        tmp1 = world().FindIncludingInactive("FemaleCharacter 1");
        // Both are detached before ClosePanel runs, because its scaling and drag lock go through
        // the standing points and would otherwise catch these two as well.
        for (const auto& c : {tmp, tmp1}) {
            if (c) {
                c->SetParent(nullptr, true);
                if (auto* character = c->GetComponent<CharacterManager>()) {
                    character->isInCharacterBar = false;
                }
            }
        }
        ClosePanel();
        // One second is longer than the closing slide, which takes 0.8. The name matches the op
        // registered at the end of the file.
        Invoke("ChangeSortingOrder", 1.0f);
    } else {
        ClosePanel();
    }
}

void CharacterBarController::ChangeSortingOrder() {
    for (const auto& c : {tmp, tmp1}) {
        // Only while they still stand free in the room: the room's file may have put them on a seat
        // or into the bar meanwhile, where their place gives their order and size.
        if (auto* character = c && !c->parent() ? c->GetComponent<CharacterManager>() : nullptr) {
            // The item model's routine, not the character's own.
            static_cast<Interactable*>(character)->ChangeMySortingOrderAccordingToWorld();
        }
    }
}

// Returns null for an index out of range, an empty handle, a point without children, or a first
// child that is no character. Only the first child counts, which MakeGap relies on while a point
// briefly holds two.
engine::GameObject* CharacterBarController::CharacterOn(int pointIndex) const {
    if (pointIndex < 0 || pointIndex >= static_cast<int>(arrayOfStandingPoints.size())) {
        return nullptr;
    }
    engine::GameObject* point = arrayOfStandingPoints[static_cast<std::size_t>(pointIndex)].get();
    if (!point || point->childCount() == 0) {
        return nullptr;
    }
    engine::GameObject* first = point->child(0);
    return first->GetComponent<CharacterManager>() ? first : nullptr;
}

// Goes in point order and skips empty points, so a position in the result is not a point index:
// with three points and the middle one empty, the second entry stands on point 2.
std::vector<CharacterManager*> CharacterBarController::CharactersInBar() const {
    std::vector<CharacterManager*> characters;
    for (int i = 0; i < static_cast<int>(arrayOfStandingPoints.size()); ++i) {
        if (engine::GameObject* c = CharacterOn(i)) {
            characters.push_back(c->GetComponent<CharacterManager>());
        }
    }
    return characters;
}

void CharacterBarController::SetCharactersInBarDraggable(bool draggable) {
    for (int i = 0; i < static_cast<int>(arrayOfStandingPoints.size()); ++i) {
        if (engine::GameObject* c = CharacterOn(i)) {
            c->GetComponent<CharacterManager>()->isAllowToDrag = draggable;
        }
    }
}

bool CharacterBarController::InsideBar(const glm::vec3& p) const {
    return myBarRenderer && myBarRenderer->bounds().Contains(p);
}

// Either the character's own position or the finger is enough, so a character held off-centre
// still counts when only the finger is over the bar.
bool CharacterBarController::CarriedOverBar(const engine::GameObject& dragged) const {
    if (InsideBar(dragged.transform().position())) {
        return true;
    }
    if (!myCamera) {
        return false;
    }
    const glm::vec2 pointer = world().input().pointerPosition();
    const glm::vec3 finger = myCamera->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f});
    return InsideBar({finger.x, finger.y, 0.0f});
}

void CharacterBarController::OpenPanel() {
    // The button stays disabled until the slide completes, so a second tap cannot start the
    // opposite slide halfway.
    if (characterPanelButton) {
        characterPanelButton->interactable = false;
    }
    CameraController::stop = true;
    gameObject().SetActive(true);
    if (nextButton) {
        nextButton->SetActive(false);
    }
    auto& tweens = world().service<engine::Tweens>();
    for (int i = 0; i < static_cast<int>(arrayOfStandingPoints.size()); ++i) {
        engine::GameObject* c = CharacterOn(i);
        if (!c) {
            continue;
        }
        tweens.Scale(*c, glm::vec3(CharacterScalingUpFactor), kSlide);
        // A character standing in the bar takes no items: its placing area is switched off and its
        // hands are hidden. DropIntoBar does the same for one that arrives later.
        if (auto* area = c->GetComponent<PlacingObjectData>()) {
            area->setEnabled(false);
        }
        for (const auto& hand : c->GetComponent<CharacterManager>()->arrayOfHands) {
            if (hand) {
                hand->SetActive(false);
            }
        }
    }
    if (characterPanelTransform) {
        tweens.MoveLocalY(*characterPanelTransform, ButtonYPositionWithShowingPanel, kSlide);
    }
    tweens.MoveLocalY(gameObject(), originalPositionY + panelHeight, kSlide);
    if (myCamera) {
        engine::Handle<CharacterBarController> self(this);
        // The bar accepts touches and its characters become draggable only now, when everything
        // has come to rest.
        tweens.MoveY(myCamera->gameObject(), cameraInitPositionY - panelHeight, kSlide).OnComplete([self] {
            if (!self) {
                return;
            }
            CameraController::stop = false;
            self->stop = false;
            if (self->characterPanelButton) {
                self->characterPanelButton->interactable = true;
            }
            self->isCharacterPanelOpen = true;
            self->SetCharactersInBarDraggable(true);
        });
    }
}

void CharacterBarController::ClosePanel() {
    if (characterPanelButton) {
        characterPanelButton->interactable = false;
    }
    CameraController::stop = true;
    // Unlike in OpenPanel, stop changes at the start of the slide, so touches are ignored during
    // both movements.
    stop = true;
    SetCharactersInBarDraggable(false);
    for (auto* attached : gameObject().GetComponentsInChildren<AttacherObjects>(false)) {
        attached->ResetAttacherObject();
    }
    auto& tweens = world().service<engine::Tweens>();
    for (int i = 0; i < static_cast<int>(arrayOfStandingPoints.size()); ++i) {
        if (engine::GameObject* c = CharacterOn(i)) {
            tweens.Scale(*c, glm::vec3(CharacterScalingDownFactor), kSlide);
        }
    }
    if (characterPanelTransform) {
        tweens.MoveLocalY(*characterPanelTransform, ButtonYPositionWithHiddenPanel, kSlide);
    }
    tweens.MoveLocalY(gameObject(), originalPositionY, kSlide);
    if (myCamera) {
        engine::Handle<CharacterBarController> self(this);
        tweens.MoveY(myCamera->gameObject(), cameraInitPositionY, kSlide).OnComplete([self] {
            if (!self) {
                return;
            }
            CameraController::stop = false;
            // The object is deactivated only after the slide, so the bar stays visible on its way
            // down.
            self->gameObject().SetActive(false);
            if (self->nextButton) {
                self->nextButton->SetActive(true);
            }
            if (self->characterPanelButton) {
                self->characterPanelButton->interactable = true;
            }
            self->isCharacterPanelOpen = false;
        });
    }
}

void CharacterBarController::PanelButtonFunction() {
    // A character held over the bar is seated first, so that ClosePanel finds it on a point and
    // scales and locks it with the others.
    if (ItemMover::selectedItem) {
        OnTouchEnded();
    }
    // stop serves as the closed state here. isCharacterPanelOpen changes only when a slide ends.
    if (stop) {
        OpenPanel();
    } else {
        ClosePanel();
    }
}

// Taken points count as well, since MakeGap wants the place under the finger whether or not
// someone stands there. With points at 0, 4 and 8, a character at 5 gives index 1, and one at 2
// gives 0 by the tie rule. Without any point the result is 0, so callers must check the range
// themselves.
int CharacterBarController::FindTheNearestChildPoint(const engine::Transform& character) const {
    int result = 0;
    float best = 0.0f;
    bool found = false;
    const glm::vec3 at = character.position();
    for (std::size_t i = 0; i < arrayOfStandingPoints.size(); ++i) {
        if (!arrayOfStandingPoints[i]) {
            continue;
        }
        const float d = glm::distance(at, arrayOfStandingPoints[i]->transform().position());
        // Strictly nearer only: ties stay with the lower index.
        if (!found || d < best) {
            found = true;
            best = d;
            result = static_cast<int>(i);
        }
    }
    return result;
}

// Prefers free points. With points at 0, 4 and 8 and the first two taken, a character dropped at 1
// gets index 2. An empty list also gives 0, which is not a valid index then.
int CharacterBarController::FindTheNearestChild_WithoutParent(const engine::Transform& character) const {
    int result = 0;
    float best = 0.0f;
    bool found = false;
    const glm::vec3 at = character.position();
    for (std::size_t i = 0; i < arrayOfStandingPoints.size(); ++i) {
        const engine::GameObject* point = arrayOfStandingPoints[i].get();
        if (!point) {
            continue;
        }
        // A taken point counts as far away, so the first point wins when every point is taken.
        const float d = point->childCount() > 0 ? Interactable::kTakenPointDistance
                                                : glm::distance(at, point->transform().position());
        if (!found || d < best) {
            found = true;
            best = d;
            result = static_cast<int>(i);
        }
    }
    return result;
}

void CharacterBarController::OnTouchBegin(glm::vec3 screenPosition) {
    if (!myCamera) {
        return;
    }
    const glm::vec3 w = myCamera->ScreenToWorldPoint(screenPosition);
    location = {w.x, w.y, 0.0f};
    if (stop) {
        return;
    }
    if (InsideBar(location)) {
        // Holds the camera still, so the same drag does not move the room while it scrolls the
        // bar.
        CameraController::stop = true;
        const glm::vec2 pointer = world().input().pointerPosition();
        // The finger is kept in screen coordinates and the bar in local ones; OnTouchMoved
        // converts the finger's travel before adding it.
        TouchStartingPosition = {pointer.x, pointer.y, 0.0f};
        PanelStartingPostion = transform().localPosition();
        onTouchMove = true;
    }
}

// Frees the point nearest to the dragged character by moving the row one step towards the lowest
// empty point, b. With a at 1 and b at 3, the character on 1 goes to 2, then the one that was on 2
// goes to 3. Once the nearest point is itself b, a equals b and further move events change
// nothing.
void CharacterBarController::MakeGap(engine::GameObject& dragged) {
    const int a = FindTheNearestChildPoint(dragged.transform());
    int b = 0;
    for (std::size_t i = 0; i < arrayOfStandingPoints.size(); ++i) {
        if (arrayOfStandingPoints[i] && arrayOfStandingPoints[i]->childCount() == 0) {
            b = static_cast<int>(i);
            break;
        }
    }
    auto& tweens = world().service<engine::Tweens>();
    auto moveTo = [&](int from, int to) {
        engine::GameObject* c = CharacterOn(from);
        engine::GameObject* target = arrayOfStandingPoints[static_cast<std::size_t>(to)].get();
        if (!c || !target) {
            return;
        }
        // The moved character arrives as the last child, so point `to`'s first child stays the one
        // that was there before this step.
        c->SetParent(target, true);
        tweens.MoveLocalX(*c, 0.0f, 0.25f);
    };
    if (a < b) {
        // Starts at the gap and works outwards. Each step relies on CharacterOn returning the
        // earlier occupant, not the character that has just arrived behind it.
        for (int j = a; j <= b - 1; ++j) {
            moveTo(j, j + 1);
        }
    } else if (a > b) {
        for (int j = a; j >= b + 1; --j) {
            moveTo(j, j - 1);
        }
    }
}

void CharacterBarController::OnTouchMoved() {
    if (!onTouchMove || stop || !myCamera) {
        return;
    }
    const glm::vec2 pointer = world().input().pointerPosition();
    const glm::vec3 w = myCamera->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f});
    location = {w.x, w.y, 0.0f};
    engine::GameObject* dragged = ItemMover::selectedItem.get();
    // Anything held by the mover rules out scrolling, but only a character makes the row move
    // aside.
    if (dragged) {
        if (dragged->CompareTag("Character") && CarriedOverBar(*dragged)) {
            MakeGap(*dragged);
        }
        return;
    }
    if (InsideBar(location)) {
        currentTouchPosition = {pointer.x, pointer.y, 0.0f};
        // The travel is measured from the start of the touch and added to the bar's position at
        // that time, so small errors do not add up over many events. With a start at 1 and limits
        // of -5 and 5, a travel of -3 gives -2, while -9 would give -8 and is held at -5.
        const float dx = myCamera->ScreenToWorldPoint(currentTouchPosition).x -
                         myCamera->ScreenToWorldPoint(TouchStartingPosition).x;
        float x = PanelStartingPostion.x + dx;
        if (x < minimum_CameraX) {
            x = minimum_CameraX;
        } else if (x > maximum_CameraX) {
            x = maximum_CameraX;
        }
        const glm::vec3 local = transform().localPosition();
        transform().setLocalPosition({x, local.y, local.z});
    }
}

void CharacterBarController::DropIntoBar(engine::GameObject& character) {
    // Taken from the mover: its delayed drop, 0.05 s later, then does nothing.
    ItemMover::selectedItem.reset();
    ForEachSortingRenderer(character, false,
                           [](engine::Renderer& r) { r.sortingLayerName = "Character_Layer"; });
    // Detached before the search: a character still parented to a point would make its own place
    // count as taken.
    character.SetParent(nullptr, true);
    const int index = FindTheNearestChild_WithoutParent(character.transform());
    // Guards against an empty list, for which the search still returns 0, and against an empty
    // handle.
    if (index < static_cast<int>(arrayOfStandingPoints.size()) && arrayOfStandingPoints[index]) {
        character.SetParent(arrayOfStandingPoints[static_cast<std::size_t>(index)].get(), true);
        character.transform().setLocalPosition(glm::vec3(0.0f));
    }
    // Set after the change of parent, so the scale is relative to the new point.
    character.transform().setLocalScale({CharacterScalingUpFactor, CharacterScalingUpFactor, 1.0f});
    // Returns the character to its first clip, provided the list has one and it is not null.
    if (auto* animator = character.GetComponent<engine::Animator>();
        animator && !animator->clips.empty() && animator->clips.front()) {
        animator->Play(animator->clips.front()->name);
    }
    auto* manager = character.GetComponent<CharacterManager>();
    if (manager) {
        manager->StopLoopSound();
        for (const auto& hand : manager->arrayOfHands) {
            if (!hand) {
                continue;
            }
            if (hand->childCount() > 0) {
                // Items sit two levels down: the hand's first child is the holder, and the
                // holder's first child is the item. The item is silenced and reset before the hand
                // is hidden, so that it does not disappear along with the hand.
                engine::GameObject* hold = hand->child(0);
                if (hold->childCount() > 0) {
                    if (auto* held = hold->child(0)->GetComponent<Interactable>()) {
                        held->StopLoopSound();
                        held->ResetMe();
                    }
                }
            }
            hand->SetActive(false);
        }
    }
    if (auto* area = character.GetComponent<PlacingObjectData>()) {
        area->setEnabled(false);
    }
}

// Also called by PanelButtonFunction, not just by the release event. The camera is freed whatever
// was held; only a character over the bar is seated, and anything else is left to the mover.
void CharacterBarController::OnTouchEnded() {
    onTouchMove = false;
    CameraController::stop = false;
    engine::GameObject* dragged = ItemMover::selectedItem.get();
    if (dragged && dragged->CompareTag("Character") && CarriedOverBar(*dragged)) {
        DropIntoBar(*dragged);
    }
}

namespace {
// stop is exposed next to isCharacterPanelOpen because the two differ during a slide: while
// closing, stop is already true and isCharacterPanelOpen has not yet been cleared.
const bool registered =
    engine::RegisterType<CharacterBarController, engine::Behaviour>("CharacterBarController", [](auto& t) {
        t.field("isScrollingOff", &CharacterBarController::isScrollingOff);
        t.field("isCharacterPanelOpen", &CharacterBarController::isCharacterPanelOpen);
        t.field("isAutoGetStandingPoints", &CharacterBarController::isAutoGetStandingPoints);
        t.field("arrayOfStandingPoints", &CharacterBarController::arrayOfStandingPoints);
        t.field("CharacterScalingUpFactor", &CharacterBarController::CharacterScalingUpFactor);
        t.field("CharacterScalingDownFactor", &CharacterBarController::CharacterScalingDownFactor);
        t.field("MakeScalingUpFactor_CharacterScale",
                &CharacterBarController::MakeScalingUpFactor_CharacterScale);
        t.field("characterPanelTransform", &CharacterBarController::characterPanelTransform);
        t.field("ButtonYPositionWithHiddenPanel", &CharacterBarController::ButtonYPositionWithHiddenPanel);
        t.field("ButtonYPositionWithShowingPanel", &CharacterBarController::ButtonYPositionWithShowingPanel);
        t.field("nextButton", &CharacterBarController::nextButton);
        t.field("stop", &CharacterBarController::stop);
        t.op("PanelButtonFunction", &CharacterBarController::PanelButtonFunction);
        t.op("OpenPanel", &CharacterBarController::OpenPanel);
        t.op("ClosePanel", &CharacterBarController::ClosePanel);
        t.op("ChangeSortingOrder", &CharacterBarController::ChangeSortingOrder);
    });
} // namespace

} // namespace game
