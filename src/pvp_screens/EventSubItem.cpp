/*
 * Turns a reward into a prize line; imagePath stays empty, since the picture comes straight from
 * PVPRewardPictures.
 */
#include "pvp_screens/EventSubItem.h"

#include "pvp/PVPRewardItem.h"
#include "pvp/PVPRewardPictures.h"

EventSubItem::EventSubItem(PVPRewardItem& reward)
    : amount(reward.ItemCount() < 1 ? std::string() : std::to_string(reward.ItemCount())),
      image(PVPRewardPictures::For(reward, "UIIcons/WeaponsIconSideways/", "_Sideways")) {}
