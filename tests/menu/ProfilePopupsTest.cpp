/*
 * Exercises the account popups and one visibility rule of the UI manager on top of the menu
 * fixture. The profile list is built by hand from loose objects, while the name editor and the
 * navigation popup run from shipped templates copied into the test content before the menu is
 * loaded. The account controller is a process-wide instance: tests press buttons or raise its
 * network event and then read what it or the popup recorded. State left on that instance outlives
 * a test, so a test that sets league data clears it again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "MenuFixture.h"
#include "arsenal/ExclusiveDataItem.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "menu/home/HomeScreenUIController.h"
#include "menu/popups/EditUserNamePopUp.h"
#include "menu/popups/ProfileSelectionPopup.h"
#include "menu/popups/UISampleBtnTemplate.h"
#include "menu/services/UIManager.h"
#include "online/KV_Login.h"
#include "online/account/AsyncController.h"
#include "pvp/KV_League.h"
#include "pvp/PVPLeagueData.h"

using namespace menutest;

namespace {

// Reads the whole file through its stream buffer. A file that can't be opened yields an empty
// string rather than an error, so a wrong path shows up later, as a popup without content.
std::string Shipped(const std::string& relative) {
    std::ifstream in(std::filesystem::path(HOVREN_ASSETS_DIR) / relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ProfilePopupsTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        gm = engine::GameObject::Create("GM")->AddComponent<GlobalManager>();
        // LoadMenu replaces the scene in some tests; without this the manager, and the pointer
        // held in gm, would go with the old scene.
        engine::Object::DontDestroyOnLoad(gm->gameObject());
        gm->m_playerProfile = std::make_shared<PlayerProfile>();
    }
    /// The shipped template in place of the fixture's plain one.
    void ShippedPopup(const std::string& name) {
        // Source and target folders differ: the asset sits under Prefabs/Menu, the test content
        // under Popups. Call this before LoadMenu, as the tests below do.
        WriteContent("Resources/Popups/" + name + ".json",
                     Shipped("Resources/Prefabs/Menu/" + name + ".json"));
        // The name is registered once, even if the fixture already listed it, so a template is
        // never entered twice.
        if (std::find(m_templates.begin(), m_templates.end(), name) == m_templates.end())
            m_templates.push_back(name);
    }
    GlobalManager* gm = nullptr;
};

TEST_F(ProfilePopupsTest, TheProfileListHasOneButtonPerProfileInOrderAndAPressLogsInToThatName) {
    auto* go = engine::GameObject::Create("Profiles");
    // The object stays inactive until title, list, sample button and logins are wired, so the
    // activation further down finds them in place.
    go->SetActive(false);
    auto* popup = go->AddComponent<ProfileSelectionPopup>();
    popup->title = engine::GameObject::Create("Title")->AddComponent<engine::Text>();
    auto* content = engine::GameObject::Create("Content");
    auto* list = go->AddComponent<CreateScrollList>();
    list->scrollViewContentPanel = content;
    auto* sample = engine::GameObject::Create("Sample");
    auto* parts = sample->AddComponent<UISampleBtnTemplate>();
    // The press at the end reaches the copy's button through the same object as its template part,
    // so both components sit on the sample itself; the label is a child.
    parts->m_btnnref = sample->AddComponent<engine::Button>();
    auto* labelGo = engine::GameObject::Create("Label");
    labelGo->transform()->SetParent(sample->transform(), false);
    parts->m_btnChildTextref = labelGo->AddComponent<engine::Text>();
    list->sampleButton = sample;
    popup->scrollList = list;
    std::vector<std::shared_ptr<KV_Async::KV_Login>> logins;
    for (const char* name : {"Ace_1", "Bravo_2"}) {
        logins.push_back(std::make_shared<KV_Async::KV_Login>());
        logins.back()->userName = name;
    }
    // Counts calls of the "no" callback, to show that choosing a profile doesn't also run it.
    int noes = 0;
    popup->SetPopUpInformation(
        "Choose", "Which one", logins, [&] { ++noes; }, "key_nolabel");
    go->SetActive(true);
    Frames(1);
    EXPECT_EQ(popup->title->text(), "Choose");
    // Setting the information and activating the popup are two separate steps; if each of them
    // filled the list, there would be 4 children here instead of 2.
    ASSERT_EQ(content->transform()->childCount(), 2) << "one button per profile, made once";
    std::vector<std::string> labels;
    for (int i = 0; i < 2; ++i)
        labels.push_back(content->transform()
                             ->GetChild(i)
                             ->GetComponent<UISampleBtnTemplate>()
                             ->m_btnChildTextref->text());
    EXPECT_EQ(labels, (std::vector<std::string>{"Ace_1", "Bravo_2"}));

    // Child 1 is the second login, so a button bound to the wrong entry would leave "Ace_1" as the
    // user name.
    content->transform()->GetChild(1)->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(AsyncController::Instance().M_Username(), "Bravo_2");
    EXPECT_EQ(noes, 0);
    popup->NoBtnClicked();
    EXPECT_EQ(noes, 1);
}

TEST_F(ProfilePopupsTest, TheControllerOpensTheNameEditorWhichRetriesAnUpdateWhenTheNetworkFails) {
    ShippedPopup("EditUserNamePopup");
    LoadMenu();
    AsyncController::Instance().EditUserName();
    Frames(1);
    auto* go = engine::GameObject::Find("/Canvas/Viewport/EditUserNamePopup(Clone)");
    ASSERT_NE(go, nullptr);
    auto* popup = go->GetComponent<EditUserNamePopUp>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->OkResponse) << "the controller reached the popup through its name-entry side";
    EXPECT_EQ(popup->bodyString, "key_editusername_desc");
    ASSERT_TRUE(popup->m_UsernameField);

    std::vector<std::string> confirmed;
    // Replaces the controller's own handler with a recorder, so the confirmed names can be checked
    // without a real account update.
    popup->OkResponse = [&](const std::string& n) { confirmed.push_back(n); };
    popup->AccountUsername = [] { return std::string("Current"); };
    AsyncController::OnNetworkEventTrigger.Raise(NETWORK_SERVER_STATUS::OFFLINE);
    EXPECT_TRUE(confirmed.empty()) << "no update under way yet";

    // The press with "ab" confirms nothing, yet it puts an update under way, which the failure
    // raised below then retries.
    popup->m_UsernameField->SetTextWithoutNotify("ab");
    popup->UpdateUsernameBtnClicked();
    ASSERT_TRUE(confirmed.empty());
    // The field changes after the press, so the retry must read the text as it is at the time of
    // the failure: it confirms "Pilot_1", not "ab".
    popup->m_UsernameField->SetTextWithoutNotify("Pilot_1");
    AsyncController::OnNetworkEventTrigger.Raise(NETWORK_SERVER_STATUS::ONLINE);
    EXPECT_TRUE(confirmed.empty()) << "online is no failure";
    AsyncController::OnNetworkEventTrigger.Raise(NETWORK_SERVER_STATUS::SERVER_ERROR);
    EXPECT_EQ(confirmed, std::vector<std::string>{"Pilot_1"});
    // Closing takes some frames; the object has to be gone before the last event can show that its
    // listener went too.
    Frames(60);
    EXPECT_EQ(engine::GameObject::Find("/Canvas/Viewport/EditUserNamePopup(Clone)"), nullptr) << "closed";
    AsyncController::OnNetworkEventTrigger.Raise(NETWORK_SERVER_STATUS::OFFLINE);
    EXPECT_EQ(confirmed.size(), 1u) << "a closed popup no longer listens";
}

TEST_F(ProfilePopupsTest, TheNavigationsRedeemButtonOpensTheRedeemPopup) {
    ShippedPopup("GlobalNavigationPopup");
    // Both templates must exist before LoadMenu, since the press below opens the second popup from
    // within the first.
    Popup("RedeemPopUp", "PopUp", 2);
    LoadMenu();
    Service().ActivatePopup("GlobalNavigationPopup", nullptr, SlideFrom::RIGHTSIDE);
    Frames(1);
    auto* redeem = engine::GameObject::Find("/Canvas/Viewport/GlobalNavigationPopup(Clone)/Redeem");
    ASSERT_NE(redeem, nullptr);
    redeem->GetComponent<engine::Button>()->Press();
    Frames(1);
    const auto open = OpenCopies();
    EXPECT_EQ(open.back(), "RedeemPopUp(Clone)");
}

TEST_F(ProfilePopupsTest, AnEventItemIsShownOnlyWhileItsLeagueIsTheCurrentOne) {
    WarehouseData warehouse;
    gm->m_dataWarehouse = &warehouse;
    auto* ui = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
    ExclusiveDataItem item;
    item.m_exclusiveType = ExclusiveItemDataManager::eExclusiveType::EVENTS;
    item.m_containerKey = "league_7";
    auto& online = AsyncController::Instance();
    // The controller is shared between tests, so the case without a league is set explicitly
    // instead of relying on a fresh instance.
    online.currentleaguedata = nullptr;
    EXPECT_FALSE(ui->CanShowExclusive(item)) << "no league";
    auto league = std::make_shared<KV_Async::KV_League>();
    online.currentleaguedata = std::make_shared<PVPLeagueData>(league);
    for (const auto& [id, shown] :
         std::vector<std::pair<std::string, bool>>{{"league_7", true}, {"league_8", false}, {"", false}}) {
        // The league data was built around this same shared league, so writing a new id is enough
        // to change the current league; the item's container key stays "league_7" throughout.
        league->id = id;
        EXPECT_EQ(ui->CanShowExclusive(item), shown) << id;
    }
    // Restores the matching id first, so that the item's type alone can be the reason for the
    // refusal.
    league->id = "league_7";
    item.m_exclusiveType = ExclusiveItemDataManager::eExclusiveType::None;
    EXPECT_FALSE(ui->CanShowExclusive(item)) << "other kinds are never shown";
    // Leaves no league behind on the shared controller for later tests.
    online.currentleaguedata = nullptr;
}

}  // namespace
