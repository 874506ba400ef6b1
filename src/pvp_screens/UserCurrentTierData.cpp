/*
 * Builds the state of one base tier from the catalogue and the profile, then steers upgrades,
 * level-ups and view changes on it. The constructor makes the four parts and the totals;
 * SetUIComponents then links buttons, panels, animations and callbacks. A finished part upgrade
 * steps the part, recounts the totals and lets UpdateState choose the level-up or maxed view once
 * the tier is full. A finished level-up moves the saved tier on, zeroes the profile's levels and
 * queues a rebuild, which LevelUpChanged runs later and which replaces this object.
 */
#include "pvp_screens/UserCurrentTierData.h"

#include "core/foundations/LocalizationManager.h"
#include "core/persistence/CurrentProfile.h"
#include "core/persistence/PlayerProfile.h"
#include "engine/Debug.h"
#include "online/account/AsyncController.h"
#include "pvp_screens/BaseMenuServices.h"
#include "pvp_screens/BaseUIAnimationData.h"
#include "pvp_screens/PVPUpgradeUIButton.h"
#include "pvp_screens/PVPUpgradeUICommonGroup.h"
#include "pvp_screens/PVPUpgradeUIDisplayGroup.h"
#include "pvp_screens/PlayerBaseUIController.h"
#include "pvp_screens/PlayerCarrierUpgradeData.h"
#include "pvp_screens/PlayerDestroyerUpgradeData.h"
#include "pvp_screens/PlayerEconomyUpgradeData.h"
#include "pvp_screens/PlayerShieldUpgradeData.h"

namespace {

// Goes by the numeric value, so the parts must keep the values 1 to 4; the level-up, 100, falls
// outside.
bool IsPart(BASECURRENTUPGRADE type) {
    const int n = static_cast<int>(type);
    return n >= 1 && n <= 4;
}

/// The tier with the index; else the highest one below it, else the first of the list.
const UpgradeTierData* TierOrFallback(const std::vector<UpgradeTierData>& tiers, int tier) {
    // With tiers 1, 2 and 4, a request for 3 gives tier 2 and a request for 0 gives the front
    // entry. The result points into the caller's list and is valid only as long as that list is
    // unchanged.
    const UpgradeTierData* below = nullptr;
    for (const auto& t : tiers) {
        if (t.TierIndex() == tier) return &t;
        if (t.TierIndex() < tier && (!below || t.TierIndex() > below->TierIndex())) below = &t;
    }
    if (!below && !tiers.empty()) below = &tiers.front();
    return below;
}

}  // namespace

UserCurrentTierData::UserCurrentTierData(const std::vector<UpgradeTierData>& tiers, int tier,
                                         CompletionCallback upgradeComplete)
    : m_upgradeComplete(std::move(upgradeComplete)) {
    DeleteObjects();
    totalTiercount = static_cast<int>(tiers.size());
    playerTierindex = tier;
    if (const auto* found = TierOrFallback(tiers, tier)) {
        if (found->TierIndex() != tier) {
            engine::Debug::LogError("UserCurrentTierData: the catalogue has no base tier " +
                                    std::to_string(tier) + ", the base stands in tier " +
                                    std::to_string(found->TierIndex()));
            // Everything that follows, the next tier's price included, counts from the tier found
            // and not from the one asked for.
            playerTierindex = found->TierIndex();
        }
        playerTierdata = *found;
    } else {
        engine::Debug::LogError("UserCurrentTierData: the catalogue has no base tiers");
    }
    // At the last tier this returns the current index, which the loop skips, so price and waiting
    // time stay empty. With 5 tiers and the base in tier 3, both come from tier 4. The tier count
    // and index must be set before this call.
    const int next = NextPossibleTierIndex();
    for (const auto& t : tiers) {
        if (t.TierIndex() == playerTierindex || t.TierIndex() != next) continue;
        nextTierCost = t.Cost();
        nextTimeSkip = t.SkipTimer();
    }

    const UpgradeTierData empty;
    const UpgradeTierData& data = playerTierdata ? *playerTierdata : empty;
    auto profile = PlayerProfile();
    // A default profile stands in for a missing one, as the empty tier does for a missing tier, so
    // the four parts are built in either case.
    if (!profile) profile = std::make_shared<::PlayerProfile>();
    playerCarrierupgradedata = std::make_shared<PlayerCarrierUpgradeData>(
        data.CarrierUpgradeLevels(), profile->m_carrierUpgrade, m_upgradeComplete);
    playerShiledUpgradedata = std::make_shared<PlayerShieldUpgradeData>(
        data.ShieldUpgradeLevels(), profile->m_shieldUpgradeData, m_upgradeComplete);
    playerDestroyerupgradedata = std::make_shared<PlayerDestroyerUpgradeData>(
        data.DestroyerUpgradeLevels(), profile->m_destroyerUpgrade, m_upgradeComplete);
    playerEconomyupgradedata = std::make_shared<PlayerEconomyUpgradeData>(
        data.EconomyUpgradeLevels(), profile->m_economyUpgrade, m_upgradeComplete);
    // The tier's maxima are summed once here, since they hold for the object's whole life. The
    // player's share grows with upgrades and is counted separately, so that it can be repeated.
    for (auto* part : Parts()) {
        totalTierthreatrating += part->totalthreatrating;
        totalUpgradelevels += part->maxUpgradelevel;
    }
    UpdatePlayerTotalTRnLevels();
}

UserCurrentTierData::~UserCurrentTierData() {
    DeleteObjects();
}

std::shared_ptr<::PlayerProfile> UserCurrentTierData::PlayerProfile() {
    return CurrentProfile::Get();
}

// Parts that do not exist are left out, so callers can use the pointers without a null check. They
// are not owning and end with DeleteObjects or with this object.
std::vector<PlayerPVPUpgradeData*> UserCurrentTierData::Parts() const {
    std::vector<PlayerPVPUpgradeData*> parts;
    for (PlayerPVPUpgradeData* p : {static_cast<PlayerPVPUpgradeData*>(playerCarrierupgradedata.get()),
                                    static_cast<PlayerPVPUpgradeData*>(playerShiledUpgradedata.get()),
                                    static_cast<PlayerPVPUpgradeData*>(playerDestroyerupgradedata.get()),
                                    static_cast<PlayerPVPUpgradeData*>(playerEconomyupgradedata.get())})
        if (p) parts.push_back(p);
    return parts;
}

// Relies on tier indexes running from 1 up to the tier count: with 5 tiers, 4 gives 5 and 5 stays
// 5.
int UserCurrentTierData::NextPossibleTierIndex() const {
    return playerTierindex + 1 <= totalTiercount ? playerTierindex + 1 : playerTierindex;
}

// Asks each part and also compares the summed levels, so the totals have to be recounted before
// this is called. Fewer than four parts, as after DeleteObjects, counts as not maxed; otherwise
// the loop over an empty list would pass for a full tier.
bool UserCurrentTierData::IsCurrentTierMaxed() const {
    const auto parts = Parts();
    if (parts.size() < 4) return false;
    for (const auto* p : parts)
        if (!p->isMaxoutUpgrade()) return false;
    return totalPlayerupgradedlevels >= totalUpgradelevels;
}

// 7 of 20 levels give 0.35. A tier with no levels at all fails the comparison and gives 1, which
// keeps the division away from zero.
float UserCurrentTierData::GetPlayerCurrentUpgradeLevelRatio() const {
    if (totalPlayerupgradedlevels < totalUpgradelevels)
        return static_cast<float>(totalPlayerupgradedlevels) / static_cast<float>(totalUpgradelevels);
    return 1.0f;
}

float UserCurrentTierData::GetPlayerCurrentTierTRRatio() const {
    // A tier without threat ratings has nothing left to reach.
    if (totalTierthreatrating <= 0) return 1.0f;
    return static_cast<float>(totalTierplayerthreatrating) / static_cast<float>(totalTierthreatrating);
}

PlayerPVPUpgradeData* UserCurrentTierData::GetPVPSelectedUpgradeObject() const {
    return GetPVPUpgradeObject(currentSelectedUpgradeType);
}

// Null for a value that is no part; GoTOUpgrade, UIAnimationManager and AfterPopUpCloseAnimations
// use that to tell the parts from the other views.
PlayerPVPUpgradeData* UserCurrentTierData::GetPVPUpgradeObject(BASECURRENTUPGRADE type) const {
    switch (type) {
        case BASECURRENTUPGRADE::CARRIER:
            return playerCarrierupgradedata.get();
        case BASECURRENTUPGRADE::SHIELD:
            return playerShiledUpgradedata.get();
        case BASECURRENTUPGRADE::DESTROYER:
            return playerDestroyerupgradedata.get();
        case BASECURRENTUPGRADE::ECONOMY:
            return playerEconomyupgradedata.get();
        default:
            return nullptr;
    }
}

// Works back from an animation to its part by comparing addresses through the button, so a part
// without a button is not found.
PlayerPVPUpgradeData* UserCurrentTierData::GetPvPUpgradeData(
    const BaseUIAnimationInterface* animation) const {
    if (!animation) return nullptr;
    for (auto* p : Parts())
        if (p->objUIbutton && p->objUIbutton->UIanimation == animation) return p;
    return nullptr;
}

PVPUpgradeUIButton* UserCurrentTierData::GetUIButtonObject(const std::vector<PVPUpgradeUIButton*>& buttons,
                                                           BASECURRENTUPGRADE type) {
    for (auto* b : buttons)
        if (b && b->upgradeType == type) return b;
    return nullptr;
}

bool UserCurrentTierData::IsTierExist(const std::vector<UpgradeTierData>& tiers, int tier) {
    for (const auto& t : tiers)
        if (t.TierIndex() == tier) return true;
    return false;
}

int UserCurrentTierData::TotalUserBaseTR(const std::vector<UpgradeTierData>& tiers,
                                         const ::PlayerProfile& profile) {
    // The carrier record alone decides the tier for all four parts, and a profile without one is
    // looked up as tier 0. Unlike the constructor, this takes an exact match only and does not
    // fall back to a neighbouring tier.
    const int tier = profile.m_carrierUpgrade ? profile.m_carrierUpgrade->m_tierIndex : 0;
    const UpgradeTierData* data = nullptr;
    for (const auto& t : tiers)
        if (t.TierIndex() == tier) {
            data = &t;
            break;
        }
    if (!data) {
        engine::Debug::LogError("TotalUserBaseTR: the catalogue has no base tier " + std::to_string(tier));
        return 0;
    }
    // Each part is rated on its own ladder of that tier; a missing record counts as level 0.
    auto level = [](const std::shared_ptr<PvPUpgradeData>& r) { return r ? r->m_upgradeLevel : 0; };
    return PlayerCarrierUpgradeData::GetCarrierUpgradeThreatRating(data->CarrierUpgradeLevels(),
                                                                   level(profile.m_carrierUpgrade)) +
           PlayerShieldUpgradeData::GetShieldUpgradeThreatRating(data->ShieldUpgradeLevels(),
                                                                 level(profile.m_shieldUpgradeData)) +
           PlayerDestroyerUpgradeData::GetDestroyerUpgradeThreatRating(data->DestroyerUpgradeLevels(),
                                                                       level(profile.m_destroyerUpgrade)) +
           PlayerEconomyUpgradeData::GetEconomyUpgradeThreatRating(data->EconomyUpgradeLevels(),
                                                                   level(profile.m_economyUpgrade));
}

void UserCurrentTierData::UpgradeNextUpgradeLevel() {
    UpgradeNextUpgradeLevel(currentSelectedUpgradeType);
}

void UserCurrentTierData::UpgradeNextUpgradeLevel(BASECURRENTUPGRADE type) {
    // The step is the one named: a part's countdown ending while the level-up view is shown steps that part.
    if (type == BASECURRENTUPGRADE::LEVELUP) {
        ApplyLevelUp();
        return;
    }
    auto* part = GetPVPUpgradeObject(type);
    if (!part) return;
    // The part has to step first: Update(true) sums the parts' levels and then decides from those
    // sums whether the tier is full.
    part->Update();
    Update(true);
}

void UserCurrentTierData::ApplyLevelUp() {
    if (CheckLevelMaxed()) {
        // Raising the last tier would only wipe the parts' levels.
        engine::Debug::LogError("UserCurrentTierData: no tier above " + std::to_string(playerTierindex));
        return;
    }
    if (!newLevelEventTrigger.empty()) {
        // Applied already; this object waits for the level-up animation to be rebuilt.
        engine::Debug::LogError("UserCurrentTierData: the level-up of tier " +
                                std::to_string(playerTierindex) + " was applied already");
        return;
    }
    // This function leaves playerTierindex at the old tier, so the maxed check would let a second
    // call through. The entry queued below is what marks the level-up as applied.
    PlayerBaseUIController::SetTierIndex(NextPossibleTierIndex());
    ResetNewTierPlayerUpgradeLevels();
    // The entry captures this object by plain pointer, so it must run while the object still
    // lives.
    newLevelEventTrigger.emplace_back([this] { UpdateToNextLevel(); });
    if (objUIdisplaygroup) {
        objUIdisplaygroup->RemovePendingUpgrade();
        objUIdisplaygroup->Update(nullptr);
    }
}

// The order gives the common panel fresh totals and an up-to-date selection. With false the
// selected view is left alone and only the numbers are refreshed.
void UserCurrentTierData::Update(bool checkAndUpdateLevel) {
    UpdatePlayerTotalTRnLevels();
    if (checkAndUpdateLevel) UpdateState();
    if (objUICommongroup) objUICommongroup->Update(*this);
}

// Sums from zero instead of adding the latest step, so repeated calls give the same totals.
void UserCurrentTierData::UpdatePlayerTotalTRnLevels() {
    totalTierplayerthreatrating = 0;
    totalPlayerupgradedlevels = 0;
    for (auto* p : Parts()) {
        totalTierplayerthreatrating += p->playerthreatrating;
        totalPlayerupgradedlevels += p->playerUpgradelevel;
    }
}

void UserCurrentTierData::UpdateState() {
    // An unfinished tier keeps its selection, and the part buttons are enabled unless that
    // selection is 100 or above. A full tier, or one with the level-up selected, goes on below:
    // tier 4 of 5 selects LEVELUP, tier 5 of 5 selects LEVELMAXED.
    if (currentSelectedUpgradeType != BASECURRENTUPGRADE::LEVELUP && !IsCurrentTierMaxed()) {
        if (static_cast<int>(currentSelectedUpgradeType) < 100) SetButtonsInteractable(true);
        return;
    }
    currentSelectedUpgradeType =
        playerTierindex < totalTiercount ? BASECURRENTUPGRADE::LEVELUP : BASECURRENTUPGRADE::LEVELMAXED;
    // Reports the member just assigned, so it has to come after the assignment.
    SetLevelUpState();
    SetButtonsInteractable(false);
}

void UserCurrentTierData::SetLevelUpState() {
    if (UpdatedLevel) UpdatedLevel(currentSelectedUpgradeType, false);
}

void UserCurrentTierData::SetButtonsInteractable(bool on) {
    for (auto* p : Parts())
        if (p->objUIbutton) p->objUIbutton->SetButtonInteraction(on);
}

void UserCurrentTierData::ResetNewTierPlayerUpgradeLevels() {
    auto profile = PlayerProfile();
    if (!profile) return;
    for (auto* record : {profile->m_carrierUpgrade.get(), profile->m_shieldUpgradeData.get(),
                         profile->m_destroyerUpgrade.get()}) {
        if (!record) continue;
        record->m_upgradeLevel = 0;
        record->m_upgradeKey.clear();
    }
    // The economy keeps its key until the new tier's parts write their level-0 keys.
    if (profile->m_economyUpgrade) profile->m_economyUpgrade->m_upgradeLevel = 0;
    // A key left here would make SetUIComponents start the finished level-up's countdown again for
    // the next tier. The save comes last so that it covers all the changes above.
    profile->m_pendingUpgradeLevelkey.clear();
    profile->SavePvpData();
}

void UserCurrentTierData::SetLevelUpgradePendingTimer(const std::string& key,
                                                      CompletionCallback upgradeComplete) {
    // An empty key means that no level-up is pending; the profile and the timers then stay
    // untouched. Otherwise the key is saved before the countdown starts, so that SetUIComponents
    // can pick it up again after a rebuild.
    if (key.empty()) return;
    if (auto profile = PlayerProfile()) {
        profile->m_pendingUpgradeLevelkey = key;
        profile->SavePvpData();
    }
    const int length = PlayerPVPUpgradeData::GetPendingTotalTime(key);
    if (objUIdisplaygroup) {
        objUIdisplaygroup->SetPendingUpgradeTimer(key, length, std::move(upgradeComplete));
        return;
    }
    // Without the panel the countdown must still run, or the paid level-up would never end.
    if (const auto& timers = AsyncController::Instance().m_timeManager)
        timers->RegisterTimeEvent(key, std::move(upgradeComplete), TimerManager::eUnitType::SECONDS,
                                  static_cast<float>(length), false);
}

void UserCurrentTierData::LevelUpChanged() {
    // Without a completed level-up the list is empty, so calling this at other times does nothing.
    if (newLevelEventTrigger.empty()) return;
    // Taken first: the work builds the next tier's state, which drops this object.
    auto work = std::move(newLevelEventTrigger);
    newLevelEventTrigger.clear();
    for (auto& w : work)
        if (w) w();
}

void UserCurrentTierData::UpdateToNextLevel() {
    if (!LevelUpEvent) return;
    // The copy keeps the function alive during the call: building the next tier drops this object
    // and its LevelUpEvent member with it. The index passed on is the saved one, which
    // ApplyLevelUp has already raised.
    auto build = LevelUpEvent;
    build(PlayerBaseUIController::GetSavedTierIndex());
}

// The panels belong to others, so their pointers are only cleared, while the tier data and the
// parts are released. Totals, selection and callbacks keep their values.
void UserCurrentTierData::DeleteObjects() {
    playerTierdata.reset();
    objUIdisplaygroup = nullptr;
    objUICommongroup = nullptr;
    playerCarrierupgradedata.reset();
    playerShiledUpgradedata.reset();
    playerDestroyerupgradedata.reset();
    playerEconomyupgradedata.reset();
}

void UserCurrentTierData::SetUIComponents(const std::vector<PVPUpgradeUIButton*>& buttons,
                                          PVPUpgradeUIDisplayGroup* details, PVPUpgradeUICommonGroup* common,
                                          CompletionCallback upgradeComplete, GoToViewCallback goToView,
                                          BuildTierCallback buildTier, BaseMenuServices* menu,
                                          BaseUIAnimationData* animationData) {
    const BASECURRENTUPGRADE kinds[] = {BASECURRENTUPGRADE::CARRIER, BASECURRENTUPGRADE::SHIELD,
                                        BASECURRENTUPGRADE::DESTROYER, BASECURRENTUPGRADE::ECONOMY};
    // Buttons and the details panel are linked before SetUIAnimationData, which hands the
    // animations to them and would skip any that are still missing.
    for (auto kind : kinds)
        if (auto* part = GetPVPUpgradeObject(kind)) part->objUIbutton = GetUIButtonObject(buttons, kind);
    objUIdisplaygroup = details;
    objUICommongroup = common;
    m_menuServices = menu;
    if (details) details->Init(menu);
    SetUIAnimationData(animationData);
    for (auto* p : Parts()) p->objUIdisplaygroup = details;
    InitUIComponents();
    // The view callback is stored only further down, so on a new object this call can select the
    // level-up or maxed view without triggering a view change.
    Update(true);
    // Resumes the countdown of a level-up that the profile still lists as pending.
    if (auto profile = PlayerProfile())
        SetLevelUpgradePendingTimer(profile->m_pendingUpgradeLevelkey, std::move(upgradeComplete));
    UpdatedLevel = std::move(goToView);
    LevelUpEvent = std::move(buildTier);
}

void UserCurrentTierData::SetUIAnimationData(BaseUIAnimationData* animationData) {
    UIanimationData = animationData;
    // With null the buttons keep the animations they had. Otherwise they receive pointers into
    // animationData, which must stay alive for as long as they are used.
    if (!animationData) return;
    auto give = [](PlayerPVPUpgradeData* part, BaseUIAnimationInterface* animation) {
        if (part && part->objUIbutton) part->objUIbutton->UIanimation = animation;
    };
    give(playerCarrierupgradedata.get(), &animationData->carrierUIanimationdata);
    give(playerShiledUpgradedata.get(), &animationData->shieldshipUIanimationdata);
    give(playerDestroyerupgradedata.get(), &animationData->destoryershipUIanimationdata);
    give(playerEconomyupgradedata.get(), &animationData->economyUIanimationdata);
    if (objUIdisplaygroup) objUIdisplaygroup->levelUpanimationObj = &animationData->levelUpUIanimationdata;
}

void UserCurrentTierData::InitUIComponents() {
    // In a full tier the part buttons start locked, because no part has a level left to buy.
    const bool interactable = !IsCurrentTierMaxed();
    for (auto* p : Parts()) p->InitUI(interactable);
    if (objUICommongroup) objUICommongroup->Update(*this);
}

void UserCurrentTierData::GoTOUpgrade(BASECURRENTUPGRADE& view, const PopupCallback& /*popupCallback*/) {
    currentSelectedUpgradeType = view;
    if (auto* part = GetPVPUpgradeObject(view)) {
        // UIAnimationManager takes the part first and the view second; for a part both are the
        // same value.
        UIAnimationManager(view, view);
        part->UpdateUI();
        return;
    }
    // NONE matches no part, so this call only plays out the running animation and, for a view from
    // 100 up, brings in the level-up object.
    UIAnimationManager(BASECURRENTUPGRADE::NONE, view);
    if (!objUIdisplaygroup) return;
    // The level-up is offered only in a full tier with an empty trigger list. Once it has been
    // applied and waits for the rebuild, the panel is merely refreshed, so it cannot be offered a
    // second time.
    if (view == BASECURRENTUPGRADE::LEVELMAXED) {
        objUIdisplaygroup->SetLevelMaxed(playerTierindex);
    } else if (view == BASECURRENTUPGRADE::LEVELUP && IsCurrentTierMaxed() && newLevelEventTrigger.empty()) {
        // SetLevelUp decides which view is really shown. The result goes back to the caller
        // through the reference and into the selection, so the two stay equal.
        view = objUIdisplaygroup->SetLevelUp(playerTierindex, totalTiercount);
        currentSelectedUpgradeType = view;
    } else {
        objUIdisplaygroup->Update(nullptr);
    }
}

void UserCurrentTierData::NextUpgrade(BASECURRENTUPGRADE part, GoToViewCallback goToView,
                                      const PopupCallback& popupCallback) {
    UpdatedLevel = std::move(goToView);
    currentSelectedUpgradeType = part;
    // For a value that is no part the callback and the selection are stored all the same, but the
    // popup callback does not run. A part that does not exist passes an empty string.
    if (!IsPart(part)) return;
    auto* p = GetPVPUpgradeObject(part);
    if (popupCallback) popupCallback(p ? p->pendingUpgradetimestring : std::string());
}

void UserCurrentTierData::NextLevelUp(BuildTierCallback buildTier, const PopupCallback& popupCallback) {
    LevelUpEvent = std::move(buildTier);
    currentSelectedUpgradeType = BASECURRENTUPGRADE::LEVELUP;
    auto profile = PlayerProfile();
    // The popup receives the pending level-up key, which is empty when none is running or there is
    // no profile.
    if (popupCallback) popupCallback(profile ? profile->m_pendingUpgradeLevelkey : std::string());
}

void UserCurrentTierData::RestartPendingUpgradeRoutines(engine::Behaviour* host) {
    for (auto* p : Parts()) p->UpdateUpgradeTimer(host, true);
    if (objUIdisplaygroup) objUIdisplaygroup->StartPendingUpgradeRoutines(host);
    CheckButtonDeselected();
}

// Hands each part the selected one for comparison, or null when the selection is no part.
void UserCurrentTierData::CheckButtonDeselected() {
    const auto* selected = GetPVPSelectedUpgradeObject();
    for (auto* p : Parts()) p->Update(selected);
}

void UserCurrentTierData::AfterPopUpCloseAnimations() {
    auto* part = GetPVPSelectedUpgradeObject();
    // Level-up and maxed views have no part to animate, so a recount and a fresh look at the state
    // are enough.
    if (!part) {
        Update(true);
        return;
    }
    // The lock is set before the animation starts, and the animation's callback is what lifts it
    // again.
    PVPUpgradeUIButton::SetUpgradeButtonInteraction(false);
    BaseUIAnimationInterface* animation = part->objUIbutton ? part->objUIbutton->UIanimation : nullptr;
    if (!animation) {
        // Nothing to wait for: the buttons come back at once.
        PVPUpgradeUIButton::SetUpgradeButtonInteraction(true);
        return;
    }
    animation->EventAnimation(part, PlayerBaseUIController::Instance(),
                              [](bool enable) { PVPUpgradeUIButton::SetUpgradeButtonInteraction(enable); });
}

void UserCurrentTierData::LevelUpStateAfterExitAnimation() {
    if (UIanimationData) UIanimationData->levelUpUIanimationdata.SetObjectActive(true);
}

void UserCurrentTierData::UIAnimationManager(BASECURRENTUPGRADE part, BASECURRENTUPGRADE view) {
    BaseUIAnimationInterface* current =
        UIanimationData ? UIanimationData->GetCurrentEntryUpgradeInterface() : nullptr;
    // A part meets one of three cases: with no animation showing, its entry plays at once; if its
    // own animation is showing, the request is refused; if another one is showing, that one exits
    // first and its end starts the entry.
    if (auto* p = GetPVPUpgradeObject(part)) {
        if (!current) {
            PVPUpgradeUIButton::SetUpgradeButtonInteraction(false);
            p->EntryAnimation();
            return;
        }
        if (p->objUIbutton && current == p->objUIbutton->UIanimation) {
            engine::Debug::LogError("**************SAME UPGRADE TYPE ************");
            return;
        }
        PVPUpgradeUIButton::SetUpgradeButtonInteraction(false);
        // The leaving animation gets the data of the part it belongs to, or null when no part's
        // button holds it.
        const auto* owner = GetPvPUpgradeData(current);
        // The tier state may be rebuilt while the exit plays: the entry holds the part only weakly.
        std::weak_ptr<PlayerPVPUpgradeData> next = p->weak_from_this();
        current->ExitAnimation(owner ? owner->currentBasePVPupgradedata : nullptr, [next] {
            if (auto part = next.lock()) part->EntryAnimation();
        });
        return;
    }
    // Only views from 100 up show the level-up object; for lower values the screen stays as it is.
    if (static_cast<int>(view) < 100) return;
    if (!current) {
        LevelUpStateAfterExitAnimation();
        return;
    }
    // A local copy keeps the object itself out of the callback, since a rebuild may drop it before
    // the exit ends. The animation data must outlive the exit. It cannot be null here, because
    // current was read from it.
    BaseUIAnimationData* animations = UIanimationData;
    current->ExitAnimation(nullptr,
                           [animations] { animations->levelUpUIanimationdata.SetObjectActive(true); });
}

void UserCurrentTierData::LevelMaxedPopUp() {
    if (currentSelectedUpgradeType != BASECURRENTUPGRADE::LEVELMAXED) return;
    if (!m_menuServices) {
        engine::Debug::LogError("UserCurrentTierData: no menu services to open \"OkPopup\"");
        return;
    }
    // The popup's button holds the menu pointer by value, so closing the popup does not depend on
    // this tier object still existing.
    BaseMenuServices* menu = m_menuServices;
    menu->ShowOkPopup(
        LocalizationManager::GetTranslation("key_pvpbase_maxed_popup_title"),
        LocalizationManager::GetTranslation("key_pvpbase_maxed_popup_body"),
        [menu] { menu->DeactivatePopup(); }, LocalizationManager::GetTranslation("key_ok"), std::string());
}

void UserCurrentTierData::ResetUI() {
    for (auto* p : Parts())
        if (p->objUIbutton) p->objUIbutton->Reset();
}
