#pragma once
#include "engine/Engine.h"

/// A tutorial pointer placed next to a HUD button when the tutorial-marker event names its number.
class InGameButtonMarker : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> ButtonIndicator;
    int myNumber = 0;
    engine::Vector3 OffSet;
    engine::Vector3 Rotation;
    bool amActive = false;

    void Awake() override;
    void OnDestroy() override;
    void ActivateTutorialMarket(int number);
    /// The pointer goes once its button is pressed (not for number 0).
    void OnPress();
};
