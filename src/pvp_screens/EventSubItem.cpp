#include "pvp_screens/EventSubItem.h"

#include "core/foundations/UtilityClass.h"
#include "engine/rendering/Sprite.h"
#include "plugins/foundation/Debug.h"
#include "pvp/PVPLeagueCustomConfig.h"
#include "pvp/PVPRewardItem.h"
#include "pvp/PVPRewardPictures.h"

namespace {

using GeneralUtils::UtilityClass;

engine::Sprite* LeaguePicture(const std::string& key) {
    LEAGUE_TYPE type{};
    if (!PVPLeagueCustomConfig::Parse(key, type)) return nullptr;
    switch (type) {
        case LEAGUE_TYPE::BRONZE_LEAGUE:
            return UtilityClass::Load<engine::Sprite>("UIIcons/PVP/bronz_league");
        case LEAGUE_TYPE::SILVER_LEAGUE:
            return UtilityClass::Load<engine::Sprite>("UIIcons/PVP/silver_league");
        case LEAGUE_TYPE::GOLD_LEAGUE:
            return UtilityClass::Load<engine::Sprite>("UIIcons/PVP/gold_league");
    }
    return nullptr;
}

engine::Sprite* Picture(PVPRewardItem& reward) {
    const auto& key = reward.ItemKey();
    switch (reward.ItemType()) {
        case PVPRewardType::Weapon:
            return PVPRewardPictures::Weapon(key, "UIIcons/WeaponsIconSideways/", "_Sideways");
        case PVPRewardType::Vehicle:
            return PVPRewardPictures::Vehicle(key);
        case PVPRewardType::Consumable:
            return PVPRewardPictures::Consumable(key);
        case PVPRewardType::Currency:
            return PVPRewardPictures::Currency(key);
        case PVPRewardType::Energy:
            return UtilityClass::Load<engine::Sprite>("UIIcons/GatchaIcon/gacha_energy");
        case PVPRewardType::League:
            return LeaguePicture(key);
        case PVPRewardType::URL:
            return reward.GetUrlTexture();
    }
    KVUtils::Diagnostics::Debug::Log("Invalid Item Found : " + key);
    return PVPRewardPictures::Consumable(key);
}

}  // namespace

EventSubItem::EventSubItem(PVPRewardItem& reward)
    : amount(reward.ItemCount() < 1 ? std::string() : std::to_string(reward.ItemCount())),
      image(Picture(reward)) {}
