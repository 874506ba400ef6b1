/*
 * Hands out league rewards one popup at a time and announces a new event once the reward box is
 * empty. After a short wait at start, entries are taken from the box that AsyncController holds;
 * an entry that opens a popup pauses the loop, and closing that popup resumes it a frame later.
 * The popup's content lives in this object's dialog fields, which are wiped before a new popup is
 * filled. Items to grant wait in `rewards` until the claim press, which moves them into the
 * profile, the inventory or the energy stock. Analytics for a reward go out when it is shown, not
 * when it is claimed.
 */
#include "pvp/PVPRewardDelivery.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "arsenal/ConsumableDataManager.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/UtilityClass.h"
#include "core/persistence/CurrencyByType.h"
#include "core/persistence/CurrencyItem.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engagement/KVAEvent.h"
#include "engine/core/WallClock.h"
#include "engine/rendering/Sprite.h"
#include "menu/navigation/BaseUIController.h"
#include "menu/navigation/Mainscript.h"
#include "menu/navigation/PopupNames.h"
#include "menu/popups/PopupController.h"
#include "online/account/AsyncController.h"
#include "plugins/foundation/Debug.h"
#include "pvp/KV_GameScore.h"
#include "pvp/KV_League.h"
#include "pvp/LeagueReward.h"
#include "pvp/PVPLeagueData.h"
#include "pvp/PVPLeagueEventPopup.h"
#include "pvp/PVPLeagueExtension.h"
#include "pvp/PVPLeagueScreen.h"
#include "pvp/PVPRewardPictures.h"
#include "pvp_screens/EventSubItem.h"
#include "pvp_screens/VaultLimitLowPopUp.h"
#include "store/EnergyLimitAlertPopup.h"
#include "store/VavaverOrizurUdaravOvuvuri.h"

// The quoted names are plain strings, separate from the C++ identifiers. Renaming a member in code
// leaves its registered name as it was, so both have to be changed together if they are to stay
// alike.
ENGINE_COMPONENT(PVPRewardDelivery) {
    using D = PVPRewardDelivery;
    type.Field("stage2Delay", &D::stage2Delay)
        .Field("animationControl", &D::animationControl)
        .Field("homeObject", &D::homeObject)
        .Field("mapObject", &D::mapObject);
    type.Method("InvokeReward", &D::InvokeReward)
        .Method("IsNewEventStarted", &D::IsNewEventStarted)
        .Method("ClearDialog", &D::ClearDialog)
        .Method("ClearCommands", &D::ClearCommands)
        .Method("ResetFlag", &D::ResetFlag)
        .Method("OnClaimReward", &D::OnClaimReward)
        .Method("OnClaim", &D::OnClaim)
        .Method("OnGotoEvent", &D::OnGotoEvent)
        .Method("OnLater", &D::OnLater)
        .Method("OnDone", &D::OnDone)
        .Method("Exit", &D::Exit)
        .Method("Sample", &D::Sample);
}

namespace {

using Log = KVUtils::Diagnostics::Debug;
using Items = std::vector<std::shared_ptr<PVPRewardItem>>;

std::string DeliveryLocalised(const std::string& key) {
    return LocalizationManager::GetTranslation(key);
}

// Narrows by clamping, so a 64-bit rank of 3000000000 becomes 2147483647 instead of wrapping to a
// negative number.
int Whole(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::int64_t UtcSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(engine::WallClock::UtcNow().time_since_epoch()).count();
}

/// The title of the first item; the sub-title too unless a reward name is shown.
void FirstItemTexts(const std::string& rewardName, const Items& items, std::string& trailer,
                    std::string& subTrailer) {
    // Null both for an empty list and for a list whose first entry is null, so the two lines below
    // need one test for either case.
    const PVPRewardItem* first = items.empty() ? nullptr : items.front().get();
    // A reward name takes the title's place and leaves the sub-title empty. Without a name both
    // texts come from the first item, and with neither a name nor an item both are empty.
    trailer = !rewardName.empty() ? rewardName : first ? PVPLeagueScreen::GetTitle(*first) : std::string();
    subTrailer = rewardName.empty() && first ? PVPLeagueScreen::GetSubTitle(*first) : std::string();
}

// Every value other than LEAGUE_EVENT is reported as a global event.
const char* EventKindName(EVENT_TYPE type) {
    return type == EVENT_TYPE::LEAGUE_EVENT ? "LEAGUE_EVENT" : "GLOBAL_EVENT";
}

const char* LeagueTierName(LEAGUE_TYPE type) {
    switch (type) {
        case LEAGUE_TYPE::BRONZE_LEAGUE:
            return "BRONZE_LEAGUE";
        case LEAGUE_TYPE::SILVER_LEAGUE:
            return "SILVER_LEAGUE";
        case LEAGUE_TYPE::GOLD_LEAGUE:
            return "GOLD_LEAGUE";
    }
    // Reached by a value outside the enumerators above; the empty text keeps the result usable in
    // string building.
    return "";
}

const char* RewardTypeName(PVPRewardType type) {
    switch (type) {
        case PVPRewardType::Weapon:
            return "Weapon";
        case PVPRewardType::Vehicle:
            return "Vehicle";
        case PVPRewardType::Consumable:
            return "Consumable";
        case PVPRewardType::Currency:
            return "Currency";
        case PVPRewardType::Energy:
            return "Energy";
        case PVPRewardType::League:
            return "League";
        case PVPRewardType::URL:
            return "URL";
    }
    return "";
}

}  // namespace

// Subscribes for the time the component is enabled; OnDisable takes the callback away again. The
// callback holds a Ref and tests it before use, instead of relying on a raw `this`.
void PVPRewardDelivery::OnEnable() {
    auto& ctl = AsyncController::Instance();
    ctl.newLeaguestarted = [self = engine::Ref<PVPRewardDelivery>(this)] {
        if (self) self->IsNewEventStarted();
    };
    const auto& data = ctl.currentleaguedata;
    if (data && data->currentSelectedleague) eventtype = data->customConfigdata.GetEventTypeName();
}

void PVPRewardDelivery::OnDisable() {
    AsyncController::Instance().newLeaguestarted = nullptr;
}

void PVPRewardDelivery::Start() {
    StartCoroutine(StartRoutine());
}

engine::Routine PVPRewardDelivery::StartRoutine() {
    // Without a tagged canvas the manager is not set here, and GotoEventRoutine then skips its
    // screen switch.
    if (auto* canvas = engine::GameObject::FindWithTag("Canvas"))
        m_ParentManager = canvas->GetComponent<BaseUIController>();
    co_await engine::WaitForSeconds(2.0f);
    InvokeReward();
}

// Entry point for delivery. With nothing in the box it offers the event start popup and leaves
// itself in `processReward`, to be called again through the controller; with entries present it
// drops that callback and starts on them.
void PVPRewardDelivery::InvokeReward() {
    auto& ctl = AsyncController::Instance();
    if (!ctl.rewardBoxList || ctl.rewardBoxList->empty()) {
        IsNewEventStarted();
        ctl.processReward = [self = engine::Ref<PVPRewardDelivery>(this)] {
            if (self) self->InvokeReward();
        };
        return;
    }
    ctl.processReward = nullptr;
    // With a popup open, its close goes on with the box.
    if (!IsPopupOpen()) DeliverNext();
}

// Works through the box until an entry opens a popup. An entry that shows nothing, such as an
// expired reward, does not stop the loop, so the next one is tried at once.
void PVPRewardDelivery::DeliverNext() {
    auto& ctl = AsyncController::Instance();
    auto& box = ctl.rewardBoxList;
    while (box && !box->empty()) {
        if (IsPopupOpen()) return;
        // The entry is copied out and erased before it is processed, so a later call cannot meet
        // it again. The shared pointer keeps it alive for the rest of this pass.
        auto entry = box->front();
        box->erase(box->begin());
        if (!entry) continue;
        // Entries whose type is neither of these two are dropped with the erase above.
        if (entry->rewardType == EventReward)
            ProcessReward(entry->rewardData);
        else if (entry->rewardType == MileStoneReward)
            ProcessMileStoneReward(ctl.currentleaguedata, entry->victoryPoints);
    }
    // Reached when the box is empty or absent. If the last entry opened a popup, the announcement
    // waits, and closing that popup leads back here through OnPopupClosed.
    if (!IsPopupOpen()) IsNewEventStarted();
}

void PVPRewardDelivery::OnPopupClosed() {
    leaguePopup = nullptr;
    // A frame later: a popup that replaced this one is open by then, and the box waits for it.
    StartCoroutine([](engine::Ref<PVPRewardDelivery> self) -> engine::Routine {
        // The Ref arrives as a parameter because parameters are copied into the coroutine frame. A
        // capture would live in the temporary lambda, which is gone by the time this line resumes.
        co_await engine::NextFrame{};
        if (self) self->DeliverNext();
    }(engine::Ref<PVPRewardDelivery>(this)));
}

// A popup that is still referenced but no longer active counts as closed, so delivery does not
// hang on a stale reference.
bool PVPRewardDelivery::IsPopupOpen() const {
    return leaguePopup && leaguePopup->gameObject()->activeInHierarchy();
}

// Shows the rank reward of a finished league. It returns without a popup if the player did not
// take part, if no reward band covers the rank, or if the claim period is over.
void PVPRewardDelivery::ProcessReward(const std::shared_ptr<KV_Async::KV_LeagueRewardData>& data) {
    if (!data || !data->you || !data->you->DidPlayed()) return;
    // Marked ahead of the band and expiry checks, so an entry that shows no popup is marked as
    // well.
    data->bIsRewarded = true;
    PVPLeagueData league(data->league);
    league.isNeweleague = false;
    const int rank = Whole(data->you->rank);
    const auto* band = league.GetUserReward(rank);
    if (!band) return;
    // A missing league gives an end time of 0, which puts the deadline near 1970 and makes the
    // reward count as expired.
    const std::int64_t end = data->league ? data->league->endTimeStamp : 0;
    // Days are widened to 64 bits before being turned into seconds. With an end of 1000000 and 7
    // days the deadline is 1604800: at 1604799 one second is left and the reward is shown, at
    // 1604800 the difference is 0 and it is refused.
    if (end + static_cast<std::int64_t>(league.GetRewardExpiryTimeInDays()) * 86400 - UtcSeconds() < 1) {
        Log::Log("Reward Expired");
        return;
    }
    const auto& config = league.customConfigdata;
    const std::string ranked = DeliveryLocalised("key_you_ranked");
    // Copied into the member because OnClaimReward reads the name and items long after this
    // function, with its local `league`, has finished.
    reward = *band;
    ShowEventEnd(config.GetEventSprite(), config.GetLeagueSprite(), league.GetEventName(),
                 config.GetEventTypeName(), std::to_string(rank), ranked, reward.RewardArray,
                 ranked + " - " + std::to_string(rank));
    // Set after the popup's clearing, so the header is shown.
    headerMessage = DeliveryLocalised("key_over_message");
    SendKVAOnPVPReward("Rank", reward.RewardArray, reward.rewardName);
}

// Shows the reward for a victory point milestone, and does nothing when there is no league data or
// no milestone for these points.
void PVPRewardDelivery::ProcessMileStoneReward(const std::shared_ptr<PVPLeagueData>& data,
                                               int victoryPoints) {
    if (!data) return;
    const auto* milestone = data->GetUserMileStoneRewardItem(victoryPoints);
    if (!milestone) return;
    // Items, name and index are copied out here, so the lines after the popup call do not go back
    // to the milestone pointer.
    const Items items = milestone->RewardArray;
    const std::string name = milestone->rewardName;
    const int index = milestone->index;
    const auto& config = data->customConfigdata;
    const std::string points = DeliveryLocalised("Key_LeagueVP") + " - " + std::to_string(victoryPoints);
    std::string trailer, subTrailer;
    FirstItemTexts(name, items, trailer, subTrailer);
    ShowMileStone(config.GetEventSprite(), config.GetLeagueSprite(), data->GetEventName(),
                  config.GetEventTypeName(), points, "", items, points, trailer, subTrailer,
                  DeliveryLocalised("key_end_wish"));
    // Recorded when the milestone is delivered to the popup; the claim press does not touch this
    // index.
    PVPLeagueData::SetLastGivenMileStoneRewardVPindex(index);
    SendKVAOnPVPReward("Milestone", items, name);
}

// Shows the event start popup once. It can be called freely, from the controller's callback, after
// a claim or when the box runs empty, since the checks below turn away calls that come too early
// or too late.
void PVPRewardDelivery::IsNewEventStarted() {
    auto& ctl = AsyncController::Instance();
    // Held as a copy of the shared pointer, so the league data stays alive through the popup calls
    // even if the controller switches to another league.
    const auto data = ctl.currentleaguedata;
    if (!data || !data->currentSelectedleague || !isnewleagustartshowed || !ctl.IsPlayerCanSeeLeague())
        return;
    // Rewards not yet claimed stay on screen; the start popup follows their close.
    if (IsPopupOpen() && !rewards.empty()) return;
    const auto& config = data->customConfigdata;
    // A league event shows its league's name as the body, and other events show their event type.
    const std::string body =
        config.EventType == EVENT_TYPE::LEAGUE_EVENT ? config.GetLeagueTypeName() : config.GetEventTypeName();
    const Items items = data->prizeContainer.empty() ? Items{} : data->prizeContainer.front().RewardArray;
    std::string trailer, subTrailer;
    FirstItemTexts("", items, trailer, subTrailer);
    const auto& pictures = data->eventStartPopUpdata.iconString;
    // The result is not used at this point. StartStage2 asks the same picture for its texture
    // after the delay.
    if (!pictures.empty() && pictures.front()) pictures.front()->GetUrlTexture();
    eventtype = config.GetEventTypeName();
    ShowEventStart(config.GetEventSprite(), config.GetLeagueSprite(), data->GetEventName(), body,
                   DeliveryLocalised("key_event_begun"), items, DeliveryLocalised("key_event_reward"),
                   trailer, subTrailer, DeliveryLocalised("key_start_message"));
    // The flag reads opposite to its name: true means the start popup is still owed. Clearing it
    // here stops the next call from showing the popup again.
    isnewleagustartshowed = false;
}

void PVPRewardDelivery::OpenPopup() {
    auto* popups = PopupController::Instance();
    auto* popup = popups ? popups->ActivatePopup(PopupName, nullptr, SlideFrom::RIGHTSIDE) : nullptr;
    // A dynamic_cast of null gives null, so the one test below covers a missing controller, a
    // popup that was not activated and a popup of another type.
    leaguePopup = dynamic_cast<PVPLeagueEventPopup*>(popup);
    if (!leaguePopup) {
        engine::Debug::LogError(std::string("PVPRewardDelivery: the menu has no popup ") + PopupName);
        return;
    }
    // This link keeps delivery going: closing the popup leads to OnPopupClosed, which moves on to
    // the next entry in the box.
    leaguePopup->OnClosed = [self = engine::Ref<PVPRewardDelivery>(this)] {
        if (self) self->OnPopupClosed();
    };
}

// Opens the popup with its opening message, then leaves the rest to StartStage2. The items are
// passed on for display and are not put in `rewards`, so this popup has nothing to claim.
void PVPRewardDelivery::ShowEventStart(engine::Sprite* header, engine::Sprite* title,
                                       const std::string& titleText, const std::string& body,
                                       const std::string& startMsg, const Items& items,
                                       const std::string& bodyTitleText, const std::string& trailer,
                                       const std::string& subTrailer,
                                       const std::string& dialogSubTrailerText) {
    // Has to come first: it closes an open popup and empties the fields and `rewards`, so running
    // it later would wipe what the lines below set up.
    ClearDialog();
    OpenPopup();
    FillDialog(header, title, titleText, body, startMsg, "");
    StartCoroutine(StartStage2(items, bodyTitleText, trailer, subTrailer, dialogSubTrailerText));
}

// Shows everything in one stage. With items the player gets the claim-reward button, which leads
// on to OnClaimReward; without items just the done button is offered.
void PVPRewardDelivery::ShowEventEnd(engine::Sprite* header, engine::Sprite* title,
                                     const std::string& titleText, const std::string& body,
                                     const std::string& startMsg, const std::string& startTopText,
                                     const Items& items, const std::string& bodyTitleText) {
    ClearDialog();
    OpenPopup();
    FillDialog(header, title, titleText, body, startMsg, startTopText);
    bodyTitle = bodyTitleText;
    rewards = items;
    showClaimReward = !items.empty();
    showDone = items.empty();
}

void PVPRewardDelivery::ShowMileStone(engine::Sprite* header, engine::Sprite* title,
                                      const std::string& titleText, const std::string& body,
                                      const std::string& startMsg, const std::string& startTopText,
                                      const Items& items, const std::string& bodyTitleText,
                                      const std::string& trailer, const std::string& subTrailer,
                                      const std::string& dialogSubTrailerText) {
    ClearDialog();
    Mainscript::OverrideBackKey = true;
    OpenPopup();
    FillDialog(header, title, titleText, body, startMsg, startTopText);
    // Stored before the stage delay, so IsNewEventStarted sees an unclaimed reward from the start
    // and does not replace this popup.
    rewards = items;
    StartCoroutine(MileStoneStage2(items, bodyTitleText, trailer, subTrailer, dialogSubTrailerText));
}

// Sets the part of the dialog that is visible at once; the callers add the reward texts and
// buttons afterwards.
void PVPRewardDelivery::FillDialog(engine::Sprite* header, engine::Sprite* title,
                                   const std::string& titleText, const std::string& body,
                                   const std::string& startMsg, const std::string& startTopText) {
    headerImage = header;
    titleImage = title;
    dialogTitle = titleText;
    dialogBody = body;
    startMessage = startMsg;
    startTop = startTopText;
}

// Does not go through ClearDialog, so button flags and texts other than the title and body keep
// their earlier values.
void PVPRewardDelivery::ShowDialog(const std::string& title, const std::string& body, const Items& items,
                                   const std::string&) {
    dialogTitle = title;
    dialogBody = body;
    OpenPopup();
    rewards = items;
    iconicRewards = PVPLeagueExtension::ToSubItems(items);
}

// The arguments are taken by value because the coroutine goes on after its caller has returned,
// when references to the caller's strings and items could dangle.
engine::Routine PVPRewardDelivery::StartStage2(Items items, std::string bodyTitleText, std::string trailer,
                                               std::string subTrailer, std::string dialogSubTrailerText) {
    // Remembers which popup was open when the wait began, for the comparison after it.
    const engine::Ref<PVPLeagueEventPopup> shown = leaguePopup;
    co_await engine::WaitForSeconds(stage2Delay);
    // A popup that has replaced this one keeps its own texts.
    if (leaguePopup.get() != shown.get()) co_return;
    startMessage.clear();
    Log::Log("Reward Count = " + std::to_string(items.size()));
    iconicRewards = PVPLeagueExtension::ToSubItems(items);
    bodyTitle = bodyTitleText;
    bodyTrailer = trailer;
    bodySubTrailer = subTrailer;
    dialogSubTrailer = dialogSubTrailerText;
    const auto& data = AsyncController::Instance().currentleaguedata;
    if (data && !data->eventStartPopUpdata.iconString.empty()) {
        eventStartURLMessage = data->eventStartPopUpdata.Text;
        auto& first = data->eventStartPopUpdata.iconString.front();
        // Stays null when the first picture entry is null, so the popup has to cope with having no
        // image.
        eventStartURLImage = first ? first->GetUrlTexture() : nullptr;
    }
    // Set last, so the buttons appear once the texts, icons and picture of this stage are in
    // place.
    showStartOptions = true;
}

// The counterpart of StartStage2 for milestones. It ends by offering the claim button straight
// away, so unlike the rank reward there is no OnClaimReward step in between.
engine::Routine PVPRewardDelivery::MileStoneStage2(Items items, std::string bodyTitleText,
                                                   std::string trailer, std::string subTrailer,
                                                   std::string dialogSubTrailerText) {
    const engine::Ref<PVPLeagueEventPopup> shown = leaguePopup;
    co_await engine::WaitForSeconds(stage2Delay);
    if (leaguePopup.get() != shown.get()) co_return;
    Log::Log("Reward Count = " + std::to_string(items.size()));
    iconicRewards = PVPLeagueExtension::ToSubItems(items);
    startMessage.clear();
    bodyTitle = bodyTitleText;
    bodyTrailer = trailer;
    bodySubTrailer = subTrailer;
    dialogSubTrailer = dialogSubTrailerText;
    showClaim = true;
}

void PVPRewardDelivery::ClearDialog() {
    ClearCommands();
    // A new text field of the dialog belongs in this list, or its old text would carry over into
    // the next popup.
    for (auto* text : {&dialogTitle, &dialogBody, &bodyTitle, &bodyTrailer, &bodySubTrailer,
                       &dialogSubTrailer, &headerMessage, &startTop, &startMessage, &eventStartURLMessage})
        text->clear();
    headerImage = nullptr;
    titleImage = nullptr;
    iconicRewards = {};
    // What a claim grants belongs to the popup shown; the next one brings its own.
    rewards.clear();
}

// Hides the five button and dialog flags, and through ResetFlag also closes the popup, so it is
// more than a visual reset.
void PVPRewardDelivery::ClearCommands() {
    showRewardDialog = showStartOptions = showDone = showClaimReward = showClaim = false;
    ResetFlag();
}

// Closes the league popup as well as clearing the flag. With no active popup it stops after the
// flag.
void PVPRewardDelivery::ResetFlag() {
    showRewardDialog = false;
    if (!IsPopupOpen()) return;
    if (auto* popups = PopupController::Instance()) popups->ClosePopup(leaguePopup->gameObject());
    // Lets go of the closed popup. A stage-two coroutine still waiting compares against this field
    // when it resumes.
    leaguePopup = nullptr;
}

// First of the two presses for a rank reward: it swaps the claim-reward button for the claim
// button and reveals the items. Nothing is granted until OnClaim. The texts come from `reward`,
// which ProcessReward filled.
void PVPRewardDelivery::OnClaimReward() {
    showClaimReward = false;
    showClaim = true;
    startTop.clear();
    startMessage.clear();
    iconicRewards = PVPLeagueExtension::ToSubItems(rewards);
    FirstItemTexts(reward.rewardName, reward.RewardArray, bodyTrailer, bodySubTrailer);
    dialogSubTrailer = "CONGRATULATIONS!!! Keep up the good work";
}

void PVPRewardDelivery::OnClaim() {
    Log::Log("On Claim");
    // Taken out first: a second press finds nothing to grant.
    const Items items = std::exchange(rewards, {});
    for (const auto& item : items)
        if (item) Grant(*item);
    // Runs after `rewards` has been emptied, because IsNewEventStarted holds back while an open
    // popup still has unclaimed items. If a start popup is owed, it now takes this one's place.
    IsNewEventStarted();
}

// Sends one item to the place its type belongs. A key that cannot be resolved to a consumable or
// currency is logged and skipped, and the remaining items are still granted.
void PVPRewardDelivery::Grant(PVPRewardItem& item) {
    auto* gm = GlobalManager::Get();
    const auto& key = item.ItemKey();
    // GrantIntel and GrantEnergy use the manager without testing it again, and GrantIntel the
    // profile too, so they depend on this check.
    if (!gm || !gm->m_playerProfile) {
        engine::Debug::LogError("PVPRewardDelivery: no player profile; " + key + " is not granted");
        return;
    }
    switch (item.ItemType()) {
        case PVPRewardType::Weapon:
            gm->AddWeaponToInventory(key);
            return;
        case PVPRewardType::Vehicle:
            gm->AddVehicleToInventory(key);
            return;
        case PVPRewardType::Consumable: {
            auto consumable = gm->m_dataWarehouse
                                  ? gm->m_dataWarehouse->m_consumableDataManager.GetConsumableForKey(key)
                                  : nullptr;
            if (consumable)
                gm->m_playerProfile->AddConsumables(consumable->MyType(), item.ItemCount());
            else
                engine::Debug::LogError("PVPRewardDelivery: no catalogue consumable " + key);
            return;
        }
        case PVPRewardType::Currency: {
            // The item key is read as a currency name. Intel takes its own path because the vault
            // limits it; other currencies are credited in full.
            const auto type = PVPRewardPictures::CurrencyNamed(key);
            if (!type)
                engine::Debug::LogError("PVPRewardDelivery: no currency named " + key);
            else if (*type == eCurrencyType::INTEL)
                GrantIntel(item.ItemCount());
            else
                gm->AddCurrencyItem(CurrencyItem(*type, item.ItemCount()));
            return;
        }
        case PVPRewardType::Energy:
            GrantEnergy(item.ItemCount());
            return;
        case PVPRewardType::League:
            Log::Log("LEAGUE REWARD");
            return;
        default:
            Log::Log("Invalid Item Found : " + key);
            return;
    }
}

// Credits intel up to the vault capacity of the player's economy upgrade. It must be reached
// through Grant, which has checked the manager and the profile.
void PVPRewardDelivery::GrantIntel(int count) {
    auto* gm = GlobalManager::Get();
    auto& profile = gm->m_playerProfile;
    const int intel = profile->Wallet() ? profile->Wallet()->IntelCurrency() : 0;
    // The upgrade key is searched across all tiers. Without a warehouse, an upgrade or a matching
    // row there is no known capacity, and the whole amount is credited.
    const auto economy = gm->m_dataWarehouse && profile->m_economyUpgrade
                             ? gm->m_dataWarehouse->m_pvpProgressionManager.GetEconomyDataFor(
                                   profile->m_economyUpgrade->m_upgradeKey)
                             : std::nullopt;
    if (!economy || intel + count < economy->m_vaultCapacity) {
        gm->AddCurrencyItem(CurrencyItem(eCurrencyType::INTEL, count));
        return;
    }
    // A vault already over its capacity takes nothing; it never gives intel back.
    const int paid = std::max(0, economy->m_vaultCapacity - intel);
    // With a capacity of 1000, 700 held and 500 won, 300 is credited here and the popup below
    // reports 200 as lost.
    if (paid > 0) gm->AddCurrencyItem(CurrencyItem(eCurrencyType::INTEL, paid));
    const auto data = profile->PlayerData();
    // The vault warning is for players who have visited their base; for others the credit is cut
    // without a message.
    if (!data || !data->IsBaseVisited()) return;
    auto* popups = PopupController::Instance();
    auto* popup = popups
                      ? popups->ActivatePopup(PopupNames::VaultLimitLow_PopUp, nullptr, SlideFrom::RIGHTSIDE)
                      : nullptr;
    if (auto* vault = dynamic_cast<VaultLimitLowPopUp*>(popup)) vault->SetIntelLostAmount(count - paid);
}

void PVPRewardDelivery::GrantEnergy(int count) {
    auto* energy = GlobalManager::Get()->EnergySystem();
    if (!energy) {
        engine::Debug::LogError("PVPRewardDelivery: no energy system; " + std::to_string(count) +
                                " energy not granted");
        return;
    }
    // Summed before the energy is added, so the stock read here does not yet include it. With 8
    // stocked, 5 won and a maximum of 10 the total is 13, and the alert is opened with 3.
    const int total = energy->StockedPlayerEnergy() + count;
    energy->AddPlayerStockedEnergy(count);
    if (total > energy->M_MaxStockedEnergy())
        EnergyLimitAlertPopup::Open(total - energy->M_MaxStockedEnergy());
}

// The routine handles the screen change over time, while the analytics call follows at once and
// sends something for global events alone.
void PVPRewardDelivery::OnGotoEvent() {
    StartCoroutine(GotoEventRoutine());
    SendKVAGlobalEventPopup("Go_to_the_event");
}

engine::Routine PVPRewardDelivery::GotoEventRoutine() {
    if (m_ParentManager) m_ParentManager->SwitchState("UGUIMapScreen");
    // Gives the map screen time to become active after the switch; the message below is not sent
    // to a map that is still inactive.
    co_await engine::WaitForSeconds(0.3f);
    engine::Object* target = mapObject.RuntarObject();
    auto* map = dynamic_cast<engine::GameObject*>(target);
    // The reference may hold a game object or one of its components. A component is resolved to
    // its game object, so both kinds of setup work.
    if (!map)
        if (auto* component = dynamic_cast<engine::Component*>(target)) map = component->gameObject();
    if (map && map->activeInHierarchy()) map->SendMessage("GoTo", std::string("UGUIPVPScreenPanel"));
}

// Shows the start popup with fixed texts and no items. It bypasses IsNewEventStarted, so the real
// announcement stays owed if it was.
void PVPRewardDelivery::Sample() {
    auto* picture = GeneralUtils::UtilityClass::Load<engine::Sprite>("UIIcons/GatchaIcon/gacha_energy");
    ShowEventStart(picture, picture, "Test", "Test", "EVENT STARTED", {}, "Test", "Test", "Test", "Test");
}

// Sends one event for each item that is not null, so an empty reward sends none. `kind` also forms
// the detail text: "Rank" gives "Rank_Detail".
void PVPRewardDelivery::SendKVAOnPVPReward(const std::string& kind, const Items& items,
                                           const std::string& rewardName) {
    const auto& data = AsyncController::Instance().currentleaguedata;
    std::string league;
    if (data) {
        const auto& config = data->customConfigdata;
        // For an event named Cup this gives "Cup_LEAGUE_EVENT_GOLD_LEAGUE" in the gold league and
        // "Cup_GLOBAL_EVENT_All" for a global event. Without league data the text stays empty.
        league = data->GetEventName() + "_" + EventKindName(config.EventType) + "_" +
                 (config.EventType == EVENT_TYPE::LEAGUE_EVENT ? LeagueTierName(config.LeagueType) : "All");
    }
    auto* gm = GlobalManager::Get();
    // The profile, its player data and its wallet may each be absent; level and intel are then
    // sent as 0, so the event still goes out.
    const auto profile = gm ? gm->m_playerProfile : nullptr;
    const auto player = profile ? profile->PlayerData() : nullptr;
    const int attempt = profile ? profile->m_pvpAttemptVal : 0;
    const int intel = profile && profile->Wallet() ? profile->Wallet()->IntelCurrency() : 0;
    for (const auto& item : items) {
        if (!item) continue;
        KVAEvent e;
        e.EventName = "PVP_Live_Event_Reward";
        e.Param_0 = league;
        e.Param_1 = kind;
        e.Param_2 = RewardTypeName(item->ItemType());
        e.Param_3 = rewardName;
        e.Param_4 = std::to_string(item->ItemCount());
        e.Param_5 = kind + "_Detail";
        e.Param_6 = std::to_string(player ? player->Level() : 0);
        e.Param_7 = profile ? profile->LastPlayedBoss() : std::string();
        e.Param_8 = profile ? profile->LastPlayedWinMission() : std::string();
        e.Param_9 = std::to_string(attempt - 1);
        e.Param_10 = "Sink";
        e.currencyID = CurrencyByType::AnalyticsId(eCurrencyType::INTEL);
        e.currencyAmount = std::to_string(attempt);
        e.accountBalance = std::to_string(intel);
        e.SendEvent();
    }
}

void PVPRewardDelivery::SendKVAGlobalEventPopup(const std::string& action) {
    const auto& data = AsyncController::Instance().currentleaguedata;
    // League events and missing league data send nothing, which lets callers use this without
    // checking the event type.
    if (!data || data->customConfigdata.EventType != EVENT_TYPE::GLOBAL_EVENT) return;
    KVAEvent e;
    e.EventName = "Global_Event_PopUp";
    e.Param_0 = data->GetEventName();
    e.Param_1 = action;
    e.SendEvent();
}
