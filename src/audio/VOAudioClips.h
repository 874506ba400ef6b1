#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/DataAsset.h"
#include "engine/core/Ref.h"

/// A sound set of voice clips, stored under each clip's own name.
class VOAudioClips : public engine::DataAsset {
public:
    std::vector<engine::Ref<engine::AudioClip>> audioclips;
};
