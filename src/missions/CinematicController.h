#pragma once
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/rendering/Camera.h"

/// The level's cinematic player: plays one configured clip at a time, with the main camera switched off
/// while it plays, and announces the start and end of every clip.
class CinematicController : public engine::Behaviour {
public:
    /// One playable clip.
    struct CinematicConfiguration {
        enum class ClipID : int {
            PVE_INTRO = 0,
            WIN = 1,
            LOSE = 2,
            LA_DEATH = 3,
            HA_DEATH = 4,
            HA_TO_LA = 5,
            PVP_INTRO = 6,
            TAKEOFF = 7,
            NONE = 999,
        };

        ClipID m_ClipID = ClipID::NONE;
        float m_Duration = 0.0f;                         ///< seconds of game time the clip runs
        engine::Ref<engine::GameObject> m_CinematicRig;  ///< shown while the clip plays (optional)

        static auto ContentFields() {
            return std::make_tuple(std::pair{"m_ClipID", &CinematicConfiguration::m_ClipID},
                                   std::pair{"m_Duration", &CinematicConfiguration::m_Duration},
                                   std::pair{"m_CinematicRig", &CinematicConfiguration::m_CinematicRig});
        }
    };
    using ClipID = CinematicConfiguration::ClipID;

    static inline engine::Event<ClipID> CinematicStartEventList;
    static inline engine::Event<ClipID> CinematicEndEventList;

    std::vector<CinematicConfiguration> m_Configurations;
    engine::Ref<engine::Camera>
        m_MainCamera;  ///< the camera switched off while a clip plays; else the main one
    bool m_IsPlaying = false;
    ClipID m_LastPlayedClip = ClipID::NONE;

    /// Plays the clip, ending a clip that still plays. A clip without a configuration ends on the next frame.
    void StartCinematic(ClipID clip);
    /// Ends the playing clip; nothing when none plays.
    void EndCinematic();

private:
    engine::Routine PlayClip(float duration);
    const CinematicConfiguration* Configuration(ClipID clip) const;
    void ShowRig(ClipID clip, bool show);
    engine::Coroutine m_Playing;
    engine::Ref<engine::Camera> m_SwitchedOff;
};
