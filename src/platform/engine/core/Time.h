#pragma once

namespace engine {

/// Frame timing. During a physics step deltaTime reads as the fixed step.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float smoothDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float fixedUnscaledDeltaTime() { return fixedDeltaTime(); }
    static float timeScale();
    /// 0 stops scaled time and physics steps; frames and unscaled time go on.
    static void SetTimeScale(float scale);
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float fixedTime();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static float timeSinceLevelLoad();
    static int frameCount();
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static bool inFixedTimeStep();
};

}  // namespace engine
