/*
 * Drives the league panel and words the rewards for the other league screens. Enabling it sets the
 * banner and starts a coroutine that refreshes the remaining time once a second while a current
 * league exists. The dialog methods only fill fields for the view to show. The static title and
 * subtitle functions look the item up in the warehouse catalogues, and an item they cannot resolve
 * gives an empty text, not an error.
 */
#include "pvp/PVPLeagueScreen.h"

#include "core/foundations/LocalizationManager.h"
#include "core/foundations/binding/BindableType.h"
#include "core/foundations/stringExtension.h"
#include "core/state/GlobalAccessor.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "menu/widgets/ColorManager.h"
#include "online/account/AsyncController.h"
#include "plugins/foundation/Debug.h"
#include "pvp/KV_League.h"
#include "pvp/PVPLeagueData.h"
#include "pvp/PVPLeagueExtension.h"
#include "pvp_screens/EventSubItem.h"

ENGINE_COMPONENT(PVPLeagueScreen) {
    type.Field("eventStartDuration", &PVPLeagueScreen::eventStartDuration)
        .Field("nextEventName", &PVPLeagueScreen::nextEventName)
        .Field("leagueicongroup", &PVPLeagueScreen::leagueicongroup);
    type.Method("OnClaim", &PVPLeagueScreen::OnClaim);
}

BINDABLE_TYPE(PVPLeagueScreen) {
    type.Field("nextEventStartCount", &PVPLeagueScreen::nextEventStartCount);
}

namespace {

using Log = KVUtils::Diagnostics::Debug;
using Consumables = TypeInfoScript::ConsumableType;

std::string Localised(const std::string& key) {
    return LocalizationManager::GetTranslation(key);
}

// Logs the key and returns an empty string, so that the lookups below can use it as the other half
// of a conditional expression.
std::string Invalid(const PVPRewardItem& item) {
    Log::Log("Invalid Item Found : " + item.ItemKey());
    return {};
}

}  // namespace

void PVPLeagueScreen::OnEnable() {
    const auto& data = AsyncController::Instance().currentleaguedata;
    // The event info needs both a current league and the account controller's consent to show it.
    showEventInfo = data && AsyncController::Instance().IsPlayerCanSeeLeague();
    leagueicongroup.SetValues(data);
    StartCoroutine(CountDown());
}

engine::Routine PVPLeagueScreen::CountDown() {
    // The data is fetched anew on each pass, so a league that changes is picked up within about a
    // second, and the coroutine ends once there is none.
    while (auto data = AsyncController::Instance().currentleaguedata) {
        const auto& league = data->currentSelectedleague;
        const double left = league ? league->timeRemaining : 0;
        // A missing league counts as 0 seconds left, so it shows the same text as one that has run
        // out.
        nextEventStartCount = left > 0 ? stringExtension::ToTime(left) : Ends;
        co_await engine::WaitForSecondsRealtime(1.0f);
    }
}

void PVPLeagueScreen::ShowDialog(const std::string& title, const std::string& body,
                                 const std::vector<std::shared_ptr<PVPRewardItem>>& items,
                                 const std::string& headerTitle) {
    dialogTitle = title;
    dialogBody = body;
    dialogHeader = headerTitle;
    rewards = items;
    showRewardDialog = true;
    // The raw items and their lines are both kept. Null items get no line, so the two lists can
    // differ in length and must not be paired by index.
    iconicRewards = PVPLeagueExtension::ToSubItems(items);
}

void PVPLeagueScreen::ShowDialogue(const std::string& title,
                                   const std::vector<std::shared_ptr<PVPRewardItem>>& items, int rank,
                                   const std::string& eventname) {
    // The header is passed empty so that the text of an earlier dialog does not stay on screen.
    ShowDialog(title, "You Ranked-" + std::to_string(rank) + " in " + eventname, items, "");
}

std::string PVPLeagueScreen::GetTitle(const PVPRewardItem& item) {
    // The catalogue may be null; each lookup then yields null too and the item is treated as
    // unknown.
    auto* catalogue = Global::Warehouse();
    const auto& key = item.ItemKey();
    switch (item.ItemType()) {
        case PVPRewardType::Weapon: {
            auto w = catalogue ? catalogue->m_weaponDataManager.GetWeaponForKey(key) : nullptr;
            return w ? Localised(w->Name()) : Invalid(item);
        }
        case PVPRewardType::Vehicle: {
            auto v = catalogue ? catalogue->m_vehicleDataManager.GetVehicleForKey(key) : nullptr;
            return v ? Localised(v->Name()) : Invalid(item);
        }
        case PVPRewardType::Consumable: {
            auto c = catalogue ? catalogue->m_consumableDataManager.GetConsumableForKey(key) : nullptr;
            return c ? Localised(c->Name()) : Invalid(item);
        }
        case PVPRewardType::Currency:
            if (key == "PREMIUM") return Localised("key_premium");
            if (key == "INTEL") return Localised("KEY_intel");
            if (key == "GRIND") return Localised("key_grind");
            // An unknown currency key gives an empty title without a log line, unlike an unknown
            // weapon or vehicle.
            return {};
        case PVPRewardType::Energy:
            return Localised("key_Energy");
        case PVPRewardType::League: {
            LEAGUE_TYPE type{};
            // The key of a league item is the name of a league type. Once parsed, it is put in a
            // temporary config just to reuse that class's naming.
            if (!PVPLeagueCustomConfig::Parse(key, type)) return Invalid(item);
            PVPLeagueCustomConfig config;
            config.LeagueType = type;
            return config.GetLeagueTypeName();
        }
        default:
            return Invalid(item);
    }
}

std::string PVPLeagueScreen::GetSubTitle(const PVPRewardItem& item) {
    auto* catalogue = Global::Warehouse();
    const auto& key = item.ItemKey();
    const auto white = ColorManager::WhiteColor();
    switch (item.ItemType()) {
        case PVPRewardType::Weapon: {
            auto w = catalogue ? catalogue->m_weaponDataManager.GetWeaponForKey(key) : nullptr;
            if (!w) return Invalid(item);
            // The colour covers the current power alone; the maximum follows outside it, so 40 of
            // 120 reads "POWER 40" in white and then "/120" in the label's own colour.
            return ColorManager::SetColor(white, "POWER " + std::to_string(w->ThreatRating())) + "/" +
                   std::to_string(w->GetTotalThreatRatingForWeapon());
        }
        case PVPRewardType::Vehicle: {
            auto v = catalogue ? catalogue->m_vehicleDataManager.GetVehicleForKey(key) : nullptr;
            if (!v) return Invalid(item);
            return ColorManager::SetColor(white, "Power " + std::to_string(v->ThreatRating()));
        }
        case PVPRewardType::Consumable: {
            auto c = catalogue ? catalogue->m_consumableDataManager.GetConsumableForKey(key) : nullptr;
            if (!c) return Invalid(item);
            // The consumable's type goes through int because the header declares the check with a
            // plain int; the check casts it back.
            return isConumableItemActive(static_cast<int>(c->MyType())) ? "ACTIVE CONSUMABLE"
                                                                        : "PASSIVE CONSUMABLE";
        }
        case PVPRewardType::Currency: {
            // The count is shown as a multiplier: 250 gives "X250".
            std::string count = "X";
            count += std::to_string(item.ItemCount());
            return count;
        }
        default:
            return Invalid(item);
    }
}

bool PVPLeagueScreen::isConumableItemActive(int consumableType) {
    switch (static_cast<Consumables>(consumableType)) {
        case Consumables::LA_ROCKETDAMAGE:
        case Consumables::LA_MGDAMAGE:
        case Consumables::HA_MISSILEDAMAGE:
        case Consumables::HA_RAPIDCANNON:
            return false;
        // Any value outside the four listed counts as active, so a new passive consumable must be
        // added above to be labelled as such.
        default:
            return true;
    }
}
