#pragma once
#include "engine/core/Component.h"

namespace engine {

/// The ears of the scene; the global volume and pause switch apply to every source.
class AudioListener : public SwitchableComponent {
public:
    static float volume();  ///< 0..1, default 1
    static void SetVolume(float volume);
    /// While paused, sources do not advance (unless they ignore the listener's pause).
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace engine
