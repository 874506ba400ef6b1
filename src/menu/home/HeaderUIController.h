/*
 * Declares a header that ties text and slider widgets to profile values, with enable and disable
 * hooks around a refresh subscription and one redraw method fed by const getters.
 */
#pragma once
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menu/navigation/BaseUIController.h"

/// A small header: the player's name, level, currencies and XP, redrawn on every profile change.
class HeaderUIController : public BaseUIController {
public:
    engine::Ref<engine::Image> m_playerRankIcon;
    engine::Ref<engine::Text> m_playerName, m_playerLevel;
    engine::Ref<engine::Slider> m_playerXPSlider;
    // The spelling m_playerPremiunCurrency is also the registered field name, so a rename has to
    // change both.
    engine::Ref<engine::Text> m_playerGrindCurrency, m_playerPremiunCurrency, m_playerIntel;
    engine::Ref<engine::Slider> m_playerIntelSlider;

    void OnEnable() override;
    void OnDisable() override;
    void SetAllUIInfo() override;
    std::string GetPlayerName() const;
    int GetPlayerLevel() const;
    int GetPlayerGrindCurrency() const;
    int GetPlayerPremiumCurrency() const;
    int GetPlayerIntel() const;
    int GetPlayerXP() const;
    void ActivateGlobalNavigation() {}

private:
    // True while SetAllUIInfo is subscribed; OnEnable and OnDisable alone change it.
    bool m_subscribed = false;
};
