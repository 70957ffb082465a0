#include "engine/core/Camera.h"
#include "engine/platform/Log.h"
#include "game/persistence/StateSaverAndLoader.h"
#include "tests/game/persistence/SaverRoomFixture.h"

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace game::test {
namespace {

class SaverKillTest : public SaverRoomFixture {};

// The game may be killed at any moment while it leaves a room. A child process saves the room over
// and over, with changing values, and is killed at random moments; whatever moment it dies, the
// room file left behind reads back whole and fits the room.
TEST_F(SaverKillTest, AKilledSaveLeavesAReadableFile) {
    Begin();
    saver->SaveTheState();
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayMicros(500, 20000);
    float lastCamera = 0.0f;
    int changes = 0;
    for (int round = 0; round < 25; ++round) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
            for (int i = 1; i < 1000000; ++i) {
                const float x = static_cast<float>(round * 1000000 + i);
                cameraObject->transform().setPosition({x, 0.0f, engine::kCameraDepth});
                ball->transform().setLocalPosition({static_cast<float>(i % 7), -3.2f, 0.0f});
                ball->gameObject().SetActive(i % 2 == 0);
                saver->SaveTheState();
            }
            _exit(0);
        }
        usleep(static_cast<useconds_t>(delayMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child finished before it was killed";

        auto read = MyLevelData::ReadFile(RoomFile());
        ASSERT_TRUE(read.ok()) << "round " << round << ": " << read.error().message;
        EXPECT_TRUE(read.value().CheckFitsRoom(Sizes())) << "round " << round;
        if (read.value().CameraX != lastCamera) {
            ++changes;
            lastCamera = read.value().CameraX;
        }
    }
    // The children did get to replace the file, so the kills did land among saves.
    EXPECT_GT(changes, 10);
}

} // namespace
} // namespace game::test
