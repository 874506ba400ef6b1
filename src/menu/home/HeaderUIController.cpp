/*
 * Fills the header's texts and XP slider from the current profile. OnEnable subscribes
 * SetAllUIInfo to the profile refresh event and OnDisable takes it off again, with m_subscribed
 * keeping the two in step. SetAllUIInfo gets its values through the getters, which fetch the
 * profile anew on every call.
 */
#include "menu/home/HeaderUIController.h"

#include "core/events/MessageManagerScript.h"
#include "core/foundations/Extensions.h"
#include "core/foundations/ScreenControls.h"
#include "core/persistence/CurrentProfile.h"
#include "core/persistence/PlayerProfile.h"

ENGINE_COMPONENT(HeaderUIController) {
    using H = HeaderUIController;
    type.Base<BaseUIController>();
    type.Field("m_playerRankIcon", &H::m_playerRankIcon);
    type.Field("m_playerName", &H::m_playerName);
    type.Field("m_playerLevel", &H::m_playerLevel);
    type.Field("m_playerXPSlider", &H::m_playerXPSlider);
    type.Field("m_playerGrindCurrency", &H::m_playerGrindCurrency);
    type.Field("m_playerPremiunCurrency", &H::m_playerPremiunCurrency);
    type.Field("m_playerIntel", &H::m_playerIntel);
    type.Field("m_playerIntelSlider", &H::m_playerIntelSlider);
}

namespace {
using controls::Write;
}  // namespace

void HeaderUIController::OnEnable() {
    BaseUIController::OnEnable();
    // A second enable without a disable in between must not subscribe again, or one event could
    // redraw the header twice.
    if (!m_subscribed)
        MessageManagerScript::RefreshPlayerProfileEventList.Subscribe(this,
                                                                      &HeaderUIController::SetAllUIInfo);
    m_subscribed = true;
}

void HeaderUIController::OnDisable() {
    // Unsubscribes with the same object and method as OnEnable used, before the base class does
    // its own disabling; enabling runs in the opposite order.
    if (m_subscribed)
        MessageManagerScript::RefreshPlayerProfileEventList.Unsubscribe(this,
                                                                        &HeaderUIController::SetAllUIInfo);
    m_subscribed = false;
    BaseUIController::OnDisable();
}

// Without a profile the name is blank and the numbers are written from 0.
void HeaderUIController::SetAllUIInfo() {
    Write(m_playerName.get(), GetPlayerName());
    Write(m_playerLevel.get(), std::to_string(GetPlayerLevel()));
    // Currencies go through ToUnit with 2 as its second argument, while the level is written as a
    // plain number.
    Write(m_playerGrindCurrency.get(), Extensions::ToUnit(GetPlayerGrindCurrency(), 2));
    Write(m_playerPremiunCurrency.get(), Extensions::ToUnit(GetPlayerPremiumCurrency(), 2));
    Write(m_playerIntel.get(), Extensions::ToUnit(GetPlayerIntel(), 2) + "/");
    // Whole-number division comes before the conversion, so 250 XP sets the slider to 2. Setting
    // without notify keeps the slider's listeners from taking this for user input.
    if (m_playerXPSlider) m_playerXPSlider->SetValueWithoutNotify(static_cast<float>(GetPlayerXP() / 100));
}

std::string HeaderUIController::GetPlayerName() const {
    auto p = CurrentProfile::Get();
    return p ? p->PlayerName() : std::string();
}

int HeaderUIController::GetPlayerLevel() const {
    auto p = CurrentProfile::Get();
    // Both the profile and its player data can be absent; either case gives level 0.
    return p && p->PlayerData() ? p->PlayerData()->m_level : 0;
}

int HeaderUIController::GetPlayerGrindCurrency() const {
    auto p = CurrentProfile::Get();
    // The wallet is tested apart from the profile, since a profile may be there without one; the
    // other two currency getters do the same.
    return p && p->Wallet() ? p->Wallet()->m_grindCurrency : 0;
}

int HeaderUIController::GetPlayerPremiumCurrency() const {
    auto p = CurrentProfile::Get();
    return p && p->Wallet() ? p->Wallet()->m_premiumCurrency : 0;
}

int HeaderUIController::GetPlayerIntel() const {
    auto p = CurrentProfile::Get();
    return p && p->Wallet() ? p->Wallet()->m_intelCurrency : 0;
}

int HeaderUIController::GetPlayerXP() const {
    auto p = CurrentProfile::Get();
    return p && p->PlayerData() ? p->PlayerData()->m_xpAmount : 0;
}
