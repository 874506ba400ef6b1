/*
 * Loads the one-time offer entries and the featured draw from content files, then picks a pack and
 * discount and opens the offer popup on them. A pick travels through m_currentPack and
 * m_currDiscount, so both must be set before OpenPopup. Featured offers pass through a gate:
 * ShowFeaturedOffer closes it, the popup starts the countdown when it is destroyed, and OnTimerUp
 * opens it again. Initialise fills the lists that the checks read; IntailiseTimerVariables
 * restores the gate from a countdown still running.
 */
#include "store/offers/OfferManager.h"

#include <algorithm>

#include "arsenal/PacksData.h"
#include "core/foundations/binding/BindableType.h"
#include "core/foundations/binding/iCDN.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engine/Debug.h"
#include "engine/math/Random.h"
#include "menu/popups/PopupController.h"
#include "online/account/AsyncController.h"
#include "plugins/PluginsManager.h"
#include "plugins/foundation/Debug.h"
#include "store/offers/OneTimeOfferController.h"

using Log = KVUtils::Diagnostics::Debug;

namespace {

std::shared_ptr<PacksData> CataloguePack(const std::string& key) {
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_dataWarehouse) return nullptr;
    return gm->m_dataWarehouse->m_packsDataManager.GetPackForKey(key);
}

std::shared_ptr<TimerManager> OfferTimers() {
    return AsyncController::Instance().m_timeManager;
}

}  // namespace

void OfferManager::OnFeaturedCountdownEnd() {
    // Through the owner: the countdown is kept across runs and may outlive this manager.
    if (auto* gm = GlobalManager::Get(); gm && gm->m_OfferMgr) gm->m_OfferMgr->OnTimerUp();
}

OfferManager::OfferManager() : _bTimercondition(true) {}

void OfferManager::Initialise() {
    PopulateOTOList();
    PopulateFeaturePackOfferData();
}

void OfferManager::PopulateOTOList() {
    using Entries = std::vector<std::shared_ptr<OneTimeOfrMetaInfo>>;
    using Bind = binding::Bind<Entries>;
    // Both lists are cleared and filled together, and a null entry is skipped in both, so one
    // index serves the two.
    m_OTOConditionList.clear();
    m_packsDataList.clear();
    const BindingValue read = iCDN().GetObject(kOneTimeOfferFile, Bind::Type());
    Entries entries;
    if (!read.present() || !Bind::FromValue(read, entries)) {
        engine::Debug::LogWarning(std::string("OfferManager->>PopulateOTOList()->>no one-time offers: ") +
                                  kOneTimeOfferFile + " is missing or unreadable");
        return;
    }
    for (const auto& entry : entries) {
        if (!entry) continue;
        m_OTOConditionList.push_back(*entry);
        m_packsDataList.push_back(CataloguePack(entry->m_packKey));
    }
}

void OfferManager::PopulateFeaturePackOfferData() {
    // Cleared first, so a missing or unreadable file leaves an empty draw and a breathing time of
    // zero, not old values.
    _featuredOfferPackList.clear();
    _breathingTime = 0.0f;
    const auto text = PluginsManager::GetFileData(kFeaturedOfferFile);
    if (!text) return;
    std::string error;
    auto config = DataSaveUtility::Create<FeaturedOfferConfig>(*text, &error);
    if (!config) {
        engine::Debug::LogWarning(std::string("OfferManager->>PopulateFeaturePackOfferData()->>") +
                                  kFeaturedOfferFile + " is not an offer configuration: " + error);
        return;
    }
    _breathingTime = config->m_BreathingTime;
    _featuredOfferPackList = config->lstFeaturedOfferPacks;
}

void OfferManager::IntailiseTimerVariables() {
    auto timers = OfferTimers();
    // No timer service and a finished countdown are treated alike: the gate opens.
    if (!timers || timers->GetTimeRemainingInSeconds(FeaturedPackTimerKey) <= 0.0f) {
        OnTimerUp();
        return;
    }
    _bTimercondition = false;
    // Registers the callback again for the seconds left, not for a fresh breathing time.
    timers->RegisterTimeEvent(FeaturedPackTimerKey, &OnFeaturedCountdownEnd, TimerManager::eUnitType::SECONDS,
                              timers->GetTimeRemainingInSeconds(FeaturedPackTimerKey), false);
}

void OfferManager::OnTimerUp() {
    _bTimercondition = true;
    if (auto timers = OfferTimers()) timers->RemoveTimerForKey(FeaturedPackTimerKey);
}

// Without a profile, or for a pack that can be bought again, the answer is false and the pack
// stays on offer.
bool OfferManager::IsOwnedForGood(const PacksData& pack) {
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_playerProfile || pack.m_CanBeRebought) return false;
    const auto& bought = gm->m_playerProfile->PacksBought();
    return std::find(bought.begin(), bought.end(), pack.m_key) != bought.end();
}

void OfferManager::CheckIfOneTimeOfferIsValid(const std::string& missionKey) {
    Log::Log("Checking if OTO should be showed, with mission key " + missionKey);
    auto& prefs = DataSaveUtility::Instance();
    for (std::size_t i = 0; i < m_OTOConditionList.size(); ++i) {
        const auto& entry = m_OTOConditionList[i];
        Log::Log(entry.m_missionKey);
        // Setting the flag below also ends the matches: a later entry for the same mission finds
        // it set and is skipped, so one call opens at most one popup. An entry passed over because
        // of its pack leaves the flag unset, so the next entry still gets its turn.
        if (entry.m_missionKey != missionKey || prefs.GetBool(ShownFlagKey(missionKey), false)) continue;
        // An entry whose pack the catalogue does not know cannot be offered.
        const auto& pack = m_packsDataList[i];
        if (!pack || IsOwnedForGood(*pack)) continue;
        Log::Log("Mission key match " + entry.m_missionKey + " and " + missionKey);
        m_currentPack = pack;
        m_currDiscount = entry.m_discountPercentage;
        StartOTOPopUp();
        prefs.SetBool(ShownFlagKey(missionKey), true);
    }
}

void OfferManager::OpenPopup(bool featured) {
    auto* popups = PopupController::Instance();
    if (!popups) {
        engine::Debug::LogWarning("OfferManager->>OpenPopup()->>no popup service in the scene");
        return;
    }
    auto* popup = popups->ActivatePopup(kOfferPopup, nullptr, SlideFrom::RIGHTSIDE);
    // Set before the popup's first frame, which reads the mode.
    if (auto* offer = popup ? popup->GetComponent<OneTimeOfferController>() : nullptr)
        offer->isbNotOneTimeOffer = featured;
}

void OfferManager::StartOTOPopUp() {
    OpenPopup(false);
}

void OfferManager::RemovedPurchasedPackFromFeatureList() {
    float removed = 0.0f;
    // Runs backwards so that an erase does not shift entries still to be visited.
    for (std::size_t i = _featuredOfferPackList.size(); i-- > 0;) {
        const auto pack = CataloguePack(_featuredOfferPackList[i].m_PackKey);
        if (pack && !IsOwnedForGood(*pack)) continue;
        removed += _featuredOfferPackList[i].m_Probability;
        _featuredOfferPackList.erase(_featuredOfferPackList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (_featuredOfferPackList.empty()) return;
    // Equal shares keep the total chance unchanged: from 50, 30 and 20, dropping the 20 gives 10
    // to each of the others, so 60 and 40. An empty list has returned above, which avoids a
    // division by zero.
    const float share = removed / static_cast<float>(_featuredOfferPackList.size());
    for (auto& entry : _featuredOfferPackList) entry.m_Probability += share;
}

std::shared_ptr<PacksData> OfferManager::GetFeaturedPack() {
    if (!_bTimercondition || _featuredOfferPackList.empty()) return nullptr;
    // This edits the stored list itself, and dropped entries stay out until the file is loaded
    // again. A repeat call with nothing to drop adds a share of zero.
    RemovedPurchasedPackFromFeatureList();
    const int draw = engine::Random::Range(0, 100);
    float sum = 0.0f;
    for (const auto& entry : _featuredOfferPackList) {
        sum += entry.m_Probability;
        // The first entry whose running sum reaches the draw wins. With chances 30 and 50 the sums
        // are 30 and 80: a draw of 30 takes the first, 31 the second, and 81 none.
        if (sum < static_cast<float>(draw)) continue;
        m_currentPack = CataloguePack(entry.m_PackKey);
        m_currDiscount = static_cast<float>(entry.m_DiscountPercent);
        return m_currentPack;
    }
    return nullptr;
}

void OfferManager::ShowFeaturedOffer() {
    _bTimercondition = false;
    OpenPopup(true);
}

void OfferManager::CheckIfOneTimeOfferIsValidTEST() {
    if (!m_OTOConditionList.empty()) Log::Log(m_OTOConditionList.front().m_missionKey);
    // Looked up on each call; if the catalogue lacks it, the popup finds no pack and closes
    // itself.
    m_currentPack = CataloguePack("LA_2_ALL");
    m_currDiscount = 5.0f;
    StartOTOPopUp();
}

void OfferManager::CheckIfOneTimeOfferIsValidTEST1() {
    if (m_OTOConditionList.size() < 2) return;
    m_currentPack = m_packsDataList[1];
    m_currDiscount = m_OTOConditionList[1].m_discountPercentage;
    StartOTOPopUp();
}

void OfferManager::CheckIfOneTimeOfferIsValidTEST2() {
    if (m_OTOConditionList.size() < 3) return;
    Log::Log(m_OTOConditionList[0].m_missionKey);
    m_currentPack = m_packsDataList[2];
    m_currDiscount = m_OTOConditionList[2].m_discountPercentage;
    StartOTOPopUp();
}
