/*
 * Drives the home screen's intel collecting, back key and featured offer, and the header's wallet
 * and XP display, through a real GlobalManager and player profile. Each test sets profile values
 * directly, calls the controller or raises an event, and reads widgets and profile back. The
 * fixture's manager has to exist before Home() activates the controller, and a tutorial state that
 * should affect the first showing has to be loaded before Home() as well. Checks on popups and
 * animated text first run some frames, because those settle over time.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/Extensions.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engine/platform/Application.h"
#include "engine/ui/Slider.h"
#include "menu/home/HeaderUIController.h"
#include "menu/home/HomeScreenUIController.h"
#include "missions/TutorialManager.h"
#include "online/account/AsyncController.h"

using namespace menutest;

namespace {

/// The home screen over the test menu, with a base economy of intel limit 100 and vault 1000.
class HomeScreenTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        gm = engine::GameObject::Create("GM")->AddComponent<GlobalManager>();
        // Keeps the manager alive through scene loads, so the profile a test has prepared is still
        // the one in use afterwards.
        engine::Object::DontDestroyOnLoad(gm->gameObject());
        // The manager gets a plain pointer to the fixture's own member, which outlives the test
        // body and TearDown.
        gm->m_dataWarehouse = &warehouse;
        gm->m_playerProfile = std::make_shared<PlayerProfile>();
        // Most cases want a player past the tutorial; the featured offer test turns this back off.
        gm->m_playerProfile->PlayerData()->m_tutorialCompleted = true;
        EconomyProgressionData vault;
        vault.m_key = "home_test_vault";
        vault.m_vaultCapacity = 1000;
        vault.m_intellLimit = 100;
        vault.m_rateOfIntelGeneration = 12;
        warehouse.m_pvpProgressionManager.m_upgradeData.emplace_back().m_economyUpgradeData.push_back(vault);
        // The profile refers to its economy level by key, so this must equal the key of the entry
        // pushed above for the vault limit of 1000 to apply.
        gm->m_playerProfile->m_economyUpgrade->m_upgradeKey = vault.m_key;
    }
    void TearDown() override {
        // The AsyncController instance is shared by the whole process, so its time manager is
        // dropped here and does not reach the next test.
        AsyncController::Instance().m_timeManager.reset();
        MenuTest::TearDown();
    }
    /// The menu with the home screen's controller and its intel widgets.
    HomeScreenUIController* Home() {
        LoadMenu();
        auto* go = engine::GameObject::Find("/Canvas/UGUIHomeScreenPanel");
        // The controller is added while the panel is inactive, so that its widget fields are
        // filled before activation starts it.
        go->SetActive(false);
        auto* home = go->AddComponent<HomeScreenUIController>();
        home->m_collectBtn = engine::GameObject::Create("Collect")->AddComponent<engine::Button>();
        home->m_StoreBtn = engine::GameObject::Create("Store")->AddComponent<engine::Button>();
        home->m_playerIntelVal = engine::GameObject::Create("Intel")->AddComponent<engine::Text>();
        home->m_sliderIntelCurrency = engine::GameObject::Create("Slider")->AddComponent<engine::Slider>();
        home->m_vaultLimitMaxedInfo = engine::GameObject::Create("VaultFull")->AddComponent<engine::Text>();
        go->SetActive(true);
        Frames(2);
        return home;
    }
    // Puts a TutorialManager into the given state as if it came from a save. Called before Home(),
    // it affects the first showing; called after, only what follows.
    void Tutorial(int state) {
        auto* t = engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
        TutorialManager::FTUEStateHandler saved;
        saved.state = static_cast<TutorialManager::TutorialState>(state);
        t->LoadCurrentState(saved);
    }
    // Returned by reference, so a test can set the balance and read it back through the same call.
    int& WalletIntel() { return gm->m_playerProfile->Wallet()->m_intelCurrency; }
    float& Uncollected() { return gm->m_playerProfile->m_uncollectedIntel; }

    WarehouseData warehouse;
    GlobalManager* gm = nullptr;
};

TEST_F(HomeScreenTest, CollectingFillsTheVaultAndLeavesWhatDoesNotFit) {
    auto* home = Home();
    struct Case {
        int wallet;
        float uncollected;
        int walletAfter;
        float uncollectedAfter;
    };
    // With 950 in a vault of 1000 there is room for 50 of the 80, so 30 stay. Halves round to the
    // even neighbour, 40.5 to 40 and 41.5 to 42, and the fraction is not kept as a remainder.
    for (const Case& c : {Case{950, 80, 1000, 30}, Case{990, 10, 1000, 0}, Case{0, 40.5f, 40, 0},
                          Case{0, 41.5f, 42, 0}, Case{1000, 80, 1000, 80}, Case{100, 0, 100, 0}}) {
        SCOPED_TRACE(testing::Message() << c.wallet << " + " << c.uncollected);
        WalletIntel() = c.wallet;
        Uncollected() = c.uncollected;
        // Reset for each case, so that a label lit by the full vault case cannot be mistaken for
        // the result of the next one.
        home->m_vaultLimitMaxedInfo->SetEnabled(false);
        home->CollectIntel();
        EXPECT_EQ(WalletIntel(), c.walletAfter);
        EXPECT_FLOAT_EQ(Uncollected(), c.uncollectedAfter);
        // The label depends on the balance before collecting: the 950 case ends full with 30 left
        // over, yet does not light it.
        EXPECT_EQ(home->m_vaultLimitMaxedInfo->enabled(), c.wallet >= 1000) << "only with a full vault";
        // The counter runs to its final number over several frames, so its text is read only after
        // they have passed.
        Frames(60);
        if (c.wallet < 1000 && c.uncollected > 0) {
            EXPECT_EQ(home->m_playerIntelVal->text(), std::to_string(static_cast<int>(c.uncollectedAfter)))
                << "the counter ends at what is left";
        }
    }
}

TEST_F(HomeScreenTest, TheCollectButtonNeedsAWholeUnit) {
    auto* home = Home();
    // The button follows the rounded amount, not the raw one: 0.4 rounds to 0 and locks it, 0.6
    // rounds to 1 and frees it.
    for (const auto& [u, clickable] :
         std::vector<std::pair<float, bool>>{{0.4f, false}, {0.6f, true}, {0, false}}) {
        Uncollected() = u;
        home->RefreshIntelData();
        EXPECT_EQ(home->m_collectBtn->interactable(), clickable) << u;
    }
    EXPECT_EQ(HomeScreenUIController::WholeIntel(2.5f), 2);
    EXPECT_EQ(HomeScreenUIController::WholeIntel(3.5f), 4);
    // Amounts beyond the signed 16-bit range stop at its maximum and do not wrap round.
    EXPECT_EQ(HomeScreenUIController::WholeIntel(40000.0f), 32767);
}

TEST_F(HomeScreenTest, AtTheTutorialsHomeArrivalCollectingDoesNothing) {
    auto* home = Home();
    Tutorial(300);
    Uncollected() = 50;
    home->CollectIntel();
    EXPECT_FLOAT_EQ(Uncollected(), 50);
    EXPECT_EQ(WalletIntel(), 0);
    auto* tutorial = TutorialManager::Get();
    // Typing is switched off for the state change and on again after it, so the collect below
    // meets the new state with its message still being typed.
    tutorial->m_IsTyping = false;
    tutorial->GoToState(TutorialManager::S3_HOMESCREEN_MSG_1, false, false);
    tutorial->m_IsTyping = true;
    home->CollectIntel();
    EXPECT_FLOAT_EQ(Uncollected(), 50) << "not while the message types";
}

TEST_F(HomeScreenTest, TheBackKeyAsksToQuitOrClosesTheOpenPopup) {
    Home();
    EXPECT_TRUE(Mainscript::OverrideBackKey);
    BackKey();
    EXPECT_EQ(OpenCopies(), std::vector<std::string>{"SimpleYesNoPopup(Clone)"});
    EXPECT_FALSE(engine::Application::quitRequested());
    BackKey();
    // Closing takes some frames, so the list of open copies is read only after them.
    Frames(30);
    EXPECT_TRUE(OpenCopies().empty()) << "the open popup closes";
    EXPECT_EQ(Toasts(), 0);
}

TEST_F(HomeScreenTest, TheTutorialHandsTheBackKeyToTheRoot) {
    // Loaded before Home(), because the screen decides at its showing whether it takes over the
    // back key.
    Tutorial(500);
    Home();
    EXPECT_FALSE(Mainscript::OverrideBackKey);
    BackKey();
    EXPECT_TRUE(OpenCopies().empty());
    EXPECT_EQ(Toasts(), 1) << "the root's toast";
}

TEST_F(HomeScreenTest, TheHeaderShowsTheWalletAndXpInHundreds) {
    auto* go = engine::GameObject::Create("Header");
    go->SetActive(false);
    auto* header = go->AddComponent<HeaderUIController>();
    header->m_playerXPSlider = engine::GameObject::Create("Xp")->AddComponent<engine::Slider>();
    // Widens the slider's range so that a value of 2 fits into it.
    header->m_playerXPSlider->SetMaxValue(100);
    header->m_playerGrindCurrency = engine::GameObject::Create("Grind")->AddComponent<engine::Text>();
    header->m_playerIntel = engine::GameObject::Create("HIntel")->AddComponent<engine::Text>();
    go->SetActive(true);
    // The bar shows whole hundreds, rounded down: 250 XP gives 2 and 99 gives 0.
    for (const auto& [xp, bar] : std::vector<std::pair<int, float>>{{250, 2}, {99, 0}}) {
        gm->m_playerProfile->PlayerData()->m_xpAmount = xp;
        gm->m_playerProfile->Wallet()->m_grindCurrency = 1500;
        MessageManagerScript::RefreshPlayerProfileEvent();
        EXPECT_FLOAT_EQ(header->m_playerXPSlider->value(), bar) << xp;
    }
    EXPECT_EQ(header->m_playerIntel->text(), Extensions::ToUnit(0, 2) + "/");
    EXPECT_EQ(header->m_playerGrindCurrency->text(), Extensions::ToUnit(1500, 2));
}

}  // namespace

namespace {

TEST_F(HomeScreenTest, TheFeaturedOfferIsTriedOnlyAtTheFirstShowingOfARun) {
    int shown = 0;
    // The hook is static and captures a local by reference, so it has to be cleared before the
    // test returns.
    HomeScreenUIController::ShowFeaturedOffer = [&] { ++shown; };
    // During the tutorial the store button is locked: not shown, and not tried again in that run.
    gm->m_playerProfile->PlayerData()->m_tutorialCompleted = false;
    Tutorial(300);
    auto* home = Home();
    EXPECT_EQ(shown, 0);
    // The flag is set although nothing was shown, which is why the second showing below does not
    // try again.
    EXPECT_TRUE(gm->bCheckOnLaunch);
    engine::Object::DestroyImmediate(TutorialManager::Get()->gameObject());
    home->gameObject()->SetActive(false);
    home->gameObject()->SetActive(true);
    EXPECT_EQ(shown, 0);
    gm->bCheckOnLaunch = false;  // a new run, past the tutorial
    home->gameObject()->SetActive(false);
    home->gameObject()->SetActive(true);
    EXPECT_EQ(shown, 1);
    HomeScreenUIController::ShowFeaturedOffer = nullptr;
}

}  // namespace
