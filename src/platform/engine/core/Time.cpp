/*
 * Static accessors over the one TimeState held by the World; nothing is kept here, so each call
 * reads the state as it stands. Setters clamp before they write.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {
namespace {
World::TimeState& T() {
    return World::Get().time();
}
}  // namespace

float Time::deltaTime() {
    const auto& t = T();  // asked many times a frame: one look-up of the world
    return t.inFixedTimeStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() {
    return T().unscaledDeltaTime;
}
float Time::smoothDeltaTime() {
    return T().smoothDeltaTime;
}
float Time::fixedDeltaTime() {
    return T().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    // Keeps the step above zero: 0, a negative value and NaN all end up as 0.0001.
    T().fixedDeltaTime = std::max(0.0001f, seconds);
}
float Time::timeScale() {
    return T().timeScale;
}
void Time::SetTimeScale(float scale) {
    T().timeScale = std::max(0.0f, scale);
}
float Time::time() {
    return static_cast<float>(T().time);
}
double Time::timeAsDouble() {
    return T().time;
}
float Time::unscaledTime() {
    return static_cast<float>(T().unscaledTime);
}
float Time::fixedTime() {
    return static_cast<float>(T().fixedTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(T().realtime);
}
double Time::realtimeSinceStartupAsDouble() {
    return T().realtime;
}
float Time::timeSinceLevelLoad() {
    // Subtracted before narrowing, so the rounding of a large clock to float does not swamp a
    // short difference.
    return static_cast<float>(T().time - T().levelLoadTime);
}
int Time::frameCount() {
    return T().frameCount;
}
float Time::maximumDeltaTime() {
    return T().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float seconds) {
    // Measured against the fixed step of this moment: with a step of 0.02, asking for 0.01 stores
    // 0.02.
    T().maximumDeltaTime = std::max(T().fixedDeltaTime, seconds);
}
bool Time::inFixedTimeStep() {
    return T().inFixedTimeStep;
}

}  // namespace engine
