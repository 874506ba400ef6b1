#pragma once
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/shared/CinematicClipID.h"
#include "engine/Engine.h"
#include "engine/rendering/Camera.h"

/// The level's cinematic player: loads one clip template per configured clip when its scene starts, plays
/// a clip from a randomly drawn camera placement with timed effects, keeps the main camera off while it
/// plays, lets a tap skip it, and announces starts and (for the intro, switch and take-off clips) ends.
class CinematicController : public engine::Behaviour {
public:
    struct DefaultCinematicSettings {
        engine::Vector3 m_Position;
        engine::Vector3 m_Rotation;  ///< Euler angles, degrees
    };

    /// One timed effect of a camera placement; its objects are made once, when the clips load.
    struct CinematicFXConfig : DefaultCinematicSettings {
        engine::Ref<engine::GameObject> m_VFXTemplate;
        engine::Ref<engine::GameObject> m_VFXRef;
        engine::Ref<engine::GameObject> m_SFXTemplate;
        engine::Ref<engine::GameObject> m_SFXRef;
        float m_Delay = 0.0f;  ///< seconds after the previous effect of the same placement

        static auto ContentFields() {
            return std::make_tuple(std::pair{"m_Position", &CinematicFXConfig::m_Position},
                                   std::pair{"m_Rotation", &CinematicFXConfig::m_Rotation},
                                   std::pair{"m_VFXTemplate", &CinematicFXConfig::m_VFXTemplate},
                                   std::pair{"m_SFXTemplate", &CinematicFXConfig::m_SFXTemplate},
                                   std::pair{"m_Delay", &CinematicFXConfig::m_Delay});
        }
    };

    /// One camera placement of a clip.
    struct CinematicCameraConfiguration : DefaultCinematicSettings {
        engine::Color m_TextureTint = engine::Color::white();
        std::vector<CinematicFXConfig> m_FXConfig;

        static auto ContentFields() {
            return std::make_tuple(std::pair{"m_Position", &CinematicCameraConfiguration::m_Position},
                                   std::pair{"m_Rotation", &CinematicCameraConfiguration::m_Rotation},
                                   std::pair{"m_TextureTint", &CinematicCameraConfiguration::m_TextureTint},
                                   std::pair{"m_FXConfig", &CinematicCameraConfiguration::m_FXConfig});
        }
    };

    /// One playable clip.
    struct CinematicConfiguration {
        using ClipID = cinematic::ClipID;

        bool m_IsPlaying = false;
        ClipID m_ClipID = ClipID::NONE;
        /// Loaded from "InGameCinematics/"; one placed in the level stands in when that is missing.
        engine::Ref<engine::GameObject> m_ClipTemplate;
        engine::Ref<engine::GameObject> m_ClipRef;  ///< the playing copy
        std::vector<CinematicCameraConfiguration> m_CameraConfig;

        static auto ContentFields() {
            return std::make_tuple(std::pair{"m_ClipID", &CinematicConfiguration::m_ClipID},
                                   std::pair{"m_ClipTemplate", &CinematicConfiguration::m_ClipTemplate},
                                   std::pair{"m_CameraConfig", &CinematicConfiguration::m_CameraConfig});
        }
    };
    using ClipID = CinematicConfiguration::ClipID;

    static inline engine::Event<ClipID> CinematicStartEventList;
    static inline engine::Event<ClipID> CinematicEndEventList;

    bool m_IsPlaying = false;
    ClipID m_LastPlayedClip = ClipID::NONE;
    engine::Ref<engine::Camera> m_MainCamera;
    ClipID m_InitialClip = ClipID::NONE;
    unsigned m_LoadedClips = 0;
    bool ClipsLoaded = false;
    std::vector<CinematicConfiguration> m_CinematicConfig;
    bool m_CanSkip = false;

    /// The clip's identifier as written above ("PVE_INTRO"); empty for anything else.
    static std::string ClipName(ClipID clip);
    /// The resource name of a configured clip, from the aircraft in play, the equipped aircraft and the
    /// selected mission; empty when what it is named from is missing.
    static std::string ResourceName(ClipID clip);

    void Start() override;
    void Update() override;

    /// Plays the clip; nothing when no configuration has it. A still playing last clip is removed first.
    void StartCinematic(ClipID clip);
    /// Ends the clip; only the intro, switch and take-off clips raise the end event.
    void EndCinematic(ClipID clip);
    /// Ends the last started clip when it still plays.
    void EndCinematic() { SkipCinematic(); }
    void SkipCinematic();
    bool HasClip(ClipID clip) const { return GetIndexByClipID(clip) >= 0; }
    CinematicConfiguration* GetOffsetFromID(ClipID clip);
    int GetIndexByClipID(ClipID clip) const;
    void LoadAllClips();
    void CheckOnEnable();
    engine::Routine PlayInitialClip();
    void EnableSkip() { m_CanSkip = true; }
    void DestroyPrevLoadedClip(ClipID clip);
    /// The by-name form of EndCinematic, with the clip's number.
    void EndCinematicEvent(int clip) { EndCinematic(static_cast<ClipID>(clip)); }

private:
    engine::Routine LoadClip(int index, std::string path);
    engine::Routine PlayVFX(CinematicCameraConfiguration placement);
    void ClipLoaded(int index, engine::GameObject* clipTemplate);
    void SetMainCamera(bool on);
    void RemoveCopy(CinematicConfiguration& config);
    engine::Routine EndNextFrame(ClipID clip);
};
