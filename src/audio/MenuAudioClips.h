#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/DataAsset.h"
#include "engine/core/Ref.h"

/// A sound set of interface sounds, stored under each clip's own name.
class MenuAudioClips : public engine::DataAsset {
public:
    std::vector<engine::Ref<engine::AudioClip>> audioclips;
};
