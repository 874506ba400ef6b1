#pragma once
#include <memory>

#include "engine/Engine.h"

class PlayerProfile;
class WarehouseData;

/// Steps the player base's upgrades of a profile of its own with the U key (nothing is saved).
class PvpProgessionTester : public engine::Behaviour {
public:
    enum class ePtype : int { Eco = 0, AI = 1, Shield = 2, Cannon = 3 };

    std::shared_ptr<PlayerProfile> m_playerProfile;
    engine::Ref<WarehouseData> m_dataWarehouse;
    ePtype m_selectedType = ePtype::Eco;

    void Start() override;
    void Update() override;
    /// Upgrades the part chosen by `m_selectedType` to the next row of its tier.
    void UpgradeSelected();
    /// All four parts at one level and no further economy row in the tier.
    bool CanUnlockTier() const;
};
