#pragma once
#include <functional>
#include <memory>
#include <string>

#include "arsenal/UpgradeContainer.h"
#include "core/persistence/CurrencyItem.h"
#include "core/shared/eUprgradableProps.h"

class UIManager;
class WeaponData;
class WeaponLoadout;

/// The rules of buying one upgrade level of one property of an owned weapon, shared by the upgrade popup
/// and the loadout's purchase panel: the next level, the countdown keys, payment and installation.
class WeaponUpgradePurchase {
public:
    /// What a purchase is reported as to analytics.
    enum class Kind { Timed, Instant, Skip };

    /// Weapon key, level key and property name joined by ",".
    static std::string RegistrationKey(const std::string& weapon, const std::string& level,
                                       eUprgradableProps prop);
    /// "Weapon|" followed by the registration key.
    static std::string TimerKey(const std::string& weapon, const std::string& level, eUprgradableProps prop);
    /// The ladder entry after the installed level (the first one when none is installed); nothing when maxed.
    static std::shared_ptr<UpgradeContainer> NextLevel(const WeaponData& weapon, const WeaponLoadout& owned,
                                                       eUprgradableProps prop);
    /// The current level is the ladder's last.
    static bool IsMaxed(const WeaponData& weapon, const WeaponLoadout& owned, eUprgradableProps prop);

    /// Spends the price; when the wallet cannot pay it, opens the currency's route with `retry` and refuses.
    static bool Pay(const CurrencyItem& price, std::function<void()> retry);
    /// Installs the level at once and asks the store's upgrade screen for its scanlines.
    static void Install(UIManager* ui, const std::string& weapon, const std::string& level,
                        eUprgradableProps prop);
    /// Stores the level as pending and registers its countdown; returns the countdown's key.
    static std::string StartCountdown(UIManager* ui, const std::string& weapon, const UpgradeContainer& level,
                                      eUprgradableProps prop);
    /// Cancels the countdown (nothing when it is gone), clears the pending key and installs it.
    static void FinishNow(UIManager* ui, const std::string& weapon, const std::string& pendingLevel,
                          eUprgradableProps prop, const std::string& timerKey);
    /// The threat rating of the weapon with its installed levels; 0 for a weapon not in the catalogue.
    static int WeaponPower(const std::string& weapon);
    /// "Asset_Upgrade" for a purchase that has taken effect.
    static void SendAnalytics(const std::string& weapon, eUprgradableProps prop, int levelIndex,
                              const std::string& param4, const std::string& origin,
                              const CurrencyItem& price);
};
