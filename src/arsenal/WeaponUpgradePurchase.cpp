/*
 * Carries out the steps between a button press and an upgraded weapon, keeping no state of its
 * own. A caller first gets true from Pay, then either calls Install or calls StartCountdown, which
 * FinishNow can cut short. Progress lives in the player profile and the timer manager, and the
 * UIManager passed in may be null. Apart from Pay, no step here charges anything, so the caller
 * must respect its result.
 */
#include "arsenal/WeaponUpgradePurchase.h"

#include "arsenal/WeaponData.h"
#include "core/persistence/CurrencyByType.h"
#include "core/persistence/PlayerProfile.h"
#include "core/persistence/TimerManager.h"
#include "core/persistence/WeaponLoadout.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engagement/KVAEvent.h"
#include "menu/popups/PopupController.h"
#include "menu/services/UIManager.h"
#include "online/account/AsyncController.h"

namespace {

using Global::Profile;

}  // namespace

// Weapon W, level L and a property named P give "W,L,P". The order matters to readers that pick
// the parts by position.
std::string WeaponUpgradePurchase::RegistrationKey(const std::string& weapon, const std::string& level,
                                                   eUprgradableProps prop) {
    return weapon + "," + level + "," + WeaponUpgradeLoadout::PropName(static_cast<int>(prop));
}

// Puts "Weapon|" before the registration key, as in "Weapon|W,L,P". Registering, reading and
// removing a countdown all depend on the identical string.
std::string WeaponUpgradePurchase::TimerKey(const std::string& weapon, const std::string& level,
                                            eUprgradableProps prop) {
    return "Weapon|" + RegistrationKey(weapon, level, prop);
}

// An owned level of 1 asks for index 2. The popup takes a null result to mean that there is
// nothing to sell.
std::shared_ptr<UpgradeContainer> WeaponUpgradePurchase::NextLevel(const WeaponData& weapon,
                                                                   const WeaponLoadout& owned,
                                                                   eUprgradableProps prop) {
    return weapon.GetWeaponUpgrade(prop, UIManager::GetUpgradeLevel(weapon, &owned, prop) + 1);
}

// The same test SetUpgradePopup uses for its maxed state, so the two must change together. With 4
// levels, owning index 3 is maxed.
bool WeaponUpgradePurchase::IsMaxed(const WeaponData& weapon, const WeaponLoadout& owned,
                                    eUprgradableProps prop) {
    const auto ladder = weapon.GetWeaponUpgrades(prop);
    const int length = ladder ? static_cast<int>(ladder->m_upgradeData.size()) : 0;
    return UIManager::GetUpgradeLevel(weapon, &owned, prop) + 1 == length;
}

// Returns true only when the purchase went through. A missing profile, too little currency or a
// refused purchase all give false, but only too little currency opens the popup that receives the
// retry.
bool WeaponUpgradePurchase::Pay(const CurrencyItem& price, std::function<void()> retry) {
    auto profile = Profile();
    if (!profile) return false;
    if (!profile->CanBuy(price)) {
        if (auto* popups = PopupController::Instance())
            popups->ActivateInsufficientCurrencyPopup(price, std::move(retry), false);
        return false;
    }
    return profile->OnSuccessfulPurchase(price);
}

// The upgrade is written to the profile even without a UIManager; only the scanlines flag is then
// skipped.
void WeaponUpgradePurchase::Install(UIManager* ui, const std::string& weapon, const std::string& level,
                                    eUprgradableProps prop) {
    if (auto profile = Profile()) profile->SetUpgradeKeyForWeapon(weapon, level, static_cast<int>(prop));
    if (ui) ui->toshowWeaponScanlines = true;
    engine::Debug::Log("weapon upgrade: " + level + " of " + weapon + " installed");
}

std::string WeaponUpgradePurchase::StartCountdown(UIManager* ui, const std::string& weapon,
                                                  const UpgradeContainer& level, eUprgradableProps prop) {
    // The profile records the pending level before the timer is registered. That record is what
    // makes the upgrade popup show its countdown state, and it remains even if no timer can be
    // registered below.
    if (auto profile = Profile())
        profile->SetPendingUpgradeKeyForWeapon(weapon, level.m_key, static_cast<int>(prop));
    const std::string key = TimerKey(weapon, level.m_key, prop);
    engine::Debug::Log("weapon upgrade: " + level.m_key + " of " + weapon + " on a countdown of " +
                       std::to_string(level.GetTimerAndSkip().TimeInSeconds()) + " s");
    if (ui)
        ui->RegisterWeaponUpgradeTimer(key, static_cast<float>(level.GetTimerAndSkip().TimeInSeconds()));
    else
        engine::Debug::LogError("WeaponUpgradePurchase: no menu services; the countdown " + key +
                                " completes at the next menu start");
    return key;
}

// Removes the timer first, so that it does not go on counting for a level already installed. The
// pending entry must go too, or the popup would still offer to skip; only then is the level
// installed.
void WeaponUpgradePurchase::FinishNow(UIManager* ui, const std::string& weapon,
                                      const std::string& pendingLevel, eUprgradableProps prop,
                                      const std::string& timerKey) {
    if (auto timers = AsyncController::Instance().m_timeManager) timers->RemoveTimerForKey(timerKey);
    if (auto profile = Profile())
        profile->RemovePendingUpgradeKeyForWeapon(weapon, pendingLevel, static_cast<int>(prop));
    Install(ui, weapon, pendingLevel, prop);
}

// The power with the installed upgrades, a pending one not included. An unowned weapon is looked
// up with null upgrades, and missing game data, profile or weapon gives 0.
int WeaponUpgradePurchase::WeaponPower(const std::string& weapon) {
    auto* gm = GlobalManager::Get();
    auto profile = Profile();
    if (!gm || !gm->m_dataWarehouse || !profile) return 0;
    const auto owned = profile->GetWeaponLoadoutForKey(weapon);
    const auto upgraded = gm->m_dataWarehouse->m_weaponDataManager.GetWeaponWithUpgrade(
        weapon, owned ? owned->WeaponUpgrades.get() : nullptr);
    return upgraded ? upgraded->m_threatRating : 0;
}

// Meant to run after the charge and the installation, as power and balance are read here and not
// passed in. Without a profile the player fields and the currency fields stay unset.
void WeaponUpgradePurchase::SendAnalytics(const std::string& weapon, eUprgradableProps prop, int levelIndex,
                                          const std::string& param4, const std::string& origin,
                                          const CurrencyItem& price) {
    auto profile = Profile();
    KVAEvent e;
    e.EventName = "Asset_Upgrade";
    e.Param_0 = "Weapon";
    e.Param_1 = weapon;
    e.Param_2 = WeaponUpgradeLoadout::PropName(static_cast<int>(prop));
    // levelIndex counts from 0, so the first upgrade is sent as "2" and index 3 as "5".
    e.Param_3 = std::to_string(levelIndex + 2);
    e.Param_4 = param4;
    e.Param_5 = std::to_string(WeaponPower(weapon));
    if (profile) {
        e.Param_6 = std::to_string(profile->PlayerData() ? profile->PlayerData()->m_level : 0);
        e.Param_7 = profile->LastPlayedBoss();
        e.Param_8 = profile->LastPlayedWinMission();
    }
    e.Param_9 = origin;
    e.Param_10 = "Sink";
    const auto wallet = profile ? profile->Wallet() : nullptr;
    if (wallet) {
        // The balance and the amount are filled in only for a currency that has an analytics id.
        e.currencyID = CurrencyByType::AnalyticsId(price.type);
        if (!e.currencyID.empty())
            e.accountBalance = std::to_string(CurrencyByType::Balance(*wallet, price.type));
        if (!e.currencyID.empty()) e.currencyAmount = std::to_string(price.value);
    }
    e.SendEvent();
}
