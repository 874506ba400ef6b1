#pragma once
#include <memory>
#include <string>
#include <vector>

#include "menu/inbox/RewardsContainer.h"
#include "store/offers/FeaturedOfferConfig.h"
#include "store/offers/OfferPackData.h"
#include "store/offers/OneTimeOfrMetaInfo.h"

class PacksData;

/// Decides which pack the offer popup shows and at what discount: a one-time offer after the win of a
/// mission (once per install), and a featured offer drawn by chance at most once per breathing time. Made
/// by the game state during start-up and owned by it for the run.
class OfferManager {
public:
    static constexpr const char* FeaturedPackTimerKey = "FeaturedPackRegenerationTimerkey";
    static constexpr const char* kOneTimeOfferFile = "OneTimeOfferMeta/OTOMetaInfo.txt";
    static constexpr const char* kFeaturedOfferFile = "FeaturedOffer/FeaturedOfferConfig.txt";
    static constexpr const char* kOfferPopup = "OneTimeOfferPopUp";

    std::vector<OneTimeOfrMetaInfo> m_OTOConditionList;
    /// Not read by the offers.
    RewardsContainer m_rewardContainer;
    /// Entry i's pack from the catalogue, parallel to `m_OTOConditionList`; none for an unknown key.
    std::vector<std::shared_ptr<PacksData>> m_packsDataList;
    /// The pack and discount (percent) the popup shows next.
    std::shared_ptr<PacksData> m_currentPack;
    float m_currDiscount = 0.0f;

    OfferManager();

    void Initialise();
    void PopulateOTOList();
    void PopulateFeaturePackOfferData();
    /// Arms the featured-offer gate from the saved countdown (after the profile has loaded).
    void IntailiseTimerVariables();
    void OnTimerUp();
    /// The featured countdown's completion: `OnTimerUp` of the game state's offer manager.
    static void OnFeaturedCountdownEnd();

    /// Opens the first due one-time offer of the mission and marks the mission as offered.
    void CheckIfOneTimeOfferIsValid(const std::string& missionKey);
    void StartOTOPopUp();
    /// The drawn featured pack, or none when the gate is closed or the draw reaches no entry.
    std::shared_ptr<PacksData> GetFeaturedPack();
    void ShowFeaturedOffer();
    /// Drops the entries that can no longer be bought and spreads their chance over the others.
    void RemovedPurchasedPackFromFeatureList();

    /// Developer shortcuts: the popup with fixed data, nothing checked or saved.
    void CheckIfOneTimeOfferIsValidTEST();
    void CheckIfOneTimeOfferIsValidTEST1();
    void CheckIfOneTimeOfferIsValidTEST2();

    /// The breathing time in seconds.
    float BreathingTime() const { return _breathingTime * 60.0f * 60.0f; }
    const std::vector<OfferPackData>& FeaturedOfferPackList() const { return _featuredOfferPackList; }
    /// Whether a featured offer may be shown now.
    bool TimerCondition() const { return _bTimercondition; }

    /// The saved flag of a mission's one-time offer.
    static std::string ShownFlagKey(const std::string& missionKey) { return missionKey + "OTO"; }

private:
    /// Whether the pack is bought and may not be bought again.
    static bool IsOwnedForGood(const PacksData& pack);
    void OpenPopup(bool featured);

    float _breathingTime = 0.0f;
    std::vector<OfferPackData> _featuredOfferPackList;
    bool _bTimercondition = true;
};
