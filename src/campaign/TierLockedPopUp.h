/*
 * Declares a popup whose widgets, name cut and colours are public fields, which SetPopUpInfo reads
 * to show one tier.
 */
#pragma once
#include "core/foundations/PopUp.h"
#include "engine/Engine.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// What a locked tier is and what unlocks it.
class TierLockedPopUp : public PopUp {
public:
    engine::Ref<engine::Image> m_tierImage, m_tierIcon;
    engine::Ref<engine::Text> m_tierName;
    engine::Ref<engine::Text> m_previousTierName;
    engine::Ref<engine::Text> m_tierMissions;
    engine::Ref<engine::Text> m_tierBossMissions;
    // Counted in characters, not bytes. A localised name with fewer characters than this is not
    // written to m_tierName.
    int m_noOfCharToSplitForTierName = 3;
    engine::Color m_tierNamePart1Color = engine::Color::white();
    engine::Color m_tierNamePart2Color = engine::Color::white();

    void SetPopUpInfo(int tierIndex);
    void CloseCurrentPopup();
};
