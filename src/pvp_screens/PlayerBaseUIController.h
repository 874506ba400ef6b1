#pragma once
#include <memory>

#include "engine/Engine.h"
#include "pvp_screens/BaseUIAnimationData.h"

class UserCurrentTierData;

/// The player base screen: the one host of every waiting routine of the player base.
class PlayerBaseUIController : public engine::Behaviour {
public:
    /// The live screen, or nullptr.
    static PlayerBaseUIController* Instance() { return s_instance.get(); }

    /// The part animations and the level-up panel.
    BaseUIAnimationData UIAnimationData;
    /// The state of the base's current tier; none until the screen has built it.
    std::shared_ptr<UserCurrentTierData> currentTierData;

    /// The base tier: the tier index of the profile's carrier record (1 without a profile).
    static int GetSavedTierIndex();
    static void SetTierIndex(int tier);

    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<PlayerBaseUIController> s_instance;
};
