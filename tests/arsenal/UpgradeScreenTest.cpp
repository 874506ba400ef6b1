/*
 * Checks the store's upgrade screen: one row per offered property, each in the upgrade, countdown,
 * gated or maxed state, and how the rows change when a level is installed. The screen is built
 * inactive in SetUp and builds its rows when Show activates it, so a test installs levels and
 * picks the selected weapon first and reads the rows afterwards. Later changes reach the rows
 * through a refresh, a countdown's end or the closing of the upgrade popup. Frames with a fixed
 * step drive the timed parts, so the checks can fall just before and just after a change.
 */
#include <fstream>
#include <sstream>

#include "UpgradeFixture.h"
#include "arsenal/UpgradeScreen.h"
#include "arsenal/UpgradeStoreContainer.h"
#include "arsenal/WeaponUpgradePopup.h"
#include "arsenal/WeaponUpgradePurchase.h"
#include "engine/platform/Screen.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "menu/animation/WeaponScanline.h"
#include "menu/widgets/ColorManager.h"
#include "menu/widgets/InformationPanel.h"

namespace {

using P = eUprgradableProps;

/// The store's upgrade screen built in code over the upgrade fixture's menu scene: a grid with a
/// horizontal layout, a row template with every container, and the info panel.
class UpgradeScreenTest : public arsenaltest::UpgradeTest {
protected:
    void SetUp() override {
        UpgradeTest::SetUp();
        // A bare popup without containers or prices is enough here, since the tests read only the
        // weapon, property and origin it was opened with.
        WriteContent("Resources/Popups/WeaponUpgradePopup.json",
                     R"({"object":{"name":"WeaponUpgradePopup","transform":{"type":"RectTransform"},
          "components":[{"type":"WeaponUpgradePopup","m_IntialSlideFrom":2}]}})");
        m_templates.push_back("WeaponUpgradePopup");
        LoadMenu();
        auto* go = engine::GameObject::Create("UpgradeScreen");
        // Kept inactive while its fields are filled; the screen would otherwise start up on a
        // half-built object. Show activates it.
        go->SetActive(false);
        screen = go->AddComponent<UpgradeScreen>();
        screen->m_uiManagerRef = &UI();
        auto* grid = Child(go, "Grid");
        grid->AddComponent<engine::HorizontalLayoutGroup>();
        screen->m_parentGrid = grid;
        screen->m_upgradeContainer = RowTemplate(go);
        screen->m_threatRating = Child(go, "Power")->AddComponent<engine::Text>();
        auto* info = Child(go, "Info");
        for (const char* name : {"Altitude", "Name", "Power"})
            Child(info, name)->AddComponent<engine::Text>();
        // The panel's controls are found by object name through this list, so the texts have to be
        // created before the loop below collects them.
        screen->iPanel = info->AddComponent<InformationPanel>();
        for (int i = 0; i < info->transform()->childCount(); ++i)
            screen->iPanel->graphics.emplace_back(info->transform()->GetChild(i)->gameObject());
        UI().m_selectedKey = "mg_x";
        UI().m_WeaponGrpSelected = TypeInfoScript::WeaponGroup::Machinegun;
    }
    static engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    // Builds the row the screen copies for each property. It stays inactive because it is only a
    // pattern and must not show up as a row itself.
    static engine::GameObject* RowTemplate(engine::GameObject* parent) {
        auto* go = Child(parent, "Row");
        go->SetActive(false);
        auto* row = go->AddComponent<UpgradeStoreContainer>();
        row->m_upgradeName = Child(go, "Name")->AddComponent<engine::Text>();
        row->m_upgradeCont = Child(go, "Upgrade");
        row->m_upgradeChangeContainer = Child(go, "Change");
        row->m_crUvalue = Child(go, "Current")->AddComponent<engine::Text>();
        row->m_nextUValue = Child(go, "Next")->AddComponent<engine::Text>();
        row->m_txtUpgrade = Child(go, "UpgradeLabel")->AddComponent<engine::Text>();
        row->m_affectValue = Child(go, "Gain")->AddComponent<engine::Text>();
        row->m_skipTimerCont = Child(go, "Countdown");
        row->m_upgradeSlider = Child(go, "Slider")->AddComponent<engine::Slider>();
        row->m_txtTimerValue = Child(go, "Time")->AddComponent<engine::Text>();
        row->m_skipCurrencyValue = Child(go, "Skip")->AddComponent<engine::Text>();
        row->m_gatedCont = Child(go, "Gated");
        row->m_txtGated = Child(go, "GatedLabel")->AddComponent<engine::Text>();
        row->m_maxedCont = Child(go, "Maxed");
        row->m_txtMaxed = Child(go, "MaxedLabel")->AddComponent<engine::Text>();
        // Five indicators are more than the longest ladder of mg_x needs, so the tests can also
        // see the surplus ones being hidden.
        for (int i = 0; i < 5; ++i)
            row->m_upgradeLevelIndication.emplace_back(
                Child(go, "Level" + std::to_string(i))->AddComponent<engine::Image>());
        row->m_DisableImg = Child(go, "Cover");
        row->m_button = Child(go, "Button")->AddComponent<engine::Button>();
        return go;
    }
    void Install(const std::string& weapon, const std::string& level, P prop) {
        gm->m_playerProfile->SetUpgradeKeyForWeapon(weapon, level, static_cast<int>(prop));
    }
    // Activates the screen and runs one frame, after which the rows can be read. On a screen that
    // is already active it only runs the frame, so showing it anew takes a deactivation first.
    void Show() {
        screen->gameObject()->SetActive(true);
        Frames(1);
    }
    UpgradeStoreContainer* Row(int i) { return screen->m_upgradeContainers.at(i).get(); }
    /// The row's state: its one shown container, and "+dim" when its cover is shown.
    static std::string State(UpgradeStoreContainer* row) {
        // Two containers shown at once come out joined by "+", which fails the comparison. The
        // cover is added apart from them, because a row can be dimmed in more than one state.
        std::string out;
        for (auto* c : {row->m_upgradeCont.get(), row->m_skipTimerCont.get(), row->m_gatedCont.get(),
                        row->m_maxedCont.get()})
            if (c->activeSelf()) out += (out.empty() ? "" : "+") + c->name();
        return out + (row->m_DisableImg->activeSelf() ? "+dim" : "");
    }
    std::vector<std::string> States() {
        std::vector<std::string> out;
        for (auto& row : screen->m_upgradeContainers) out.push_back(State(row.get()));
        return out;
    }
    UpgradeScreen* screen = nullptr;
};

// With d0 installed the next Damage level is 1 while the gate is 0, so that row is gated; Accuracy
// and ClipSize still wait for their first level and are open. The button's object carries the
// property's name.
TEST_F(UpgradeScreenTest, OneRowPerOfferedPropertyFilledFromTheNextLevel) {
    Install("mg_x", "d0", P::Damage);
    Show();
    ASSERT_EQ(screen->m_upgradeContainers.size(), 3u);
    EXPECT_EQ(Row(0)->m_myType, P::Damage);
    EXPECT_EQ(Row(1)->m_myType, P::Accuracy);
    EXPECT_EQ(Row(2)->m_myType, P::ClipSize);
    EXPECT_EQ(Row(0)->m_button->gameObject()->name(), "Damage");
    // Damage is a level ahead of the others (gate level 0): gated. The others have no level: never gated.
    EXPECT_EQ(States(), (std::vector<std::string>{"Gated+dim", "Upgrade", "Upgrade"}));
    EXPECT_EQ(Row(0)->m_crUvalue->text(), "12");
    EXPECT_EQ(Row(0)->m_nextUValue->text(), " 14");
    // The gain is a figure of its own and not the difference of the two values, which would be 14
    // - 12 = 2.
    EXPECT_EQ(Row(0)->m_affectValue->text(), "+3");
    // Accuracy has nothing installed: the next value is the first level's, shown as 10 - 1000 x value.
    EXPECT_EQ(Row(1)->m_nextUValue->text(), " 5");
    // Indicators: one per ladder level, green up to the installed one.
    EXPECT_TRUE(Row(0)->m_upgradeLevelIndication[2]->gameObject()->activeSelf());
    EXPECT_FALSE(Row(0)->m_upgradeLevelIndication[3]->gameObject()->activeSelf());
    EXPECT_EQ(Row(0)->m_upgradeLevelIndication[0]->color, ColorManager::GreenColor());
    EXPECT_EQ(Row(0)->m_upgradeLevelIndication[1]->color, ColorManager::WhiteColor());
    EXPECT_EQ(screen->m_WeaponLevelLockOnEnabling, 0);
    EXPECT_EQ(screen->iPanel->GetControl<engine::Text>("Altitude")->text(), "LOW ALTITUDE");
}

// Each ladder counts by its own length: level 1 ends Accuracy and ClipSize, level 2 ends Damage. A
// maxed row still shows its current value but leaves the next one empty.
TEST_F(UpgradeScreenTest, EveryPropertyAtItsLastLevelShowsOnlyMaxedDimmedRows) {
    Install("mg_x", "d2", P::Damage);
    Install("mg_x", "a1", P::Accuracy);
    Install("mg_x", "c1", P::ClipSize);
    Show();
    EXPECT_EQ(States(), (std::vector<std::string>{"Maxed+dim", "Maxed+dim", "Maxed+dim"}));
    EXPECT_EQ(Row(2)->m_crUvalue->text(), "40");
    EXPECT_EQ(Row(2)->m_nextUValue->text(), "");
}

// The limit is a width of 1.4 times the height and belongs to the wide side: 1400 by 1000 gives
// 25, while 1399 by 1000 gives 12.5.
TEST_F(UpgradeScreenTest, RowsAreSpacedByTheScreensAspect) {
    const std::pair<int, float> cases[] = {{1399, 12.5f}, {1400, 25.0f}, {1920, 25.0f}, {1000, 12.5f}};
    for (const auto& [width, spacing] : cases) {
        engine::Screen::SetSize(width, 1000);
        // Switched off and on again, so that the screen is enabled anew and takes up the size just
        // set.
        screen->gameObject()->SetActive(false);
        Show();
        EXPECT_EQ(screen->m_parentGrid->GetComponent<engine::HorizontalLayoutGroup>()->spacing, spacing)
            << width << " by 1000";
    }
    // The size is shared by the whole process, so it is put back for the tests that follow.
    engine::Screen::SetSize(1920, 1080);
}

// Installing c0 completes level 0 and moves the gate from 0 to 1. All rows are then dimmed for 2
// seconds and come back 0.2 seconds apart. The old gate level stays stored until the sequence is
// over.
TEST_F(UpgradeScreenTest, WhenTheGateLevelMovesTheRowsReturnOneByOne) {
    Install("mg_x", "d0", P::Damage);
    Install("mg_x", "a0", P::Accuracy);
    Show();
    ASSERT_EQ(States(), (std::vector<std::string>{"Gated+dim", "Gated+dim", "Upgrade"}));
    // The last property of level 0 is bought at once; the popup's close refreshes the screen.
    WeaponUpgradePurchase::Install(&UI(), "mg_x", "c0", P::ClipSize);
    // The refresh uses up the request for scanlines, so the flag reads false afterwards and the
    // next refresh does not start another sweep.
    screen->RefreshUpgradeScreen();
    const std::vector<std::string> dimmed{"Gated+dim", "Gated+dim", "Upgrade+dim"};
    EXPECT_EQ(States(), dimmed) << "every row is dimmed";
    EXPECT_FALSE(UI().toshowWeaponScanlines);
    Frames(39, 0.05);  // 1.95 s: the scanline lasts 1 s by default; the wait is twice that
    EXPECT_EQ(States(), dimmed);
    Frames(3, 0.05);  // 2.1 s
    EXPECT_EQ(States(), (std::vector<std::string>{"Gated+dim", "Gated+dim", "Upgrade"}))
        << "the row that was available returns first";
    // The rows that were gated follow in list order: Damage now, after 47 steps of 0.05 seconds,
    // and Accuracy by the 52nd.
    Frames(5, 0.05);  // 2.35 s
    EXPECT_EQ(States(), (std::vector<std::string>{"Upgrade", "Gated+dim", "Upgrade"}));
    EXPECT_EQ(screen->m_WeaponLevelLockOnEnabling, 0);
    Frames(5, 0.05);  // 2.6 s
    EXPECT_EQ(States(), (std::vector<std::string>{"Upgrade", "Upgrade", "Upgrade"}));
    Frames(5, 0.05);  // the routine's last step waits 0.2 s too
    EXPECT_EQ(screen->m_WeaponLevelLockOnEnabling, 1);
}

// The weapon mg_y offers Damage alone, so the screen has a single row. Its level is given a
// countdown of 100 seconds before the weapon is added to the inventory and the countdown starts.
TEST_F(UpgradeScreenTest, ARowWhoseCountdownEndsReturnsToTheUpgradeState) {
    auto weapon = gm->m_dataWarehouse->m_weaponDataManager.GetWeaponForKey("mg_y");
    weapon->m_damageUpgrades->m_upgradeData[0]->m_timerAndSkip.m_timeInSeconds = 100;
    gm->m_playerProfile->AddWeaponToInventory(*weapon);
    WeaponUpgradePurchase::StartCountdown(&UI(), "mg_y", *weapon->m_damageUpgrades->m_upgradeData[0],
                                          P::Damage);
    UI().m_selectedKey = "mg_y";
    Show();
    ASSERT_EQ(States(), (std::vector<std::string>{"Countdown"}));
    // One frame of 40 seconds leaves 60 of the 100: the slider stands at 0.4 and the skip price is
    // that of 60 seconds. The 61 seconds that follow take it past the end.
    Frames(1, 40.0);
    EXPECT_NEAR(Row(0)->m_upgradeSlider->value(), 0.4f, 0.02f);
    EXPECT_EQ(Row(0)->m_skipCurrencyValue->text(), std::to_string(UI().GetSkipTimerCost(60)));
    Seconds(61);
    EXPECT_FALSE(Row(0)->m_timerstarted);
    EXPECT_EQ(Owned()->PendingWeaponUpgrades->Get(P::Damage), "") << "mg_x untouched";
    EXPECT_EQ(gm->m_playerProfile->GetWeaponLoadoutForKey("mg_y")->WeaponUpgrades->Get(P::Damage), "y0");
    // Three seconds cover the 2 seconds of dimming and the steps after it.
    Frames(30, 0.1);  // the single ladder moved the gate level: the row returns after the re-reveal
    EXPECT_EQ(States(), (std::vector<std::string>{"Upgrade"}));
    EXPECT_EQ(Row(0)->m_nextUValue->text(), " 2");
}

TEST_F(UpgradeScreenTest, ACountdownOfLengthZeroEndsTheRow) {
    Install("mg_x", "d0", P::Damage);
    // A pending level whose countdown length is 0 (the catalogue changed after the purchase).
    gm->m_playerProfile->SetPendingUpgradeKeyForWeapon("mg_x", "a0", static_cast<int>(P::Accuracy));
    // Registers the countdown for the pending level, which was written straight into the profile;
    // the row needs it to run out and install a0.
    UI().RegisterPlayerOwnedWeaponUpgradeKeys();  // as the menu's start does
    Show();
    EXPECT_EQ(State(Row(1)), "Countdown");
    EXPECT_EQ(Row(1)->m_upgradeSlider->value(), 1.0f) << "a length of 0 shows the slider full";
    Seconds(2);
    EXPECT_FALSE(Row(1)->m_timerstarted);
    EXPECT_EQ(Owned()->WeaponUpgrades->Get(P::Accuracy), "a0");
    EXPECT_NE(State(Row(1)), "Countdown");
}

// A gated row has to react to a press as well, so the first row is used on purpose. The popup must
// receive the weapon, the property of the pressed row and the "Store" origin, and one menu event
// is sent.
TEST_F(UpgradeScreenTest, APressOnAnyRowOpensTheUpgradePopup) {
    Install("mg_x", "d0", P::Damage);
    Show();
    const auto before = services::NativePlugins::Calls("_SendEvent").size();
    Row(0)->m_button->onClick.Invoke();  // the gated row
    auto* popup = Service().popUpHistory.back()->GetComponent<WeaponUpgradePopup>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->m_WeaponKey, "mg_x");
    EXPECT_EQ(popup->m_WeaponProp, P::Damage);
    EXPECT_EQ(popup->m_fromScreen, "Store");
    EXPECT_EQ(screen->m_selectedUpgrade, P::Damage);
    auto sent = Sent("Upgrade_Menu", before);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].args[1].find("Weapon;mg_x;Damage;LA"), std::string::npos) << sent[0].args[1];
    // Closing the popup refreshes the rows: a level bought in it shows.
    WeaponUpgradePurchase::Install(&UI(), "mg_x", "a0", P::Accuracy);
    // Level a0 was installed while the popup was open, without telling the screen, so the new
    // value 5 can only come from the refresh on closing.
    Service().DeactivatePopup();
    Frames(1);
    EXPECT_EQ(Row(1)->m_crUvalue->text(), "5");
}

// In this test mg_y is in the catalogue but not in the inventory. There is no loadout to read
// levels from, so the screen must stay empty.
TEST_F(UpgradeScreenTest, AWeaponNotOwnedBuildsNothing) {
    UI().m_selectedKey = "mg_y";
    Show();
    EXPECT_TRUE(screen->m_upgradeContainers.empty());
}

// A finished upgrade sweeps the scanline over the weapon's model: the shipped model of its kind, whose mesh
// carries the material the sweep writes.
TEST_F(UpgradeScreenTest, AFinishedUpgradeSweepsTheScanlineOverTheWeaponsShippedModel) {
    for (const char* path :
         {"Prefabs/GameObjects/UI/Weapon_MachineGun", "UIModels/Weapons/ScanlineMaterial"}) {
        // A file that cannot be opened leaves the text empty, so a missing asset is reported here
        // by its path and not later as a missing model.
        std::ifstream in(std::string(HOVREN_ASSETS_DIR) + "/Resources/" + path + ".json");
        std::stringstream text;
        text << in.rdbuf();
        ASSERT_FALSE(text.str().empty()) << path << " is shipped";
        WriteContent(std::string("Resources/") + path + ".json", text.str());
    }
    // The model's name and its anchor have to be set before Show, which creates the model.
    Catalogue()->m_3dModelName = "Weapon_MachineGun";
    screen->m_modelAnchor = Child(screen->gameObject(), "ModelAnchor");
    Show();
    ASSERT_TRUE(screen->ref3Dgo);
    auto* sweep = screen->ref3Dgo->GetComponentInChildren<WeaponScanline>(true);
    ASSERT_NE(sweep, nullptr);
    ASSERT_EQ(sweep->mat.size(), 1u);
    EXPECT_FLOAT_EQ(sweep->mat[0]->GetFloat("_MaskOffset"), 0.0f);
    screen->OnUpgradeComplete({"mg_x"});
    // Ten steps of 0.05 seconds are half of the rise, so the value should be 0.2 + 0.5 x 0.4 =
    // 0.4. The limits allow 0.05 either way, or about two steps, and the material must hold the
    // same value as the component.
    Frames(10, 0.05);  // half way up the one-second rise from 0.2 to 0.6
    EXPECT_GT(sweep->m_value, 0.35f);
    EXPECT_LT(sweep->m_value, 0.45f);
    EXPECT_FLOAT_EQ(sweep->mat[0]->GetFloat("_MaskOffset"), sweep->m_value);
}

}  // namespace
