/*
 * Shows the wallet's balances and refreshes them whenever the profile refresh event is raised.
 * Start fills the labels and subscribes, SetAllUIInfo does the work for both the first fill and
 * later events, and OnDestroy ends the subscription.
 */
#include "store/WalletHeader.h"

#include "core/events/MessageManagerScript.h"
#include "core/foundations/Extensions.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"

ENGINE_COMPONENT(WalletHeader) {
    type.Field("m_lblMaxedForVault", &WalletHeader::m_lblMaxedForVault)
        .Field("m_playerGrindCurrency", &WalletHeader::m_playerGrindCurrency)
        .Field("m_playerPremiunCurrency", &WalletHeader::m_playerPremiunCurrency)
        .Field("m_playerIntel", &WalletHeader::m_playerIntel);
}

void WalletHeader::Start() {
    // Filled once by hand, as the event reports only later refreshes.
    SetAllUIInfo();
    MessageManagerScript::RefreshPlayerProfileEventList.Subscribe(this, &WalletHeader::SetAllUIInfo);
    m_subscribed = true;
}

void WalletHeader::OnDestroy() {
    // The flag keeps an object destroyed before its Start from unsubscribing a handler it never
    // added.
    if (m_subscribed)
        MessageManagerScript::RefreshPlayerProfileEventList.Unsubscribe(this, &WalletHeader::SetAllUIInfo);
}

void WalletHeader::SetAllUIInfo() {
    auto* gm = GlobalManager::Get();
    auto wallet = gm && gm->m_playerProfile ? gm->m_playerProfile->Wallet() : nullptr;
    // Without a wallet the labels keep their last text.
    if (!wallet) return;
    if (m_playerGrindCurrency) m_playerGrindCurrency->SetText(Extensions::ToUnit(wallet->GrindCurrency(), 2));
    if (m_playerPremiunCurrency)
        m_playerPremiunCurrency->SetText(Extensions::ToUnit(wallet->PremiumCurrecny(), 2));
    if (m_playerIntel) m_playerIntel->SetText(Extensions::ToUnit(wallet->IntelCurrency(), 2));
    if (m_lblMaxedForVault) m_lblMaxedForVault->SetActive(IsPlayerMaxIntelLimitReached());
}

bool WalletHeader::IsPlayerMaxIntelLimitReached() const {
    auto* gm = GlobalManager::Get();
    auto profile = gm ? gm->m_playerProfile : nullptr;
    // A missing link in the chain reads as "not full". A profile that is set also proves that gm
    // is set, so gm can be used below.
    if (!profile || !profile->Wallet() || !profile->m_economyUpgrade || !gm->m_dataWarehouse) return false;
    auto row = gm->m_dataWarehouse->m_pvpProgressionManager.GetEconomyDataFor(
        profile->m_economyUpgrade->m_upgradeKey);
    // Reaching the capacity is enough: with a capacity of 5000, an intel balance of 5000 counts as
    // full and 4999 does not.
    return row && profile->Wallet()->IntelCurrency() >= row->m_vaultCapacity;
}
