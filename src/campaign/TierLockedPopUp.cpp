/*
 * Fills the popup for a locked tier with its picture, icon and two-coloured name, the name of the
 * tier before it, and the mission texts. SetPopUpInfo does this in one pass and leaves the picture
 * and name work to the static helpers of TierUnlockedPopUp, so both popups format a tier alike. A
 * widget that is not set is skipped, and missing tier data is logged while the text already in the
 * widget stays.
 */
#include "campaign/TierLockedPopUp.h"

#include "campaign/CampaignServices.h"
#include "campaign/TierUnlockedPopUp.h"
#include "menu/popups/PopupController.h"
#include "missions/MissionDataManager.h"

ENGINE_COMPONENT(TierLockedPopUp) {
    using T = TierLockedPopUp;
    type.Base<PopUp>();
    type.Field("m_tierImage", &T::m_tierImage);
    type.Field("m_tierIcon", &T::m_tierIcon);
    type.Field("m_tierName", &T::m_tierName);
    type.Field("m_previousTierName", &T::m_previousTierName);
    type.Field("m_tierMissions", &T::m_tierMissions);
    type.Field("m_tierBossMissions", &T::m_tierBossMissions);
    type.Field("m_noOfCharToSplitForTierName", &T::m_noOfCharToSplitForTierName);
    type.Field("m_tierNamePart1Color", &T::m_tierNamePart1Color);
    type.Field("m_tierNamePart2Color", &T::m_tierNamePart2Color);
    type.Method("CloseCurrentPopup", &T::CloseCurrentPopup);
}

// The index n also selects the neighbour: for n = 3 the pictures are Tier3_Image and Tier3_Icon,
// and the previous name comes from index 2.
void TierLockedPopUp::SetPopUpInfo(int n) {
    TierUnlockedPopUp::ShowTierPicture(m_tierImage.get(), n, "_Image");
    TierUnlockedPopUp::ShowTierPicture(m_tierIcon.get(), n, "_Icon");
    const auto name = TierUnlockedPopUp::TwoColourTierName(n, m_noOfCharToSplitForTierName,
                                                           m_tierNamePart1Color, m_tierNamePart2Color);
    // The name is also empty when the cut is negative or longer than the localised name, so this
    // branch covers more than an unknown tier.
    if (name.empty())
        engine::Debug::Log("Tier data for tier index " + std::to_string(n) + " not found");
    else if (m_tierName)
        m_tierName->SetText(name);
    auto* missions = campaign::Missions();
    auto previous = missions ? missions->GetTierForIndex(n - 1) : nullptr;
    if (!previous)
        engine::Debug::Log("Tier data for tier index " + std::to_string(n - 1) + " not found");
    else if (m_previousTierName)
        m_previousTierName->SetText(campaign::Localize(previous->m_tierName));
    // Mission texts are set for tiers 2 and 3 alone; 2 gives the keys "key_tier2missions" and
    // "key_tier2bossMissions". For other tiers both widgets keep their text.
    if (n == 2 || n == 3) {
        const std::string t = std::to_string(n);
        if (m_tierMissions) m_tierMissions->SetText(campaign::Localize("key_tier" + t + "missions"));
        if (m_tierBossMissions)
            m_tierBossMissions->SetText(campaign::Localize("key_tier" + t + "bossMissions"));
    }
}

void TierLockedPopUp::CloseCurrentPopup() {
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
}
