#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/foundations/PopUp.h"
#include "core/persistence/CurrencyItem.h"
#include "core/shared/eUprgradableProps.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class CurrencyContainer;
class UIManager;
class WeaponData;
class WeaponLoadout;

/// The popup that sells the next upgrade level of one property of an owned weapon: on a countdown, at
/// once, or the running countdown skipped. It works out its own state (buy, pending, gated, maxed).
class WeaponUpgradePopup : public PopUp {
public:
    std::string m_WeaponKey;
    eUprgradableProps m_WeaponProp = eUprgradableProps::None;
    std::string m_fromScreen;
    std::shared_ptr<WeaponData> m_CurrentWeaponData;
    std::shared_ptr<WeaponLoadout> m_SelectedWeaponLoadOut;
    bool m_TimerActivated = false;
    std::string m_RegtimerKey;
    int m_SkipTimeInseconds = 0;
    int m_WeaponLevelLock = -1;
    int m_WeaponLevelLockOnEnabling = -1;

    engine::Ref<engine::Text> m_closeMsg, m_weaponName, m_weaponPower, m_maxPower, m_maxedLabel;
    std::vector<engine::Ref<engine::Image>> m_levelIndicators;
    engine::Ref<engine::Text> m_propertyName, m_propertyDesc, m_currentValue, m_nextValue, m_powerGain;
    engine::Ref<engine::GameObject> m_arrow;
    engine::Ref<engine::GameObject> m_upgradeContainer, m_skipContainer, m_gatedContainer, m_maxedContainer;
    engine::Ref<engine::Text> m_gatedLabel, m_maxedStateLabel, m_skipTimeText;
    engine::Ref<engine::Slider> m_skipSlider;
    engine::Ref<engine::TweenAnimation> m_instantCTA, m_skipCTA;
    /// Price widgets of the timed, instant and skip buttons; the timed and instant buttons carry their
    /// currency priority lists (grind, and premium, when they carry none).
    engine::Ref<CurrencyContainer> m_timedCurrency, m_instantCurrency, m_skipCurrency;
    /// The prices the widgets show and keep; a press charges exactly these.
    CurrencyItem m_timedPrice, m_instantPrice, m_skipPrice;

    /// Called by the opener right after opening, before the popup's first frame.
    void SetPopupInfo(const std::string& weaponKey, eUprgradableProps prop, const std::string& fromScreen);
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetUpgradePopup();
    void UpContLeftBtnclicked();
    void UpContRightBtnclicked();
    void SkipTimerBtnclicked();
    void CloseCurrentPopup();
    void ClosePop(engine::GameObject* obj);
    void WeaponUpgradeCompleted(const std::vector<std::string>& keys);

private:
    int CurrentLevel() const;
    void ShowState(engine::GameObject* shown);
    void ShowGain(int gain);
    engine::Ref<UIManager> m_ui;
    bool m_subscribed = false;
};
