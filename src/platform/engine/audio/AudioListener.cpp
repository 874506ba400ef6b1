/*
 * Keeps one volume and one pause switch for the whole process, shared by every listener through
 * static accessors.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {
namespace {

struct State {
    float volume = 1.0f;
    bool pause = false;
};

State& S() {
    static State s;
    // Registered once, on first use; each Reset phase then restores volume 1 and unpaused.
    static const WorldHook hook(World::Phase::Reset, [] { S() = State{}; });
    return s;
}

}  // namespace

float AudioListener::volume() {
    return S().volume;
}
void AudioListener::SetVolume(float volume) {
    S().volume = std::clamp(volume, 0.0f, 1.0f);
}
bool AudioListener::pause() {
    return S().pause;
}
void AudioListener::SetPause(bool paused) {
    S().pause = paused;
}

ENGINE_COMPONENT(AudioListener) {
    type.Base<SwitchableComponent>();
}

}  // namespace engine
