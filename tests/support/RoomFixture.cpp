/*
 * Builds a playable room in code and drives it with one simulated finger. The constructor opens a
 * construction scope and leaves it open, so a test can add items, areas and ground before Begin
 * closes it and steps the first frame. After that, Press, MoveTo and Release each queue one input
 * event in screen pixels and step one frame, so the game reacts before the call returns. The free
 * functions at the end serve tests that need only a sound manager, a placed item or a vector
 * comparison.
 */
#include "support/RoomFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Camera.h"
#include "engine/core/Layers.h"
#include "game/ProjectSettings.h"
#include "support/WorldFixture.h"

#include <glm/gtc/epsilon.hpp>

namespace game::test {

namespace {
engine::WorldSettings Settings() {
    engine::WorldSettings s;
    s.screenSize = {1920, 1080};
    s.seed = 7;
    s.headless = true;
    return s;
}
} // namespace

RoomFixture::RoomFixture(const std::string& sceneName) : world(Settings()) {
    ApplyProjectSettings(world);
    if (!sceneName.empty()) {
        // An empty scene of that name is loaded first; the room below is built into it.
        support::DefineScene(world, sceneName, [](engine::World&) {});
        EXPECT_TRUE(world.scenes().LoadSceneNow(sceneName));
    }
    // Stays open when the constructor returns; Begin closes it, or the destructor if the test
    // never calls Begin.
    world.BeginConstruction();

    cameraObject = &world.CreateObject("Main Camera");
    cameraObject->setTag("MainCamera");
    cameraObject->transform().setPosition({0.0f, 0.0f, engine::kCameraDepth});
    camera = &cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 5.4f;
    cameraController = &cameraObject->AddComponent<CameraController>();

    background = &world.CreateObject("Background");
    backgroundSprite = &background->AddComponent<engine::SpriteRenderer>();
    backgroundSprite->drawMode = engine::SpriteDrawMode::Sliced;
    // As high as the camera's view (2 * 5.4 = 10.8) and wider than its 19.2 units, which leaves
    // (30 - 19.2) / 2 = 5.4 units to scroll on either side.
    backgroundSprite->size = {30.0f, 10.8f};
    backgroundSprite->sortingLayerName = "Background";

    engine::GameObject& room = world.CreateObject("Room Scripts");
    dispatcher = &room.AddComponent<MainScript>();
    dispatcher->bgTransform = background;
    mover = &room.AddComponent<ItemMover>();
    mover->interactableLayer.bits = engine::Layers::GetMask({"InteractableObject"});

    sounds = &MakeSoundManager(world);
}

// Keeps BeginConstruction and EndConstruction paired for a test that ends without Begin; begun_
// prevents a second close.
RoomFixture::~RoomFixture() {
    if (!begun_) {
        world.EndConstruction();
    }
}

void RoomFixture::SetBackgroundSize(glm::vec2 size) {
    backgroundSprite->size = size;
}

void RoomFixture::Begin() {
    begun_ = true;
    world.EndConstruction();
    Frame();
}

engine::GameObject& RoomFixture::MakeObject(const std::string& name, glm::vec2 position,
                                            engine::GameObject* parent) {
    engine::GameObject& o = world.CreateObject(name, parent);
    o.transform().setPosition({position, 0.0f});
    return o;
}

engine::SpriteRenderer& RoomFixture::AddSprite(engine::GameObject& object, int order, glm::vec2 size) {
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.drawMode = engine::SpriteDrawMode::Sliced;
    sprite.size = size;
    sprite.sortingOrder = order;
    return sprite;
}

engine::BoxCollider2D& RoomFixture::AddBox(engine::GameObject& object, glm::vec2 size, glm::vec2 offset) {
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    box.size = size;
    box.offset = offset;
    return box;
}

Interactable& RoomFixture::MakeItem(const std::string& name, glm::vec2 position, int order, glm::vec2 size,
                                    engine::GameObject* parent) {
    // Built as one unit so the item's creation step sees its position and renderers.
    world.BeginConstruction();
    engine::GameObject& o = MakeObject(name, position, parent);
    AddSprite(o, order, size);
    AddBox(o, size);
    auto& item = o.AddComponent<Interactable>();
    world.EndConstruction();
    return item;
}

// The points are children of the area but are placed in world coordinates, and their order in
// arrayOfPoints runs from left to right. With no points the list stays empty, and such an area
// must not be given to PlaceOn.
PlacingObjectData& RoomFixture::MakeArea(const std::string& name, glm::vec2 position, glm::vec2 size,
                                         int points, int order, engine::GameObject* parent) {
    world.BeginConstruction();
    engine::GameObject& o = MakeObject(name, position, parent);
    AddBox(o, size);
    auto& area = o.AddComponent<PlacingObjectData>();
    area.isManualMode = true;
    area.sortingOrderOfPlacingObject = order;
    for (int i = 0; i < points; ++i) {
        // Centres the row on the area: two points at x = -3 land on -3.5 and -2.5, three on -4, -3
        // and -2.
        const float x = position.x + (static_cast<float>(i) - static_cast<float>(points - 1) * 0.5f);
        area.arrayOfPoints.emplace_back(&MakeObject("Point" + std::to_string(i), {x, position.y}, &o));
    }
    world.EndConstruction();
    return area;
}

engine::GameObject& RoomFixture::MakeGround(const std::string& name, glm::vec2 position, float width) {
    world.BeginConstruction();
    engine::GameObject& o = MakeObject(name, position);
    o.setTag("Ground");
    // The surface is the object's own height: items settle at its y.
    AddBox(o, {width, 1.0f}, {0.0f, -0.5f});
    world.EndConstruction();
    return o;
}

// The item refers to the area's collider, not to the area itself, so the area needs its collider
// before this call; MakeArea adds one.
void RoomFixture::Accept(Interactable& item, PlacingObjectData& area) {
    item.arrayOfAreasToCollideWith.emplace_back(area.GetComponent<engine::Collider2D>());
}

glm::vec2 RoomFixture::ToScreen(glm::vec2 worldPoint) const {
    const glm::vec3 s = camera->WorldToScreenPoint({worldPoint, 0.0f});
    return {s.x, s.y};
}

void RoomFixture::Press(glm::vec2 worldPoint) {
    // Remembered in pixels, so that Release lifts the finger where it last was on the screen, even
    // if the camera has moved since.
    finger_ = ToScreen(worldPoint);
    world.input().Push({engine::InputEvent::Kind::FingerDown, 0, finger_, false});
    Frame();
}

void RoomFixture::MoveTo(glm::vec2 worldPoint) {
    finger_ = ToScreen(worldPoint);
    world.input().Push({engine::InputEvent::Kind::FingerMove, 0, finger_, false});
    Frame();
}

void RoomFixture::Release() {
    world.input().Push({engine::InputEvent::Kind::FingerUp, 0, finger_, false});
    Frame();
}

void RoomFixture::Frame() {
    world.Step(kFrame);
}

void RoomFixture::Run(float seconds) {
    // Adding 0.5 rounds to the nearest whole frame, so a quotient just under 60 for one second
    // still gives 60 frames. 0.02 s is 1.2 frames and runs one; 0 s runs none.
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) {
        Frame();
    }
}

// The three finger calls step a frame each before the settling time starts, so the default settle
// of 1 s makes 63 frames in all.
void RoomFixture::Drag(glm::vec2 from, glm::vec2 to, float settle) {
    Press(from);
    MoveTo(to);
    Release();
    Run(settle);
}

ClipPtr RoomFixture::Clip(const std::string& name) {
    ClipPtr clip = world.service<engine::Assets>().Load<engine::AudioClip>("sounds/" + name);
    // A failed expectation does not stop the test, so the caller can still receive a null clip.
    EXPECT_TRUE(clip) << name;
    return clip;
}

// Filled in by hand, without reading a file: path is only composed from the name, as
// "animations/idle.json" for "idle".
std::shared_ptr<const engine::AnimationClip> RoomFixture::LoopingClip(const std::string& name) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = 1.0f;
    clip->loop = true;
    clip->path = "animations/" + name + ".json";
    return clip;
}

// The fixture calls this while construction is open, so both sources are assigned before the
// manager is activated.
SoundManager& MakeSoundManager(engine::World& world) {
    engine::GameObject& soundObject = world.CreateObject("SoundManager");
    auto& effects = soundObject.AddComponent<engine::AudioSource>();
    auto& loop = world.CreateObject("Loop", &soundObject).AddComponent<engine::AudioSource>();
    loop.loop = true;
    auto& sounds = soundObject.AddComponent<SoundManager>();
    sounds.effectSource = &effects;
    sounds.loopSource = &loop;
    return sounds;
}

void PlaceOn(PlacingObjectData& area, engine::GameObject& item) {
    // front() needs at least one point in the area.
    engine::GameObject* point = area.arrayOfPoints.front().get();
    item.SetParent(point, false);
    // Zeroed after the change of parent, so the item sits exactly on the point wherever it was
    // before. The event comes last, so its listeners find the item already in place.
    item.transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    area.PlayObjectPlacedEvent(point);
}

// True only if x, y and z each differ by less than 1e-4; it is not a test of the distance between
// the points.
bool Near(glm::vec3 a, glm::vec3 b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

} // namespace game::test
