#include "BackendTest.h"
#include "backend/ReplyMembers.h"
#include "backend/scores/KSProfileScores.h"
#include "backend/scores/ScoresEvents.h"
#include "backend/users/KSUser.h"
#include "backend/wallet/KSWallet.h"
#include "backend/wallet/WalletEvents.h"
#include "backend/wallet/WalletRequest.h"

using namespace Kestrune;
using services::standin::FakeBackend;
using ScoresEv = Kestrune::Events::Scores;
using WalletEv = Kestrune::Events::Wallet;

namespace {

class ScoresWalletTest : public backendtest::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        ListenGlobal();
        Listen(ScoresEv::OnProfileScoresUpdated, "OnProfileScoresUpdated");
        Listen(ScoresEv::OnProfileScoresRetrieved, "OnProfileScoresRetrieved");
        ListenFailure(ScoresEv::OnProfileScoreUpdateFailed, "OnProfileScoreUpdateFailed");
        ListenFailure(ScoresEv::OnProfileScoresRetrievalFailed, "OnProfileScoresRetrievalFailed");
        Listen(WalletEv::OnWalletUpdated, "OnWalletUpdated");
        Listen(WalletEv::OnWalletDebitSuccess, "OnWalletDebitSuccess");
        Listen(WalletEv::OnWalletCreditSuccess, "OnWalletCreditSuccess");
        ListenFailure(WalletEv::OnWalletUpdateFailed, "OnWalletUpdateFailed");
        ListenFailure(WalletEv::OnWalletDebitFailed, "OnWalletDebitFailed");
        ListenFailure(WalletEv::OnWalletCreditFailed, "OnWalletCreditFailed");
        fake.AddUser("username", "pilot7", {}, {{"xp", 50}, {"rp", 10}}, {{"gold", 100}, {"intel", 4}});
        user = KSUser::Make("username", "pilot7");
    }
    double Score(const std::string& name) const { return *user->profile_scores->scores.Find(name); }
    std::shared_ptr<KSUser> user;
};

TEST_F(ScoresWalletTest, RelativeChangesApplyLocallyWhenTheReplyHasNoScores) {
    fake.SetScoreUpdateEcho(false);
    user->profile_scores->scores.Set("xp", 50);
    user->profile_scores->scores.Set("rp", 10);
    user->profile_scores->scores.Set("kills", 3);
    OrderedMap<std::string, std::string> changes;
    changes.Set("xp", "-5");
    changes.Set("rp", "+0");
    changes.Set("kills", "7.5");
    changes.Set("fresh", "+2");
    user->profile_scores->UpdateScores(changes, "u");
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"OnProfileScoresUpdated"}));
    EXPECT_EQ(Score("xp"), 45.0);
    EXPECT_EQ(Score("rp"), 10.0);
    EXPECT_EQ(Score("kills"), 7.5);
    EXPECT_EQ(Score("fresh"), 2.0);
    EXPECT_EQ(fake.last().path, "scores/profile/username/pilot7/set");
    EXPECT_EQ(fake.last().fields, (FakeBackend::Fields{{"secret_key", fake.secretKey()},
                                                       {"xp", "-5"},
                                                       {"rp", "+0"},
                                                       {"kills", "7.5"},
                                                       {"fresh", "+2"}}));
    EXPECT_EQ(fake.FindUser("username", "pilot7")->scores[0].second,
              45.0);  // the peer read "-5" the same way
}

TEST_F(ScoresWalletTest, AReplyWithProfileScoresReplacesTheLocalOnes) {
    user->profile_scores->scores.Set("local_only", 1);
    OrderedMap<std::string, std::string> changes;
    changes.Set("xp", "+1");
    user->profile_scores->UpdateScores(changes, "u");
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(user->profile_scores->scores.size(), 2u);
    EXPECT_EQ(Score("xp"), 51.0);
    EXPECT_EQ(user->profile_scores->scores.Find("local_only"), nullptr);
}

TEST_F(ScoresWalletTest, AScoreFetchFillsTheScoresAndOneWithoutThemFails) {
    user->RefreshScores("f");
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"OnProfileScoresRetrieved"}));
    EXPECT_EQ(Score("rp"), 10.0);

    heard.clear();
    fake.AnswerBadly(FakeBackend::Bad::MissingMember);
    user->RefreshScores("f2");
    ASSERT_TRUE(HeardAtLeast(1));
    Frames(3);
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"OnProfileScoresRetrievalFailed"}));
    EXPECT_EQ(heard[0].error.err_str, "E_SERVER_ERROR");
    EXPECT_NE(heard[0].error.err_msg.find("profile_scores"), std::string::npos);
    EXPECT_EQ(Score("rp"), 10.0);  // kept
}

TEST_F(ScoresWalletTest, WalletFetchDebitAndCreditFillTheBalances) {
    user->wallet->Refresh("w");
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"OnWalletUpdated"}));
    EXPECT_EQ(user->wallet->get("gold"), 100.0f);  // written as 100.0 by the peer
    EXPECT_EQ(user->wallet->get("intel"), 4.0f);
    EXPECT_EQ(user->wallet->get("premium"), std::nullopt);

    // The debit's reply carries only "updated_wallet".
    heard.clear();
    OrderedMap<std::string, float> amounts;
    amounts.Set("gold", 30);
    amounts.Set("intel", 1.5f);
    user->wallet->Debit(amounts, "d");
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"OnWalletDebitSuccess"}));
    EXPECT_EQ(fake.last().fields,
              (FakeBackend::Fields{{"secret_key", fake.secretKey()}, {"gold", "30"}, {"intel", "1.5"}}));
    EXPECT_EQ(user->wallet->get("gold"), 70.0f);
    EXPECT_EQ(user->wallet->get("intel"), 2.5f);

    heard.clear();
    OrderedMap<std::string, float> credit;
    credit.Set("gold", 5);
    user->wallet->Credit(credit, "c");
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"OnWalletCreditSuccess"}));
    EXPECT_EQ(fake.last().path, "wallet/username/pilot7/credit");
    EXPECT_EQ(user->wallet->get("gold"), 75.0f);
}

TEST_F(ScoresWalletTest, BadWalletRepliesFailAndKeepTheBalances) {
    user->wallet->currencies.Set("gold", 1);
    for (auto bad : {FakeBackend::Bad::MissingMember, FakeBackend::Bad::MistypedMember,
                     FakeBackend::Bad::ErrorEnvelope}) {
        heard.clear();
        fake.AnswerBadly(bad);
        user->wallet->Refresh("w");
        ASSERT_TRUE(HeardAtLeast(1));
        Frames(3);
        EXPECT_EQ(HeardNames(), (std::vector<std::string>{"OnWalletUpdateFailed"}));
        EXPECT_EQ(user->wallet->get("gold"), 1.0f);
    }
}

TEST_F(ScoresWalletTest, WalletAndScoreFilling) {
    KSWallet wallet(user);
    wallet.currencies.Set("gold", 1);
    wallet.currencies.Set("gems", 2);
    wallet.update(nlohmann::json::parse(R"({"other": 1})"));
    EXPECT_EQ(wallet.get("gold"), 1.0f);
    wallet.update(nlohmann::json::parse(R"({"currencies": {"gold": 7, "new": 0.5}})"));
    EXPECT_EQ(wallet.get("gold"), 7.0f);
    EXPECT_EQ(wallet.get("gems"), 2.0f);  // not named: kept
    EXPECT_EQ(wallet.get("new"), 0.5f);
    EXPECT_THROW(wallet.update(nlohmann::json::parse(R"({"currencies": {"gold": "x", "gems": 9}})")),
                 ReplyMemberError);
    EXPECT_EQ(wallet.get("gems"), 2.0f);  // nothing of a bad object applied

    KSProfileScores scores(user);
    scores.set(nlohmann::json::parse(R"({"a": 1, "b": 2.25, "c": "3.5"})"));
    EXPECT_EQ(*scores.scores.Find("c"), 3.5);
    EXPECT_THROW(scores.set(nlohmann::json::parse(R"({"a": "3,5"})")), ReplyMemberError);
    EXPECT_EQ(scores.scores.size(), 3u);

    EXPECT_EQ(Internal::Modules::Wallet::WalletRequest::AmountText(100.0f), "100");
    EXPECT_EQ(Internal::Modules::Wallet::WalletRequest::AmountText(-2.5f), "-2.5");
}

}  // namespace
