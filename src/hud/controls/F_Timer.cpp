/*
 * Runs an endless coroutine that stores the real time between frames in a static value shared by
 * all readers, whatever the time scale.
 */
#include "hud/controls/F_Timer.h"

#include "combat/hovren/InputManagerScript.h"

void F_Timer::Start() {
    // Set before the coroutine starts, so its first difference isn't counted from 0.
    lastFrameTime = engine::Time::realtimeSinceStartup();
    StartCoroutine(KeepTime());
}

engine::Routine F_Timer::KeepTime() {
    for (;;) {
        const float now = engine::Time::realtimeSinceStartup();
        s_unscaledDeltaTime = now - lastFrameTime;
        lastFrameTime = now;
        // While paused the input component gets a second step each frame.
        if (engine::Time::timeScale() == 0.0f) {
            if (auto* input = InputManagerScript::Get()) input->Update();
        }
        co_await engine::NextFrame();
    }
}

ENGINE_COMPONENT(F_Timer) {}
