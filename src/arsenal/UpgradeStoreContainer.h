#pragma once
#include <string>
#include <vector>

#include "core/shared/eUprgradableProps.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class UpgradeScreen;

/// One row of the store's upgrade screen: one upgradable property of the shown weapon, in its upgrade,
/// countdown, gated or maxed state, with one level indicator per ladder level.
class UpgradeStoreContainer : public engine::Behaviour {
public:
    eUprgradableProps m_myType = eUprgradableProps::None;
    engine::Ref<engine::Text> m_upgradeName;
    engine::Ref<engine::GameObject> m_upgradeCont;
    engine::Ref<engine::GameObject> m_upgradeChangeContainer;
    engine::Ref<engine::Text> m_crUvalue, m_symbol, m_nextUValue;
    engine::Ref<engine::Text> m_txtUpgrade, m_affectValue;
    engine::Ref<engine::GameObject> m_skipTimerCont;
    engine::Ref<engine::Slider> m_upgradeSlider;
    engine::Ref<engine::Text> m_txtTimerValue, m_skipCurrencyValue;
    engine::Ref<engine::GameObject> m_gatedCont;
    engine::Ref<engine::Text> m_txtGated;
    engine::Ref<engine::GameObject> m_maxedCont;
    engine::Ref<engine::Text> m_txtMaxed;
    std::vector<engine::Ref<engine::Image>> m_upgradeLevelIndication;
    engine::Ref<engine::GameObject> m_DisableImg;
    engine::Ref<engine::Button> m_button;
    engine::Ref<UpgradeScreen> m_upgradeScreenRef;
    bool m_timerstarted = false;
    std::string m_timerKey;
    float m_skipTime = 0.0f;

    /// Remembers the screen; a press of the row's button runs `OnUpgrade`.
    void Init(UpgradeScreen* screen);
    /// Shows the countdown state and follows the countdown of that key and full length.
    void SetupTimer(const std::string& timerKey, float length);
    void Update() override;
    /// Runs the screen's popup for the property named by the button's object.
    void OnUpgrade(engine::Button* button);
    void TryUpgrade();

private:
    void UpdateTimer();
    bool m_listening = false;
};
