#pragma once
#include <vector>

#include "core/shared/ItemsToJam.h"
#include "engine/Engine.h"

class PlayerHovrenControllerScript;
class AITargetSelectionScript;

/// The enemy jammer: while it stands within the aircraft's camera circle it switches chosen HUD controls off
/// for a while, then waits; only one jammer of the level jams at a time.
class JammerJeepFunctionality : public engine::Behaviour {
public:
    using ItemsToJam = ::ItemsToJam;

    std::vector<ItemsToJam> m_ItemsToDisable;
    float m_RateOffire = 10.0f;
    float m_jammerEffectTime = 5.0f;
    float StartTime = 0.0f;
    bool JammerActivated = false;
    static inline bool UIUnitIndentDisable = false;
    static inline engine::Ref<engine::GameObject> JammedBy;
    engine::Ref<PlayerHovrenControllerScript> RefPlayerHovrenControllerScript;
    engine::Ref<AITargetSelectionScript> RefAITargetSelectionScript;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    bool JamsUnitIdent() const;
    void Release();
};
