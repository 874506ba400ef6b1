#pragma once
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "audio/VOAudioClips.h"
#include "core/foundations/SingletonManager.h"
#include "core/shared/VOEvent.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/DataAsset.h"
#include "missions/MissionManagerScript.h"

class GeneralVOInfoClips;

/// The level's mission voice-over: which clips play for a voice event, after what delay, how often. It plays
/// through the audio service's voice channel.
class MissionVOManager : public SingletonManager<MissionVOManager> {
public:
    using VOEvent = ::VOEvent;
    /// The event's name as written above ("HovrenHit"); "Count" for anything out of range.
    static std::string VOEventName(VOEvent event);

    /// One event's voice.
    struct VOInfo {
        engine::Ref<VOAudioClips> VOclips;
        VOEvent m_Event = VOEvent::None;
        /// Seconds of game time before the event may play again.
        float m_MinTimeToRepeat = 0.0f;
        /// Seconds the audio service waits before playing; used only when above 0.
        float m_delay = 0.0f;

        static auto ContentFields() {
            return std::make_tuple(std::pair{"VOclips", &VOInfo::VOclips},
                                   std::pair{"m_Event", &VOInfo::m_Event},
                                   std::pair{"m_MinTimeToRepeat", &VOInfo::m_MinTimeToRepeat},
                                   std::pair{"m_delay", &VOInfo::m_delay});
        }
    };
    /// The voice of a special event raised by name (a level's voice triggers).
    struct SpecialVOInfo {
        std::string m_SpecialEventName;
        /// Played when set; otherwise one of `voclips` at random.
        engine::Ref<engine::AudioClip> voclip;
        std::vector<engine::Ref<engine::AudioClip>> voclips;
        float m_delay = 0.0f;

        static auto ContentFields() {
            return std::make_tuple(std::pair{"m_SpecialEventName", &SpecialVOInfo::m_SpecialEventName},
                                   std::pair{"voclip", &SpecialVOInfo::voclip},
                                   std::pair{"voclips", &SpecialVOInfo::voclips},
                                   std::pair{"m_delay", &SpecialVOInfo::m_delay});
        }
    };
    /// An entry marked played once the level's timer passes its time.
    struct VOTimed {
        engine::Ref<VOAudioClips> VOclips;
        engine::Ref<engine::AudioClip> audioClip;
        float m_time = 0.0f;
        bool m_isPlayed = false;

        static auto ContentFields() {
            return std::make_tuple(
                std::pair{"VOclips", &VOTimed::VOclips}, std::pair{"audioClip", &VOTimed::audioClip},
                std::pair{"m_time", &VOTimed::m_time}, std::pair{"m_isPlayed", &VOTimed::m_isPlayed});
        }
    };
    /// The last played clip of an event; unused, the audio service keeps that index per event.
    struct VOPlayData {
        int LastPlayIndex = 0;
    };

    /// The voice shared by all levels; the level's own list overrides it event by event.
    engine::Ref<GeneralVOInfoClips> m_GeneralVO;
    std::vector<VOInfo> m_MissionVOList;
    std::vector<VOTimed> m_TimedVO;
    std::vector<SpecialVOInfo> m_SpecialVO;
    std::map<VOEvent, float> VOEventPlayedTimeDict;
    std::map<VOEvent, VOInfo> VOEventDict;
    float m_timer = 0.0f;
    bool m_MissionStarted = false;

    /// Builds the event table, registers with the audio service and listens to the mission's start, end
    /// and statistics.
    void Awake() override;
    /// Every event counts as last played at time 0.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// The event's configured delay when above 0, else 0 (also for an event without entry).
    float GetDelayForVOEevent(VOEvent event) const;
    /// The delay of the first special entry of that name when above 0, else 0.
    float GetDelayForVOEevent(const std::string& specialName) const;
    /// Plays one of the event's clips when the event's probability allows and its repeat time has passed;
    /// `delayed` plays it 1 s later.
    void OnEvent(VOEvent event, bool delayed);
    /// Plays every special entry of that name unless sound effects are off.
    void OnEvent(const std::string& specialName);
    /// Picks a clip, never the one this event played last when it has another, and plays it.
    void PlayVO(const VOInfo& info);
    void PlayDelayedVO(const VOInfo& info);
    void PlaySpecialEventVO(engine::AudioClip* clip);
    void PlayDelayedSpecialEventVO(engine::AudioClip* clip);

private:
    void MissionStarted();
    void MissionEnded(MissionManagerScript::MissionState endState);
    void StatChanged(const std::string& stat, float change);
    void Notify(VOEvent event);
    engine::Routine PlayLater(VOInfo info);
    engine::Routine PlaySpecialLater(engine::Ref<engine::AudioClip> clip);
};

/// The voice lists shared by every level.
class GeneralVOInfoClips : public engine::DataAsset {
public:
    std::vector<MissionVOManager::VOInfo> m_GeneralVOList;
};
