#pragma once
#include <tuple>
#include <utility>
#include <vector>

#include "core/foundations/SingletonManager.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

/// The level's mission voice-over: which line plays for a voice event, after what delay.
class MissionVOManager : public SingletonManager<MissionVOManager> {
public:
    enum class VOEvent : int {
        AllyKilledByPlayer = 8,
        HovrenHit = 12,
        IncommingMissile = 13,
        AAShot = 14,
        ScudShot = 15,
        Enemy_Death = 22,
        Destroyership_destroyed = 41,
        ShieldShip_destroyed = 42,
        CarrierShip_destroyed = 43,
    };

    /// The line of one voice event.
    struct VOEntry {
        VOEvent m_Event = VOEvent::HovrenHit;
        float m_Delay = 0.0f;
        engine::Ref<engine::AudioClip> m_Clip;

        static auto ContentFields() {
            return std::make_tuple(std::pair{"m_Event", &VOEntry::m_Event}, std::pair{"m_Delay", &VOEntry::m_Delay},
                                   std::pair{"m_Clip", &VOEntry::m_Clip});
        }
    };

    std::vector<VOEntry> m_VOEntries;
    engine::Ref<engine::AudioSource> m_AudioSource;

    /// Seconds to wait before the event's line; 0 for an event without one.
    float GetDelay(VOEvent event) const;
    /// Plays the event's line unless a line is already playing; nothing for an event without one.
    void PlayVOEvent(VOEvent event);

private:
    const VOEntry* Entry(VOEvent event) const;
};
