#pragma once
#include <optional>
#include <string>

#include "arsenal/eCurrencyType.h"

namespace engine {
class Sprite;
}
class UIManager;

/// The built-in pictures of league prize items, looked up by the item's key in the catalogues.
class PVPRewardPictures {
public:
    /// `folder` + the weapon's icon name + `suffix`; none for a key the catalogue lacks.
    static engine::Sprite* Weapon(const std::string& key, const std::string& folder,
                                  const std::string& suffix);
    /// "UIIcons/VehiclesIcon/" + the aircraft's icon name.
    static engine::Sprite* Vehicle(const std::string& key);
    /// "UIIcons/ConsumableIcon/" + the consumable's type name in lower case.
    static engine::Sprite* Consumable(const std::string& key);
    /// The menu services' icon of the currency named by the key.
    static engine::Sprite* Currency(const std::string& key);
    static std::optional<eCurrencyType> CurrencyNamed(const std::string& name);
    /// The menu services on the scene object "UIManager", or none.
    static UIManager* MenuServices();
};
