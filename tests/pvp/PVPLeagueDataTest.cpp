/*
 * Exercises the league model without any screen: which league it picks, how it reads loosely
 * written content, and what it answers about ranks, milestones, expiry, event labels and
 * leaderboard requests. Leagues come from the shared sample or from the small builders below,
 * which set just the settings a case needs. Some state lives outside the model, namely the saved
 * preferences, the recorded native calls and the controller's current league. The fixture
 * therefore clears the preferences and the calls before each test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/foundations/LocalizationManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "online/account/AsyncController.h"
#include "pvp/KV_League.h"
#include "pvp/PVPLeagueData.h"
#include "services/NativePlugins.h"
#include "support/EngineTest.h"
#include "support/SampleLeague.h"

using KV_Async::KV_League;
using nlohmann::json;

namespace {

/// A league with the given custom settings and, unless `content` is absent, reward content.
std::shared_ptr<KV_League> MakeLeague(const std::string& id, std::map<std::string, json> custom,
                                      std::optional<json> content = json::object()) {
    auto l = std::make_shared<KV_League>();
    l->id = id;
    l->name = "League " + id;
    l->rewardConfigs = std::make_shared<std::vector<std::shared_ptr<KV_Async::KV_RewardConfig>>>();
    l->rewardConfigs->push_back(std::make_shared<KV_Async::KV_RewardConfig>());
    // A league without content still has one reward config with data in it; just the "content" key
    // is missing. That tests the key lookup itself and not an empty list or map.
    if (content)
        l->rewardConfigs->back()->data["content"] = *content;
    else
        l->rewardConfigs->back()->data["other"] = "x";
    l->customConfigs = std::make_shared<std::vector<std::shared_ptr<KV_Async::KV_CustomConfig>>>();
    l->customConfigs->push_back(std::make_shared<KV_Async::KV_CustomConfig>());
    l->customConfigs->back()->data = std::move(custom);
    return l;
}

// A global event with empty but present content, so it counts as a valid league. It names no
// league type and no leaderboard, which later tests rely on.
std::shared_ptr<KV_League> Global(const std::string& id) {
    return MakeLeague(id, {{"EventType", "GLOBAL_EVENT"}});
}
// A league event whose eligibility kind decides whether it may be picked from a list.
std::shared_ptr<KV_League> Eligible(const std::string& id, const std::string& kind) {
    return MakeLeague(id, {{"EventType", "LEAGUE_EVENT"}, {"EligiblityType", kind}});
}

class PVPLeagueDataTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The milestone index and points are kept in the preferences, so values saved by one test
        // would change the milestone answers in the next.
        engine::PlayerPrefs::DeleteAll();
        // Drops recorded native calls, so a test can count its own from zero.
        services::NativePlugins::Reset();
    }
    static std::string Chosen(const std::vector<std::shared_ptr<KV_League>>& list) {
        PVPLeagueData data(list);
        return data.currentSelectedleague ? data.currentSelectedleague->id : "none";
    }
};

TEST_F(PVPLeagueDataTest, TheChoiceFromAListPrefersAGlobalEventThenTheLastLifetimeLeague) {
    struct Case {
        std::vector<std::shared_ptr<KV_League>> list;
        std::string chosen;
    };
    // A global event wins whether it stands before or after a lifetime league. Among point-based
    // leagues the later one wins, which is why "second" beats "first" and "points" beats "life".
    // Vehicle, weapon and currency leagues are not picked. In the last case the global event has
    // no content, so it is passed over and "life" is taken.
    const Case cases[] = {
        {{Eligible("vehicle", "VEHICLE"), Global("global")}, "global"},
        {{Eligible("first", "LIFE_TIME_VP"), Eligible("second", "LIFE_TIME_VP")}, "second"},
        {{Eligible("life", "LIFE_TIME_VP"), Global("global")}, "global"},
        {{Global("global"), Eligible("life", "LIFE_TIME_VP")}, "global"},
        {{Eligible("life", "LIFE_TIME_VP"), Eligible("points", "GLOBAL_EVENT_VP")}, "points"},
        {{Eligible("weapon", "WEAPON"), Eligible("currency", "CURRENCY"), MakeLeague("none", {})}, "none"},
        {{MakeLeague("bare", {{"EventType", "GLOBAL_EVENT"}}, std::nullopt),
          Eligible("life", "LIFE_TIME_VP")},
         "life"},
    };
    for (const auto& c : cases) EXPECT_EQ(Chosen(c.list), c.chosen);

    // The flag is raised when a choice from a list succeeds. It stays down when the list offers
    // nothing suitable, and also when a single league is handed over directly, since no choice was
    // made then.
    PVPLeagueData found(std::vector<std::shared_ptr<KV_League>>{Eligible("life", "LIFE_TIME_VP")});
    EXPECT_TRUE(found.isNeweleague);
    PVPLeagueData empty(std::vector<std::shared_ptr<KV_League>>{Eligible("vehicle", "VEHICLE")});
    EXPECT_FALSE(empty.isNeweleague);
    PVPLeagueData single(Global("g"));
    EXPECT_FALSE(single.isNeweleague);
}

TEST_F(PVPLeagueDataTest, TheSampleLeagueReadsItsLenientlyWrittenContentAndSettings) {
    PVPLeagueData data(testsupport::SampleLeague());
    EXPECT_EQ(data.GetEventName(), "Spring");
    EXPECT_EQ(data.eventStartPopUpdata.Text, "The Spring event has begun");
    // The size checks are fatal because the lines after them index into the list.
    ASSERT_EQ(data.prizeContainer.size(), 3u);
    EXPECT_EQ(data.prizeContainer[0].endRank, 99);  // given as a text
    ASSERT_EQ(data.prizeContainer[0].RewardArray.size(), 2u);
    EXPECT_EQ(data.prizeContainer[0].RewardArray[1]->ItemType(), PVPRewardType::League);  // given by number
    EXPECT_EQ(data.prizeContainer[1].RewardArray[0]->ItemCount(), 2000);
    ASSERT_EQ(data.milestoneContainer.size(), 2u);  // "array" and "mileStoneVP" in another case
    EXPECT_EQ(data.milestoneContainer[0].MileStoneVP, 50);
    EXPECT_EQ(data.milestoneContainer[1].index, 2);
    EXPECT_EQ(data.milestoneContainer[1].MileStoneVP, 100);
    ASSERT_EQ(data.rulesContianer.size(), 2u);
    // The hash is kept in the stored text; turning it into a line break is left to the rules
    // screen.
    EXPECT_EQ(data.rulesContianer[0].bodyText, "Attack bases#Defend yours");
    EXPECT_EQ(data.customConfigdata.EventType, EVENT_TYPE::LEAGUE_EVENT);
    EXPECT_EQ(data.customConfigdata.LeagueType, LEAGUE_TYPE::SILVER_LEAGUE);
    EXPECT_EQ(data.customConfigdata.EligiblityType, LEAGUE_ELIGIBLITY_TYPE::LIFE_TIME_VP);
    // The thresholds are 50 and 100, so the bar's full length is 100.
    EXPECT_EQ(data.GetMaxMileStoneVP(), 100);
    EXPECT_FALSE(PVPLeagueData::IsGlobalEvent(data.currentSelectedleague.get()));
    EXPECT_EQ(PVPLeagueData::GetEventType(data.currentSelectedleague), EVENT_TYPE::LEAGUE_EVENT);
    EXPECT_EQ(PVPLeagueData::GetLeagueType(data.currentSelectedleague), LEAGUE_TYPE::SILVER_LEAGUE);
}

TEST_F(PVPLeagueDataTest, ALeagueWithoutContentKeepsEmptyListsButGetsItsCustomSettings) {
    PVPLeagueData data(MakeLeague("bare",
                                  {{"EventType", "LEAGUE_EVENT"},
                                   {"LeagueType", "GOLD_LEAGUE"},
                                   {"EligibilityAmount", "7"},
                                   {"EligibilityKey", "veh_1"}},
                                  std::nullopt));
    // Validity depends on the reward content. A league given directly is still kept as the
    // selected one although it is not valid, and its custom settings are read all the same.
    EXPECT_FALSE(PVPLeagueData::IsValidLeague(data.currentSelectedleague));
    EXPECT_TRUE(data.prizeContainer.empty());
    EXPECT_TRUE(data.milestoneContainer.empty());
    EXPECT_TRUE(data.rulesContianer.empty());
    EXPECT_EQ(data.customConfigdata.EventType, EVENT_TYPE::LEAGUE_EVENT);
    EXPECT_EQ(data.customConfigdata.LeagueType, LEAGUE_TYPE::GOLD_LEAGUE);
    // The amount was written as the text "7" and arrives as a number.
    EXPECT_EQ(data.customConfigdata.EligibilityAmount, 7);
    EXPECT_EQ(data.customConfigdata.EligibilityKey, "veh_1");
    EXPECT_EQ(data.GetMaxMileStoneVP(), 0);  // no milestone: nothing past the list is read
    // Even a high score finds nothing when the milestone list is empty; the answer is null and not
    // a default entry.
    EXPECT_EQ(data.GetUserMileStoneRewardItem(1000), nullptr);
}

TEST_F(PVPLeagueDataTest, UnreadablePiecesAreLeftOutAndTheEarlierValuesStay) {
    // One object is fed three leagues in turn, so each check compares with what the league before
    // it left behind.
    PVPLeagueData data(testsupport::SampleLeague());
    const auto before = data.prizeContainer.size();
    // Content that is no JSON at all changes nothing.
    data.ProcessLeagueData(MakeLeague("broken", {{"EventType", "LEAGUE_EVENT"}}, json("{not json")));
    // The content was a JSON string whose text does not parse. It is dropped as a whole, and the
    // three bands and two milestones of the sample survive.
    EXPECT_EQ(data.prizeContainer.size(), before);
    EXPECT_EQ(data.milestoneContainer.size(), 2u);
    EXPECT_TRUE(Logged("content is left out"));
    // One bad piece leaves that piece only; a bad field leaves that field at its earlier value.
    const json content = {{"PRIZES", "[oops"},
                          {"MILESTONEREWARDS",
                           {{"Array",
                             {{{"index", 1},
                               {"MileStoneVP", "12.5"},
                               {"RewardArray", {{{"ItemType", "Gem"}, {"ItemCount", "x"}}}}}}}}}};
    // Content pieces may be text to be parsed or plain JSON. Here PRIZES is text that does not
    // parse, while the milestones are a readable object, so the two pieces must be handled apart
    // from each other.
    data.ProcessLeagueData(
        MakeLeague("partial", {{"EventType", "SPACE_EVENT"}, {"RewardExpiryTimeInDays", "two"}}, content));
    // The bad prize text leaves the sample's bands in place.
    EXPECT_EQ(data.prizeContainer.size(), before);
    // A readable piece replaces the old list and is not added to it: two milestones become one.
    ASSERT_EQ(data.milestoneContainer.size(), 1u);
    // "12.5" is refused outright and not cut to 12. The entry is newly built, so its field stays
    // at 0 and does not inherit the 50 of the sample's first milestone.
    EXPECT_EQ(data.milestoneContainer[0].MileStoneVP, 0);
    ASSERT_EQ(data.milestoneContainer[0].RewardArray.size(), 1u);
    // A reward with an unknown type and an unreadable count is still kept, with the values a new
    // reward starts with.
    EXPECT_EQ(data.milestoneContainer[0].RewardArray[0]->ItemType(), PVPRewardType::Weapon);
    EXPECT_EQ(data.milestoneContainer[0].RewardArray[0]->ItemCount(), 0);
    // The unknown name ends as GLOBAL_EVENT although the leagues read before it said LEAGUE_EVENT,
    // so an event type does not carry over from one league to the next.
    EXPECT_EQ(data.customConfigdata.EventType, EVENT_TYPE::GLOBAL_EVENT);
    EXPECT_EQ(data.GetRewardExpiryTimeInDays(), 30);
    // A refused value is logged once with its text, so bad content can be traced to the field.
    EXPECT_EQ(CountLogged("not a whole number: 12.5"), 1);
    EXPECT_EQ(CountLogged("names no reward type: Gem"), 1);
    EXPECT_EQ(CountLogged("names no member: SPACE_EVENT"), 1);
}

TEST_F(PVPLeagueDataTest, PrizeBandsIncludeBothEndsAndMilestonesFollowTheLastGivenIndex) {
    PVPLeagueData data(testsupport::SampleLeague());
    // The index of a band or milestone found, -1 for none: a missing one fails its check alone.
    const auto index = [](const auto* found) { return found ? found->index : -1; };
    // The first two bands run from 1 to 99 and from 100 to 999, both ends included. Ranks 99 and
    // 100 test the border between them, while 0 and 1000 fall in no band and give null.
    EXPECT_EQ(index(data.GetUserReward(100)), 2);
    EXPECT_EQ(index(data.GetUserReward(99)), 1);
    EXPECT_EQ(index(data.GetUserReward(999)), 2);
    EXPECT_EQ(data.GetUserReward(1000), nullptr);
    EXPECT_EQ(data.GetUserReward(0), nullptr);
    EXPECT_EQ(data.GetUserRewardItem(1000), nullptr);
    // Fatal, because the next line dereferences the result.
    ASSERT_NE(data.GetUserRewardItem(1), nullptr);
    EXPECT_EQ(data.GetUserRewardItem(1)->size(), 2u);

    // Nothing has been given yet, so 60 points reach the milestone at 50, which has index 1.
    EXPECT_EQ(index(data.GetUserMileStoneRewardItem(60)), 1);
    // The setter is static and writes to the preferences, so the progress belongs to the player
    // and not to this object.
    PVPLeagueData::SetLastGivenMileStoneRewardVPindex(1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GIVENMILESTONEREWARDVPindex"), 1);
    EXPECT_EQ(index(data.GetUserMileStoneRewardItem(120)), 2);
    // With index 1 already given, the next milestone needs 100 points. 60 is too few, and exactly
    // 100 is enough.
    EXPECT_EQ(data.GetUserMileStoneRewardItem(60), nullptr);
    EXPECT_EQ(index(data.GetUserMileStoneRewardItem(100)), 2);
    PVPLeagueData::SetLastGivenMileStoneRewardVPindex(2);
    // Both milestones are now given, so no score finds another.
    EXPECT_EQ(data.GetUserMileStoneRewardItem(1000), nullptr);

    // A lower threshold after a higher one is still found by its index.
    std::swap(data.milestoneContainer[0].MileStoneVP, data.milestoneContainer[1].MileStoneVP);
    // The list now holds index 1 at 100 points and index 3 at 50, with 2 as the last index given.
    // The search must not stop at the first entry because 60 is below 100; it has to go on to
    // index 3, which is new and reached.
    data.milestoneContainer[1].index = 3;
    EXPECT_EQ(index(data.GetUserMileStoneRewardItem(60)), 3);

    PVPLeagueData::SetMileStoneRewardVP(77);
    EXPECT_EQ(PVPLeagueData::GetMileStoneRewardVP(), 77);
    // The points have a saved key of their own, apart from the index of the last milestone given.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GIVENMILESTONEREWARDVP"), 77);
}

TEST_F(PVPLeagueDataTest, RewardsStayClaimableThirtyDaysUnlessTheLeagueSaysOtherwise) {
    EXPECT_EQ(PVPLeagueData(testsupport::SampleLeague()).GetRewardExpiryTimeInDays(), 30);
    // With no league selected the default of 30 days still applies, so callers need not check for
    // a league first.
    EXPECT_EQ(PVPLeagueData(std::vector<std::shared_ptr<KV_League>>{}).GetRewardExpiryTimeInDays(), 30);
    // The setting is accepted as text here and as a number below.
    EXPECT_EQ(PVPLeagueData(MakeLeague("a", {{"RewardExpiryTimeInDays", "14"}})).GetRewardExpiryTimeInDays(),
              14);
    EXPECT_EQ(PVPLeagueData(MakeLeague("b", {{"RewardExpiryTimeInDays", 3}})).GetRewardExpiryTimeInDays(), 3);
}

TEST_F(PVPLeagueDataTest, TheEventStringJoinsTheLocalisedLabelsOfTheCurrentLeague) {
    // Run before the first source is used, so that there is one to import into.
    LocalizationManager::UpdateSources();
    LocalizationManager::Sources()[0]->ImportCSV(
        "Key,English\nkey_LEAGUE_EVENT,League Event\nkey_GLOBAL_EVENT,Global "
        "Event\nkey_SilverLeague,Commander\n");
    // No league is current at this point, and the answer is an empty string.
    EXPECT_EQ(PVPLeagueData::GetKVAEventString(), "");
    auto& controller = AsyncController::Instance();
    controller.currentleaguedata = std::make_shared<PVPLeagueData>(testsupport::SampleLeague());
    // Event name, event label and league label are joined by underscores. The global event below
    // has just the first two parts, with no trailing underscore.
    EXPECT_EQ(PVPLeagueData::GetKVAEventString(), "Spring_League Event_Commander");
    controller.currentleaguedata = std::make_shared<PVPLeagueData>(Global("g"));
    EXPECT_EQ(PVPLeagueData::GetKVAEventString(), "League g_Global Event");

    PVPLeagueData::SendLeagueKVA("Prizes");
    const auto calls = services::NativePlugins::Calls("_SendEvent");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[0], "Live_Event_Menu");
    // Compares the section name and the event string, 29 characters with their semicolons. What
    // follows them is not pinned down by this test.
    EXPECT_EQ(calls[0].args[1].substr(0, 29), "Prizes;League g_Global Event;");
}

TEST_F(PVPLeagueDataTest, LeaderboardRequestsGoToTheFirstBoardAndNeedOne) {
    std::vector<std::string> sent;
    // Replaces the online calls with recorders, so the test sees the arguments and nothing goes
    // out.
    AsyncController::layerCalls.GetNearByGameScores = [&](const std::string& board, int top, int above,
                                                          int below, const std::string& tag) {
        sent.push_back(board + "/" + std::to_string(top) + "/" + std::to_string(above) + "/" +
                       std::to_string(below) + "/" + tag);
    };
    AsyncController::layerCalls.GetMyGameScore = [&](const std::string& board, const std::string& tag) {
        sent.push_back(board + "/" + tag);
    };
    PVPLeagueData data(testsupport::SampleLeague());
    data.GetTopNearleaderboard(10, 5, 5);
    data.GetMyScore();
    // This league has no leaderboard, so both requests must be dropped silently.
    PVPLeagueData none(Global("g"));
    none.GetTopNearleaderboard(10, 5, 5);
    none.GetMyScore();
    // Exactly two requests, both from the sample. The ranking request is tagged with the league's
    // id, by which the leaderboard screen recognises its answer. The score request carries a fixed
    // tag that sets it apart as a milestone query.
    EXPECT_EQ(sent, (std::vector<std::string>{"sample_board/10/5/5/sample_league",
                                              "sample_board/FORMILESTONEREWARD"}));
}

}  // namespace
