#include <nlohmann/json.hpp>

#include "OnlineTest.h"
#include "backend/gifts/KSGiftItem.h"
#include "backend/gifts/KSGiftRequest.h"
#include "backend/scores/KSProfileScores.h"
#include "backend/social/KSFriendRequest.h"
#include "backend/users/KSUser.h"
#include "online/KV_FriendRequest.h"
#include "online/KV_GameData.h"
#include "online/KV_Gift.h"
#include "online/KV_GiftData.h"
#include "online/KV_GiftRequest.h"
#include "online/KV_GiftRequests.h"
#include "online/KV_Gifts.h"
#include "online/KV_Login.h"
#include "online/KV_Player.h"
#include "online/KV_ProfileScores.h"
#include "online/KV_Reward.h"
#include "online/KV_RewardData.h"
#include "online/KV_Rewards.h"
#include "online/KV_User.h"
#include "online/KV_Wallet.h"
#include "pvp/KV_League.h"

using namespace KV_Async;
using onlinetest::OnlineTest;

namespace {

std::shared_ptr<KV_League> League(const std::string& id, const std::string& typeId, bool cross) {
    auto l = std::make_shared<KV_League>();
    l->id = id;
    l->type_id = typeId;
    l->bIsCrossPlatform = cross;
    return l;
}

class RecordsTest : public OnlineTest {};

TEST_F(RecordsTest, TheLeagueMapStoresCrossPlatformIdsAndSendsEachChangeOnce) {
    auto& layer = LoggedIn();
    auto player = layer.CurrentPlayer();
    std::vector<std::string> tags;
    std::shared_ptr<std::map<std::string, std::string>> sent;
    On(Layer::OnUpdateExistingLeaguesSuccessEvent,
       [&](const std::shared_ptr<std::map<std::string, std::string>>& map, const std::string& tag) {
           tags.push_back(tag);
           sent = map;
       });
    const auto before = fake.count();
    std::vector<std::shared_ptr<KV_League>> both = {League("L1", "T1", true), League("L2", "T2", false)};
    EXPECT_TRUE(player->AddExistingLeagues(&both));
    Settle();
    EXPECT_EQ(fake.count(), before + 1);  // one profile update for both
    EXPECT_EQ(tags, (std::vector<std::string>{"T1T2"}));
    EXPECT_EQ(*player->existingLeagues, (std::map<std::string, std::string>{{"T1", "L1|||"}, {"T2", "L2"}}));
    const auto stored = fake.FindUser("username", "pilot");
    ASSERT_TRUE(stored);
    std::string attribute;
    for (const auto& [k, v] : stored->attribs)
        if (k == "existingLeagues") attribute = v;
    EXPECT_EQ(nlohmann::json::parse(attribute), (nlohmann::json{{"T1", "L1|||"}, {"T2", "L2"}}));

    EXPECT_FALSE(player->AddExistingLeague(League("L3", "T1", false)));  // a type is a key once
    EXPECT_EQ(player->existingLeagues->at("T1"), "L1|||");

    std::vector<std::string> none = {"L9"};
    EXPECT_FALSE(player->RemoveExistingLeagues(&none));
    EXPECT_TRUE(player->RemoveExistingLeague(std::string("L1")));  // found although stored with "|||"
    Settle();
    EXPECT_EQ(tags.back(), "L1;");
    EXPECT_EQ(*player->existingLeagues, (std::map<std::string, std::string>{{"T2", "L2"}}));
    EXPECT_EQ(fake.count(), before + 2);
}

TEST_F(RecordsTest, ProfileScoresCutIntegersAndKeepNamesOutOfTheirWireForm) {
    auto user = onlinetest::BackendUser("rival");
    user->_attribs.Set("latitude", "10.5");
    user->_attribs.Set("first_name", "Rune");
    user->_attribs.Set("email", "rune@example.invalid");
    user->profile_scores->scores.Set("level", 7.9);
    user->profile_scores->scores.Set("rank", -2.5);
    user->profile_scores->scores.Set("latitude", 20);
    user->profile_scores->scores.Set("x3", 12.25);
    auto scores = KV_ProfileScores::Create(user);
    ASSERT_TRUE(scores);
    EXPECT_EQ(scores->level, 7);
    EXPECT_EQ(scores->rank, -2);
    EXPECT_EQ(scores->latitude, 20.0);  // the backend score overrides the attribute
    EXPECT_EQ(scores->x3, 12.25);
    EXPECT_EQ(scores->name, "Rune");

    const auto text = scores->ToJson();
    for (const char* hidden : {"rune@example.invalid", "firstName", "lastName", "email"})
        EXPECT_EQ(text.find(hidden), std::string::npos) << hidden;
    std::vector<std::string> keys;
    const auto parsed = nlohmann::ordered_json::parse(text);
    for (auto it = parsed.begin(); it != parsed.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"type",    "userName", "loggedInOn", "name",      "rank",    "level",
                                        "wins",    "losses",   "played",     "aWins",     "aLosses", "pWins",
                                        "pLosses", "country",  "latitude",   "longitude", "xp",      "hp",
                                        "rp",      "x1",       "x2",         "x3",        "x4",      "x5"}));
    auto back = KV_ProfileScores::Create(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->level, 7);
    EXPECT_EQ(back->x3, 12.25);
    EXPECT_TRUE(back->firstName.empty());
    EXPECT_FALSE(KV_ProfileScores::Create(std::string()));
}

TEST_F(RecordsTest, UsersReadRolesGameDataAndLeagues) {
    struct Case {
        std::string roles;
        bool guest;
    };
    for (const auto& c : std::vector<Case>{{"Normal", false}, {"Normal,Guest", true}}) {
        auto u = onlinetest::BackendUser("someone");
        u->_attribs.Set("roles", c.roles);
        u->_attribs.Set("gameData_base", "tier2");
        u->_attribs.Set("gameData_empty", "");
        u->_attribs.Set("existingLeagues", R"({"T1":"L1|||"})");
        auto record = KV_User::Create(u);
        EXPECT_EQ(record->bIsGuest, c.guest) << c.roles;
        ASSERT_TRUE(record->gameData);
        EXPECT_EQ(record->gameData->GetAttribute("base"), "tier2");
        EXPECT_FALSE(record->gameData->GetAttribute("empty"));
        EXPECT_EQ(record->existingLeagues.at("T1"), "L1|||");
    }
    EXPECT_FALSE(KV_User::Create(std::string("{}")));
}

TEST_F(RecordsTest, GameDataDropsEmptyValuesAndWritesItsWireOrder) {
    KV_GameData data;
    data.userName = "pilot";
    data.SetAttribute("z", "1");
    data.SetAttribute("a", "2");
    data.SetAttribute("z", "");
    EXPECT_EQ(data.ToJson(), R"({"type":"KV_Async.KV_GameData","userName":"pilot","attribs":{"a":"2"}})");
    data.SetAttribute("b", "3");
    auto back = KV_GameData::Create(data.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToJson(), data.ToJson());
    EXPECT_FALSE(KV_GameData::Create(std::string(R"({"attribs":{}})")));
}

TEST_F(RecordsTest, LoginRecordsPreferTheSocialNetworksPicture) {
    KV_Login login;
    login.GP_PicUrl = "http://127.0.0.1/gp.png";
    EXPECT_EQ(login.picUrl(), "http://127.0.0.1/gp.png");
    login.FB_PicUrl = "http://127.0.0.1/fb.png";
    EXPECT_EQ(login.picUrl(), "http://127.0.0.1/fb.png");

    auto user = onlinetest::BackendUser("pilot");
    user->_attribs.Set("fbid", "F1");
    user->_attribs.Set("FB_ID", "F2");  // an identity already read stays
    user->_attribs.Set("GP_ID", "G1");
    auto record = KV_Login::Create(user);
    EXPECT_EQ(record->FB_ID, "F1");
    EXPECT_EQ(record->GP_ID, "G1");
}

TEST_F(RecordsTest, WalletsAlwaysHoldTheirBaseCurrency) {
    KV_Wallet wallet;
    EXPECT_EQ(wallet.currencies.size(), 1u);
    EXPECT_EQ(wallet.KV_currency(), 0.0f);
    wallet.currencies.Clear();
    wallet.SetKV_currency(5);  // no entry: nothing changes
    EXPECT_TRUE(wallet.currencies.empty());
    wallet.AddNewCurrency("", 3);
    EXPECT_EQ(wallet.currencies.size(), 1u);
    wallet.AddNewCurrency("gold", 3);
    EXPECT_EQ(wallet.GetValue("gold"), 3.0f);
    EXPECT_EQ(wallet.GetValue("none"), 0.0f);
}

std::shared_ptr<Kestrune::KSGiftRequest> GiftReply(const std::string& id, std::int64_t expiry) {
    auto r = std::make_shared<Kestrune::KSGiftRequest>();
    r->request_id = id;
    r->sender = onlinetest::BackendUser("friend");
    r->dir = Kestrune::KSGiftRequestDirection::GIFT_REPLY;
    auto item = std::make_shared<Kestrune::KSGiftItem>();
    item->attribs.Set("coins", 5);
    item->attribs.Set("expiry", std::to_string(expiry));
    r->items->push_back(item);
    return r;
}

TEST_F(RecordsTest, AGiftIsClaimedOnceAndAnExpiredOneNever) {
    Layer::currentTimeInSeconds = 1000;
    KV_Gifts gifts;
    ASSERT_EQ(gifts.AddGift(GiftReply("g1", 0)), 0);
    ASSERT_EQ(gifts.AddGift(GiftReply("g2", 500)), 1);
    EXPECT_EQ(gifts.UnClaimedGifts(), 2);  // one that arrives expired is counted too
    auto first = gifts.GetGift(0);
    auto data = gifts.ClaimGift(first);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->customData.Find("coins")->get<int>(), 5);
    EXPECT_FALSE(gifts.ClaimGift(first));
    EXPECT_EQ(gifts.UnClaimedGifts(), 1);
    EXPECT_FALSE(gifts.ClaimGift(gifts.GetGift(1)));  // expired at 500
    EXPECT_TRUE(gifts.GetGift(1)->bExpired);
    EXPECT_FALSE(gifts.GetGift(2));
    first->timeRemaining = 0;
    first->Update(10);  // expiry 0 never counts down
    EXPECT_EQ(first->timeRemaining, 0);
    EXPECT_EQ(KV_GiftRequest::FormatRemaining(90061), "01 D:01 H:01 M:01 S");
    EXPECT_EQ(KV_GiftRequest::FormatRemaining(0), "00 D:00 H:00 M:00 S");
    EXPECT_EQ(KV_GiftRequest::FormatRemaining(-1), "");
}

TEST_F(RecordsTest, PoolLimitsBelowOneBecomeTwenty) {
    KV_GiftRequests requests;
    for (int v : {0, -3}) {
        requests.SetPoolLimit(v);
        EXPECT_EQ(requests.PoolLimit(), 20) << v;
    }
    requests.SetPoolLimit(7);
    EXPECT_EQ(requests.PoolLimit(), 7);
    requests.StartPoolingRequests();  // gifting is off
    EXPECT_FALSE(requests.IsAutoPooling());
}

TEST_F(RecordsTest, ARewardIsCollectedOnceEvenWhenExpired) {
    Layer::currentTimeInSeconds = 1000;
    KV_Rewards rewards;
    auto reward = std::make_shared<KV_Reward>();
    reward->points = 10;
    reward->rewardData = std::make_shared<KV_RewardData>();
    reward->rewardData->expireOn = 500;
    rewards.AddReward(reward);
    auto zero = std::make_shared<KV_Reward>();
    rewards.AddReward(zero);
    auto bare = std::make_shared<KV_Reward>();
    bare->points = 1;
    rewards.AddReward(bare);

    auto got = rewards.CollectReward(0);
    ASSERT_TRUE(std::holds_alternative<std::shared_ptr<KV_RewardData>>(got));
    EXPECT_EQ(std::get<std::shared_ptr<KV_RewardData>>(got), reward->rewardData);
    EXPECT_TRUE(reward->bExpired);
    EXPECT_EQ(std::get<std::string>(rewards.CollectReward(0)), "");
    EXPECT_EQ(std::get<std::string>(rewards.CollectReward(1)), "");  // no points
    EXPECT_FALSE(zero->bClaimed);
    auto none = rewards.CollectReward(2);  // collected, without data
    ASSERT_TRUE(std::holds_alternative<std::shared_ptr<KV_RewardData>>(none));
    EXPECT_FALSE(std::get<std::shared_ptr<KV_RewardData>>(none));
    EXPECT_EQ(std::get<std::string>(rewards.CollectReward(-1)), "");
    EXPECT_FALSE(rewards.GetReward(-1));
    EXPECT_FALSE(rewards.IsExpired(-1, 0));
}

TEST_F(RecordsTest, AFriendRequestWithoutExpiryNeverExpires) {
    Kestrune::KSFriendRequest request;
    request.req_id = "r1";
    request.sender = onlinetest::BackendUser("asker");
    auto record = KV_FriendRequest::Create(request);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->expiresAt, 253402300800.0);
    EXPECT_FALSE(record->bExpired);
    request.sender.reset();
    EXPECT_FALSE(KV_FriendRequest::Create(request));
}

}  // namespace
