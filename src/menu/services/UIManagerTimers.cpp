// The meta game's countdowns (grind cooldowns, weapon and player-base upgrades) and their skip prices.
#include <charconv>
#include <limits>

#include "arsenal/WeaponUpgradeCompletePopup.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/TextHelpers.h"
#include "core/persistence/PlayerProfile.h"
#include "core/persistence/PvPUpgradeData.h"
#include "core/persistence/TimerManager.h"
#include "core/persistence/WeaponUpgradeLoadout.h"
#include "core/state/GlobalManager.h"
#include "engagement/LocalPushNotificationManager.h"
#include "menu/navigation/BaseUIController.h"
#include "menu/navigation/Mainscript.h"
#include "menu/navigation/MenuScreenNames.h"
#include "menu/navigation/PopupNames.h"
#include "menu/popups/PopupController.h"
#include "menu/services/UIManager.h"
#include "missions/TierbaseMissions.h"
#include "online/account/AsyncController.h"
#include "pvp_screens/PlayerBaseUIController.h"
#include "pvp_screens/PlayerBaseUpgradePopup.h"
#include "pvp_screens/UserCurrentTierData.h"
#include "store/pricing/PricingPlugin.h"

namespace {

// The timer manager may be null, so callers test the result before they use it.
std::shared_ptr<TimerManager> Timers() {
    return AsyncController::Instance().m_timeManager;
}

// Parses a number only if the whole text is one: "12" gives 12, while "12a", " 12" and an empty
// text give nullopt. from_chars ignores the locale, so the decimal separator is a point on every
// device.
template <class T>
std::optional<T> Number(const std::string& text) {
    T v{};
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || p != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

// Reverses WeaponUpgradeLoadout::PropName. It relies on the slot index being equal to the enum
// value, as the registration loop below does.
std::optional<eUprgradableProps> PropByName(const std::string& name) {
    for (int i = 0; i < WeaponUpgradeLoadout::kSlots; ++i)
        if (name == WeaponUpgradeLoadout::PropName(i)) return static_cast<eUprgradableProps>(i);
    return std::nullopt;
}

// The text before the bar marks the kind of countdown. It is part of the key a timer is registered
// under, so changing a prefix would orphan countdowns that are already stored under the old one.
std::string KindPrefix(LocalPushNotificationManager::Type type) {
    switch (type) {
        case LocalPushNotificationManager::Type::GrindHA:
            return "GrindHA|";
        case LocalPushNotificationManager::Type::GrindLA:
            return "GrindLA|";
        case LocalPushNotificationManager::Type::Base:
            return "Base|";
        case LocalPushNotificationManager::Type::Weapon:
            return "Weapon|";
        default:
            return "None|";
    }
}

}  // namespace

// Prices with the coefficients held in the members, which GetBackendSkipTimerValues fills.
int UIManager::GetSkipTimerCost(float remainingSeconds) const {
    return SkipTimerCost(remainingSeconds, X_less3600, Y_less3600, X_more3600, Y_more3600);
}

// The price is a straight line in the remaining seconds, with one pair of coefficients up to and
// including 3600 and another above. The result is cut, not rounded, and is at least 1: with a
// slope of 0.25 and an offset of 2.5, 11 seconds cost 5.25, which becomes 5.
int UIManager::SkipTimerCost(float remainingSeconds, double xLess3600, double yLess3600, double xMore3600,
                             double yMore3600) {
    const double t = static_cast<double>(remainingSeconds);
    const double cost = t > 3600.0 ? xMore3600 * t + yMore3600 : xLess3600 * t + yLess3600;
    const double cut = std::trunc(cost);
    // The negated comparison also catches NaN, which fails every comparison; zero and negative
    // prices end here too.
    if (!(cut > 1.0)) return 1;  // NaN too
    // Converting a double that does not fit into an int is undefined behaviour, so large prices
    // are capped before the cast.
    return cut < static_cast<double>(std::numeric_limits<int>::max()) ? static_cast<int>(cut)
                                                                      : std::numeric_limits<int>::max();
}

void UIManager::GetBackendSkipTimerValues() {
    // Ties a price item to the two members it fills and to their built-in values, so that both
    // ranges go through the same loop.
    struct Entry {
        const char* item;
        double *x, *y;
        double defaultX, defaultY;
    };
    const Entry entries[] = {{"SkipTimerLess3600", &X_less3600, &Y_less3600, kSkipXLess3600, kSkipYLess3600},
                             {"SkipTimerMore3600", &X_more3600, &Y_more3600, kSkipXMore3600, kSkipYMore3600}};
    // The built-in values are written first; every early exit below then leaves a usable pair.
    for (const auto& e : entries) {
        *e.x = e.defaultX;
        *e.y = e.defaultY;
        auto item = KVPlugins::Pricing::PricingPlugin::Instance().GetItem(e.item);
        if (!item) continue;
        const auto x = Number<double>(item->Extra_1());
        const auto y = Number<double>(item->Extra_2());
        // Both numbers are needed. Taking just one would combine a slope from the price item with
        // a built-in offset, or the reverse.
        if (!x || !y) {
            engine::Debug::LogError(std::string("UIManager: skip price ") + e.item +
                                    " extras are not numbers; the built-in coefficients are used");
            continue;
        }
        *e.x = *x;
        *e.y = *y;
    }
}

// Builds the key under which a tier's cooldown is stored, for example
// "GrindLA|Player1LAGrindTimer_3". RestoreGrindRuns reads the tier back from the part after the
// underscore, so the two must change together. Types other than the two altitudes give nullopt.
std::optional<std::string> UIManager::GetGrindTimerKey(int tier, eVehicleType type) {
    auto* gm = GlobalManager::Get();
    const std::string player = gm && gm->m_playerProfile ? gm->m_playerProfile->PlayerKey() : "Player1";
    if (type == eVehicleType::LOWALITITUDE)
        return KindPrefix(LocalPushNotificationManager::Type::GrindLA) + player + "LAGrindTimer_" +
               std::to_string(tier);
    if (type == eVehicleType::HIGHALTITUDE)
        return KindPrefix(LocalPushNotificationManager::Type::GrindHA) + player + "HAGrindTimer_" +
               std::to_string(tier);
    return std::nullopt;
}

// Starts the high-altitude cooldown of a tier, with the length taken from the tier's warehouse
// record. The key can be dereferenced untested because this vehicle type has one. The callback
// holds a Ref and calls a static method that accepts null, so the runs are restored even without a
// UIManager.
void UIManager::SetGrindHACounter(int tier) {
    auto timers = Timers();
    auto* gm = GlobalManager::Get();
    auto record = gm ? gm->GetTierFromDatawarehouseByTierIndex(tier) : nullptr;
    if (!timers || !record) return;
    timers->RegisterTimeEvent(
        *GetGrindTimerKey(tier, eVehicleType::HIGHALTITUDE),
        [self = engine::Ref<UIManager>(this)] { RestoreGrindRuns(self.get(), true); },
        TimerManager::eUnitType::SECONDS, static_cast<float>(record->m_haTimerInSeconds), false);
}

// The low-altitude counterpart of SetGrindHACounter; the record's m_laTimerInSeconds gives the
// length.
void UIManager::SetGrindLACounter(int tier) {
    auto timers = Timers();
    auto* gm = GlobalManager::Get();
    auto record = gm ? gm->GetTierFromDatawarehouseByTierIndex(tier) : nullptr;
    if (!timers || !record) return;
    timers->RegisterTimeEvent(
        *GetGrindTimerKey(tier, eVehicleType::LOWALITITUDE),
        [self = engine::Ref<UIManager>(this)] { RestoreGrindRuns(self.get(), false); },
        TimerManager::eUnitType::SECONDS, static_cast<float>(record->m_laTimerInSeconds), false);
}

// Reads the key of the countdown that the timer manager is handling at the moment, without its
// kind prefix. It is meant to be called from a completion callback; elsewhere there may be no
// current countdown, and the result is then empty. The callers reject an empty key when they split
// it. The text in what goes only into the log.
std::string UIManager::CurrentTimerKey(const char* what) {
    auto timers = Timers();
    auto current = timers ? timers->Current() : nullptr;
    if (!current) {
        engine::Debug::LogError(std::string("UIManager: ") + what + " without a finished countdown");
        return "";
    }
    return LocalPushNotificationManager::GetKeyRemovingLPNtype(current->m_key);
}

void UIManager::ResetHACounter() {
    RestoreGrindRuns(this, true);
}

void UIManager::ResetLACounter() {
    RestoreGrindRuns(this, false);
}

// Ends a grind cooldown by refilling the runs of its tier from the warehouse record. Which tier it
// was comes from the countdown's key, which is why the callbacks pass only the altitude.
void UIManager::RestoreGrindRuns(UIManager* ui, bool highAltitude) {
    const std::string key = CurrentTimerKey("grind cooldown end");
    const auto parts = TextHelpers::Split(key, '_');
    if (parts.size() < 2) {
        engine::Debug::LogError("UIManager: grind countdown key without a tier: " + key);
        return;
    }
    // The tier stays text and is compared with each record's tier as text, so "3" matches
    // m_tierIndex 3 and a malformed number matches nothing.
    const std::string& tier = parts[1];
    auto* gm = GlobalManager::Get();
    if (gm && gm->m_playerProfile)
        for (auto& progress : gm->m_playerProfile->MissionProgressList()) {
            if (!progress || std::to_string(progress->m_tierIndex) != tier) continue;
            auto record = gm->GetTierFromDatawarehouseByTierIndex(progress->m_tierIndex);
            if (!record) continue;
            if (highAltitude)
                progress->m_grindLoopsHA = record->m_loopCountHA;
            else
                progress->m_grindLoopsLA = record->m_loopCountLA;
        }
    // The details screen is redrawn only while it is the active one. A null ui skips the redraw
    // but not the refill above.
    if (ui && ui->m_campaignDetailsScreenRef &&
        Mainscript::ActiveScreen == MenuScreenNames::CampaignDetailsScreen)
        ui->m_campaignDetailsScreenRef->SetAllUIInfo();
}

// A grind mission can be played while runs are left for its altitude. The runs are those of the
// tier selected in GlobalManager, and a required type other than HIGHALTITUDE is counted as low
// altitude. Without a progress record the answer is no.
bool UIManager::IsGrindMissionPlayable(const MissionData& mission) const {
    auto* gm = GlobalManager::Get();
    auto progress = gm && gm->m_playerProfile
                        ? gm->m_playerProfile->GetTierDataOfPlayer(gm->m_currentSeledtedTier)
                        : nullptr;
    if (!progress) return false;
    return mission.m_requiredVehicleType == eVehicleType::HIGHALTITUDE ? progress->m_grindLoopsHA > 0
                                                                       : progress->m_grindLoopsLA > 0;
}

// Attaches callbacks again to the cooldowns that the timer manager already knows.
void UIManager::RegisterGrindTimers() {
    auto timers = Timers();
    auto* gm = GlobalManager::Get();
    if (!timers || !gm || !gm->m_playerProfile) return;
    const auto progressList = gm->m_playerProfile->MissionProgressList();  // a completion may touch the list
    for (const auto& progress : progressList) {
        if (!progress) continue;
        const int tier = progress->m_tierIndex;
        // The key test matters: without it, every tier in the list would be given a cooldown, even
        // one that still has runs.
        if (timers->IsKeyExist(*GetGrindTimerKey(tier, eVehicleType::HIGHALTITUDE))) SetGrindHACounter(tier);
        if (timers->IsKeyExist(*GetGrindTimerKey(tier, eVehicleType::LOWALITITUDE))) SetGrindLACounter(tier);
    }
}

// Attaches the completion callback to each upgrade that the profile lists as pending, one
// countdown per weapon and slot. The key is built as weapon, upgrade and property name, separated
// by commas, and CompleteWeaponUpgrade takes it apart in that order.
void UIManager::RegisterPlayerOwnedWeaponUpgradeKeys() {
    auto timers = Timers();
    auto* gm = GlobalManager::Get();
    if (!timers || !gm || !gm->m_playerProfile) return;
    // The loop runs over a local list, since completing an upgrade edits the profile.
    const auto weapons = gm->m_playerProfile->OwnedWeapons();
    for (const auto& weapon : weapons) {
        if (!weapon || !weapon->PendingWeaponUpgrades) continue;
        for (int i = 0; i < WeaponUpgradeLoadout::kSlots; ++i) {
            const std::string pending = weapon->PendingWeaponUpgrades->Get(static_cast<eUprgradableProps>(i));
            if (pending.empty()) continue;
            // Length 1: an existing countdown keeps its time; a lost one completes a second from now.
            timers->RegisterTimeEvent(
                KindPrefix(LocalPushNotificationManager::Type::Weapon) + weapon->WeaponKey + "," + pending +
                    "," + WeaponUpgradeLoadout::PropName(i),
                [self = engine::Ref<UIManager>(this)] { CompleteWeaponUpgrade(self.get()); },
                TimerManager::eUnitType::SECONDS, 1.0f, false);
        }
    }
}

// The key has to follow the layout used above, because the callback receives nothing else that
// says which weapon and upgrade are finished.
void UIManager::RegisterWeaponUpgradeTimer(const std::string& timerKey, float seconds) {
    if (auto timers = Timers())
        timers->RegisterTimeEvent(
            timerKey, [self = engine::Ref<UIManager>(this)] { CompleteWeaponUpgrade(self.get()); },
            TimerManager::eUnitType::SECONDS, seconds, false);
}

void UIManager::WeaponUpgradeComplete() {
    CompleteWeaponUpgrade(this);
}

// Moves a finished upgrade from pending to installed in the profile, then tells the player and the
// listeners. It is static and takes ui as a pointer that may be null, so a countdown can complete
// without a UIManager.
void UIManager::CompleteWeaponUpgrade(UIManager* ui) {
    const std::string key = CurrentTimerKey("weapon upgrade end");
    const auto parts = TextHelpers::Split(key, ',');
    // Exactly three parts are accepted, and the third has to be a known property name; otherwise
    // nothing is changed.
    const auto prop = parts.size() == 3 ? PropByName(parts[2]) : std::nullopt;
    if (!prop) {
        engine::Debug::LogError("UIManager: weapon upgrade countdown key not understood: " + key);
        return;
    }
    const std::string& weapon = parts[0];
    const std::string& upgrade = parts[1];
    auto* gm = GlobalManager::Get();
    if (gm && gm->m_playerProfile) {
        // The pending key goes first and the installed one follows, so that the events sent below
        // find the profile up to date.
        gm->m_playerProfile->RemovePendingUpgradeKeyForWeapon(weapon, upgrade, static_cast<int>(*prop));
        gm->m_playerProfile->SetUpgradeKeyForWeapon(weapon, upgrade, static_cast<int>(*prop));
    }
    // The popup appears only in the main menu, and not for the weapon the player has selected
    // there. With no UIManager there is no selection to compare, and the popup is shown.
    if (engine::SceneManager::GetActiveScene().name() == "MainUI" && (!ui || weapon != ui->m_selectedKey))
        if (auto* popups = PopupController::Instance())
            if (auto* popup = dynamic_cast<WeaponUpgradeCompletePopup*>(popups->ActivatePopup(
                    PopupNames::WEAPONUPGRADECOMPLETE_POPUP, nullptr, SlideFrom::RIGHTSIDE)))
                popup->SetPopupInfo(weapon, *prop);
    engine::Debug::Log("weapon upgrade: " + upgrade + " of " + weapon + " completed");
    engine::Debug::LogError("weapon upgradeComplete");
    MessageManagerScript::WeaponUpgradeCompleteEvent({weapon, upgrade, parts[2]});
    MessageManagerScript::OnUpgradeStateChange(upgrade);
}

void UIManager::PVPUpgradeComplete() {
    CompletePVPUpgrade();
}

void UIManager::CompletePVPUpgrade() {
    CompletePVPUpgrade(CurrentTimerKey("player base upgrade end"));
}

// Accepts the key with or without its kind prefix. The parts are tier, base part, level and
// upgrade key: "Base|2,1,4,abc" means tier 2, part 1, level 4 and key abc. Fewer than four parts,
// or a tier, part or level that is not a whole number, ends the call with a log entry.
void UIManager::CompletePVPUpgrade(const std::string& timerKey) {
    const auto bar = timerKey.find('|');
    const std::string key = bar == std::string::npos ? timerKey : timerKey.substr(bar + 1);
    const auto parts = TextHelpers::Split(key, ',');
    const auto tier = parts.size() >= 4 ? Number<int>(parts[0]) : std::nullopt;
    const auto part = parts.size() >= 4 ? Number<int>(parts[1]) : std::nullopt;
    const auto level = parts.size() >= 4 ? Number<int>(parts[2]) : std::nullopt;
    if (!tier || !part || !level) {
        engine::Debug::LogError("UIManager: player base countdown key not understood: " + key);
        return;
    }
    const auto type = static_cast<BASECURRENTUPGRADE>(*part);
    engine::Debug::Log(std::string("player base: ") + BaseUpgradeName(type) + " upgrade to level " +
                       std::to_string(*level) + " complete");
    // The base screen applies the step through its tier state, also while hidden behind another screen.
    if (auto* screen = PlayerBaseUIController::Instance(); screen && screen->playerData) {
        // With the base screen present, its tier state performs the step, and the return below
        // keeps the profile code from applying it a second time.
        screen->SetUpgradeCompletePopUp(type);
        auto state = screen->playerData;
        state->UpgradeNextUpgradeLevel(type);
        if (auto* popup = screen->upgradePopup.get(); popup && popup->IsShown())
            MessageManagerScript::PVPUpgradeCompletePopUp(static_cast<int>(screen->_currentUpgrade));
        return;
    }
    auto* gm = GlobalManager::Get();
    auto profile = gm ? gm->m_playerProfile : nullptr;
    if (!profile) return;
    const std::string& upgradeKey = parts[3];
    // The tier is kept on the carrier's record whichever part was upgraded.
    if (profile->m_carrierUpgrade) profile->m_carrierUpgrade->m_tierIndex = *tier;
    // Writes the finished step into one part's record and clears its pending key, which marks the
    // part as free for another upgrade. A part without a record is skipped.
    auto apply = [&](const std::shared_ptr<PvPUpgradeData>& record) {
        if (!record) return;
        record->m_upgradeKey = upgradeKey;
        record->m_upgradeLevel = *level;
        record->m_pendingUpgradekey.clear();
    };
    switch (type) {
        case BASECURRENTUPGRADE::CARRIER:
            apply(profile->m_carrierUpgrade);
            break;
        case BASECURRENTUPGRADE::SHIELD:
            apply(profile->m_shieldUpgradeData);
            break;
        case BASECURRENTUPGRADE::DESTROYER:
            apply(profile->m_destroyerUpgrade);
            break;
        case BASECURRENTUPGRADE::ECONOMY:
            apply(profile->m_economyUpgrade);
            break;
        // Moving to a new tier starts the parts over: the three defence records lose their level
        // and key. The level and upgrade key from the countdown are not used in this case.
        case BASECURRENTUPGRADE::LEVELUP:
            for (auto* record : {profile->m_carrierUpgrade.get(), profile->m_shieldUpgradeData.get(),
                                 profile->m_destroyerUpgrade.get()}) {
                if (!record) continue;
                record->m_upgradeLevel = 0;
                record->m_upgradeKey.clear();
            }
            // The economy keeps its key until the new tier's parts write their level-0 keys.
            if (profile->m_economyUpgrade) profile->m_economyUpgrade->m_upgradeLevel = 0;
            // A tier upgrade is marked as pending on the profile itself, not on a part's record.
            profile->m_pendingUpgradeLevelkey.clear();
            break;
        default:
            engine::Debug::LogError("UIManager: no base part " + parts[1] + " in " + key);
            // Returns before the save, so an unknown part number writes nothing to storage.
            return;
    }
    profile->SavePvpData();
}
