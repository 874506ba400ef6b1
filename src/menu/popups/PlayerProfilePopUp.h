#pragma once
#include <memory>

#include "core/foundations/PopUp.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// The player's profile: name, picture, level, rank, XP progress and lifetime statistics.
class PlayerProfilePopUp : public PopUp {
public:
    engine::Ref<engine::Sprite> m_defaultPlayerPic;
    engine::Ref<engine::Image> m_imgplayerProfileimg, m_imgPlayerXpProgression;
    engine::Ref<engine::Text> m_txtPlayerName, m_txtPlayerRank, m_txtPlayerLevelValue;
    engine::Ref<engine::Text> m_infantryKillsValue, m_buildingsDestroyedValue, m_vehiclesDestroyedValue,
        m_globalVictoryPoints, m_vehiclesOwnedValue, m_gemsStolenValue;

    void Start() override;
    void SetPopupInfo();
    void SetXpBar();
    void CloseCurrentPopup();
    /// XP progress within the level: full when the two levels need the same XP.
    static float XpFill(int xp, int levelStartXp, int levelEndXp);

private:
    /// The online player's picture as shown, kept while the popup shows it.
    std::shared_ptr<engine::Sprite> m_onlinePicture;
};
