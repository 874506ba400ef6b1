#pragma once
#include "engine/Engine.h"

namespace engine {
class Text;
}

/// A flashing read-out text beside the reticle.
class PlayerWeaponTextScript : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_TextMesh;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// Flips the text's alpha between 1 and 0.
    void FlashReadout();

private:
    void OnPlayerSwitchWeapon(engine::GameObject*) {}
};
