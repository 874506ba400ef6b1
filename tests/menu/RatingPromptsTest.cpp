/*
 * Checks when the rating and like prompts may appear. A manager is created with a kind name,
 * "Rate" or "FacebookLike", which becomes part of its saved keys, while one session key is common
 * to both kinds. The tests start sessions, place a tutorial and campaign progress, then ask the
 * manager whether a prompt is allowed, with or without force. Saved values and game variables
 * outlive a manager, so the fixture clears the former before a test and the latter after it.
 */
#include <gtest/gtest.h>

#include "core/persistence/DataSaveUtility.h"
#include "core/persistence/MissionProgressData.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "menu/popups/AppRatingLikeUsManager.h"
#include "menu/popups/RatingData.h"
#include "missions/TutorialManager.h"
#include "plugins/PluginsManager.h"
#include "plugins/PluginsTest.h"

namespace {

class RatingPromptsTest : public pluginstest::PluginsTest {
protected:
    void SetUp() override {
        PluginsTest::SetUp();
        // Session and popup counts are saved values; leftovers from an earlier test would change
        // whether a start counts as the first run.
        engine::PlayerPrefs::DeleteAll();
        gm = engine::GameObject::Create("GM")->AddComponent<GlobalManager>();
        gm->m_playerProfile = std::make_shared<PlayerProfile>();
    }
    void TearDown() override {
        // The variables are set through a static call and would otherwise carry over into the next
        // test.
        PluginsManager::SetGameVariables({});
        PluginsTest::TearDown();
    }
    /// A tutorial at `state`.
    void Tutorial(int state) {
        auto* t = engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
        TutorialManager::FTUEStateHandler saved;
        // The number is cast directly, so a test can use values on either side of a limit, such as
        // 508 and 509.
        saved.state = static_cast<TutorialManager::TutorialState>(state);
        t->LoadCurrentState(saved);
    }
    /// Tier 1 with the first campaign record at `cluster` holding `completed` missions.
    void Progress(int cluster, int completed) {
        gm->m_playerProfile->SetCurrentTierIndex(1);
        auto record = std::make_shared<MissionProgressData>();
        record->SetClusterIndex(cluster);
        // Names the missions m0, m1 and so on; completed = 3 gives three distinct entries.
        for (int i = 0; i < completed; ++i) record->m_completedMissions.push_back("m" + std::to_string(i));
        gm->m_playerProfile->MissionProgressList().push_back(record);
    }

    GlobalManager* gm = nullptr;
};

// The shared key goes up with each of the three starts: 2 after both kinds have started, 3 after
// the next run. The per-kind count behaves differently: the second manager stays at 0 because the
// shared key already exists.
TEST_F(RatingPromptsTest, SessionsAreCountedPerKindAndShared) {
    AppRatingLikeUsManager rate("Rate"), like("FacebookLike");
    rate.SessionStart(1);
    like.SessionStart(1);
    auto& save = DataSaveUtility::Instance();
    EXPECT_EQ(rate.SessionCount(), 1) << "the first run";
    EXPECT_EQ(like.SessionCount(), 0) << "the rating manager wrote the shared key first";
    EXPECT_EQ(save.GetInt("APP_SESSION_KEY"), 2);
    EXPECT_EQ(save.GetInt("SESSIONCOUNTRate"), 1);
    rate.IncPopupCount();
    EXPECT_EQ(save.GetInt("POPCOUNTRate"), 1);
    // A second object with the same kind stands for a new launch and picks up the saved counts,
    // here one popup and one earlier session.
    AppRatingLikeUsManager nextRun("Rate");
    nextRun.SessionStart(1);
    EXPECT_EQ(nextRun.SessionCount(), 2) << "counted once a prompt was shown";
    EXPECT_EQ(nextRun.PopupCount(), 1);
    EXPECT_EQ(save.GetInt("APP_SESSION_KEY"), 3);
    nextRun.SetAppAsRated();
    EXPECT_TRUE(save.GetBool("Rate_DONE"));
}

TEST_F(RatingPromptsTest, TheFirstTimeRuleNeedsTheTutorialPastItsCampaignAndTheClusterProgress) {
    struct Case {
        int state;  // -1: no tutorial
        int cluster, completed;
        bool rate;
        bool allowed;
    };
    // Rows differ from an allowed one in a single value where possible: for "Rate", 509 with
    // cluster 4 and 3 missions passes, while 2 missions or state 508 fails. "FacebookLike" passes
    // at cluster 5 with 1 mission and fails with 0, or at cluster 4.
    const std::vector<Case> cases = {
        {509, 4, 3, true, true},   {509, 4, 2, true, false}, {508, 4, 3, true, false},
        {-1, 4, 3, true, false},   {600, 5, 1, false, true}, {600, 4, 3, false, false},
        {600, 5, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << " " << c.cluster << " " << c.completed);
        engine::PlayerPrefs::DeleteAll();
        // Progress appends a record, so reusing the profile would leave the previous row's record
        // first in the list.
        gm->m_playerProfile = std::make_shared<PlayerProfile>();
        // No frame runs between rows, so the old tutorial must go at once; otherwise the row with
        // -1 would still find it.
        if (auto* t = TutorialManager::Get()) engine::Object::DestroyImmediate(t->gameObject());
        if (c.state >= 0) Tutorial(c.state);
        Progress(c.cluster, c.completed);
        AppRatingLikeUsManager m(c.rate ? "Rate" : "FacebookLike");
        m.m_sessionCount = 0;
        int opened = 0;
        m.RatingSystemInvoke = [&] { ++opened; };
        EXPECT_EQ(m.ValidateConditions(false), c.allowed);
        // Checked before the forced call, so the count covers the unforced one alone.
        EXPECT_EQ(opened, c.allowed ? 1 : 0);
        EXPECT_TRUE(m.ValidateConditions(true)) << "forced";
    }
}

TEST_F(RatingPromptsTest, RemindLaterAndAcceptedStopEvenAForcedPrompt) {
    Tutorial(600);
    AppRatingLikeUsManager m("Rate");
    m.SessionStart(1);
    m.AskedForSession();
    EXPECT_EQ(m.SessionCount(), 0);
    EXPECT_FALSE(m.ValidateConditions(true)) << "not again in this run";
    // Starting a session again on the same object plays the part of the next run and lifts the
    // block set by AskedForSession.
    m.SessionStart(1);
    EXPECT_TRUE(m.ValidateConditions(true)) << "the next run asks again";
    m.SetAppAsRated();
    EXPECT_FALSE(m.ValidateConditions(true));
}

TEST_F(RatingPromptsTest, TheSessionRuleReadsItsGameVariableAsAWholeNumber) {
    Tutorial(600);
    struct Case {
        const char* value;
        int sessions;
        bool allowed;
    };
    // "6" passes with 6 sessions and fails with 5. "1" still needs 4, so a small value doesn't
    // lower the bar below 4; "six" isn't a number and passes at 4, and "2.5" fails at 3 as "1"
    // does.
    for (const Case& c : {Case{"6", 6, true}, Case{"6", 5, false}, Case{"1", 4, true}, Case{"1", 3, false},
                          Case{"six", 4, true}, Case{"2.5", 3, false}, Case{"", 4, true}}) {
        SCOPED_TRACE(c.value);
        PluginsManager::SetGameVariables({{"SessionCountRU", c.value}});
        AppRatingLikeUsManager m("Rate");
        m.m_sessionCount = c.sessions;
        EXPECT_EQ(m.CheckIfSession(), c.allowed);
        EXPECT_EQ(m.m_shouldAskRate, c.allowed);
    }
}

TEST(RatingData, APowerBelongsToItsRangeWithBothEnds) {
    RatingData row;
    row.m_MinRange = 100;
    row.m_MaxRange = 200;
    EXPECT_TRUE(row.PowerBelongsToRange(100));
    EXPECT_TRUE(row.PowerBelongsToRange(200));
    EXPECT_FALSE(row.PowerBelongsToRange(201));
    EXPECT_FALSE(row.PowerBelongsToRange(99));
}

}  // namespace
