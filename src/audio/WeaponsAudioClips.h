#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/DataAsset.h"
#include "engine/core/Ref.h"

/// A player weapon's sounds: start, single shot, firing loop and stop.
class WeaponsAudioClips : public engine::DataAsset {
public:
    engine::Ref<engine::AudioClip> StartFiringClip;
    engine::Ref<engine::AudioClip> FiredClip;
    engine::Ref<engine::AudioClip> FireLoopClip;
    engine::Ref<engine::AudioClip> StopFiringClip;
};
