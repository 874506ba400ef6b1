#pragma once
#include "engine/Engine.h"
#include "engine/ui/Text.h"

/// The menu screens' wallet: the three balances in short units and the vault-full label.
class WalletHeader : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_lblMaxedForVault;
    engine::Ref<engine::Text> m_playerGrindCurrency;
    engine::Ref<engine::Text> m_playerPremiunCurrency;
    engine::Ref<engine::Text> m_playerIntel;

    void Start() override;
    void OnDestroy() override;
    void SetAllUIInfo();
    /// The wallet's intel is at least the vault capacity of the player's economy upgrade.
    bool IsPlayerMaxIntelLimitReached() const;

private:
    bool m_subscribed = false;
};
