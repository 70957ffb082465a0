#include "tests/game/activities/checklist/ChecklistFixture.h"

#include "engine/core/Reflection.h"
#include "game/activities/checklist/ChecklistRegistration.h"

#include <algorithm>

namespace game::test {

// Replaces any step callbacks already in the options with recording ones; delays and flags pass
// through unchanged. The options are a by-value copy, so the caller's variant keeps its own
// callbacks.
void TestActivity::Configure(ChecklistOptions options) {
    // The closure keeps the bare pointer, which is fine for string literals but would dangle for a
    // temporary string's characters.
    auto record = [this](const char* step) {
        return [this, step] {
            steps.emplace_back(step);
        };
    };
    options.firstFrame = record("firstFrame");
    options.introStart = record("introStart");
    options.introEnd = record("introEnd");
    options.freePlayStart = record("freePlayStart");
    options.playOn = record("playOn");
    options.completing = record("completing");
    options.completed = record("completed");
    // Reads nextExtraWait when the step runs, not when it is bound, so a test may still set it
    // after MakeController.
    options.next = [this] {
        steps.emplace_back("next");
        return nextExtraWait;
    };
    checklist.Bind(*this, std::move(options));
}

bool TestActivity::Ran(const std::string& step) const {
    return std::find(steps.begin(), steps.end(), step) != steps.end();
}

namespace {
const bool registered = engine::RegisterType<TestActivity, engine::Behaviour>("TestActivity", [](auto& t) {
    RegisterChecklist(t, &TestActivity::checklist, ChecklistOptions::Row::Argument);
});

ChecklistOptions Variant(float delay, bool frozen, bool byWorld, ChecklistOptions::Row row, bool diary,
                         float tickDelay, float nextDelay) {
    ChecklistOptions o;
    o.startGameDelay = delay;
    o.freezeOnFirstFrame = frozen;
    o.panelByWorldPosition = byWorld;
    o.row = row;
    o.setsDiaryOpen = diary;
    o.tickDelay = tickDelay;
    o.nextDelay = nextDelay;
    return o;
}
} // namespace

// Tests pick rooms by index (1 for the gift shop, 3 for the cake bakery), so the order matters.
// The last number is tickDelay plus the fixed 1.5 s: 1.0 + 1.5 = 2.5, and 0.2 + 1.5 = 1.7 for the
// wedding hall.
std::vector<ChecklistVariant> FiveChecklists() {
    using Row = ChecklistOptions::Row;
    // report -> tickDelay -> 0.5 s to CheckTheTask -> 0.5 s pop -> 0.5 s settle
    return {
        {"Salon", Variant(1.5f, true, false, Row::Own, false, 1.0f, 0.5f), 2.5f},
        {"GiftShop", Variant(2.0f, false, false, Row::Argument, false, 1.0f, 1.0f), 2.5f},
        {"Boutique", Variant(2.0f, true, false, Row::Argument, true, 1.0f, 0.5f), 2.5f},
        {"CakeBakery", Variant(2.0f, true, true, Row::First, false, 1.0f, 0.5f), 2.5f},
        {"WeddingHall", Variant(1.5f, true, false, Row::Argument, false, 0.2f, 1.0f), 1.7f},
    };
}

ChecklistFixture::ChecklistFixture(const std::string& sceneName) : RoomFixture(sceneName) {
    item = &MakeItem("Cup", {4.0f, -2.0f});
    canvas = &MakeObject("Canvas", {0.0f, 0.0f});
    canvas->AddComponent<engine::Canvas>();

    // A null parent means the canvas. The offset is set as a local position afterwards, so it
    // counts from the parent.
    auto button = [this](const std::string& name, glm::vec2 at, bool usable,
                         engine::GameObject* parent) -> engine::GameObject& {
        engine::GameObject& b = MakeObject(name, {0.0f, 0.0f}, parent ? parent : canvas);
        b.transform().setLocalPosition({at, 0.0f});
        b.AddComponent<engine::RectTransform>().size = {160.0f, 160.0f};
        b.AddComponent<engine::Image>();
        b.AddComponent<engine::Button>().interactable = usable;
        return b;
    };
    openButton = &button("CheckList Button", {-840.0f, 430.0f}, false, nullptr);
    panel = &MakeObject("CheckList", {0.0f, 0.0f}, canvas);
    panel->AddComponent<engine::RectTransform>().size = {900.0f, 700.0f};
    panel->AddComponent<engine::Image>();
    panel->transform().setLocalPosition({0.0f, 1100.0f, 0.0f});
    panel->transform().setLocalScale({0.8f, 0.8f, 1.0f});
    // Must be made before the rows: CloseButton() takes the panel's first child.
    button("Close Button", {380.0f, 280.0f}, true, panel);
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& row = MakeObject("Row" + std::to_string(i), {0.0f, 0.0f}, panel);
        row.transform().setLocalPosition({0.0f, 180.0f - 180.0f * static_cast<float>(i), 0.0f});
        row.AddComponent<engine::Image>();
        // TickOf() finds the mark as the row's first child.
        engine::GameObject& tick = MakeObject("Tick", {0.0f, 0.0f}, &row);
        tick.AddComponent<engine::Image>();
        tick.transform().setLocalScale(glm::vec3{0.0f});
        // This list stays whole when a queue checklist drops ticked rows from its own, so TickOf()
        // keeps its numbering.
        rows.push_back(&row);
    }
    panel->SetActive(false);
    nextButton = &button("Next Button", {850.0f, 430.0f}, false, nullptr);
    nextButton->GetComponent<engine::Image>()->color = {1.0f, 1.0f, 1.0f, 0.5f};
    characterButton = &button("Character Button", {860.0f, -440.0f}, false, nullptr);

    auto effect = [this](const std::string& name) {
        return &MakeObject(name, {0.0f, 0.0f}).AddComponent<engine::ParticleSystem>();
    };
    animPS = effect("Anim Effect");
    buttonPS = effect("Button Effect");
    levelEndPS = effect("Level End Effect");
    completePS = effect("Complete Effect");
    taskCompletePS = effect("Task Complete Effect");
    sounds->arrayOfCheerUps = {Clip("cheer_yay.ogg")};
}

TestActivity& ChecklistFixture::MakeController(ChecklistOptions options) {
    // Kept for PlayIntro, and read before the options are moved away below.
    startGameDelay = options.startGameDelay;
    engine::GameObject& controller = MakeControllerObject();
    activity = &controller.AddComponent<TestActivity>();
    activity->Configure(std::move(options));
    WireChecklist(activity->checklist, *activity);
    checklist = &activity->checklist;
    return *activity;
}

engine::GameObject& ChecklistFixture::MakeControllerObject() {
    engine::GameObject& controller = MakeObject("Activity", {0.0f, 0.0f});
    freezer = &controller.AddComponent<EnableDisableItems>();
    // Frozen() reads this item's drag flag, so the item has to be in the freezer's list for
    // freezing to show.
    freezer->dragObject.emplace_back(&item->gameObject());
    return controller;
}

void ChecklistFixture::WireChecklist(ActivityChecklist& c, engine::Component& controller) {
    // Bound by operation name, as the scene binds them.
    CloseButton()->GetComponent<engine::Button>()->onClick.push_back({&controller, "CloseCheckList", {}});
    openButton->GetComponent<engine::Button>()->onClick.push_back({&controller, "OpenCheckList", {}});
    c.checkListButton = openButton;
    c.checkList = panel;
    // Rows and done flags grow together, so index i means the same task in both.
    for (engine::GameObject* row : rows) {
        c.checkListTask.emplace_back(row);
        c.checkListTaskComplete.push_back(false);
    }
    c.characterButton = characterButton;
    c.nextButton = nextButton;
    c.paperSound = Clip("whoosh.wav");
    c.checkSound = Clip("coin_drop.wav");
    c.animSound = Clip("sparkle.wav");
    c.buttonSound = Clip("cupboard_open.wav");
    c.endSound = Clip("new_building.ogg");
    c.completeSound = Clip("coin_clink.wav");
    c.taskCompleteSound = Clip("lamp_on.wav");
    c.animPS = animPS;
    c.buttonPS = buttonPS;
    c.levelEndPS = levelEndPS;
    c.completePS = completePS;
    c.taskCompletePS = taskCompletePS;
}

void ChecklistFixture::Click(engine::GameObject& button) {
    const glm::vec3 at = button.transform().position();
    Press({at.x, at.y});
    Release();
}

// Effects are listed with their folder, so "whoosh.wav" is looked up as "sounds/whoosh.wav".
bool ChecklistFixture::Played(const std::string& sound) const {
    const std::vector<std::string> playing = Effects();
    return std::find(playing.begin(), playing.end(), "sounds/" + sound) != playing.end();
}

// The stages add up to 3.0 s; the extra 0.1 s carries the run past the last one. With a 2.0 s
// delay it runs 5.1 s.
void ChecklistFixture::PlayIntro() {
    // The delay, the arrival (0.5 s), the pulse (4 x 0.25 s), a second's look, the flight (0.5 s).
    Run(startGameDelay + 3.1f);
}

} // namespace game::test
