#pragma once
#include <vector>

#include "core/foundations/TypeInfoScript.h"
#include "engine/Engine.h"

class PlayerHovrenControllerScript;

/// On the player aircraft of the tutorial levels: can glide the camera anchor to a point of interest.
class PlayerHovrenTutorialScript : public engine::Behaviour {
public:
    std::vector<TypeInfoScript::WeaponType> m_InitialTutorialLoadout;
    engine::Ref<PlayerHovrenControllerScript> playerHovrenController;
    engine::Ref<engine::GameObject> playerHovrenAnchor;
    std::vector<engine::Ref<engine::GameObject>> tutorialPOIs;
    float m_DefaultCameraConstrainRadius = 0.0f;

    void Awake() override;
    void OnDestroy() override;

    /// The point of interest in use; an index past the list starts again at 0.
    int CurrentPOI();
    void SetCurrentPOI(int index) { _currentPOI = index; }

    /// Moves the anchor to point `index` over `totalTime` with an ease-out, blending the camera's constraint
    /// radius to `endRadius` (towards 0 while `lockMove`); `index` must lie in the list.
    engine::Routine AdjustTutorialCamera(int index, float totalTime, float endRadius, bool lockMove);
    engine::Routine HandleTutorialCameraMovement();

private:
    void OnTutorialProgression();
    int _currentPOI = 0;
};
