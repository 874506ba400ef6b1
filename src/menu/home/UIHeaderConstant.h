#pragma once
#include <functional>
#include <string>

#include "engine/rendering/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/navigation/BaseUIController.h"

class CounterIncrementDecrement;

/// The menu's header bar: player name, level and XP, the wallet, the global navigation and shop buttons.
/// Redraws on every profile or wallet announcement while enabled.
class UIHeaderConstant : public BaseUIController {
public:
    engine::Ref<engine::Sprite> m_defaultPlayerPic;
    engine::Ref<engine::Image> m_imgPlayerXpProgression, m_imgplayerProfileimg;
    engine::Ref<engine::Text> m_txtPlayerName, m_txtPlayerLevelValue, m_lblMaxedForVault;
    engine::Ref<engine::Text> m_playerGrindCurrency, m_playerPremiunCurrency, m_playerIntel;
    engine::Ref<engine::Image> m_imgGLobalNavigation, m_imgBackArrow, m_imgAlert;
    engine::Ref<engine::GameObject> globalNavigationObj, headerObj, m_objZud, m_iapBtn;
    bool isZudShown = false;
    /// The intel text's counter, found when the header starts.
    engine::Ref<CounterIncrementDecrement> m_intelCounterAnim;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    void SetAllUIInfo() override;
    void GlobalNavigationBtnClicked();
    void GoToIAP();
    void IntelCollectButtonEventFromHomeScreen();
    void IntelCollectedAnimation();
    engine::Routine NumberAnimation(engine::Ref<engine::Text> textcomp, int startAmt, int amount,
                                    int difference, float duration, std::function<void()> completeCallback);
    void SetHeaderShowState(bool globalnavigator, bool hud);
    void OnUpdateGlobalNavigation(bool flag);
    void ToggleAlert(bool flag);
    void OnRefreshZudSection(const std::string&) {}
    void SetProfileInfo();
    int GetPlayerGrindCurrency() const;
    int GetPlayerPremiumCurrency() const;
    int GetPlayerIntel() const;
    std::string GetPlayerName() const;
    int GetPlayerLevel() const;
    int GetPlayerXP() const;
    /// The header reacts to input (not made inert by a canvas group).
    bool IsInteractable() const;

private:
    /// The base tutorial's step of the navigation button: a visit of a base part moves it on, the fourth
    /// marks the base visited, and once every part and the PvP tutorial are seen the tutorial ends.
    void AdvanceBaseTutorial();
};
