#pragma once
#include "engine/Engine.h"
#include "store/CurrencyManagerScript.h"

class HealthScript;

/// On units that carry a kill bonus: reports it to the level's tally when the player's aircraft kills them.
class CurrencyOnDeathScript : public engine::Behaviour {
public:
    using CurrencyType = CurrencyManagerScript::CurrencyType;

    CurrencyType m_CurrencyType = CurrencyType::Standard;
    int m_CurrencyAmount = 1;
    engine::Ref<HealthScript> m_Health;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnDied(engine::GameObject* killedBy, bool isSuicide);
};
