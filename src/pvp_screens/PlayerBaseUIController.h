#pragma once
#include "engine/Engine.h"
#include "pvp_screens/BaseUIAnimationData.h"

/// The player base screen: the one host of every waiting routine of the player base.
class PlayerBaseUIController : public engine::Behaviour {
public:
    /// The live screen, or nullptr.
    static PlayerBaseUIController* Instance() { return s_instance.get(); }

    /// The part animations and the level-up panel.
    BaseUIAnimationData UIAnimationData;

    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<PlayerBaseUIController> s_instance;
};
