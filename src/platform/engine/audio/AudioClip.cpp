/*
 * Builds a sound description from code or content, holding timing and format figures without
 * sample data.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

// A negative length becomes 0 here; values filled in through the registered fields do not pass
// this clamp.
AudioClip::AudioClip(std::string name, float lengthSeconds, int frequency, int channels)
    : m_length(std::max(lengthSeconds, 0.0f)), m_frequency(frequency), m_channels(channels) {
    SetName(std::move(name));
}

ENGINE_COMPONENT(AudioClip) {
    type.Base<DataAsset>()
        .Field("length", &AudioClip::m_length)
        .Field("frequency", &AudioClip::m_frequency)
        .Field("channels", &AudioClip::m_channels);
}

}  // namespace engine
