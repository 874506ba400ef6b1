/*
 * Checks the tier list on the map screen: the boss name, the progress labels, the tier buttons and
 * the starter pack offer. The fixture adds the locked-tier popup, a made-up store listing and
 * helpers that read labels and press buttons by their place in the hierarchy. Progress is laid out
 * when the list is shown, so the tests set the profile, open the map and usually call Reshow
 * before they read anything. Store products and game variables live outside the map and are
 * cleared in TearDown.
 */
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "campaign/PvpDisabledScreen.h"
#include "campaign/TierIconsController.h"
#include "core/foundations/LocalizationManager.h"
#include "engine/ui/Button.h"
#include "plugins/PluginsManager.h"
#include "services/AppStore.h"
#include "store/StoreIAPManager.h"

using namespace campaigntest;

namespace {

using Strings = std::vector<std::string>;

class TierListTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        Popup("TierLockedPopUp", "TierLockedPopUp", 2);
    }
    void TearDown() override {
        // The product list and the game variables are global, so they would carry over into the
        // next test if they were not emptied here.
        services::AppStore::Reset();
        PluginsManager::SetGameVariables({});
        CampaignTest::TearDown();
    }
    /// The store manager with the store listing the given products.
    void StoreLists(const std::vector<std::string>& ids) {
        std::vector<services::AppStore::Product> list;
        for (const auto& id : ids)
            list.push_back(
                {id, "$4.99", "", "", "USD", 4.99, services::AppStore::ProductKind::NonConsumable});
        // The products must be listed before Initialise, which is when the store manager asks for
        // them; the frame at the end lets the answer arrive.
        services::AppStore::SetProducts(list);
        auto* store = engine::GameObject::Create("StoreIAPManager")->AddComponent<StoreIAPManager>();
        // Keeps the store alive if a scene is loaded after this, since the tests open the map only
        // once the store is ready.
        engine::Object::DontDestroyOnLoad(store->gameObject());
        store->Initialise();
        Frames(1);
    }
    PvpDisabledScreen& List() { return *engine::FindObjectOfType<PvpDisabledScreen>(); }
    // The path is relative to TierList and must lead to an object with a Text component, as
    // neither lookup is checked for null.
    std::string Text(const char* path) {
        return engine::GameObject::Find(std::string("/Canvas/UGUIMapScreen/TierList/") + path)
            ->GetComponent<engine::Text>()
            ->text();
    }
    // Returns null when a tier has no button, so a test can assert on it first; Press does not
    // check.
    TierIconsController* TierButton(int tier) {
        auto* go = engine::GameObject::Find("/Canvas/UGUIMapScreen/TierList/Buttons/TierIndex_" +
                                            std::to_string(tier));
        return go ? go->GetComponent<TierIconsController>() : nullptr;
    }
    void Press(int tier) { TierButton(tier)->GetComponent<engine::Button>()->onClick.Invoke(); }
    /// Shows the list again (its progress is laid out when shown).
    void Reshow() {
        auto* go = List().gameObject();
        go->SetActive(false);
        go->SetActive(true);
    }
};

TEST_F(TierListTest, TheBossNameIsTheSelectedTiersOwnAndNoneWithoutAText) {
    LocalizationManager::UpdateSources();
    // ImportCSV reports a problem as text, so an empty result means that both rows were taken in.
    ASSERT_EQ(LocalizationManager::Sources().front()->ImportCSV(
                  "Key,English\nKEY_MainBossName_tier_1,Boss One\nKEY_MainBossName_tier_2,Boss Two\n",
                  LanguageSource::UpdateMode::Merge, ',', ""),
              "");
    // Tier 3 has no row in the table above. Its name must come back empty, and not as the lookup
    // key.
    for (const auto& [tier, name] :
         std::vector<std::pair<int, std::string>>{{1, "Boss One"}, {2, "Boss Two"}, {3, ""}}) {
        gm->m_currentSeledtedTier = tier;
        EXPECT_EQ(List().GetTierBossName(), name) << "tier " << tier;
    }
}

TEST_F(TierListTest, ProgressLeavesTheTutorialMissionsOutOfTierOne) {
    Tier(1, 2, {"ftue_1", "ftue_2", "ftue_3", "t1_p4"});
    OpenMap();
    Reshow();
    // Tier 1 counts four missions: t1_p4, t1_p5, t1_mb and t1_boss. One is done, giving 25%; with
    // the tutorial missions it would be 4 of 7, or 57%. The two counts below add up to the same 1
    // of 4.
    EXPECT_EQ(Text("Info/Pct"), "25%") << "1 of 4 once the 3 tutorial missions are left out";
    EXPECT_EQ(Text("Info/Cluster"), "1/2");
    EXPECT_EQ(Text("Info/Boss"), "0/2");
    EXPECT_EQ(Text("Info/Lbl"), "KEY_TierProgress");
    EXPECT_FLOAT_EQ(List().ProgressFraction(), 0.25f);
}

TEST_F(TierListTest, ACompleteTierReadsCompleteAtOneHundredPercent) {
    Tier(1, 2, {"ftue_1", "ftue_2", "ftue_3", "t1_p4", "t1_p5", "t1_mb", "t1_boss"});
    OpenMap();
    Reshow();
    EXPECT_EQ(Text("Info/Pct"), "100%");
    EXPECT_EQ(Text("Info/Lbl"), "KEY_TierComplete");
}

TEST_F(TierListTest, ATierWithoutCountedMissionsShowsNoProgress) {
    Tier(3, 1);
    gm->m_currentSeledtedTier = 3;
    OpenMap();
    Reshow();
    EXPECT_EQ(Text("Info/Pct"), "0%");
    EXPECT_EQ(Text("Info/Lbl"), "KEY_TierProgress") << "0 of 0 is not a complete tier";
    // Dividing 0 by 0 as floats would give NaN, so a tier with nothing to count needs its own
    // answer of 0.
    EXPECT_FLOAT_EQ(List().ProgressFraction(), 0.0f) << "nothing for the reward popup to claim";
}

TEST_F(TierListTest, TierButtonsSelectUnlockedTiersAndAnnounceLockedOnes) {
    // Progress in tier 2 unlocks tiers 1 and 2 and leaves 3 locked, which gives the buttons all
    // three states in the course of the test.
    Tier(2, 1);
    OpenMap();
    ASSERT_NE(TierButton(3), nullptr);
    EXPECT_EQ(TierButton(1)->m_appliedState, TierIconsController::State::Active);
    EXPECT_EQ(TierButton(3)->m_appliedState, TierIconsController::State::Locked);
    Press(1);
    EXPECT_EQ(gm->m_currentSeledtedTier, 1) << "the selected tier again changes nothing";
    Press(3);
    EXPECT_EQ(gm->m_currentSeledtedTier, 1);
    // Popups are opened as copies of their template, and the engine adds (Clone) to the name of a
    // copy.
    EXPECT_EQ(OpenCopies(), (Strings{"TierLockedPopUp(Clone)"}));
    Press(2);
    EXPECT_EQ(gm->m_currentSeledtedTier, 2);
    EXPECT_EQ(Icons(), (Strings{"t2_p1", "t2_p2", "t2_g1"})) << "the map shows the tier";
    EXPECT_EQ(TierButton(2)->m_appliedState, TierIconsController::State::Active);
    EXPECT_EQ(TierButton(1)->m_appliedState, TierIconsController::State::InActive);
}

TEST_F(TierListTest, DuringTheTutorialTheButtonsAndOffersHide) {
    Tutorial(409);
    OpenMap();
    EXPECT_FALSE(Shown("/Canvas/UGUIMapScreen/TierList/Buttons"));
    EXPECT_FALSE(Shown("/Canvas/UGUIMapScreen/TierList/Reward"));
    EXPECT_FALSE(Shown("/Canvas/UGUIMapScreen/TierList/Info"));
}

TEST_F(TierListTest, TheStarterPackRunsFortyEightHoursThenClosesForGood) {
    // The leading colons are needed: inside this namespace, plain Strings is the vector alias
    // declared above and hides the global class.
    const std::string id = ::Strings::StarterPack;
    StoreLists({id});
    OpenMap();
    Reshow();
    EXPECT_TRUE(List().StarterPackShown());
    // The timer starts when the list first shows the offer, so up to 2 seconds may have passed
    // since.
    EXPECT_NEAR(timers->GetTimeRemainingInSeconds(id), 48 * 3600, 2);
    EXPECT_TRUE(Shown("/Canvas/UGUIMapScreen/TierList/Starter"));
    EXPECT_FALSE(Shown("/Canvas/UGUIMapScreen/TierList/Store"))
        << "the starter pack stands in for the store button";
    // Ends the offer directly in place of waiting 48 hours. The result is kept in the game data,
    // which is why the pack stays away when the list is shown again.
    List().StartPackTimerOver();
    EXPECT_FALSE(gm->m_gameData->ShowStarterPack());
    Reshow();
    EXPECT_FALSE(List().StarterPackShown());
    EXPECT_TRUE(Shown("/Canvas/UGUIMapScreen/TierList/Store"));
}

TEST_F(TierListTest, TheStarterPackNeedsTheStoreProductAndItsLengthComesFromItsVariable) {
    const std::string id = ::Strings::StarterPack;
    struct Case {
        std::vector<std::string> products;
        const char* hours;  // the game variable; null when unset
        bool shown;
        double seconds;
    };
    // Without the product nothing is offered. "2.5" hours give 9000 seconds, "0.5" is too short to
    // be offered at all, and "soon" is not a number, so the usual 48 hours apply. The unset case
    // has to come first, because the loop never clears a variable that an earlier row has set.
    const Case cases[] = {{{"com.kv.duskharrow2.goldpack_1"}, nullptr, false, 0},
                          {{id}, "2.5", true, 2.5 * 3600},
                          {{id}, "0.5", false, 0},
                          {{id}, "soon", true, 48 * 3600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hours ? c.hours : "unset");
        // A timer left from the previous row would go on running and hide the length this row asks
        // for.
        timers->RemoveTimerForKey(id);
        if (c.hours) PluginsManager::SetGameVariables({{id, c.hours}});
        StoreLists(c.products);
        OpenMap();
        Reshow();
        EXPECT_EQ(List().StarterPackShown(), c.shown);
        if (c.shown) {
            EXPECT_NEAR(timers->GetTimeRemainingInSeconds(id), c.seconds, 2);
        }
        // StoreLists creates a new manager in each round and the old one outlives scene loads. It
        // is destroyed at once, so two never exist side by side.
        engine::Object::DestroyImmediate(StoreIAPManager::Instance()->gameObject());
    }
}

TEST_F(TierListTest, AClaimedRewardHidesTheRewardButton) {
    // Tier returns the stored progress record, so the flag is already in the profile when the list
    // is laid out.
    Tier(1, 1)->m_isRewardClaimed = true;
    OpenMap();
    Reshow();
    EXPECT_FALSE(Shown("/Canvas/UGUIMapScreen/TierList/Reward"));
}

}  // namespace
