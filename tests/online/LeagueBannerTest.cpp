/*
 * Tests when league information is shown to the player and how its countdown runs, in the banner
 * group, on the league screen and on the home screen. The fixture signs in a player and prepares a
 * sample league, a banner made of loose game objects and an inactive host for the league screen.
 * Each test first sets whether the player may see leagues and then activates a host or hands over
 * league data, because that permission is read at those moments. The home screen tests also play
 * the controller's part: they store the league and run the waiting callback by hand.
 */
#include <gtest/gtest.h>

#include "ControllerTest.h"
#include "core/persistence/PlayerData.h"
#include "menu/home/HomeScreenUIController.h"
#include "menu/widgets/PVPLeagueDisplayGroup.h"
#include "pvp/KV_League.h"
#include "pvp/PVPLeagueData.h"
#include "pvp/PVPLeagueScreen.h"
#include "pvp_screens/EventItem.h"
#include "pvp_screens/EventSubItem.h"
#include "support/SampleLeague.h"

using onlinetest::ControllerTest;

namespace {

class LeagueBannerTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        // The account and the saved login are in place before Started runs, so the controller
        // starts with a known player.
        fake.AddUser("username", "pilot", {{"device_id", "device-1234"}});
        Layer::SaveLogin("pilot", "", Layer::KV_Login_Type::UserName);
        Started();
        data = std::make_shared<PVPLeagueData>(testsupport::SampleLeague());
        auto* root = engine::GameObject::Create("Banner");
        banner.container = root;
        banner.icon = engine::GameObject::Create("Icon")->AddComponent<engine::Image>();
        banner.eventtypeTxt = engine::GameObject::Create("Kind")->AddComponent<engine::Text>();
        banner.timer = engine::GameObject::Create("Timer")->AddComponent<engine::Text>();
        host = engine::GameObject::Create("Host");
        // Kept inactive so that adding the screen does not activate it yet; a test sets the
        // player's level and the league data first and then switches the host on.
        host->SetActive(false);
        screen = host->AddComponent<PVPLeagueScreen>();
    }
    // Level 3 is enough and level 2 is not. The tutorial flag is set in both cases, so the level
    // alone decides.
    void MaySeeLeagues(bool yes) {
        auto player = gm->m_playerProfile->PlayerData();
        player->SetLevel(yes ? 3 : 2);
        player->SetIsPvpFtueVisited(true);
    }
    // Ten frames of 0.1 seconds make one second, so Seconds(3) runs 30 frames.
    void Seconds(int n) { Frames(n * 10, 0.1); }
    std::shared_ptr<PVPLeagueData> data;
    PVPLeagueDisplayGroup banner;
    engine::GameObject* host = nullptr;
    PVPLeagueScreen* screen = nullptr;
};

TEST_F(LeagueBannerTest, TheBannerIsHiddenUnlessThePlayerMaySeeLeagues) {
    MaySeeLeagues(false);
    banner.SetValues(data);
    EXPECT_FALSE(banner.container->activeSelf());
    host->SetActive(true);
    screen->StartCoroutine(banner.SetTimer(data));
    // The coroutine was started on an active host, so the empty text comes from the missing
    // permission and not from a timer that could not run.
    EXPECT_EQ(banner.timer->text(), "");

    // Gives the icon something to load; the sprite's name checked at the end is this file's name
    // without its extension.
    WriteContent("Resources/UIIcons/PVP/League_event.json", R"({"type": "Sprite", "rect": [0, 0, 8, 8]})");
    MaySeeLeagues(true);
    banner.SetValues(nullptr);
    EXPECT_FALSE(banner.container->activeSelf());
    banner.SetValues(data);
    EXPECT_TRUE(banner.container->activeSelf());
    EXPECT_EQ(banner.eventtypeTxt->text(), T("key_LEAGUE_EVENT"));
    ASSERT_TRUE(banner.icon->sprite);
    EXPECT_EQ(banner.icon->sprite->name(), "League_event");
}

TEST_F(LeagueBannerTest, TheCountdownStopsForGoodOnceItShowsEventEnds) {
    MaySeeLeagues(true);
    host->SetActive(true);
    // 90061 seconds are 86400 + 3600 + 60 + 1, one of each unit. Below a day the day field is
    // dropped, so 59 gives three fields.
    data->currentSelectedleague->timeRemaining = 90061;
    screen->StartCoroutine(banner.SetTimer(data));
    EXPECT_EQ(banner.timer->text(), "01:01:01:01");
    data->currentSelectedleague->timeRemaining = 59;
    Seconds(1);
    EXPECT_EQ(banner.timer->text(), "00:00:59");
    data->currentSelectedleague->timeRemaining = 0;
    Seconds(1);
    EXPECT_EQ(banner.timer->text(), "Event Ends");
    // If the coroutine were still running, 500 seconds would show as a new countdown.
    data->currentSelectedleague->timeRemaining = 500;
    Seconds(3);
    EXPECT_EQ(banner.timer->text(), "Event Ends");
}

TEST_F(LeagueBannerTest, TheLeaguePanelCountsDownWhileLeagueDataIsHeld) {
    MaySeeLeagues(true);
    // The league is handed over before the host is activated, since the panel fills its texts on
    // activation: 61 seconds read as one minute and one second before any frame has run.
    controller().currentleaguedata = data;
    data->currentSelectedleague->timeRemaining = 61;
    host->SetActive(true);
    EXPECT_TRUE(screen->showEventInfo);
    EXPECT_EQ(screen->nextEventStartCount, "00:01:01");
    data->currentSelectedleague->timeRemaining = 0;
    Seconds(1);
    EXPECT_EQ(screen->nextEventStartCount, "Ends");

    // Switching the host off and on makes the screen decide again. The league is still held, so
    // only the lower level can hide the panel.
    host->SetActive(false);
    MaySeeLeagues(false);
    host->SetActive(true);
    EXPECT_FALSE(screen->showEventInfo);
}

TEST_F(LeagueBannerTest, TheHomeBannerWaitsForTheRunningLeagueThenShowsIt) {
    MaySeeLeagues(true);
    auto& online = controller();
    online.currentleaguedata = nullptr;
    int earlier = 0;
    // Stands for a listener that was there first. The home screen has to chain to it, not
    // overwrite it.
    online.OnGotrunningLeague = [&] { ++earlier; };
    auto* go = engine::GameObject::Create("Home");
    go->SetActive(false);
    auto* home = go->AddComponent<HomeScreenUIController>();
    home->leagueinfo = banner;
    banner.container->SetActive(false);

    home->SetEventInfo();
    // The second call while still waiting must not make the earlier callback run twice, which the
    // count of 1 below checks.
    home->SetEventInfo();
    EXPECT_FALSE(banner.container->activeSelf()) << "no league yet";
    ASSERT_TRUE(online.OnGotrunningLeague);

    online.currentleaguedata = data;
    // Empties the slot before running the callback, so anything found there afterwards was
    // registered by the callback itself.
    std::exchange(online.OnGotrunningLeague, nullptr)();
    EXPECT_EQ(earlier, 1) << "the callback set before the home screen still runs";
    EXPECT_TRUE(banner.container->activeSelf());
    EXPECT_EQ(banner.eventtypeTxt->text(), T("key_LEAGUE_EVENT"));
    EXPECT_FALSE(online.OnGotrunningLeague) << "nothing is left waiting";

    banner.container->SetActive(false);
    home->SetEventInfo();
    EXPECT_TRUE(banner.container->activeSelf()) << "with the league at hand it is shown at once";
    EXPECT_TRUE(Logged("home screen: league banner shown"));
    online.currentleaguedata = nullptr;
}

TEST_F(LeagueBannerTest, AScreenGoneBeforeTheLeagueArrivesIsLeftAlone) {
    MaySeeLeagues(true);
    auto& online = controller();
    online.currentleaguedata = nullptr;
    auto* go = engine::GameObject::Create("Home");
    go->SetActive(false);
    auto* home = go->AddComponent<HomeScreenUIController>();
    home->leagueinfo = banner;
    banner.container->SetActive(false);
    home->SetEventInfo();
    // The callback is already registered when its screen is destroyed, so it has to notice that
    // the screen is gone. The banner is a separate object and survives, which is why its state can
    // still be read.
    engine::Object::DestroyImmediate(go);
    online.currentleaguedata = data;
    std::exchange(online.OnGotrunningLeague, nullptr)();
    EXPECT_FALSE(banner.container->activeSelf());
    online.currentleaguedata = nullptr;
}

}  // namespace
