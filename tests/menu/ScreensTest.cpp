/*
 * Tests the screens around the menu with a real game state behind them: the header, the level-up
 * popup, the offer notifications and the settings popup. Each test starts from a fresh profile and
 * a small content file, changes the wallet, level or offers, then raises an event or calls a
 * handler and reads back labels, toggles and saved values. The shared state is the global manager
 * with its profile and game data, plus the static offer list, which is cleared around each test.
 * Components made in code get their labels and images first and then a frame to start before they
 * are used.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "MenuFixture.h"
#include "core/events/MessageManagerScript.h"
#include "core/persistence/CurrencyHolder.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GameDataManager.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engagement/social/FacebookController.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/home/UIHeaderConstant.h"
#include "menu/popups/LevelUpPopUp.h"
#include "menu/popups/PlayerProfilePopUp.h"
#include "menu/popups/PopupController.h"
#include "menu/services/NotificationManager.h"
#include "menu/settings/SettingsScreenPopup.h"
#include "missions/TutorialManager.h"
#include "plugins/push/KVPushNotification.h"
#include "services/SocialNetwork.h"
#include "store/pricing/ItemCollection.h"
#include "store/pricing/Pricing.h"
#include "store/pricing/PricingPlugin.h"
#include "support/PricingSetUp.h"

using namespace menutest;
using KVPlugins::Pricing::Pricing;
using KVPlugins::Pricing::PricingItemCollection;
using KVPlugins::Pricing::PricingPlugin;

namespace {

/// The menu with a game state over a small catalogue: two machine guns of tier 1 and one of tier 5, a level
/// table whose second level pays 50 grind and 5 premium, an economy row with a vault of 500.
class ScreensTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The offer list is static, so one left over from an earlier test would otherwise be seen
        // here.
        GlobalManager::ItemCollection.reset();
        // Levels 3 and 4 deliberately share 300 XP for the full-bar check, and mg_9 needs tier 5
        // so that it is filtered out of the offers.
        WriteContent("Resources/W.json", R"({"type":"WarehouseData",
          "m_playerDataManager":{"m_playerDataArr":[{"Level":1,"XPAmount":0},
            {"Level":2,"XPAmount":100,"RewardCurreny":{"GrindCurrency":50,"PremiumCurrecny":5}},
            {"Level":3,"XPAmount":300},{"Level":4,"XPAmount":300}]},
          "m_weaponDataManager":{"m_allMGWeapons":[{"m_key":"mg_2","m_unlockAtTier":1},{"m_key":"mg_3","m_unlockAtTier":1},
            {"m_key":"mg_9","m_unlockAtTier":5}]},
          "m_pvpProgressionManager":{"m_upgradeData":[{"m_tierIndex":1,"m_economyUpgradeData":[
            {"m_key":"EconomyUp_1_0","m_rateOfIntelGeneration":1,"m_vaultCapacity":500}]}]}})");
        gm = engine::GameObject::Create("gm")->AddComponent<GlobalManager>();
        // Keeps the manager alive when a test loads the menu scene afterwards.
        engine::Object::DontDestroyOnLoad(gm->gameObject());
        // Reads the file written above, so the content must be in place by now.
        gm->m_dataWarehouse = engine::Resources::Load<WarehouseData>("W");
        gm->m_gameData = std::make_shared<GameDataManager>();
        NewProfile();
    }
    void TearDown() override {
        GlobalManager::ItemCollection.reset();
        MenuTest::TearDown();
    }
    // Replaces the whole profile. Player data fetched earlier belongs to the old one and must be
    // fetched again. The tier and key match the economy row in the content, which is where the
    // vault of 500 comes from.
    void NewProfile() {
        gm->m_playerProfile = std::make_shared<PlayerProfile>();
        gm->m_playerProfile->m_economyUpgrade->m_tierIndex = 1;
        gm->m_playerProfile->m_economyUpgrade->m_upgradeKey = "EconomyUp_1_0";
    }
    engine::Text* Label(engine::GameObject* parent, const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go->AddComponent<engine::Text>();
    }
    /// The pricing list's weapon offers, each running now.
    void Offers(const std::vector<std::string>& weapons) {
        // Gives pricing a minimal list so that it counts as initialised; without this the
        // notification manager reports no offers at all.
        testsupport::SetPricingItems(R"({"x":{"0":{}}})");
        auto list = std::make_shared<KVPlugins::Pricing::Deprecated::ItemCollection>();
        for (const auto& w : weapons) {
            KVPlugins::Pricing::Deprecated::Item item;
            item.Category = "Weapon";
            item.ItemName = w;
            item.IsDiscounted = "y";
            item.Extras[3] = "3/7/2026 12:00:00 AM;3/7/2026 12:00:05 AM";  // a window under 10 s runs at once
            (*list)[w] = item;
        }
        // Replaces the previous list as a whole, so a second call does not add to the first.
        GlobalManager::ItemCollection = list;
    }
    GlobalManager* gm = nullptr;
};

// With 100 held and 30.6 uncollected the total is 130.6, which the label shows as 131 once the
// count has finished.
TEST_F(ScreensTest, CollectingIntelCountsTheHeaderUpToTheVaultLimit) {
    LoadMenu();
    for (int held : {100, 100}) {  // a second header counts the same
        const std::string expected = "131";
        // Both amounts are set anew in each round, so the second header starts from the same 100
        // and 30.6.
        gm->m_playerProfile->Wallet()->m_intelCurrency = held;
        gm->m_playerProfile->m_uncollectedIntel = 30.6f;
        auto* go = engine::GameObject::Create("Header");
        auto* header = go->AddComponent<UIHeaderConstant>();
        header->m_playerIntel = Label(go, "Intel");
        // The header needs a frame to start before the event is raised, or it would not be there
        // to react.
        Frames(1);
        MessageManagerScript::IntelCollectButtonClicked();
        // Two frames are enough for the count to begin but not to end, so the label must lie
        // strictly between 100 and 131.
        Frames(2);
        const int midway = std::stoi(header->m_playerIntel->text());
        EXPECT_GT(midway, held);
        EXPECT_LT(midway, 131) << "a count, not a jump";
        Frames(40);
        EXPECT_EQ(header->m_playerIntel->text(), expected);
        // The old header is removed, with a frame for it to go, before the next one is made;
        // otherwise two headers would answer the same event.
        engine::Object::Destroy(go);
        Frames(1);
    }
    // The vault holds 500, so from 490 there is room for just 10 more and the count has to stop
    // there.
    gm->m_playerProfile->Wallet()->m_intelCurrency = 490;
    auto* go = engine::GameObject::Create("Header");
    auto* header = go->AddComponent<UIHeaderConstant>();
    header->m_playerIntel = Label(go, "Intel");
    Frames(1);
    MessageManagerScript::IntelCollectButtonClicked();
    Frames(40);
    EXPECT_EQ(header->m_playerIntel->text(), "500") << "capped at the vault";
}

TEST_F(ScreensTest, TheHeaderRedrawsOncePerAnnouncementAndShowsAFullBarWhenTwoLevelsNeedTheSameXp) {
    LoadMenu();
    auto* go = engine::GameObject::Create("Header");
    auto* header = go->AddComponent<UIHeaderConstant>();
    header->m_playerIntel = Label(go, "Intel");
    auto* bar = engine::GameObject::Create("Bar")->AddComponent<engine::Image>();
    header->m_imgPlayerXpProgression = bar;
    // Switching the header off and on five times comes before the announcement, so the checks
    // below run on a header that has been through those changes.
    for (int i = 0; i < 5; ++i) {
        go->SetActive(false);
        go->SetActive(true);
    }
    gm->m_playerProfile->Wallet()->m_intelCurrency = 12345;
    // The header reads this same object, so the changes to level and XP take effect with the next
    // announcement.
    auto data = gm->m_playerProfile->PlayerData();
    // From level 3 to 4 the distance is 300 - 300 = 0. The fill cannot be computed by division
    // there and is expected to be a full bar.
    data->m_level = 4;
    data->m_xpAmount = 300;
    const int before = CountLogged("header wallet:");
    MessageManagerScript::RefreshPlayerProfileEvent();
    EXPECT_EQ(CountLogged("header wallet:") - before, 0) << "the log line needs all three texts";
    EXPECT_EQ(header->m_playerIntel->text(), "12.34K");
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f) << "levels 3 and 4 both need 300 XP";
    // Level 2 starts at 100 XP and level 3 at 300, so 200 XP gives (200 - 100) / (300 - 100) =
    // 0.5.
    data->m_level = 2;
    data->m_xpAmount = 200;
    MessageManagerScript::RefreshPlayerProfileEvent();
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.5f);
    // XP below the start of the level would give (0 - 100) / 200 = -0.5; the result is held at 0.
    EXPECT_FLOAT_EQ(PlayerProfilePopUp::XpFill(0, 100, 300), 0.0f);
}

TEST_F(ScreensTest, TheNavigationButtonStepsTheBaseTutorialAndEndsItOnceEverythingIsSeen) {
    using TS = TutorialManager::TutorialState;
    LoadMenu();
    // One row per situation: the state and flags before the button is pressed, then the state, the
    // visited flag and whether the tutorial is over afterwards. When it ends, the row's after
    // state is not compared, as no manager is left to ask.
    struct Case {
        const char* name;
        TS state;
        bool baseVisited, allPartsSeen;
        TS after;
        bool visitedAfter, tutorialEnds;
    };
    // Shield, destroyer and economy were shown once each: the carrier's visit is the fourth.
    for (const Case& c : {Case{"a base part's message", TS::S7_SHOW_CARRIER_MSG, false, false,
                               TS::S7_HIDE_CARRIER_MSG, true, false},
                          Case{"between two parts", TS::S7_HIDE_CARRIER_MSG, false, false,
                               TS::S7_HIDE_CARRIER_MSG, false, false},
                          Case{"the base already visited", TS::S7_SHOW_CARRIER_MSG, true, false,
                               TS::S7_SHOW_CARRIER_MSG, true, false},
                          Case{"everything seen", TS::S7_SHOW_ECONOMY_MSG, false, true,
                               TS::S7_HIDE_ECONOMY_MSG, true, true}}) {
        SCOPED_TRACE(c.name);
        // A fresh profile per case keeps the visited flags of the previous one out; the player
        // data must be fetched after it.
        NewProfile();
        auto data = gm->m_playerProfile->PlayerData();
        data->m_isBaseVisited = c.baseVisited;
        data->m_isPvpFtueVisited = data->m_isCarrierVisited = data->m_isShieldVisited =
            data->m_isDestroyerVisited = data->m_isEconomyVisited = c.allPartsSeen;
        auto* holder = engine::GameObject::Create("TutorialManager");
        auto* tutorial = holder->AddComponent<TutorialManager>();
        for (int s = 700; s <= 708; ++s) {
            auto& step = tutorial->tutorialSteps.emplace_back();
            step.state = static_cast<TS>(s);
            step.nextTutorialTriggerType = TutorialManager::TutorialSection::NextTriggerType::EventTrigger;
            // Of the steps 701, 703, 705 and 707, three get one visit and one is left at 0: 707 in
            // the economy case, 701 in the others.
            const bool shownOnce = s == 703 || s == 705 || (s == 707 && c.state != TS::S7_SHOW_ECONOMY_MSG) ||
                                   (s == 701 && c.state == TS::S7_SHOW_ECONOMY_MSG);
            step.visitCount = shownOnce ? 1 : 0;
        }
        tutorial->GoToState(c.state, false, false);
        // Makes sure the manager of this round is the registered one and not a leftover from the
        // round before.
        ASSERT_EQ(TutorialManager::Get(), tutorial);

        auto* go = engine::GameObject::Create("Header");
        // The handler is called directly on a header without labels or images, so it has to cope
        // with none of them being set.
        go->AddComponent<UIHeaderConstant>()->GlobalNavigationBtnClicked();
        Frames(1);

        // Once the tutorial has ended, its pointer may no longer be valid, so the state is read in
        // the other branch alone.
        if (c.tutorialEnds) {
            EXPECT_EQ(TutorialManager::Get(), nullptr);
        } else {
            ASSERT_EQ(TutorialManager::Get(), tutorial);
            EXPECT_EQ(tutorial->CurrentState(), c.after);
        }
        EXPECT_EQ(data->m_isBaseVisited, c.visitedAfter);
        // The navigation popup opens in all four cases, whatever the tutorial does.
        EXPECT_EQ(PopupController::Instance()->popUpHistory.back()->name(), "GlobalNavigationPopup(Clone)");
        PopupController::Instance()->DeactivatePopup();
        engine::Object::Destroy(go);
        // After an ended tutorial there is no manager left to remove, so the holder is destroyed
        // here only in the other cases.
        if (!c.tutorialEnds) engine::Object::Destroy(holder);
        Frames(1);
    }
}

TEST_F(ScreensTest, ALevelRewardShowsItsFirstCurrencyAndTheClaimPaysAll) {
    LoadMenu();
    auto data = gm->m_playerProfile->PlayerData();
    data->m_level = 2;
    data->m_xpAmount = 150;
    *gm->m_playerProfile->Wallet() = CurrencyHolder(10, 1, 0);
    auto* popup = Service().ActivatePopup("LevelUpPopUp");
    auto* go = popup->gameObject();
    // The component is added to a plain popup copy, and its labels and icons are filled in before
    // the frame below lets it start.
    auto* levelUp = go->AddComponent<LevelUpPopUp>();
    levelUp->m_rewardValue = Label(go, "Value");
    auto icon = [&](const char* n) {
        auto* i = engine::GameObject::Create(n);
        i->transform()->SetParent(go->transform(), false);
        return i->AddComponent<engine::Image>();
    };
    levelUp->m_imgPremiumCurrencyReward = icon("Premium");
    levelUp->m_imgGrindCurrencyReward = icon("Grind");
    levelUp->m_imgIntelCurrencyReward = icon("Intel");
    levelUp->m_txtlevelUp = Label(go, "Level");
    // The player is at level 2, and the popup begins with 2 - 1 = 1 before the new level appears.
    Frames(1);
    EXPECT_EQ(levelUp->m_txtlevelUp->text(), "1") << "the previous level first";
    levelUp->EnableRewardInfo();
    // Level 2 pays 50 grind and 5 premium. There is one value label, and premium comes first, so
    // it shows 5 with the premium icon and the grind icon stays off.
    EXPECT_EQ(levelUp->m_rewardValue->text(), "5");
    EXPECT_TRUE(levelUp->m_imgPremiumCurrencyReward->gameObject()->activeSelf());
    EXPECT_FALSE(levelUp->m_imgGrindCurrencyReward->gameObject()->activeSelf());
    // Login and initialisation come before the claim, because the claim also reports the level and
    // that report is checked at the end.
    services::SocialNetwork::SetRememberedLogin("R9", "token-r9");
    FacebookController::Instance().FBInit();
    levelUp->ClaimReward();
    // Both currencies are paid, although one was displayed: 10 + 50 = 60 grind and 1 + 5 = 6
    // premium.
    EXPECT_EQ(*gm->m_playerProfile->Wallet(), CurrencyHolder(60, 6, 0));
    const auto& events = services::SocialNetwork::Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "fb_mobile_level_achieved");
    EXPECT_EQ(std::get<int>(events.back().parameters.at("fb_level")), 2) << "the level reached";
}

TEST_F(ScreensTest, WeaponOffersAreNewOnTheFirstRunOnlyAndRespectTheTier) {
    Offers({"mg_2", "mg_3", "mg_9"});
    auto first = std::make_shared<NotificationManager>();
    EXPECT_EQ(first->WeaponsOnOffer(), (std::vector<std::string>{"mg_2", "mg_3"}))
        << "mg_9 unlocks at tier 5";
    // The kinds are bit flags. Asking for several is true as soon as one of them has an offer,
    // here weapons without any pack.
    EXPECT_TRUE(first->ShouldShowNotification(NotificationManager::Weapons | NotificationManager::Packs));
    EXPECT_TRUE(first->IsANewOfferThere(NotificationManager::Weapons));
    EXPECT_FALSE(first->ShouldShowNotification(NotificationManager::Vehicles));
    // The manager has to be attached before saving, so that the offers it has seen are written
    // along with the rest.
    gm->m_notificationManager = first;
    gm->SaveAllData();

    DataSaveUtility::Instance().WriteAllData();
    // A second manager stands for the next run of the game: it reads what was saved, so the same
    // offers still run but are no longer new.
    auto second = std::make_shared<NotificationManager>();
    EXPECT_TRUE(second->ShouldShowNotification(NotificationManager::Weapons));
    EXPECT_FALSE(second->IsANewOfferThere(NotificationManager::Weapons)) << "seen at the last save";

    // Removing the key under another kind leaves the weapon offer alone. The two calls after it
    // take away mg_2 and then mg_3, and the notification goes out with the last one.
    second->RemoveFromOfferList(NotificationManager::Consumables, "mg_2");
    second->RemoveFromOfferList(NotificationManager::Weapons, "mg_2");
    EXPECT_TRUE(second->ShouldShowNotification(NotificationManager::Weapons));
    second->RemoveFromOfferList(NotificationManager::Weapons, "mg_3");
    EXPECT_FALSE(second->ShouldShowNotification(NotificationManager::Weapons));
    EXPECT_FALSE(second->IsAnyOfferRunning());

    testsupport::ClearPricing();
    EXPECT_FALSE(NotificationManager().IsAnyOfferRunning()) << "pricing not initialised";
    EXPECT_TRUE(Logged("Not Manager Init"));
}

TEST_F(ScreensTest, SettingsOpenOnTheDefaultsAndAreSavedWhenThePopupCloses) {
    LoadMenu();
    // Clears the saved preferences, so the keys read at the end must come from this popup.
    engine::PlayerPrefs::DeleteAll();
    // The shipped template, with its switches and toggles.
    engine::Resources::SetRoot(engine::Application::streamingAssetsPath() + "/Resources");
    auto* shipped = engine::Resources::Load<engine::GameObject>("Prefabs/Menu/SettingsPopup");
    ASSERT_NE(shipped, nullptr);
    // The service finds popups by name in this list, so the template must be in it before
    // ActivatePopup is called. It is kept inactive as a template.
    Service().m_Popups.push_back(shipped);
    shipped->SetActive(false);
    auto* popup = Service().ActivatePopup("SettingsPopup");
    ASSERT_NE(popup, nullptr);
    auto* settings = dynamic_cast<SettingsScreenPopup*>(popup);
    ASSERT_NE(settings, nullptr);
    Frames(1);
    EXPECT_TRUE(settings->m_medSensitivity->isOn());
    EXPECT_FALSE(settings->m_lowSensitivity->isOn());
    EXPECT_TRUE(settings->m_mediumQuality->isOn());
    EXPECT_TRUE(settings->m_fireToggleScript->isOn) << "fire on the left";
    EXPECT_FLOAT_EQ(settings->m_resolutionSlider->value(), 10.0f);
    EXPECT_TRUE(settings->m_musicToggleScript->isOn);
    EXPECT_TRUE(settings->m_sfxToggleScript->isOn);

    settings->m_highSensitivity->SetIsOn(true);  // its content binding passes "3"
    EXPECT_EQ(gm->m_gameData->DragSensitivity(), 3);
    settings->OnSensitivityValueChanged(3);
    EXPECT_EQ(gm->m_gameData->DragSensitivity(), 3) << "a repeat changes nothing";
    // Each switch starts on, so one toggle turns the music off, saved as 0, and moves the fire
    // button away from the left, saved as 2.
    settings->EventMusicButtonToggle();
    settings->OnFireToggleValueChanged();
    // The value is set silently and the handler called by hand, so it runs once. The slider counts
    // in tenths: 7.04 gives 0.704, kept as 0.7.
    settings->m_resolutionSlider->SetValueWithoutNotify(7.04f);
    settings->OnResolutionChanged();
    EXPECT_FLOAT_EQ(gm->m_gameData->ResolutionScale(), 0.7f);
    // The new values live in the game data until the popup closes; the preferences have not been
    // touched yet.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Drag_Sensitivity")) << "nothing saved while open";
    BackKey();
    // Closing takes several frames, and the save follows from it, so the data is written out after
    // they have passed.
    Frames(12);
    DataSaveUtility::Instance().WriteAllData();
    // The fallback passed to each read differs from the expected value, so a key that was never
    // saved fails the check.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Drag_Sensitivity", 0), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MUSIC_VOL", 1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Fire_Btn_Placement", 0), 2);
    EXPECT_NEAR(engine::PlayerPrefs::GetFloat("Resolution_Scale", 0), 0.7f, 1e-6);
}

}  // namespace

namespace {

TEST_F(ScreensTest, TheSettingsOnlineSwitchesFollowThePushAndSocialStateAndReachTheOnlineController) {
    // Registered before the menu loads, so that the name popup is among those the service can
    // open.
    Popup("EditUserNamePopup", "EditUserNamePopUp", 2);
    LoadMenu();
    {
        // The shipped template beside the test's own popups.
        std::ifstream in(engine::Application::streamingAssetsPath() +
                         "/Resources/Prefabs/Menu/SettingsPopup.json");
        std::stringstream text;
        text << in.rdbuf();
        // The copy lands in the test's own content folder, which stays the resource root, so both
        // sets of popups can be loaded.
        WriteContent("Resources/Prefabs/Menu/SettingsPopup.json", text.str());
    }
    auto* shipped = engine::Resources::Load<engine::GameObject>("Prefabs/Menu/SettingsPopup");
    ASSERT_NE(shipped, nullptr);
    Service().m_Popups.push_back(shipped);
    shipped->SetActive(false);
    // Set before the popup opens, because the switch takes its first position from the push
    // service.
    KVPlugins::KVPushNotification::SetPushNotificationState(false);
    auto* settings = dynamic_cast<SettingsScreenPopup*>(Service().ActivatePopup("SettingsPopup"));
    ASSERT_NE(settings, nullptr);
    Frames(1);
    EXPECT_TRUE(settings->m_EditUserNameObj->activeSelf()) << "no online player: a guest edits the name";
    EXPECT_FALSE(settings->objDeleteAccount->activeSelf()) << "account deletion is switched off remotely";
    EXPECT_FALSE(settings->m_notificationToggleScript->isOn);
    EXPECT_FALSE(settings->m_syncToggleScript->isOn) << "no social sign-in";

    // Presses a button by the name of a child of the popup, so the wiring stored in the template
    // is tested as well. The child must exist, since the result of the search is used without a
    // check.
    auto press = [&](const char* child) {
        settings->transform()->Find(child)->gameObject()->GetComponent<engine::Button>()->Press();
        Frames(1);
    };
    press("Notification");
    EXPECT_TRUE(settings->m_notificationToggleScript->isOn);
    EXPECT_TRUE(KVPlugins::KVPushNotification::IsPushNotificationEnabled()) << "the push service follows";
    // A second press brings both the switch and the service back, so the two stay in step in
    // either direction.
    press("Notification");
    EXPECT_FALSE(KVPlugins::KVPushNotification::IsPushNotificationEnabled());

    press("EditName");
    EXPECT_EQ(OpenCopies().back(), "EditUserNamePopup(Clone)");
    // The popup is closed and given time to go, so that the last open copy in the next check is
    // the one opened by Reset.
    Service().DeactivatePopup();
    Frames(12);
    press("Reset");
    EXPECT_EQ(OpenCopies().back(), "SimpleYesNoPopup(Clone)") << "the wipe asks first";
    Service().DeactivatePopup();
    Frames(12);

    // The delete button is hidden, so its handler is called directly: even then it logs the
    // switched-off state and opens no page.
    settings->OnDeleteAccountPressed();
    EXPECT_TRUE(Logged("SettingsScreenPopup >> OnDeleteAccountPressed =False"));
    EXPECT_TRUE(engine::Application::OpenedURLs().empty()) << "nothing opens while switched off";
}

}  // namespace
