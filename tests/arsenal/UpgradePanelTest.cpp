/*
 * These tests follow a weapon's upgrade panel through choosing, buying, completing and maxing out
 * levels. The panel turns a loadout into one row per property with one button per level, and
 * reuses those objects when another weapon is shown. Tests change state either through clicks and
 * the purchase controller, or by writing a level to the profile and raising the upgrade hub. They
 * then compare compact status strings such as "CAN|CA|CA". The second fixture repeats the setup
 * with the shipped templates in order to check pictures.
 */
#include <fstream>
#include <sstream>

#include "UpgradeFixture.h"
#include "arsenal/MiniloadoutUpgradeBtnTemplate.h"
#include "arsenal/MiniloadoutWeaponUpgrade.h"
#include "arsenal/MiniloadoutWeaponUpgradeController.h"
#include "arsenal/MinoloadoutUpgradePurchaseController.h"
#include "engine/content/Resources.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using P = eUprgradableProps;
using S = UpgradeState;
using MM = MessageManagerScript;
using engine::GameObject;

/// The upgrade panel made from a row template (property button, highlight, a parent of level buttons) and
/// a level-button template (installed mark, timer and amount texts), 10 units apart, and the purchase panel.
class UpgradePanelTest : public arsenaltest::UpgradeTest {
protected:
    // WriteTemplates() runs before the row template is loaded, because it writes that resource and
    // may also change m_rowTemplate. The menu is loaded before the panel is created, since UI()
    // needs its manager.
    void SetUp() override {
        UpgradeTest::SetUp();
        WriteTemplates();
        LoadMenu();
        auto* go = GameObject::Create("UpgradePanel");
        // Both children have to be attached before the path lookups below can find them under
        // "UpgradePanel".
        GameObject::Create("Rows")->transform()->SetParent(go->transform(), false);
        GameObject::Create("Divider")->transform()->SetParent(go->transform(), false);
        panel = go->AddComponent<MiniloadoutWeaponUpgradeController>();
        panel->m_uiManagerRef = &UI();
        panel->m_weaponUpgradeParentContainer = GameObject::Find("UpgradePanel/Rows");
        panel->m_weaponUpgradeTemplate = engine::Resources::Load<GameObject>(m_rowTemplate);
        panel->m_DividerRef = GameObject::Find("UpgradePanel/Divider")->transform();
        purchase = GameObject::Create("Purchase")->AddComponent<MinoloadoutUpgradePurchaseController>();
        purchase->m_uiManagerRef = &UI();
        // The panel and the purchase controller hold the loadout separately, so a test that
        // switches weapons and then upgrades the new one has to update both.
        purchase->m_weaponLoadOutForUpgrades = Owned();
        Frames(1);
        panel->SetWeaponLoadOutForUpgrades(Owned());
        // The level buttons exist once the loadout has been handed over. They are positioned by
        // hand because the divider's target depends on where they stand.
        Frames(1);
        // The level buttons stand 10 units apart.
        for (auto* row : Rows())
            for (std::size_t j = 0; j < row->m_refBtnTemplates.size(); ++j)
                row->m_refBtnTemplates[j]->transform()->SetLocalPosition({10.0f * j, 0, 0});
    }
    /// The row and level-button templates; the row is found at `m_rowTemplate`.
    virtual void WriteTemplates() {
        // The row refers to this resource by the name "LevelButton", so both templates must be
        // written before the row is loaded.
        WriteContent("Resources/LevelButton.json",
                     R"({"object":{"name":"LevelButton","transform":{"type":"RectTransform"},
          "components":[{"type":"MiniloadoutUpgradeBtnTemplate","m_upgradeCompleteCheckMark":{"ref":"Mark"},
            "m_upgradeTimer":{"ref":"Timer"},"m_upgradeAmount":{"ref":"Amount"}}],
          "children":[{"name":"Mark","transform":{"type":"RectTransform"},"components":[{"type":"Image"}]},
            {"name":"Timer","transform":{"type":"RectTransform"},"components":[{"type":"Text"}]},
            {"name":"Amount","transform":{"type":"RectTransform"},"components":[{"type":"Text"}]}]}})");
        // The highlight and the clickable button point at the same child, which carries both an
        // Image and a Button. Switching the highlight off disables the image but leaves the object
        // active.
        WriteContent("Resources/Row.json", R"({"object":{"name":"Row","transform":{"type":"RectTransform"},
          "components":[{"type":"MiniloadoutWeaponUpgrade","m_upgradeBtn":{"ref":"Button"},
            "m_whiteCTAImage":{"ref":"Button"},"m_upgradeBtnParentPanel":{"ref":"Levels"},
            "m_upgradeBtnTemplate":{"asset":"LevelButton"}}],
          "children":[{"name":"Button","transform":{"type":"RectTransform"},"components":[{"type":"Image"},{"type":"Button"}]},
            {"name":"Levels","transform":{"type":"RectTransform"}}]}})");
    }
    // The panel keeps unused rows as inactive objects, so they are filtered out here. An index
    // into this result counts visible rows and can differ from an index into m_allUpgrades.
    std::vector<MiniloadoutWeaponUpgrade*> Rows() const {
        std::vector<MiniloadoutWeaponUpgrade*> out;
        for (auto& r : panel->m_allUpgrades)
            if (r->activeSelf()) out.push_back(r->GetComponent<MiniloadoutWeaponUpgrade>());
        return out;
    }
    /// Level statuses row by row, e.g. "AN|AN|AN" (A available, N not available, P pending, C completed,
    /// M maxed).
    std::string Statuses() const {
        std::string out;
        for (auto* row : Rows()) {
            if (!out.empty()) out += "|";
            // The numeric status picks the letter, so Available must be 1, NotAvailable 2, Pending
            // 3, Completed 4 and Maxed 5. The question marks expose the values 0 and 6. Reordering
            // the enum means reordering this string.
            for (auto& b : row->m_refBtnTemplates)
                out += "?ANPCM?"[static_cast<int>(b->CurrentUpgradeStatus())];
        }
        return out;
    }
    std::string RowStatuses() const {
        std::string out;
        // Any status other than Available reads as "N", including a completed or maxed row.
        for (auto* row : Rows()) out += row->m_currentUpgradeStatus == S::Available ? "A" : "N";
        return out;
    }
    // Installs a level without payment or countdown. The profile is written before the hub is
    // raised, so a listener that reads the profile finds the new level there.
    void Install(const std::string& level, P prop) {
        gm->m_playerProfile->SetUpgradeKeyForWeapon("mg_x", level, static_cast<int>(prop));
        MM::OnUpgradeStateChange(level);
    }
    float DividerX() const { return panel->m_DividerRef->position().x; }

    // Read after WriteTemplates() has run, which lets a derived fixture choose another template.
    std::string m_rowTemplate = "Row";
    MiniloadoutWeaponUpgradeController* panel = nullptr;
    MinoloadoutUpgradePurchaseController* purchase = nullptr;
};

TEST_F(UpgradePanelTest, AWeaponWithoutLevelsOffersLevelZeroOfEveryRowAndTheDividerStandsBesideIt) {
    ASSERT_EQ(Rows().size(), 3u);
    EXPECT_EQ(panel->m_allUpgrades[1]->name(), "Accuracy") << "rows in the offered order";
    // The groups are Damage with three levels, then Accuracy and ClipSize with two each. Level 0
    // is open in each group and the later ones are locked.
    EXPECT_EQ(Statuses(), "ANN|AN|AN");
    EXPECT_EQ(RowStatuses(), "AAA");
    for (auto* row : Rows()) EXPECT_TRUE(row->m_whiteCTAImage->enabled()) << "highlighted";
    Frames(10);
    EXPECT_TRUE(panel->m_DividerRef->gameObject()->activeSelf());
    // Level 0 stands at 0 and the divider 6.5 to its right. With level 1 at 10, the next stop is
    // 16.5.
    EXPECT_FLOAT_EQ(DividerX(), 6.5f);
}

TEST_F(UpgradePanelTest, CompletingALevelForEveryPropertyOpensTheNextForAllRowsAndMovesTheDivider) {
    Frames(10);
    Install("d0", P::Damage);
    // d1 stays locked although d0 is complete: a level opens once the previous one is complete in
    // every row. The finished Damage row therefore has nothing to offer and its button is
    // disabled.
    EXPECT_EQ(Statuses(), "CNN|AN|AN");
    EXPECT_EQ(RowStatuses(), "NAA");
    EXPECT_FALSE(Rows()[0]->m_upgradeBtn->interactable());
    EXPECT_TRUE(Rows()[0]->m_refBtnTemplates[0]->m_upgradeCompleteCheckMark->gameObject()->activeSelf());
    Install("a0", P::Accuracy);
    EXPECT_EQ(Statuses(), "CNN|CN|AN");
    // The highlights are switched off by hand so that finding them on after the next install
    // proves they were restarted and not just left on.
    for (auto* row : Rows()) row->Highlight(false);
    // ClipSize is the last property still missing level 0, so this install opens level 1 in the
    // three rows at once.
    Install("c0", P::ClipSize);
    EXPECT_EQ(Statuses(), "CAN|CA|CA");
    EXPECT_EQ(RowStatuses(), "AAA");
    for (auto* row : Rows()) EXPECT_TRUE(row->m_whiteCTAImage->enabled()) << "highlights start again";
    EXPECT_LT(DividerX(), 16.5f) << "the divider moves over frames";
    const float before = DividerX();
    // A step of 0.05 seconds at 80 units a second moves the divider 4 units. The whole distance of
    // 10 units takes 0.125 seconds, so it is still on its way after this frame.
    Frames(1, 0.05);
    EXPECT_FLOAT_EQ(DividerX(), before + 4) << "80 units a second";
    Frames(10);
    // Exact equality after more frames than the move needs shows that the divider neither
    // overshoots nor keeps drifting.
    EXPECT_FLOAT_EQ(DividerX(), 16.5f) << "one button on, stopping on the target";
    // No row was chosen in this test, so the purchase controller has no upgrade to report on, and
    // its top panel must be missing or hidden.
    EXPECT_EQ(purchase->UpgradeStateChanged(), S::None);
    EXPECT_TRUE(!purchase->m_topPanel || !purchase->m_topPanel->activeSelf());
}

TEST_F(UpgradePanelTest, ATimedPurchaseTurnsTheChosenButtonIntoACountdownAndThenAnInstalledMark) {
    std::vector<std::pair<P, S>> chosen;
    // The listener writes to a local vector by reference, so it has to be unsubscribed before the
    // test ends. Doing so right after the click also limits the record to that click.
    MM::RefreshWeaponUpgradePruchaseInfoPanel.Subscribe(this, 80, [&](const MiniloadOutPurchasePanelInfo& i) {
        chosen.emplace_back(i.m_typeOgUpgrade, i.m_upgradeStatus);
    });
    Rows()[0]->OnUpgradeBtnClicked();
    MM::RefreshWeaponUpgradePruchaseInfoPanel.Unsubscribe(this, 80);
    EXPECT_EQ(chosen, (std::vector<std::pair<P, S>>{{P::Damage, S::Available}}));
    // The gain of 2 is d0's threat value from the catalogue. Since the whole list is compared,
    // this also shows that building the panel sent none of the recorded messages.
    EXPECT_EQ(events, (std::vector<std::string>{"power: +2"}));
    auto* d0 = Rows()[0]->m_refBtnTemplates[0].get();
    EXPECT_EQ(d0->CurrentUpgradeBtnState(), UpgradeBtnState::Selected);
    EXPECT_TRUE(Rows()[0]->m_upgradeIsSelected);
    for (auto* row : Rows()) EXPECT_FALSE(row->m_whiteCTAImage->enabled()) << "highlights stop on a choice";

    purchase->OnPurchaseViaGrindRegisterTimer();
    // d0 costs 100 grind out of the starting 1000. Its 600-second countdown makes the level
    // Pending instead of Completed.
    EXPECT_EQ(Wallet().GrindCurrency(), 900);
    EXPECT_EQ(d0->CurrentUpgradeStatus(), S::Pending);
    EXPECT_TRUE(d0->m_upgradeTimer->gameObject()->activeSelf());
    EXPECT_FALSE(d0->m_upgradeAmount->gameObject()->activeSelf());
    Seconds(2);
    // 600 minus 2 leaves 598 seconds, which is 9 minutes and 58 seconds.
    EXPECT_EQ(d0->m_upgradeTimer->text(), "09:58");
    // Together with the 2 seconds above this makes 602, just past the end of the countdown.
    Seconds(600);
    EXPECT_EQ(d0->CurrentUpgradeStatus(), S::Completed);
    EXPECT_TRUE(d0->m_upgradeCompleteCheckMark->gameObject()->activeSelf());
    EXPECT_EQ(purchase->UpgradeStateChanged(), S::Completed) << "the selected row's countdown ended";

    // Pressing the row again finds no level on offer: nothing is chosen.
    Rows()[0]->OnUpgradeBtnClicked();
    // d0 is installed, but d1 is still locked because Accuracy and ClipSize have no level yet, so
    // the Damage row has nothing to select.
    EXPECT_FALSE(Rows()[0]->m_upgradeIsSelected);
}

TEST_F(UpgradePanelTest, AFullyUpgradedWeaponShowsEveryButtonMaxedAndNoDivider) {
    // mg_y has one ladder: its last level completes the weapon.
    gm->m_playerProfile->AddWeaponToInventory(
        *gm->m_dataWarehouse->m_weaponDataManager.GetWeaponForKey("mg_y"));
    auto owned = gm->m_playerProfile->GetWeaponLoadoutForKey("mg_y");
    purchase->m_weaponLoadOutForUpgrades = owned;
    panel->SetWeaponLoadOutForUpgrades(owned);
    // Install() writes to "mg_x", so this weapon needs its own version. The 0 is the property
    // number that the catalogue gives the mg_y ladder.
    auto install = [&](const std::string& level) {
        gm->m_playerProfile->SetUpgradeKeyForWeapon("mg_y", level, 0);
        MM::OnUpgradeStateChange(level);
    };
    install("y0");
    // With a single ladder, y0 alone completes the level for the whole weapon, so y1 opens
    // immediately.
    EXPECT_EQ(Statuses(), "CA");
    std::vector<S> maxedInfo;
    // Subscribed after y0 so that the record holds just what y1 causes: one message with the
    // status Maxed.
    MM::RefreshWeaponUpgradePruchaseInfoPanel.Subscribe(
        this, 81, [&](const MiniloadOutPurchasePanelInfo& i) { maxedInfo.push_back(i.m_upgradeStatus); });
    install("y1");
    MM::RefreshWeaponUpgradePruchaseInfoPanel.Unsubscribe(this, 81);
    EXPECT_EQ(maxedInfo, (std::vector<S>{S::Maxed}));
    // The earlier level changes too: y0 goes from Completed to Maxed once the last level is in.
    EXPECT_EQ(Statuses(), "MM");
    for (auto& b : Rows()[0]->m_refBtnTemplates)
        EXPECT_TRUE(b->m_upgradeCompleteCheckMark->gameObject()->activeSelf());

    // mg_x with every ladder full, shown again: all buttons maxed and the divider hidden.
    for (auto [level, prop] : {std::pair{"d2", P::Damage}, {"a1", P::Accuracy}, {"c1", P::ClipSize}})
        gm->m_playerProfile->SetUpgradeKeyForWeapon("mg_x", level, static_cast<int>(prop));
    // The hub isn't raised for these keys, so the panel has to work out the maxed state from the
    // loadout it is given. Recording just the top key of a ladder is enough: d2 also makes d0 and
    // d1 read as maxed.
    panel->SetWeaponLoadOutForUpgrades(Owned());
    Frames(2);
    EXPECT_EQ(Statuses(), "MMM|MM|MM");
    EXPECT_FALSE(panel->m_DividerRef->gameObject()->activeSelf());
}

TEST_F(UpgradePanelTest, RowsAndButtonsLeftFromAWeaponWithMoreAreHiddenAndOfferNothing) {
    gm->m_playerProfile->AddWeaponToInventory(
        *gm->m_dataWarehouse->m_weaponDataManager.GetWeaponForKey("mg_y"));
    panel->SetWeaponLoadOutForUpgrades(gm->m_playerProfile->GetWeaponLoadoutForKey("mg_y"));
    // SetUp built three rows for mg_x. Switching to a weapon with one ladder keeps the three
    // objects and hides the two surplus ones.
    ASSERT_EQ(panel->m_allUpgrades.size(), 3u);
    EXPECT_FALSE(panel->m_allUpgrades[1]->activeSelf());
    EXPECT_FALSE(panel->m_allUpgrades[2]->activeSelf());
    auto* row = Rows()[0];
    EXPECT_EQ(Statuses(), "AN");
    // m_allUpgradeData still holds the third button, while m_refBtnTemplates lists just the two in
    // use, which is why Statuses() reads "AN" and not three letters.
    EXPECT_FALSE(row->m_allUpgradeData[2]->activeSelf()) << "the third Damage button of mg_x";
    // The hidden buttons no longer hear the hub: installing an mg_x level leaves them alone.
    auto* stale =
        panel->m_allUpgrades[1]->GetComponent<MiniloadoutWeaponUpgrade>()->m_refBtnTemplates[0].get();
    // The status is remembered instead of being written out as a constant, because what matters is
    // that a hidden button doesn't react to the hub, whatever state it was left in.
    const auto before = stale->CurrentUpgradeStatus();
    MM::UnlockNewUpgrades();
    EXPECT_EQ(stale->CurrentUpgradeStatus(), before);
    EXPECT_EQ(Statuses(), "AN");
}

/// The same panel made from the shipped row and level-button templates and their pictures.
class ShippedUpgradePanelTest : public UpgradePanelTest {
protected:
    // Copies the shipped files into the test's content under the same relative paths, so
    // references between the templates and their pictures resolve as they do in the game. The base
    // version isn't called, so the small hand-written templates don't exist in these tests.
    void WriteTemplates() override {
        for (const char* file : {"Prefabs/Menu/MiniLoadOutUpgradeRow", "Prefabs/Menu/MiniLoadOutUpgradeLevel",
                                 "UIIcons/Upgrade/level_selected", "UIIcons/Upgrade/level_deselected",
                                 "UIIcons/Upgrade/level_unavailable", "UIIcons/Upgrade/row_selected",
                                 "UIIcons/Upgrade/row_deselected", "UIIcons/Upgrade/row_unavailable"}) {
            std::ifstream in(std::string(HOVREN_ASSETS_DIR) + "/Resources/" + file + ".json");
            std::stringstream text;
            text << in.rdbuf();
            WriteContent(std::string("Resources/") + file + ".json", text.str());
        }
        // SetUp loads the row from this path right after WriteTemplates() returns.
        m_rowTemplate = "Prefabs/Menu/MiniLoadOutUpgradeRow";
    }
    // Tests compare the returned pointer with the sprite on a button, which relies on repeated
    // loads of one path giving the same object.
    static engine::Sprite* Picture(const std::string& name) {
        return engine::Resources::Load<engine::Sprite>("UIIcons/Upgrade/" + name);
    }
    // Gives null both when the level has no background image and when that image has no sprite.
    static engine::Sprite* Background(const MiniloadoutUpgradeBtnTemplate* level) {
        return level->m_btnUpgradeBG ? level->m_btnUpgradeBG->sprite.get() : nullptr;
    }
};

// Each level button and row wears the picture of its state: the chosen level its selected look with its
// amount in the selected colour and the row's selected mark, an open level the plain one, a locked level the
// dim one.
TEST_F(ShippedUpgradePanelTest, LevelsAndRowsWearThePictureOfTheirState) {
    // Confirms the starting states first, because the picture checks below depend on d0 being open
    // and d1 locked.
    ASSERT_EQ(Statuses(), "ANN|AN|AN");
    auto* row = Rows()[0];
    auto* d0 = row->m_refBtnTemplates[0].get();
    auto* d1 = row->m_refBtnTemplates[1].get();
    EXPECT_EQ(Background(d0), Picture("level_deselected"));
    EXPECT_EQ(Background(d1), Picture("level_unavailable"));
    EXPECT_EQ(row->m_weaponUpgradeBtnImage->sprite.get(), Picture("row_deselected"));
    ASSERT_NE(row->m_selectedUpgradeImageIcon, nullptr);
    EXPECT_FALSE(row->m_selectedUpgradeImageIcon->activeSelf());

    // Clicks the level button itself, whereas the countdown test goes through the row's button.
    // The row's selected mark must appear this way too.
    d0->OnUpgradeBtnClick();
    EXPECT_EQ(Background(d0), Picture("level_selected"));
    EXPECT_EQ(d0->m_upgradeAmount->color, engine::Color(1, 0.84f, 0.2f, 1));
    EXPECT_TRUE(row->m_selectedUpgradeImageIcon->activeSelf());
    EXPECT_EQ(Background(d1), Picture("level_unavailable"));
    // Two null pointers would compare equal, so a missing picture could slip through the
    // comparison above. This check rules that out for the selected look.
    EXPECT_NE(Picture("level_selected"), nullptr);
}

}  // namespace
