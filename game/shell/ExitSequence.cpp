/*
 * Times the steps between leaving a scene and handing the next number to LoadingScene.
 */
#include "game/shell/ExitSequence.h"

#include "engine/core/World.h"
#include "game/shell/LoadingScene.h"
#include "game/shell/ScreenFader.h"

namespace game {

// The coroutine keeps its own copy of callerSteps across the waits, but world is a reference and
// must outlive them.
engine::Sequence ExitSequence(engine::World& world, int sceneNumber, std::function<void()> callerSteps) {
    co_await engine::Wait{0.8f};
    if (ScreenFader::instance) {
        ScreenFader::instance->FadingDirection = 1;
    }
    if (callerSteps) {
        callerSteps();
    }
    const float speed = ScreenFader::instance ? ScreenFader::instance->FadingSpeed : 0.8f;
    co_await engine::WaitRealtime{speed};
    LoadingScene::LoadScene(world, sceneNumber);
}

} // namespace game
