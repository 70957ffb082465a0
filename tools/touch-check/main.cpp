// touch-check [-v] [--size WxH] ASSET_DIR [SCENE...]: opens every scene (ASSET_DIR/scenes/*.json, or
// the named ones) headless at 1280x720, plays it for a moment as a child finds it, and measures how
// big every touchable thing is to a finger (TouchSurvey: items, props that answer a press, buttons,
// and what behaviours test touches against themselves): the side of the largest square of screen
// points from which a finger reaches it, on its own and among its neighbours. Then it opens what the
// scene can open (every cupboard, the character bar, each pop-up, the grown-up gate) and measures what
// that shows. Prints
// a line for every touchable thing under 48 pixels either way (every one with -v) and exits 1 if any is under
// 48 pixels on its own (2 for a bad command line); one that is only crowded by its neighbours is
// listed, not failed.
#include "engine/core/Assets.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/SceneFiles.h"
#include "game/ProjectSettings.h"
#include "game/characters/CharacterBarController.h"
#include "game/input/TouchSurvey.h"
#include "game/props/stateful/LockerObject.h"
#include "game/shell/HeadlessScene.h"
#include "game/shell/LoadingScene.h"
#include "game/ui/ExitPopUp.h"
#include "game/ui/GrownUpGate.h"
#include "game/ui/PopUpOpenScript.h"
#include "game/ui/PopUpScript.h"
#include "game/ui/RateUsScript.h"
#include "game/ui/SettingScript.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kMinimum = 48;

struct Options {
    bool verbose = false;
    glm::ivec2 size{1280, 720};
    std::filesystem::path assets;
    std::vector<std::string> scenes;
};

std::unique_ptr<game::HeadlessScene> OpenScene(const Options& o, const std::string& scene) {
    auto opened = std::make_unique<game::HeadlessScene>(scene, o.size, [&o](engine::World& world) {
        world.service<engine::Assets>().setRoot(o.assets);
        world.service<engine::PrefabLibrary>().setFolder(o.assets / "prefabs");
        // As a child who has been here before finds it: the town's first-visit pan done, every building
        // open; and the loading screen stays on screen instead of moving on to the menu.
        world.service<engine::Prefs>().SetInt("ScollingDone", 1);
        world.service<engine::Prefs>().SetInt("CurrentLevel", 5);
        game::LoadingScene::SceneNumber = -1;
    });
    return opened->loaded() ? std::move(opened) : nullptr;
}

// Measures every touchable thing not measured yet; returns how many are too small.
int Survey(engine::World& world, const std::string& scene, const char* state, std::set<std::string>& done,
           bool verbose, int& crowdedCount) {
    int small = 0;
    for (const game::TouchSurvey::Target& t : game::TouchSurvey::Find(world)) {
        const std::string key = std::string(game::TouchSurvey::KindName(t.kind)) + " " + t.path;
        if (!done.insert(key).second) {
            continue;
        }
        const game::TouchSurvey::Area alone = game::TouchSurvey::Measure(world, t, true);
        const game::TouchSurvey::Area among = game::TouchSurvey::Measure(world, t, false);
        const bool ok = alone.fit >= kMinimum;
        const bool crowded = among.fit < kMinimum;
        small += ok ? 0 : 1;
        crowdedCount += crowded ? 1 : 0;
        if (!ok || crowded || verbose) {
            std::printf("%s %-22s %-6s %-6s %4d px (%3dx%-3d) among others %4d px  %s\n",
                        ok ? "ok  " : "FAIL", scene.c_str(), state, game::TouchSurvey::KindName(t.kind),
                        alone.fit, alone.extent.x, alone.extent.y, among.fit, t.path.c_str());
        }
    }
    return small;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-v" || arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &o.size.x, &o.size.y) != 2 || o.size.x < 1 || o.size.y < 1) {
                std::fprintf(stderr, "touch-check: bad size %s\n", argv[i]);
                return 2;
            }
        } else if (o.assets.empty()) {
            o.assets = arg;
        } else {
            o.scenes.push_back(arg);
        }
    }
    std::error_code ec;
    if (o.assets.empty() || !std::filesystem::is_directory(o.assets, ec)) {
        std::fprintf(stderr, "usage: touch-check [-v] [--size WxH] ASSET_DIR [SCENE...]\n");
        return 2;
    }
    if (o.scenes.empty()) {
        engine::World lister;
        game::ApplyProjectSettings(lister);
        lister.service<engine::Assets>().setRoot(o.assets);
        engine::SceneFiles::Install(lister);
        o.scenes = engine::SceneFiles::List(lister);
    }

    int small = 0;
    int crowded = 0;
    int scenes = 0;
    bool gateMeasured = false;
    for (const std::string& scene : o.scenes) {
        auto opened = OpenScene(o, scene);
        if (!opened) {
            std::printf("FAIL %s: cannot be opened\n", scene.c_str());
            ++small;
            continue;
        }
        ++scenes;
        engine::World& world = opened->world();
        // A room restores itself one second in; the menus slide their buttons in.
        opened->Run(2.0);
        std::set<std::string> done;
        small += Survey(world, scene, "open", done, o.verbose, crowded);
        // What the scene shows once a child has opened it up.
        for (game::LockerObject* locker : world.FindObjectsOfType<game::LockerObject>()) {
            locker->CurrentState(game::lockerState::open);
        }
        opened->Run(1.2);
        small += Survey(world, scene, "opened", done, o.verbose, crowded);
        if (game::CharacterBarController* bar = game::CharacterBarController::instance.get()) {
            bar->OpenPanel();
            opened->Run(1.2);
            small += Survey(world, scene, "bar", done, o.verbose, crowded);
        }
        // Each pop-up the scene has, one at a time, closed again before the next.
        for (game::SettingScript* settings : world.FindObjectsOfType<game::SettingScript>()) {
            settings->SettingButtonPressed();
            opened->Run(1.2);
            small += Survey(world, scene, "popup", done, o.verbose, crowded);
            settings->SettingButtonPressed();
            opened->Run(1.2);
        }
        for (game::PopUpOpenScript* opener : world.FindObjectsOfType<game::PopUpOpenScript>()) {
            opener->OnMouseDown();
            opened->Run(1.2);
            small += Survey(world, scene, "popup", done, o.verbose, crowded);
            if (auto* popUp =
                    opener->PopUpObject ? opener->PopUpObject->GetComponent<game::PopUpScript>() : nullptr) {
                popUp->OnCloseButtonPressed();
            }
            opened->Run(1.2);
        }
        if (game::RateUsScript* rateUs = game::RateUsScript::instance.get()) {
            rateUs->ShowRateUsPopUp();
            opened->Run(1.2);
            small += Survey(world, scene, "popup", done, o.verbose, crowded);
            rateUs->HideRateUs();
            opened->Run(1.2);
        }
        for (game::ExitPopUp* exit : world.FindObjectsOfType<game::ExitPopUp>()) {
            world.input().Push({.kind = engine::InputEvent::Kind::BackKey});
            opened->Run(1.2);
            small += Survey(world, scene, "popup", done, o.verbose, crowded);
            exit->NoButton();
            opened->Run(1.2);
        }
        // The grown-up gate a way out of the game opens over the scene: its number pad is for
        // grown-ups, but a child's finger lands on it too. One prefab for every scene: measured once.
        if (!gateMeasured && game::GrownUpGate::RunAfterGate(world, [] {})) {
            gateMeasured = true;
            opened->Run(1.2);
            small += Survey(world, scene, "gate", done, o.verbose, crowded);
        }
    }
    std::printf("touch-check: %d scene(s) at %dx%d: %d touchable thing(s) under %d px on their own, %d under "
                "it among their neighbours\n",
                scenes, o.size.x, o.size.y, small, kMinimum, crowded);
    return small == 0 ? 0 : 1;
}
