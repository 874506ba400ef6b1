#pragma once
#include "engine/Engine.h"
#include "hud/framework/F_Panel.h"

class F_Animator;

/// The level's closing fade: empties the object pool and, once the fade has played, leaves for the menu.
class D_Panel_HUDFadeToBlack : public F_Panel {
public:
    engine::Ref<F_Animator> animator;

    void Awake() override;
    void Update() override;
    void QuitGame();
    /// Destroys the pool's children one a frame, from the last down to the second.
    engine::Routine RemoveComponents();
};
