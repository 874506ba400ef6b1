#pragma once
#include <vector>

#include "engine/Engine.h"

class PlayerHovrenControllerScript;

/// Starts a tutorial level (its analytics, the aircraft's god mode, the first progression event) and moves
/// the tutorial on at the level's two in-level events: countermeasures fired at the incoming missile and
/// the PvP tutorial mission's start. Added at run time to the PvP level played inside the tutorial.
class TutorialMissionManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>>
        m_Environment;  ///< hidden for the command centre's cinematic
    engine::Ref<PlayerHovrenControllerScript> m_PlayerHovrenControllerScript;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Raises the tutorial progression event, or retries 0.5 s later while the popup service is missing.
    void ChangeState();

private:
    void OnTutorialProgression();
    void OnCountermeasuresFired(int currentAmmo);
};
