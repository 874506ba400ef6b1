#pragma once
#include <string>

#include "engine/Engine.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/navigation/BaseUIController.h"
#include "menu/widgets/StarRating.h"

/// The map container "UGUIMapScreen": the campaign map and tier list as its children, and one stacked child
/// at a time of briefing, pre-mission loadout, PvP panel and opponent search.
class MapScreen : public BaseUIController {
public:
    /// The widgets of one weapon slot of an aircraft, as the briefing and the PvP panel show them.
    struct VehicleWeaponSlotsUIDetails {
        engine::Ref<engine::Image> m_buttonImage;
        engine::Ref<engine::Button> m_WeaponMiniLoadOutButton;
        engine::Ref<engine::Image> m_VehicleWeaponSlot1Image;
        engine::Ref<engine::Text> m_WeaponSlot1eName;
        engine::Ref<engine::Text> m_WeaponSlot1ThreatRating;
        engine::Ref<engine::Text> m_WeaponSlot1AmmoCount;
        engine::Ref<engine::Text> m_lblBuyForWeaponPremium;
        engine::Ref<engine::Image> m_crossRedLine;
        engine::Ref<engine::TweenAnimation> m_buttonCTA;
        engine::Ref<engine::TweenAnimation> m_premiumButtonCTA;
        engine::Ref<engine::GameObject> m_getNewObj;
        engine::Ref<engine::Image> m_ImgAlert;
        engine::Ref<StarRating> m_StarRating;

        static auto ContentFields() {
            using V = VehicleWeaponSlotsUIDetails;
            return std::make_tuple(
                std::pair{"m_buttonImage", &V::m_buttonImage},
                std::pair{"m_WeaponMiniLoadOutButton", &V::m_WeaponMiniLoadOutButton},
                std::pair{"m_VehicleWeaponSlot1Image", &V::m_VehicleWeaponSlot1Image},
                std::pair{"m_WeaponSlot1eName", &V::m_WeaponSlot1eName},
                std::pair{"m_WeaponSlot1ThreatRating", &V::m_WeaponSlot1ThreatRating},
                std::pair{"m_WeaponSlot1AmmoCount", &V::m_WeaponSlot1AmmoCount},
                std::pair{"m_lblBuyForWeaponPremium", &V::m_lblBuyForWeaponPremium},
                std::pair{"m_crossRedLine", &V::m_crossRedLine}, std::pair{"m_buttonCTA", &V::m_buttonCTA},
                std::pair{"m_premiumButtonCTA", &V::m_premiumButtonCTA},
                std::pair{"m_getNewObj", &V::m_getNewObj}, std::pair{"m_ImgAlert", &V::m_ImgAlert},
                std::pair{"m_StarRating", &V::m_StarRating});
        }
    };

    void Start() override;

    /// Shows one child panel alone: the stack is emptied first, so the same name shows it afresh.
    void GoTo(std::string panelName);
};
