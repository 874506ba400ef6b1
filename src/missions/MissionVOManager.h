#pragma once
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/foundations/SingletonManager.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "missions/MissionManagerScript.h"

/// The level's mission voice-over: which lines play for a voice event, after what delay, how often. It plays
/// through the audio service's voice channel.
class MissionVOManager : public SingletonManager<MissionVOManager> {
public:
    enum class VOEvent : int {
        None = 0,
        MissionStart = 1,
        MissionFail_AlliesKilled = 2,
        MissionEndFail = 3,
        MissionEndFail_HovrenDestroyed = 4,
        MissionComplete = 5,
        AllySpawned = 6,
        AllyKilledByEnemy = 7,
        AllyKilledByPlayer = 8,
        EnemyVehicleSpawned = 9,
        EnemyInfantrySpawned = 10,
        HovrenKilled = 11,
        HovrenHit = 12,
        IncommingMissile = 13,
        AAShot = 14,
        ScudShot = 15,
        EnemyInbound_Scud = 16,
        EnemyInbound_AA = 17,
        EnemyInbound_Tunguska = 18,
        EnemyInbound_Tank = 19,
        EnemyInbound_Helicopter = 20,
        EnemyInbound_VIP = 21,
        Enemy_Death = 22,
        TierIntro_1 = 23,
        TierIntro_2,
        TierIntro_3,
        TierIntro_4,
        TierIntro_5,
        TierIntro_6,
        TierIntro_7,
        TierIntro_8,
        TierIntro_9,
        TierOutro_1 = 32,
        TierOutro_2,
        TierOutro_3,
        TierOutro_4,
        TierOutro_5,
        TierOutro_6,
        TierOutro_7,
        TierOutro_8,
        TierOutro_9,
        Destroyership_destroyed = 41,
        ShieldShip_destroyed = 42,
        CarrierShip_destroyed = 43,
        Count = 44,
    };
    /// The event's name as written above ("HovrenHit"); "Count" for anything out of range.
    static std::string VOEventName(VOEvent event);

    /// The lines of one voice event.
    struct VOEntry {
        VOEvent m_Event = VOEvent::None;
        float m_Delay = 0.0f;
        /// Seconds of game time before the event may play again.
        float m_MinRepeatTime = 0.0f;
        std::vector<engine::Ref<engine::AudioClip>> m_Clips;
        float m_LastPlayed = -1.0f;

        static auto ContentFields() {
            return std::make_tuple(std::pair{"m_Event", &VOEntry::m_Event},
                                   std::pair{"m_Delay", &VOEntry::m_Delay},
                                   std::pair{"m_MinRepeatTime", &VOEntry::m_MinRepeatTime},
                                   std::pair{"m_Clips", &VOEntry::m_Clips});
        }
    };
    /// A line reported by a scene trigger by name.
    struct SpecialVOEntry {
        std::string m_Name;
        float m_Delay = 0.0f;
        bool m_PlayRandom = false;
        std::vector<engine::Ref<engine::AudioClip>> m_Clips;

        static auto ContentFields() {
            return std::make_tuple(std::pair{"m_Name", &SpecialVOEntry::m_Name},
                                   std::pair{"m_Delay", &SpecialVOEntry::m_Delay},
                                   std::pair{"m_PlayRandom", &SpecialVOEntry::m_PlayRandom},
                                   std::pair{"m_Clips", &SpecialVOEntry::m_Clips});
        }
    };

    std::vector<VOEntry> m_VOEntries;
    std::vector<SpecialVOEntry> m_SpecialVOEntries;

    /// Registers and links itself as the audio service's voice-over manager; reports the mission's start
    /// and end.
    void Awake() override;
    void OnDestroy() override;

    /// The event's configured delay when above 0, else 0 (also for an event without entry).
    float GetDelayForVOEevent(VOEvent event) const;
    /// The delay of the first special entry of that name when above 0, else 0.
    float GetDelayForVOEevent(const std::string& specialName) const;
    /// Plays one of the event's lines when the event's probability allows and its repeat time has passed;
    /// `delayed` plays it 1 s later.
    void OnEvent(VOEvent event, bool delayed);
    /// Plays every special entry of that name (one random clip of it, or its first) unless sound is off.
    void OnEvent(const std::string& specialName);

private:
    void MissionStarted();
    void MissionEnded(MissionManagerScript::MissionState endState);
    VOEntry* Entry(VOEvent event);
    const VOEntry* Entry(VOEvent event) const;
    engine::Routine PlayLater(engine::Ref<engine::AudioClip> clip);
};
