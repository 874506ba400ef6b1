#pragma once
#include <optional>
#include <string>

#include "core/shared/eCurrencyType.h"

namespace engine {
class Sprite;
}
class UIManager;
class PVPRewardItem;

/// The built-in pictures of league prize items, looked up by the item's key in the catalogues.
class PVPRewardPictures {
public:
    /// The picture of a prize item by its type, a weapon's from `folder` with `suffix`; another type logs
    /// "Invalid Item Found : " + key and gives the consumable picture. A URL item starts its download.
    static engine::Sprite* For(PVPRewardItem& item, const std::string& folder, const std::string& suffix);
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
    /// The tier badge of the league type named by the key.
    static engine::Sprite* League(const std::string& key);
    /// The menu services on the scene object "UIManager", or none.
    static UIManager* MenuServices();
};
