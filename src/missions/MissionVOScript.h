#pragma once
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "missions/MissionManagerScript.h"

/// The older voice component of a level: plays its own clip sets, loaded from fixed resource folders, on its
/// own two sound sources (the main one and one for enemy announcements).
class MissionVOScript : public engine::Behaviour {
public:
    enum class MissionEvent : int {
        None = 0,
        MissionStart = 1,
        MissionFail_AlliesKilled = 2,
        MissionComplete = 3,
        AllySpawned = 4,
        AllyKilledByEnemy = 5,
        AllyKilledByPlayer = 6,
        EnemyVehicleSpawned = 7,
        EnemyInfantrySpawned = 8,
    };
    struct VOInfo {
        engine::Ref<engine::AudioClip> m_AudioClip;
        MissionEvent m_MissionEvent = MissionEvent::None;
        /// Whole seconds before the event may play again.
        int m_MinTimeToRepeat = 0;

        static auto ContentFields() {
            return std::make_tuple(std::pair{"m_AudioClip", &VOInfo::m_AudioClip},
                                   std::pair{"m_MissionEvent", &VOInfo::m_MissionEvent},
                                   std::pair{"m_MinTimeToRepeat", &VOInfo::m_MinTimeToRepeat});
        }
    };
    struct VoiceOverTimed {
        engine::Ref<engine::AudioClip> m_clipToPlay;
        float m_timedClip = 0.0f;
        bool m_isPlayed = false;

        /// True once, when `time` has passed the entry's time.
        bool IsItTime(float time);

        static auto ContentFields() {
            return std::make_tuple(std::pair{"m_clipToPlay", &VoiceOverTimed::m_clipToPlay},
                                   std::pair{"m_timedClip", &VoiceOverTimed::m_timedClip},
                                   std::pair{"m_isPlayed", &VoiceOverTimed::m_isPlayed});
        }
    };
    using Clips = std::vector<engine::Ref<engine::AudioClip>>;

    std::vector<VOInfo> m_MissionVOList;
    std::vector<VoiceOverTimed> m_allVO;
    MissionEvent m_currentEvent = MissionEvent::None;
    bool m_missionStarted = false;
    /// Set by the mission end: the outro of the first tutorial level plays.
    bool m_isFirstTutorial = false;
    /// Set by the mission end: the failure line comes from the aircraft-destroyed set.
    bool m_hovrenDestroyed = false;

    Clips m_enemyDeath, m_missionStart, m_missionSuccess, m_missionFailed, m_hovrenDestroyedClips,
        m_friendlyKilledByHovren, m_friendlyFire, m_hovrenDamaged, m_aaShots, m_scudShots, m_incomingMissiles;
    engine::Ref<engine::AudioClip> m_helicopterInbound, m_aaInbound, m_scudInbound, m_tunguskaInbound,
        m_tankInbound, m_vipInbound;
    engine::Ref<engine::AudioClip> m_intro1, m_intro2, m_intro3, m_outro1, m_outro2, m_outro3;
    engine::Ref<engine::AudioSource> m_mainSource;
    engine::Ref<engine::AudioSource> m_enemySource;
    /// Game time each event last played, made anew on the level's first frame.
    std::map<MissionEvent, float> m_lastPlayed;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnMissionEvent();
    void PlayEnemyInbound(const std::string& objectName);
    void PlayMissionStartSound();
    void PlayMissionEndSuccessSound();
    void PlayMissionEndFailSound();
    void PlayFriendlyKilledByPlayer();
    void PlayFriendlyHitByPlayer();
    void PlayHovrenDamaged();
    void PlayAAShot();
    void PlayScudShot();
    /// Plays a kill line four times in ten.
    void HovrenKilledEnemySound();
    bool IsHovrenNotInTutorial() const { return true; }
    engine::Routine IntroRoutine();
    engine::Routine OutroRoutine();

private:
    void MissionStarted();
    void MissionEnded(MissionManagerScript::MissionState state);
    void StatChanged(const std::string& stat, float change);
    /// A random clip of the set on the main source; `evenIfBusy` for the lines that may cut in.
    void PlayFrom(const Clips& set, bool evenIfBusy);
    engine::Routine EnemyInbound(std::string objectName);
    static bool SoundOn();
    static engine::AudioClip* Pick(const Clips& set);
    float m_timer = 0.0f;
};
