#pragma once
#include <string>

#include "engine/content/DataAsset.h"

namespace engine {

/// A sound: its name and length come from content ({"type": "AudioClip", "length": 2.5}); no samples.
class AudioClip : public DataAsset {
public:
    AudioClip() = default;
    AudioClip(std::string name, float lengthSeconds, int frequency = 44100, int channels = 2);

    float length() const { return m_length; }  ///< seconds
    int frequency() const { return m_frequency; }
    int channels() const { return m_channels; }
    int samples() const { return static_cast<int>(m_length * static_cast<float>(m_frequency)); }

    float m_length = 0.0f;
    int m_frequency = 44100;
    int m_channels = 2;
};

}  // namespace engine
