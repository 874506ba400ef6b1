#pragma once
#include <tuple>
#include <utility>
#include <vector>

#include "core/shared/TutorialState.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/DataAsset.h"
#include "engine/core/Ref.h"

/// The tutorial voice line of one tutorial state.
struct FtueVOEntry {
    tutorial::TutorialState m_ftueState = tutorial::PVP_LEVEL_1;
    engine::Ref<engine::AudioClip> m_voClip;

    static auto ContentFields() {
        return std::make_tuple(std::pair{"m_ftueState", &FtueVOEntry::m_ftueState},
                               std::pair{"m_voClip", &FtueVOEntry::m_voClip});
    }
};

/// The tutorial voice set: one clip per tutorial state.
class FTUEVOClips : public engine::DataAsset {
public:
    std::vector<FtueVOEntry> m_allFtueVoClips;
};
