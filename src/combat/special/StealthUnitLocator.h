#pragma once
#include <vector>

#include "core/shared/TutorialState.h"
#include "engine/Engine.h"

/// Reveals the level's stealth units: the player holds the aim on one (or on something it fired) to locate
/// it; the tutorial hides and reveals them at set states.
class StealthUnitLocator : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> m_StealthUnits;
    int m_UnitsIdentified = 0;
    int m_TotalUnits = 0;
    int m_AvoidRayCaseMask = 0;
    bool m_HasIntroBeenSkipped = false;

    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void IntroIsSkipped(tutorial::TutorialState state);
    void OnTutorialProgression();
    void EnableStealthForAllUnits();
    void IndentifyShieldUnits();
    void IndentifyAllUnits();

private:
    bool AimTestDue() const;
};
