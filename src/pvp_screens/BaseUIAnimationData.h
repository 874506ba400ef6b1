#pragma once
#include <tuple>
#include <utility>

#include "pvp_screens/CarrierShipUIAnimation.h"
#include "pvp_screens/DestroyerShipUIAnimation.h"
#include "pvp_screens/EconomyUIAnimation.h"
#include "pvp_screens/LevelUpUIAnimation.h"
#include "pvp_screens/ShieldShipUIAnimation.h"

/// The base screen's part animations and its level-up panel (scene data).
class BaseUIAnimationData {
public:
    CarrierShipUIAnimation carrierUIanimationdata;
    ShieldShipUIAnimation shieldshipUIanimationdata;
    DestroyerShipUIAnimation destoryershipUIanimationdata;
    EconomyUIAnimation economyUIanimationdata;
    LevelUpUIAnimation levelUpUIanimationdata;

    /// The first of carrier, shield, destroyer and economy in its entry state; none when none is.
    BaseUIAnimationInterface* GetCurrentEntryUpgradeInterface();

    static auto ContentFields() {
        using B = BaseUIAnimationData;
        return std::make_tuple(std::pair{"carrierUIanimationdata", &B::carrierUIanimationdata},
                               std::pair{"shieldshipUIanimationdata", &B::shieldshipUIanimationdata},
                               std::pair{"destoryershipUIanimationdata", &B::destoryershipUIanimationdata},
                               std::pair{"economyUIanimationdata", &B::economyUIanimationdata},
                               std::pair{"levelUpUIanimationdata", &B::levelUpUIanimationdata});
    }
};
