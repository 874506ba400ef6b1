/*
 * Connects a row's button to the upgrade screen and drives the row's countdown. The screen calls
 * Init first, then SetupTimer for a row that has to wait. From then on Update polls the shared
 * timer manager on each frame and redraws time, slider and skip price. When no time is left, the
 * row stops polling and asks the screen to refresh.
 */
#include "arsenal/UpgradeStoreContainer.h"

#include <algorithm>

#include "arsenal/UpgradeScreen.h"
#include "audio/AudioController.h"
#include "core/foundations/ScreenControls.h"
#include "core/persistence/TimerManager.h"
#include "core/persistence/WeaponUpgradeLoadout.h"
#include "menu/services/UIManager.h"
#include "online/account/AsyncController.h"

ENGINE_COMPONENT(UpgradeStoreContainer) {
    using C = UpgradeStoreContainer;
    type.Field("m_upgradeName", &C::m_upgradeName)
        .Field("m_upgradeCont", &C::m_upgradeCont)
        .Field("m_upgradeChangeContainer", &C::m_upgradeChangeContainer)
        .Field("m_crUvalue", &C::m_crUvalue)
        .Field("m_symbol", &C::m_symbol)
        .Field("m_nextUValue", &C::m_nextUValue)
        .Field("m_txtUpgrade", &C::m_txtUpgrade)
        .Field("m_affectValue", &C::m_affectValue)
        .Field("m_skipTimerCont", &C::m_skipTimerCont)
        .Field("m_upgradeSlider", &C::m_upgradeSlider)
        .Field("m_txtTimerValue", &C::m_txtTimerValue)
        .Field("m_skipCurrencyValue", &C::m_skipCurrencyValue)
        .Field("m_gatedCont", &C::m_gatedCont)
        .Field("m_txtGated", &C::m_txtGated)
        .Field("m_maxedCont", &C::m_maxedCont)
        .Field("m_txtMaxed", &C::m_txtMaxed)
        .Field("m_upgradeLevelIndication", &C::m_upgradeLevelIndication)
        .Field("m_DisableImg", &C::m_DisableImg)
        .Field("m_button", &C::m_button);
    type.Method("TryUpgrade", &C::TryUpgrade);
}

namespace {
using controls::Show;

// The slot index is cast straight to the enum, so the slot order of PropName must match the enum's
// values.
eUprgradableProps PropNamed(const std::string& name) {
    for (int i = 0; i < WeaponUpgradeLoadout::kSlots; ++i)
        if (name == WeaponUpgradeLoadout::PropName(i)) return static_cast<eUprgradableProps>(i);
    return eUprgradableProps::None;
}
}  // namespace

void UpgradeStoreContainer::Init(UpgradeScreen* screen) {
    m_upgradeScreenRef = screen;
    // Init may run again for the same row: the screen reference is replaced, but a second listener
    // would run OnUpgrade twice per press.
    if (m_button && !m_listening) {
        engine::Ref<UpgradeStoreContainer> self(this);
        engine::Ref<engine::Button> pressed(m_button.get());
        // The engine references are tested when the press arrives, because the callback may
        // outlive the row.
        m_button->onClick.AddListener([self, pressed] {
            if (self) self->OnUpgrade(pressed.get());
        });
        m_listening = true;
    }
}

void UpgradeStoreContainer::SetupTimer(const std::string& timerKey, float length) {
    Show(m_skipTimerCont.get(), true);
    Show(m_upgradeCont.get(), false);
    Show(m_upgradeChangeContainer.get(), false);
    m_timerKey = timerKey;
    m_skipTime = length;
    m_timerstarted = true;
}

void UpgradeStoreContainer::Update() {
    if (m_timerstarted) UpdateTimer();
}

void UpgradeStoreContainer::UpdateTimer() {
    auto timers = AsyncController::Instance().m_timeManager;
    // A countdown that has gone reads as ended.
    const float left = timers ? std::max(0.0f, timers->GetTimeRemainingInSeconds(m_timerKey)) : 0.0f;
    auto* ui = m_upgradeScreenRef ? m_upgradeScreenRef->UIRef() : nullptr;
    if (m_txtTimerValue) m_txtTimerValue->SetText(UIManager::GetFormatedTime(left));
    // A countdown of length 0 has nothing to show but its end.
    if (m_upgradeSlider) m_upgradeSlider->SetValue(m_skipTime > 0.0f ? 1.0f - left / m_skipTime : 1.0f);
    if (m_skipCurrencyValue && ui) m_skipCurrencyValue->SetText(std::to_string(ui->GetSkipTimerCost(left)));
    // The row ends with its countdown, not with the slider reading exactly 1.
    if (left > 0.0f) return;
    // Cleared before the refresh, so that a countdown started by SetupTimer during the refresh is
    // not switched off again.
    m_timerstarted = false;
    if (m_upgradeScreenRef) m_upgradeScreenRef->RefreshUpgradeScreen();
}

void UpgradeStoreContainer::OnUpgrade(engine::Button* button) {
    AudioController::PlayInterfaceSound("button_click");
    if (!button) return;
    // The property comes from the name of the button's object, not from m_myType; a name that
    // matches no slot gives None, and the press then has no effect beyond the click sound.
    const auto prop = PropNamed(button->gameObject()->name());
    if (prop != eUprgradableProps::None && m_upgradeScreenRef) m_upgradeScreenRef->OnUpgradeSelected(prop);
}

void UpgradeStoreContainer::TryUpgrade() {
    AudioController::PlayInterfaceSound("popup");
}
