#pragma once

namespace engine {

// The frame clock. Game time is scaled by timeScale (0 stops it); unscaled and real time are not.
// Headless runs advance real time by the same fixed frame time, so a run repeats to the frame.
class Time {
public:
    float deltaTime() const { return static_cast<float>(deltaTime_); }
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
    float timeScale() const { return static_cast<float>(timeScale_); }
    void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const { return realTime_; }
    long long frameCount() const { return frameCount_; }

    // Called by the world at the start of a frame with the real time that passed.
    void Advance(double realSeconds) {
        unscaledDeltaTime_ = realSeconds;
        deltaTime_ = realSeconds * timeScale_;
        time_ += deltaTime_;
        unscaledTime_ += realSeconds;
        realTime_ += realSeconds;
        ++frameCount_;
    }

private:
    double deltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double timeScale_ = 1.0;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double realTime_ = 0.0;
    long long frameCount_ = 0;
};

} // namespace engine
