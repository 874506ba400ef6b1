/*
 * Runs KVTapjoy against a fake offer wall whose answers arrive on later frames, so the number of
 * frames run decides how far an exchange has got. A dismissal or a return to the foreground starts
 * a balance read, a positive balance is spent, and the reward callback is called only once the
 * spend is confirmed. A static mark, isPendingCurrencyRequestInProgress, keeps two such checks
 * from overlapping and has to be cleared on each way out. The other tests cover connection retries
 * and the callbacks waiting for content.
 */
#include <cstdlib>

#include "engagement/KVTapjoy.h"
#include "plugins/PluginsManager.h"
#include "plugins/PluginsTest.h"
#include "services/OfferWall.h"

namespace {

constexpr const char* kPlacement = "Free_Gold_Offerwall";

class OfferWallTest : public pluginstest::PluginsTest {
protected:
    // The result of the connection arrives with the next frame, so one frame must run before
    // anything else is asked of the service.
    KVTapjoy& Connected() {
        auto& tj = KVTapjoy::Instance();
        tj.Initialize();
        Frames(1);
        EXPECT_TRUE(services::OfferWall::IsConnected());
        return tj;
    }
    // The static callback keeps a reference to the caller's vector, so the vector has to live as
    // long as frames can still pay into it.
    void PayInto(std::vector<int>& paid) {
        KVTapjoy::OnRewardRequestCallback = [&paid](const std::string&, int amount) {
            paid.push_back(amount);
        };
    }
    // Raises the SDK's event directly, so no content needs to have been shown first.
    static void Dismissed() {
        services::OfferWall::OnContentDismiss.Raise(services::OfferWall::CreatePlacement(kPlacement));
    }
};

TEST_F(OfferWallTest, AFailedConnectIsRetriedEveryFiveSeconds) {
    // The two failures are the first connect and the first retry, so the second retry succeeds.
    services::OfferWall::FailNextConnects(2);
    KVTapjoy::Instance().Initialize();
    Frames(1);
    EXPECT_FALSE(services::OfferWall::IsConnected());
    Frames(4 * 60, 1.0 / 60);  // four seconds: no retry yet
    EXPECT_EQ(services::OfferWall::CountCalls("Reconnect"), 0);
    // 240 + 65 = 305 frames, about 5.08 s, which is just past the five-second wait; the few extra
    // frames absorb rounding.
    Frames(65, 1.0 / 60);
    EXPECT_EQ(services::OfferWall::CountCalls("Reconnect"), 1);
    EXPECT_FALSE(services::OfferWall::IsConnected());
    Frames(5 * 60 + 5, 1.0 / 60);
    EXPECT_EQ(services::OfferWall::CountCalls("Reconnect"), 2);
    EXPECT_TRUE(services::OfferWall::IsConnected());
    // Ten more seconds would hold two further retries, so the unchanged count shows that the timer
    // stops once connected.
    Frames(10 * 60, 1.0 / 60);
    EXPECT_EQ(services::OfferWall::CountCalls("Reconnect"), 2);
}

TEST_F(OfferWallTest, AnEmptySdkKeyConnectsNothing) {
    // The environment belongs to the whole process, so the variable is set only around Initialize
    // and removed before the key's length is checked and other tests run.
    setenv("HOVREN_OFFERWALL_SDK_KEY", "", 1);
    KVTapjoy::Instance().Initialize();
    unsetenv("HOVREN_OFFERWALL_SDK_KEY");
    EXPECT_EQ(services::OfferWall::CountCalls("Connect"), 0);
    EXPECT_EQ(KVTapjoy::Instance().GetSDKKey().size(), static_cast<size_t>(KVTapjoy::SDK_KEY_LENGTH));
}

TEST_F(OfferWallTest, TwoQuickDismissalsReadTheBalanceOnceAndFortyPaysFortyOnce) {
    auto& tj = Connected();
    std::vector<int> paid;
    PayInto(paid);
    services::OfferWall::SetBalance(40);
    tj.ShowOfferwall(kPlacement, nullptr);
    Frames(2);
    EXPECT_EQ(services::OfferWall::CountCalls("ShowContent:" + std::string(kPlacement)), 1);
    // The first dismissal sets the mark and asks for the balance; the second finds the mark set
    // and asks nothing. Without it, both reads could see 40 and pay it twice.
    Dismissed();
    Dismissed();
    EXPECT_EQ(services::OfferWall::CountCalls("GetCurrencyBalance"), 1);
    Frames(1);  // balance read: spent, not yet paid
    EXPECT_EQ(services::OfferWall::CountCalls("SpendCurrency:40"), 1);
    EXPECT_TRUE(paid.empty());
    Frames(1);  // spend confirmed
    EXPECT_EQ(paid, std::vector<int>{40});
    EXPECT_EQ(services::OfferWall::Balance(), 0);
    EXPECT_FALSE(KVTapjoy::isPendingCurrencyRequestInProgress);

    // The balance is now 0, so the check ends after the read: no second spend, no payment, and the
    // mark is cleared again.
    PluginsManager::OnApplicationPaused.Raise(false);  // back in the foreground: another check
    Frames(3);
    EXPECT_EQ(services::OfferWall::CountCalls("GetCurrencyBalance"), 2);
    EXPECT_EQ(services::OfferWall::CountCalls("SpendCurrency"), 1);
    EXPECT_EQ(paid, std::vector<int>{40});
    EXPECT_FALSE(KVTapjoy::isPendingCurrencyRequestInProgress);
}

TEST_F(OfferWallTest, ARefusedSpendPaysNothingAndTheNextCheckPaysOnce) {
    Connected();
    std::vector<int> paid;
    PayInto(paid);
    services::OfferWall::SetBalance(40);
    // A refused spend leaves the 40 in the balance and must still clear the mark, or the next
    // dismissal would be ignored and the player never paid.
    services::OfferWall::SetSpendFails(true);
    Dismissed();
    Frames(2);
    EXPECT_TRUE(paid.empty());
    EXPECT_FALSE(KVTapjoy::isPendingCurrencyRequestInProgress);
    EXPECT_EQ(services::OfferWall::Balance(), 40);

    services::OfferWall::SetSpendFails(false);
    Dismissed();
    Frames(2);
    EXPECT_EQ(paid, std::vector<int>{40});
}

TEST_F(OfferWallTest, WithoutAHandlerTheBalanceStaysAndAFailedReadClearsTheMark) {
    Connected();
    services::OfferWall::SetBalance(40);
    // No reward callback is set, so the balance is read but not spent; spending it would take the
    // currency with nobody to credit it.
    Dismissed();
    Frames(2);
    EXPECT_EQ(services::OfferWall::CountCalls("SpendCurrency"), 0);
    EXPECT_EQ(services::OfferWall::Balance(), 40);
    EXPECT_FALSE(KVTapjoy::isPendingCurrencyRequestInProgress);

    services::OfferWall::SetBalanceReadFails(true);
    Dismissed();
    // The mark is set as soon as the read is asked for, and the failure one frame later clears it.
    EXPECT_TRUE(KVTapjoy::isPendingCurrencyRequestInProgress);
    Frames(1);
    EXPECT_FALSE(KVTapjoy::isPendingCurrencyRequestInProgress);
}

TEST_F(OfferWallTest, ContentRequestsShowWhenReadyAndResolveTheirPendingCallback) {
    auto& tj = Connected();
    // Preloading a placement without content shows it once the request succeeds.
    tj.Preloadofferwall("preloaded");
    Frames(1);
    EXPECT_EQ(services::OfferWall::CountCalls("ShowContent:preloaded"), 1);

    // A failed request gives the pending callback false; a later one replaces it.
    std::vector<std::string> answers;
    // Without content the request fails. Both calls are for the same placement, which keeps one
    // pending callback, so the first is replaced and never answered.
    services::OfferWall::SetContentFill(kPlacement, false);
    tj.ShowOfferwall(kPlacement, [&](bool ok) { answers.push_back(ok ? "first ok" : "first failed"); });
    tj.ShowOfferwall(kPlacement, [&](bool ok) { answers.push_back(ok ? "second ok" : "second failed"); });
    Frames(1);
    EXPECT_EQ(answers, std::vector<std::string>{"second failed"});

    // Content already there shows at once and leaves another placement's pending callback alone.
    services::OfferWall::SetContentFill("later", false);
    tj.ShowOfferwall("later", [&](bool ok) { answers.push_back(ok ? "later ok" : "later failed"); });
    // The content is there at once while its events wait for the next frame. ShowOfferwall
    // therefore shows it directly and stores no callback, so readyAnswers stays empty even after
    // those events arrive.
    tj.GetPlacement("ready")->RequestContent();  // loaded; its events not delivered yet
    std::vector<bool> readyAnswers;
    tj.ShowOfferwall("ready", [&](bool ok) { readyAnswers.push_back(ok); });
    EXPECT_EQ(services::OfferWall::CountCalls("ShowContent:ready"), 1);
    // The only entry left is the one for "later", which shows that showing "ready" neither added
    // an entry nor removed another placement's.
    ASSERT_EQ(KVTapjoy::ongoingRequestCache.size(), 1u);
    EXPECT_EQ(KVTapjoy::ongoingRequestCache[0].first->GetName(), "later");
    EXPECT_EQ(answers, std::vector<std::string>{"second failed"});
    Frames(1);
    EXPECT_TRUE(readyAnswers.empty());
    EXPECT_EQ(answers, (std::vector<std::string>{"second failed", "later failed"}));
}

}  // namespace
