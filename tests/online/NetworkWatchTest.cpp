/*
 * Checks how the controller turns network, server and lock notices from the layer into status
 * events and popups. The tests set the platform's reachability, raise the layer's events by hand,
 * and then compare the statuses told to listeners with the popups that are open. The two are
 * checked apart, because a repeated notice can be told again without opening another popup, and a
 * popup can open without a status being told.
 */
#include <gtest/gtest.h>

#include "ControllerTest.h"
#include "engine/Engine.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menu/popups/OKPopup.h"
#include "missions/MissionManagerScript.h"

using onlinetest::ControllerTest;

namespace {

class NetworkWatchTest : public ControllerTest {
protected:
    // The controller has to be listening before a test raises anything, so AddListeners comes
    // right after the base setup.
    void SetUp() override {
        ControllerTest::SetUp();
        controller().AddListeners();
        On(AsyncController::OnNetworkEventTrigger, [this](NETWORK_SERVER_STATUS s) { told.push_back(s); });
    }
    // Changes both sources: the reachability that a direct connectivity check reads, and the event
    // that reports a failed request. Setting reachability alone tells listeners nothing.
    void Offline() {
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
        Layer::OnNetworkFailureEvent.Raise(-10, std::string("E_NO_NETWORK"), std::string("test"));
    }
    // Each status in the order told, repeats included.
    std::vector<NETWORK_SERVER_STATUS> told;
};

TEST_F(NetworkWatchTest, TwoLossesInTheMenuAreToldTwiceAndOpenOnePopup) {
    Offline();
    Offline();
    EXPECT_EQ(told, (std::vector<NETWORK_SERVER_STATUS>{NETWORK_SERVER_STATUS::OFFLINE,
                                                        NETWORK_SERVER_STATUS::OFFLINE}));
    EXPECT_EQ(OpenPopups(), (std::vector<std::string>{"OkPopup"}));
    auto* popup = Open<OKPopup>("OkPopup");
    EXPECT_EQ(popup->title->text(), T("key_network"));
}

TEST_F(NetworkWatchTest, ARetryStillOfflineGivesTheButtonBackAfterTwoSeconds) {
    Offline();
    auto* popup = Open<OKPopup>("OkPopup");
    ASSERT_TRUE(popup);
    popup->NoBtnClicked();
    EXPECT_FALSE(popup->OkayBtn->interactable());
    // The two runs straddle the two-second wait: 60 frames make 1 second, and 70 more make 130/60,
    // about 2.17 seconds.
    Frames(60, 1.0 / 60);  // one second
    EXPECT_FALSE(popup->OkayBtn->interactable());
    Frames(70, 1.0 / 60);
    EXPECT_TRUE(popup->OkayBtn->interactable());
    EXPECT_EQ(popup->OkayText->text(), T("key_retry"));
    EXPECT_EQ(OpenPopups(), (std::vector<std::string>{"OkPopup"}));
}

// The first success notice after a loss closes the popup and starts the layer, which is counted
// through its success event. A second notice must not start it again, so the count stays at 1.
TEST_F(NetworkWatchTest, TheNetworkBackWhileSignedOutRestartsTheLayerOnce) {
    int starts = 0;
    On(Layer::OnAsyncSuccessEvent, [&](double, const std::string&) { ++starts; });
    Offline();
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Layer::OnNetworkSuccessEvent.Raise(std::string("check"));
    EXPECT_TRUE(OpenPopups().empty()) << "the network popup closes";
    EXPECT_EQ(told.back(), NETWORK_SERVER_STATUS::ONLINE);
    ASSERT_TRUE(FramesUntil([&] { return starts > 0; }));
    Settle();
    Layer::OnNetworkSuccessEvent.Raise(std::string("check"));
    Settle();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(controller().Asyncmutiplayer_init);
}

TEST_F(NetworkWatchTest, ANoticeInAMissionInProgressShowsNothingAndKeepsTheStatus) {
    WriteContent("scenes/CombatTestLevel.json", R"({"objects":[]})");
    engine::SceneManager::LoadScene("CombatTestLevel");
    Frames(1);
    // The mission state decides whether a notice counts: in progress it is dropped entirely,
    // leaving even the stored status ONLINE, so the same notice after completion is still news.
    gm->lastmissionState = MissionManagerScript::MissionState::InProgress;
    Offline();
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(controller().networkStatus, NETWORK_SERVER_STATUS::ONLINE);
    gm->lastmissionState = MissionManagerScript::MissionState::Completed;
    Offline();
    EXPECT_EQ(told, (std::vector<NETWORK_SERVER_STATUS>{NETWORK_SERVER_STATUS::OFFLINE}))
        << "after the mission the notice counts";
}

// A repeated notice of one kind opens nothing new, but a lock notice still opens its own popup
// beside the server error. The first lock message stays in place when another arrives.
TEST_F(NetworkWatchTest, ServerErrorsBeforeAndAfterSignInAndNoSecondPopup) {
    Layer::OnServerErrorEvent.Raise(-20, std::string("E_SERVER_ERROR"), std::string("x"));
    EXPECT_EQ(OpenPopups(), (std::vector<std::string>{"ServerErrorPopUp"}));
    Layer::OnServerErrorEvent.Raise(-20, std::string("E_SERVER_ERROR"), std::string("x"));
    EXPECT_EQ(OpenPopups().size(), 1u);
    Layer::OnUserLockedEvent.Raise(std::string("locked for cheating"), std::string(""));
    EXPECT_EQ(OpenPopups(), (std::vector<std::string>{"ServerErrorPopUp", "OkPopup"}));
    EXPECT_EQ(Open<OKPopup>("OkPopup")->bodyMessage->text(), "locked for cheating");
    Layer::OnUserLockedEvent.Raise(std::string("again"), std::string(""));
    EXPECT_EQ(OpenPopups().size(), 2u);
}

TEST_F(NetworkWatchTest, TheLoadingScreensCheckShowsThePopupOnlyOffline) {
    controller().CheckNetworkConnectivityProblem();
    EXPECT_TRUE(OpenPopups().empty());
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // This check reads reachability directly and raises no event, so the popup appears while
    // `told` stays empty.
    controller().CheckNetworkConnectivityProblem();
    EXPECT_EQ(OpenPopups(), (std::vector<std::string>{"OkPopup"}));
    EXPECT_TRUE(told.empty()) << "no status change";
}

}  // namespace
