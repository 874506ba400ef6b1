/*
 * Loads the shipped scenes and drives them as a player would: it presses buttons, opens popups by
 * template name, lets frames pass and checks which objects are active afterwards.
 * ShippedPopupsTest prepares a menu game state and loads MainUI through OpenMenu, while
 * BootstrapSceneTest sets the asset folders itself and loads scenes that come before the menu.
 * Popups open on the PopupController singleton, and several tests read its popUpHistory to see
 * what is open; the forced update popup is looked up in the scene instead. Order matters in two
 * ways: profile values are set before the menu loads, and frames must run between an action and a
 * check on anything that slides, animates or closes over time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/persistence/PlayerData.h"
#include "core/state/RawDataHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menu/animation/ScaleAnimation.h"
#include "menu/display/AspectRatioHandler.h"
#include "menu/display/ImmersiveUIControl.h"
#include "menu/home/UIHeaderConstant.h"
#include "menu/navigation/Mainscript.h"
#include "menu/navigation/MenuScreenNames.h"
#include "menu/navigation/PopupNames.h"
#include "menu/popups/LegalInfoPopUp.h"
#include "menu/popups/LevelUpPopUp.h"
#include "menu/popups/PopupController.h"
#include "menu/widgets/CounterIncrementDecrement.h"
#include "missions/TutorialManager.h"
#include "plugins/internet/KVInternetConfigData.h"
#include "plugins/update/GameUpdateConfigData.h"
#include "pvp_screens/PvPGameStateFixture.h"

namespace {

/// The shipped menu scene over the shipped catalogue, opened on the home screen.
class ShippedPopupsTest : public pvptest::PvPGameStateTest {
protected:
    // The scene is not loaded here, so that a test can first change the profile, wallet or
    // inventory and then call OpenMenu on those values.
    void SetUp() override {
        PvPGameStateTest::SetUp();
        MakeMenuGameState(false);
    }
    // A Single load replaces the open scene, so a test may call this repeatedly to get back to a
    // fresh home screen, but object pointers taken before the call must be looked up again. The
    // ASSERT macros need a void function, and a failure here returns from this helper, not from
    // the calling test.
    void OpenMenu() {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("MainUI", engine::LoadSceneMode::Single));
        Frames(2);
        ASSERT_NE(PopupController::Instance(), nullptr);
    }
    // Takes a slash-separated path below `root` and also finds inactive children, which the checks
    // on hidden objects depend on. A missing path gives null without recording a failure, so a
    // caller that wants a readable message has to assert on the result.
    static engine::GameObject* Under(engine::GameObject* root, const std::string& path) {
        auto* t = root->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
};

// Every template name the game opens by constant, with the component its opener fills in (the plain base
// where the opener fills nothing).
TEST_F(ShippedPopupsTest, EveryNamedPopupOpensFromTheMenuWithItsOwnComponent) {
    OpenMenu();
    // The second string is the component's registered type name, looked up at run time, so a row
    // needs no header for its popup class. Two templates may share a component, as the two
    // TierUnlockedPopUp rows do.
    const std::vector<std::pair<const char*, const char*>> popups = {
        {PopupNames::ANDROID_PERMISSIONS_INFO_POPUP, "AndroidPermissionPopUp"},
        {PopupNames::LOWQUALITYWARNING_POPUP, "PopUp"},
        {PopupNames::SIMPLEYESNO_POPUP, "SimpleYesNoPopup"},
        {PopupNames::GLOBALNAVIGATION_POPUP, "GlobalNavigationHandler"},
        {PopupNames::MAIL_POPUP, "DoneButtonPopup"},
        {PopupNames::SETTINGS_POPUP, "SettingsScreenPopup"},
        {PopupNames::VaultLimitLow_PopUp, "VaultLimitLowPopUp"},
        {PopupNames::NEWSFEED_POPUP, "NewsFeedController"},
        {PopupNames::WEAPONUPGRADE_POPUP, "WeaponUpgradePopup"},
        {PopupNames::WEAPONUPGRADECOMPLETE_POPUP, "WeaponUpgradeCompletePopup"},
        {PopupNames::CONVERTGRINDCURR_POPUP, "ConvertGrindCurrencyPopup"},
        {PopupNames::CONVERTINTELCURR_POPUP, "ConvertIntelCurrencyPopup"},
        {PopupNames::SMARTIAP_POPUP, "SmartIAPPopup"},
        {PopupNames::DoneScreenPopUp, "DoneButtonPopup"},
        {PopupNames::PlayerProfileScreenPopUp, "PlayerProfilePopUp"},
        {PopupNames::REPAIRPAYMENTPOPUP, "RepairPaymentPopup"},
        {PopupNames::CreditsScreenPopUp, "CreditsScreenPopUp"},
        {PopupNames::EnergyRefillPopUp, "RefillEnergyPopup"},
        {PopupNames::PlayerBaseUpgradePopUp, "PlayerBaseUpgradePopup"},
        {PopupNames::PlayerBaseUpgradeCompletePopUp, "PlayerBaseUpgradeCompletePopup"},
        {PopupNames::playerBaseEconomyUpgradedPopUp, "PlayerBaseEconomyUpgradePopUp"},
        {PopupNames::SupportScreenPopUp, "SupportScreenPopUp"},
        {PopupNames::LevelUpScreenPopUp, "LevelUpPopUp"},
        {PopupNames::INBOX_CLOSED_POPUP, "InboxScreenController"},
        {PopupNames::INBOX_OPEN_POPUP, "RewardOpenScreenState"},
        {PopupNames::REDEEM_POPUP, "RedeemController"},
        {PopupNames::REDEEMED_POPUP, "RedeemedPopupController"},
        {PopupNames::RateOrLikeUsPopup, "RateOrLikeUsPopup"},
        {PopupNames::OneTimeOfferPopup, "OneTimeOfferController"},
        {PopupNames::HelpPopUp, "HelpPopUp"},
        {PopupNames::AchievementPopup, "AchievementPopup"},
        {PopupNames::TierLockedPopUp, "TierLockedPopUp"},
        {PopupNames::TierUnlockedPopUp, "TierUnlockedPopUp"},
        {PopupNames::TierUnlockedPopUp_2, "TierUnlockedPopUp"},
        {PopupNames::PVPUnlockedPopup, "PvpUnlockedPopup"},
        {PopupNames::SuggestiveSystemPopup, "SuggestiveSystemPopup"},
        {PopupNames::AdditionalContentPopup, "AdditionalContentPopup"},
        {PopupNames::AdditionalContentServerErrorPopup, "AdditionalContentServerErrorPopup"},
        {PopupNames::TierRewardPopup, "TierRewardPopup"},
        {PopupNames::GrindTBBUnlockedPopup, "GrindAndTBBUnlockedPopup"},
    };
    auto* service = PopupController::Instance();
    for (const auto& [name, type] : popups) {
        // All rows run through the same assertions, so the trace is what tells which popup failed.
        // A failed ASSERT ends the whole test and leaves the later rows untried, while a failed
        // EXPECT lets the loop go on.
        SCOPED_TRACE(name);
        auto* popup = service->ActivatePopup(name, nullptr, SlideFrom::RIGHTSIDE);
        ASSERT_NE(popup, nullptr) << "no template";
        // Null here means that no type is registered under that name, which is a different failure
        // from a template lacking the component. It has to be ruled out before `*info` is
        // dereferenced.
        const auto* info = engine::TypeRegistry::Find(type);
        ASSERT_NE(info, nullptr) << type;
        EXPECT_NE(popup->gameObject()->GetComponent(*info), nullptr) << "the template lacks " << type;
        Frames(1);
        service->DeactivatePopup();
        // Closing takes time, so half a second of frames passes before the next popup opens on the
        // same service.
        Frames(30);
    }
}

// The navigation popup's buttons jump to the menu's main screens, the inbox screen among them, and open its
// popups, the mail among them.
TEST_F(ShippedPopupsTest, TheNavigationPopupJumpsToEachMainScreenAndOpensEachOfItsPopups) {
    profile->PlayerData()->m_level = 3;
    OpenMenu();
    // Exactly one of `screen` and `popup` is set, and a null `screen` selects the popup check.
    // `button` is a path below the navigation popup's root.
    struct Case {
        const char* button;
        const char* screen;
        const char* popup;
    };
    // The cases share one loaded menu, so each starts on the screen the previous one left. Home
    // stands after the other screens for that reason: the menu opens on the home screen, and as
    // the first row it would pass even if its button did nothing.
    const std::vector<Case> cases = {
        {"Campaign", MenuScreenNames::MAPSCREEN, nullptr},
        {"Store", MenuScreenNames::HANGARSCREEN, nullptr},
        {"Base", MenuScreenNames::PLAYERBASE, nullptr},
        {"InboxScreen", MenuScreenNames::INBOXMAINSCREEN, nullptr},
        {"Home", MenuScreenNames::HOMESCREEN, nullptr},
        {"Settings", nullptr, PopupNames::SETTINGS_POPUP},
        {"Mail", nullptr, PopupNames::MAIL_POPUP},
        {"Inbox", nullptr, PopupNames::INBOX_CLOSED_POPUP},
        {"Redeem", nullptr, PopupNames::REDEEM_POPUP},
        {"Profile", nullptr, PopupNames::PlayerProfileScreenPopUp},
        {"News", nullptr, PopupNames::NEWSFEED_POPUP},
    };
    auto* service = PopupController::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        auto* nav = service->ActivatePopup(PopupNames::GLOBALNAVIGATION_POPUP, nullptr, SlideFrom::RIGHTSIDE);
        ASSERT_NE(nav, nullptr);
        Frames(2);
        auto* button = Under(nav->gameObject(), c.button);
        ASSERT_NE(button, nullptr) << "the navigation popup has no such button";
        button->GetComponent<engine::Button>()->Press();
        Frames(30);
        if (c.screen) {
            // Both the recorded screen name and the object are checked, since the name could
            // change without the panel being shown. The constant therefore has to match the
            // panel's object name directly under /Canvas.
            EXPECT_EQ(Mainscript::ActiveScreen, c.screen);
            auto* screen = engine::GameObject::Find(std::string("/Canvas/") + c.screen);
            ASSERT_NE(screen, nullptr);
            EXPECT_TRUE(screen->activeInHierarchy());
        } else {
            // Found anywhere in the history: a popup may open its busy popup over itself while it loads.
            const std::string clone = std::string(c.popup) + "(Clone)";
            // There is no break in the search, so the last matching entry of the history wins.
            // Entries can be null and are tested before their name is read.
            engine::GameObject* shown = nullptr;
            for (const auto& p : service->popUpHistory)
                if (p && p->name() == clone) shown = p.get();
            ASSERT_NE(shown, nullptr);
            EXPECT_TRUE(shown->activeInHierarchy());
        }
        // A press can leave more than one popup open, such as the target with a busy popup over
        // it, and the next case needs an empty history. The limit of five closes keeps a popup
        // that will not close from looping forever.
        for (int i = 0; i < 5 && !service->popUpHistory.empty(); ++i) {
            service->DeactivatePopup();
            Frames(30);
        }
    }
}

// The home screen brings its title and aircraft read-outs in one after another each time it opens; the map
// button's hint shows while the tutorial sends the player to the map, grows once to its size and goes when
// the map is reached.
TEST_F(ShippedPopupsTest, TheHomeScreenRevealsItsReadOutsAndTheTutorialShowsTheMapHint) {
    OpenMenu();
    auto* home = engine::GameObject::Find("/Canvas/UGUIHomeScreenPanel");
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(home->activeInHierarchy());
    EXPECT_TRUE(Under(home, "Title")->activeSelf()) << "the first read-out comes at once";
    EXPECT_FALSE(Under(home, "Aircraft/Rating")->activeSelf()) << "the last comes 0.4 seconds on";
    // Frames default to a sixtieth of a second, so 40 of them are about 0.67 seconds, past the 0.4
    // seconds of the last read-out. The two frames run by OpenMenu are about 0.03 seconds, which
    // is why that read-out is still hidden above.
    Frames(40);
    EXPECT_TRUE(Under(home, "Aircraft/Name")->activeSelf());
    EXPECT_TRUE(Under(home, "Aircraft/Rating")->activeSelf());

    // Created after the menu has loaded, because a Single load removes objects that are not marked
    // to persist. It gets just the two steps that the test moves between.
    auto* tutorial = engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    for (auto state : {TutorialManager::S3_GO_TO_MAPSCREEN, TutorialManager::S3_MAPSCREEN_MSG_1})
        tutorial->tutorialSteps.emplace_back().state = state;
    auto* hint = Under(home, "Map/Hint");
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->activeSelf());
    tutorial->GoToState(TutorialManager::S3_GO_TO_MAPSCREEN, false);
    ASSERT_TRUE(hint->activeSelf());
    // Read before any frame runs, this fixes the starting size at 1, so growth of 20 percent must
    // end at 1.2.
    EXPECT_EQ(hint->transform()->localScale(), engine::Vector3::one());
    // Two seconds leave room for a repeated growth to show: a second round would move the scale
    // away from 1.2 or leave isPlaying set.
    Frames(120);
    const auto scale = hint->transform()->localScale();
    EXPECT_NEAR(scale.x, 1.2f, 1e-4f) << "grown by its 20 percent, and no further";
    EXPECT_NEAR(scale.y, 1.2f, 1e-4f);
    EXPECT_FALSE(hint->GetComponent<ScaleAnimation>()->isPlaying);
    tutorial->GoToState(TutorialManager::S3_MAPSCREEN_MSG_1, false);
    EXPECT_FALSE(hint->activeSelf());
}

// The shipped menu's buttons that lead from the home screen, the map and the PvP menu to another screen or a
// popup, each pressed on the road the player takes to it: the screen it must show (and the one it must
// leave), or the popup it must open.
TEST_F(ShippedPopupsTest, EachMenuButtonOpensItsScreenOrPopup) {
    profile->PlayerData()->m_xpAmount = 300;  // level 3: the PvP menu opens above level 2
    profile->PlayerData()->m_level = 3;
    profile->Wallet()->m_intelCurrency = 100000;
    for (const auto& [key, type] : {std::pair{"veh_high1", eVehicleType::HIGHALTITUDE},
                                    std::pair{"veh_low1", eVehicleType::LOWALITITUDE}}) {
        gm->AddVehicleToInventory(key);  // the attack aircraft of a player past the tutorial
        gm->SetEquippedHAORLAVehicle(key, type);
    }
    // The PvP menu first shows the aircraft of the last used type, so the weapon slot pressed in
    // the cases below belongs to the high-altitude one.
    profile->SetLastUsedVehicleType(eVehicleType::HIGHALTITUDE);
    const std::vector<std::string> home = {}, map = {"UGUIHomeScreenPanel/Map"},
                                   pvp = {"UGUIHomeScreenPanel/Map", "UGUIMapScreen/TierList/PvpButton"};
    // Takes the road by value, so the shared `home`, `map` and `pvp` lists stay as they are. For
    // example, then(map, "UGUIMapScreen/TierList/TierReward") gives the home screen's Map button
    // followed by TierReward, and nested calls append one press each.
    const auto then = [](std::vector<std::string> road, const std::string& press) {
        road.push_back(press);
        return road;
    };
    // Set one of `screen` and `popup` and leave the other null. `left` is looked at only together
    // with `screen`, and may stay null when nothing has to disappear.
    struct Case {
        std::vector<std::string> presses;  // under /Canvas
        const char* screen;                // shown under /Canvas afterwards, or
        const char* popup;                 // opened afterwards
        const char* left = nullptr;        // the screen it leaves, hidden afterwards
    };
    // Where the target lies inside UGUIMapScreen, `left` names a panel beside it and not the map
    // screen itself, because a target cannot be active in the hierarchy while its parent is
    // hidden. The road to the player base leaves the map screen as a whole.
    const std::vector<Case> cases = {
        {then(home, "UGUIHomeScreenPanel/Hangar"), "UIGUIStoreScreen", nullptr, "UGUIHomeScreenPanel"},
        {then(home, "UGUIHomeScreenPanel/Map"), "UGUIMapScreen/TierList", nullptr, "UGUIHomeScreenPanel"},
        {then(home, "UGUIHomeScreenPanel/Base"), "UGUIPlayerBase(New)", nullptr, "UGUIHomeScreenPanel"},
        {then(home, "Header/Shop"), nullptr, PopupNames::SMARTIAP_POPUP},
        {then(home, "Header/Navigation"), nullptr, PopupNames::GLOBALNAVIGATION_POPUP},
        {then(map, "UGUIMapScreen/TierList/TierReward"), nullptr, PopupNames::TierRewardPopup},
        {pvp, "UGUIMapScreen/UGUIPVPScreenPanel", nullptr},
        {then(pvp, "UGUIMapScreen/UGUIPVPScreenPanel/Base"), "UGUIPlayerBase(New)", nullptr, "UGUIMapScreen"},
        {then(pvp, "UGUIMapScreen/UGUIPVPScreenPanel/Energy"), nullptr, PopupNames::EnergyRefillPopUp},
        {then(pvp, "UGUIMapScreen/UGUIPVPScreenPanel/WeaponSlots/Slot1"), "UGUIMapScreen/MiniLoadOut",
         nullptr, "UGUIMapScreen/UGUIPVPScreenPanel"},
        {then(pvp, "UGUIMapScreen/UGUIPVPScreenPanel/FindMatch"), "UGUIMapScreen/UGUIFindMatchScreen(New)",
         nullptr, "UGUIMapScreen/UGUIPVPScreenPanel"},
        {then(then(pvp, "UGUIMapScreen/UGUIPVPScreenPanel/FindMatch"),
              "UGUIMapScreen/UGUIFindMatchScreen(New)/Back"),
         "UGUIMapScreen/UGUIPVPScreenPanel", nullptr, "UGUIMapScreen/UGUIFindMatchScreen(New)"},
        {then(pvp, "UGUIMapScreen/UGUIPVPScreenPanel/Back"), "UGUIMapScreen/TierList", nullptr,
         "UGUIMapScreen/UGUIPVPScreenPanel"},
    };
    for (const auto& c : cases) {
        std::string road;
        for (const auto& p : c.presses) road += " > " + p;
        SCOPED_TRACE(road);
        // Reloading for each case puts the player back on the home screen, where every road
        // begins, so a popup or screen left by one case cannot affect the next. The canvas is
        // looked up after this, as the load replaces it.
        OpenMenu();
        auto* canvas = engine::GameObject::Find("Canvas");
        ASSERT_NE(canvas, nullptr);
        bool pressed = true;
        for (const auto& path : c.presses) {
            auto* button = Under(canvas, path);
            // A button that is hidden or not interactable counts as missing, since a player could
            // not press it. The order of the conditions guards against null: the later ones read
            // `button` only once it was found.
            pressed = button && button->activeInHierarchy() &&
                      button->GetComponent<engine::Button>()->IsInteractable();
            EXPECT_TRUE(pressed) << path << " is not there to press";
            if (!pressed) break;
            button->GetComponent<engine::Button>()->Press();
            Frames(30);
        }
        // The break above leaves only the press loop. Skipping the outcome check here avoids a
        // second, misleading failure for a target that was never reached, and the remaining cases
        // still run.
        if (!pressed) continue;
        if (c.screen) {
            auto* screen = Under(canvas, c.screen);
            ASSERT_NE(screen, nullptr);
            EXPECT_TRUE(screen->activeInHierarchy());
            if (c.left) {
                EXPECT_FALSE(Under(canvas, c.left)->activeInHierarchy()) << c.left << " still shown";
            }
        } else {
            const std::string clone = std::string(c.popup) + "(Clone)";
            bool shown = false;
            // Being in the history is not enough: the popup must also be active. If the name
            // occurs twice, the later entry decides.
            for (const auto& p : PopupController::Instance()->popUpHistory)
                if (p && p->name() == clone) shown = p->activeInHierarchy();
            EXPECT_TRUE(shown);
        }
    }
}

// The header finds the counter on its intel text when it starts.
TEST_F(ShippedPopupsTest, TheHeaderFindsTheCounterOnItsIntelText) {
    OpenMenu();
    auto* header = engine::GameObject::Find("/Canvas/Header")->GetComponent<UIHeaderConstant>();
    ASSERT_NE(header, nullptr);
    ASSERT_NE(header->m_intelCounterAnim.get(), nullptr);
    // Comparing the objects proves that the counter found is the one sitting on the intel text,
    // and not some other counter in the header.
    EXPECT_EQ(header->m_intelCounterAnim->gameObject(), header->m_playerIntel->gameObject());
    auto* counter = header->m_intelCounterAnim.get();
    counter->m_counterEndValue = 3;
    counter->m_incrementSpeed = 0.1f;
    counter->StartCounterAnim();
    // The second argument is the frame length, so this runs three seconds of game time in 30
    // steps.
    Frames(30, 0.1);
    EXPECT_FLOAT_EQ(counter->GetCounterValue(), 3.0f) << "counted up to its end and stopped there";
}

// The level-up popup's own animation reveals the reward, and its claim pays the level's reward from the
// shipped table (level 3: 150 grind and 5 premium) and closes.
TEST_F(ShippedPopupsTest, TheLevelUpPopupRevealsAndPaysTheLevelsReward) {
    // 300 XP is where level 3 begins in the level table, so the XP and the level set below agree.
    profile->PlayerData()->m_xpAmount = 300;
    profile->PlayerData()->m_level = 3;
    // The balances are read before the popup opens, so the reward is checked as a difference and
    // the test does not depend on the starting wallet.
    const int grind = profile->Wallet()->GrindCurrency(), premium = profile->Wallet()->PremiumCurrecny();
    OpenMenu();
    auto* popup = PopupController::Instance()->ActivatePopup(PopupNames::LevelUpScreenPopUp, nullptr,
                                                             SlideFrom::RIGHTSIDE);
    ASSERT_NE(popup, nullptr);
    engine::GameObject* root = popup->gameObject();
    Frames(1);
    EXPECT_EQ(Under(root, "LevelUpInfo/LevelFrame/Level")->GetComponent<engine::Text>()->text(), "2")
        << "the previous level first";
    auto* claim = Under(root, "RewardInfo/Claim");
    ASSERT_NE(claim, nullptr);
    EXPECT_FALSE(claim->activeInHierarchy());
    // Three seconds of frames carry the popup from the old level, 2, through its animation to
    // level 3 and the reward panel with its claim button.
    Frames(180);
    EXPECT_EQ(Under(root, "LevelUpInfo/LevelFrame/Level")->GetComponent<engine::Text>()->text(), "3");
    ASSERT_TRUE(claim->activeInHierarchy()) << "the animation reveals the reward";
    EXPECT_FALSE(Under(root, "LevelUpInfo")->activeInHierarchy());
    EXPECT_TRUE(Under(root, "RewardInfo/PremiumIcon")->activeInHierarchy()) << "premium comes first";
    EXPECT_EQ(Under(root, "RewardInfo/Value")->GetComponent<engine::Text>()->text(), "5");
    // The wallet is compared straight after the press with no frame in between, so the claim has
    // to pay at once. It pays both currencies although the panel shows only the premium amount at
    // this point. Closing the popup is what needs the frames that follow.
    claim->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(profile->Wallet()->GrindCurrency(), grind + 150);
    EXPECT_EQ(profile->Wallet()->PremiumCurrecny(), premium + 5);
    Frames(30);
    EXPECT_TRUE(PopupController::Instance()->popUpHistory.empty());
}

// The start-up scene asks the update question itself, before the menu exists: a forced update shows its
// update and quit buttons and no skip.
class BootstrapSceneTest : public testsupport::EngineTest {};

TEST_F(BootstrapSceneTest, AForcedUpdateShowsItsPopupInTheStartUpScene) {
    // This fixture prepares no menu game state, so the folders for resources and scenes have to be
    // set before the load that reads from them.
    engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
    engine::SceneManager::SetScenesFolder(std::string(HOVREN_ASSETS_DIR) + "/scenes");
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("bootstrap", engine::LoadSceneMode::Single));
    auto* gm = GlobalManager::Get();
    ASSERT_NE(gm, nullptr);
    auto config = std::make_shared<KVPlugins::GameUpdate::GameUpdateConfigData>();
    config->IsVersionChanged = true;
    config->IsForceUpdate = true;
    // Handing the configuration straight to the callback stands in for the answer of an update
    // check, so no request is needed. The popup is expected as soon as the call returns, and is
    // found by its place in the scene, not through PopupController.
    gm->CallBackGameUpdateRecieved(config);
    auto* popup = engine::GameObject::Find("Canvas/Viewport/ForceUpdatePopup(Clone)");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->activeInHierarchy());
    EXPECT_TRUE(popup->transform()->Find("Forced")->gameObject()->activeSelf());
    EXPECT_FALSE(popup->transform()->Find("Optional")->gameObject()->activeSelf());
}

// The first scene holds a popup service of its own, so that the start-up can open the legal popup on it.
TEST_F(BootstrapSceneTest, TheFirstScenesPopupServiceOpensTheLegalPopup) {
    engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
    engine::SceneManager::SetScenesFolder(std::string(HOVREN_ASSETS_DIR) + "/scenes");
    // The empty list has to be in place before the load, because the scene's objects come to life
    // during it.
    KVPlugins::Internet::KVInternetConfigData::SetDefaultServerList({});  // the clock asks no one
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("AndroidPermission", engine::LoadSceneMode::Single));
    ASSERT_NE(PopupController::Instance(), nullptr);
    auto* popup = PopupController::Instance()->ActivatePopup(PopupNames::LEGAL_INFO_POPUP, nullptr,
                                                             SlideFrom::RIGHTSIDE);
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->gameObject()->GetComponent<LegalInfoPopUp>(), nullptr);
    EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
}

// The start-up scene's persistent objects come from templates, made only when missing: loading the scene
// again keeps one of each.
TEST_F(BootstrapSceneTest, LoadedAgainTheStartUpSceneKeepsOneOfEachPersistentObject) {
    engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
    engine::SceneManager::SetScenesFolder(std::string(HOVREN_ASSETS_DIR) + "/scenes");
    // The first pass creates the persistent objects, and the second loads the scene while they
    // still exist, which is when duplicates would appear.
    for (int load = 0; load < 2; ++load) {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("bootstrap", engine::LoadSceneMode::Single));
        Frames(1);
    }
    // Passing true includes inactive objects, so a hidden duplicate is counted as well. A size of
    // one rules out both a missing object and a second copy.
    EXPECT_EQ(engine::FindObjectsOfType<AspectRatioHandler>(true).size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<ImmersiveUIControl>(true).size(), 1u);
    // Unlike the popups, whose instances carry a "(Clone)" suffix, this object must bear the plain
    // template name to be found here.
    ASSERT_NE(engine::GameObject::Find("AspectRatioHandler"), nullptr) << "made under its template's name";
}

}  // namespace
