/*
 * Runs the navigation popup from the shipped content and its tutorial check. The share test
 * presses a real button, which downloads a picture from a loopback server, and follows the button
 * until it can be pressed again. The tutorial test calls the check directly for a table of states
 * and visit flags. The server is started after the base setup and stopped before the base
 * teardown.
 */
#include <gtest/gtest.h>

#include <thread>

#include "MenuFixture.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "engine/content/Resources.h"
#include "engine/platform/Application.h"
#include "engine/rendering/Texture2D.h"
#include "engine/ui/Button.h"
#include "menu/navigation/GlobalNavigationHandler.h"
#include "missions/TutorialManager.h"
#include "services/standin/LoopbackServer.h"

using namespace menutest;

namespace {

/// The shipped navigation popup over the test menu, with a loopback server for the share picture.
class NavigationTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The width of 8 is what the share test later reads back, which proves that the downloaded
        // bytes were decoded.
        engine::Texture2D picture(8, 4, engine::TextureFormat::RGBA32);
        const auto png = picture.EncodeToPNG();
        // The bytes are captured by value because the handler runs on later requests, after this
        // function's locals are gone.
        server.Get("/share.png", [png](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(png.begin(), png.end()), "image/png");
        });
        server.Start();
    }
    void TearDown() override {
        server.Stop();
        MenuTest::TearDown();
    }
    // Loads the test menu first, then points resources at the shipped content to fetch the real
    // popup. Null is returned if the opened popup is not a navigation handler.
    GlobalNavigationHandler* OpenNavigation() {
        LoadMenu();
        engine::Resources::SetRoot(engine::Application::streamingAssetsPath() + "/Resources");
        auto* shipped = engine::Resources::Load<engine::GameObject>("Prefabs/Menu/GlobalNavigationPopup");
        EXPECT_NE(shipped, nullptr);
        // The fixture already lists a plain template with the same name. Putting the shipped one
        // in front makes the lookup by name meet it first.
        Service().m_Popups.insert(Service().m_Popups.begin(), shipped);
        auto* nav = dynamic_cast<GlobalNavigationHandler*>(Service().ActivatePopup("GlobalNavigationPopup"));
        Frames(1);
        return nav;
    }
    std::string Url(const char* path) const { return server.url(path); }

    services::standin::LoopbackServer server;
};

// One pass gets the picture and the other a missing path. Both must free the button again after
// the same delay, so a failed download does not leave it locked.
TEST_F(NavigationTest, TheShareButtonWaitsForThePictureAndASecondMore) {
    for (const bool found : {true, false}) {
        SCOPED_TRACE(found);
        auto* nav = OpenNavigation();
        ASSERT_NE(nav, nullptr);
        nav->m_shareImageUrl = Url(found ? "/share.png" : "/missing.png");
        auto* share = nav->transform()->Find("BtnShare")->GetComponent<engine::Button>();
        share->Press();
        EXPECT_FALSE(share->interactable());
        // The download takes real time, so frames are run until either result shows instead of for
        // a fixed number.
        ASSERT_TRUE(FramesUntil([&] { return nav->mImage != nullptr || Logged("Social Share Error"); }));
        EXPECT_EQ(nav->mImage != nullptr, found);
        EXPECT_EQ(Logged("### Social Share Error downloading image: "), !found);
        if (found) {
            EXPECT_EQ(nav->mImage->width(), 8);
            EXPECT_FALSE(nav->imagebytes.empty());
        }
        // The one-second wait must end between the 50th and the 62nd frame after the download: the
        // button is still locked here and free twelve frames later.
        Frames(50);
        EXPECT_FALSE(share->interactable()) << "until a second after the download";
        Frames(12);
        EXPECT_TRUE(share->interactable());
        EXPECT_EQ(nav->BtnShare.get(), share->gameObject());
        Service().DeactivatePopup();
        // Gives the closing popup time to leave before the next pass loads the menu again.
        Frames(20);
    }
}

TEST_F(NavigationTest, EnteringTheStoreSendsTheTutorialBackFromItsPvpAndBaseSteps) {
    struct Case {
        int state;
        bool pvpVisited, baseVisited;
        int after;
    };
    // The rows mark the limits. State 602 goes back to 600 unless the PvP part was visited, yet
    // 700 goes back even then, while 699 and 509 stay. State 611 goes to 610 while the base is
    // unvisited and to 600 once it was visited.
    const std::vector<Case> cases = {
        {602, false, false, 600}, {602, true, false, 602},  {705, false, false, 600},
        {611, false, false, 610}, {611, true, true, 600},   {509, false, false, 509},
        {700, true, false, 600},  {699, false, false, 699},
    };
    auto* gm = engine::GameObject::Create("gm")->AddComponent<GlobalManager>();
    engine::Object::DontDestroyOnLoad(gm->gameObject());
    gm->m_playerProfile = std::make_shared<PlayerProfile>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        auto* tutorial = engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
        for (int state : {600, 610})  // a jump goes only to a state the tutorial has a step for
            tutorial->tutorialSteps.emplace_back().state = static_cast<TutorialManager::TutorialState>(state);
        TutorialManager::FTUEStateHandler saved;
        saved.state = static_cast<TutorialManager::TutorialState>(c.state);
        tutorial->LoadCurrentState(saved);
        gm->m_playerProfile->PlayerData()->m_isPvpFtueVisited = c.pvpVisited;
        gm->m_playerProfile->PlayerData()->m_isBaseVisited = c.baseVisited;
        auto* nav = engine::GameObject::Create("Nav")->AddComponent<GlobalNavigationHandler>();
        // Called directly, without entering the store, so the result depends only on the tutorial
        // state and the two flags.
        nav->CheckForTutorialStates();
        EXPECT_EQ(static_cast<int>(tutorial->CurrentState()), c.after);
        // Both are removed at once, so the next row's tutorial manager is not created beside this
        // one.
        engine::Object::DestroyImmediate(nav->gameObject());
        engine::Object::DestroyImmediate(tutorial->gameObject());
    }
}

}  // namespace
