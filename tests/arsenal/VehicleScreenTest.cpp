/*
 * Runs the aircraft store screen and its full view against a small catalogue, checking what is
 * shown, what is charged and what gets equipped. SetUp adds a second aircraft and builds the tab
 * template and both screens around the fixture's shared bar and button spawner. A test then
 * changes the catalogue or player level, calls Show, presses tabs or the buy button, and reads the
 * result from the panels, wallet and profile. Catalogue changes come before Show, because the tabs
 * are built from that data.
 */
#include "StoreScreenFixture.h"
#include "arsenal/UI3DVehicle.h"
#include "arsenal/VehicleContainer.h"
#include "arsenal/VehicleFullScreenController.h"
#include "arsenal/VehicleScreenController.h"
#include "menu/input/SwipeAndRotate.h"

namespace {

/// The aircraft screen over the fixture's catalogue: low-altitude "veh" (500 grind) and high-altitude
/// "veh_h" (300 grind, 20 premium), neither owned.
class VehicleScreenTest : public arsenaltest::StoreScreenTest {
protected:
    void SetUp() override {
        StoreScreenTest::SetUp();
        // The placeholder test looks for these two file names inside the tab's sprite name, so the
        // paths must keep "l_alt_veh2" and "h_alt_veh2".
        WriteContent("Resources/UIIcons/VehiclesIcon/l_alt_veh2.json", kSprite);
        WriteContent("Resources/UIIcons/VehiclesIcon/h_alt_veh2.json", kSprite);
        // The shadow socket refers to the child named "Shadow", which lets a test see whether the
        // spawned model had its shadow switched off.
        WriteContent("Resources/Prefabs/GameObjects/UI/Vehicles/veh_model.json",
                     R"({"object":{"name":"veh_model","components":[{"type":"UI3DVehicle",
          "m_ShadowSocket":{"ref":"Shadow"}}],"children":[{"name":"Shadow"}]}})");
        // Taken by reference: the push_back below has to reach the manager's own list, not a copy.
        auto& vehicles = gm->m_dataWarehouse->m_vehicleDataManager.m_allvehicleData;
        vehicles[0]->m_costOfObject.m_grindCurrency = 500;
        vehicles[0]->m_3dModelName = "veh_model";
        // No 3D model name is set for this one, so selecting it must leave the model anchor empty.
        auto high = std::make_shared<VehicleData>();
        high->m_key = "veh_h";
        high->m_myType = eVehicleType::HIGHALTITUDE;
        high->m_baseThreatRating = 150;
        high->m_costOfObject.m_grindCurrency = 300;
        high->m_costOfObject.m_premiumCurrency = 20;
        vehicles.push_back(high);
        auto* tab = Tab<VehicleContainer>("VehicleContainer");
        tab->m_mainImage = Child(tab->gameObject(), "Picture")->AddComponent<engine::Image>();
        tab->m_headingText = Child(tab->gameObject(), "Heading")->AddComponent<engine::Text>();
        tab->m_consumableCount = Child(tab->gameObject(), "Count")->AddComponent<engine::Text>();
        screen = Screen<VehicleScreenController>("VehicleScreen");
        screen->m_bottomBarObject = bar->gameObject();
        screen->m_btnInstigator = instigator;
        screen->m_modelAnchor = Child(screen->gameObject(), "Anchor");
        screen->iPanel = Panel(screen->gameObject(), {"Altitude", "Title", "Name", "Power"});
        full = Screen<VehicleFullScreenController>("VehicleFullScreen");
        full->m_modelAnchor = Child(full->gameObject(), "Anchor");
        full->iPanel = Panel(full->gameObject(), {"Altitude", "Title", "Name", "Power"});
        full->m_swipeRotate = Child(full->gameObject(), "Swipe")->AddComponent<SwipeAndRotate>();
    }
    // The selection has to be stored before the state switch, since the screen opens on it. An
    // empty string names no aircraft.
    void Show(const std::string& selected) {
        UI().m_selectedVehicle = selected;
        storeScreen->SwitchState("VehicleScreen", true, false, false);
        Frames(1);
    }
    VehicleContainer* TabAt(int i) { return bar->SpawnedObjects().at(i)->GetComponent<VehicleContainer>(); }
    // A tab without a sprite gives "", so a search for a file name fails the check instead of
    // reading a null sprite.
    static std::string Picture(VehicleContainer* tab) {
        return tab->m_mainImage->sprite ? tab->m_mainImage->sprite->name() : "";
    }
    static constexpr const char* kSprite = R"({"type":"Sprite","rect":[0,0,256,128]})";
    VehicleScreenController* screen = nullptr;
    VehicleFullScreenController* full = nullptr;
};

TEST_F(VehicleScreenTest, PlaceholderTabsShowTheTwoSilhouettes) {
    Show("");
    // Two real tabs are padded to four. Real tabs carry the aircraft's key as their name, while
    // placeholders keep the template's name.
    EXPECT_EQ(TabNames(), (std::vector<std::string>{"veh", "veh_h", "VehicleContainer", "VehicleContainer"}));
    EXPECT_TRUE(TabAt(2)->m_isdummyButton);
    EXPECT_TRUE(TabAt(3)->m_isdummyButton);
    EXPECT_FALSE(TabAt(1)->m_isdummyButton);
    EXPECT_NE(Picture(TabAt(2)).find("l_alt_veh2"), std::string::npos) << Picture(TabAt(2));
    EXPECT_NE(Picture(TabAt(3)).find("h_alt_veh2"), std::string::npos) << Picture(TabAt(3));
    EXPECT_EQ(TabAt(3)->m_headingText->text(), "key_comingsoon");
    EXPECT_FALSE(screen->m_selectedVehicle) << "no aircraft named: nothing shown until a press";

    // The screen is left before the catalogue grows, so that the second Show starts from a closed
    // screen.
    storeScreen->DeactivateState();
    Frames(1);
    // Copies entry 1, the high-altitude aircraft. With three real tabs one placeholder remains at
    // index 3, and it still gets the high-altitude picture instead of starting over with the low
    // one.
    auto third =
        std::make_shared<VehicleData>(*gm->m_dataWarehouse->m_vehicleDataManager.m_allvehicleData[1]);
    third->m_key = "veh_3";
    gm->m_dataWarehouse->m_vehicleDataManager.m_allvehicleData.push_back(third);
    Show("");
    EXPECT_EQ(TabNames(), (std::vector<std::string>{"veh", "veh_h", "veh_3", "VehicleContainer"}));
    EXPECT_NE(Picture(TabAt(3)).find("h_alt_veh2"), std::string::npos) << "the only placeholder";
}

TEST_F(VehicleScreenTest, TheNamedAircraftIsShownWithItsModelWithoutShadows) {
    Show("veh");
    ASSERT_TRUE(screen->m_selectedVehicle);
    EXPECT_EQ(screen->m_selectedVehicle->m_key, "veh");
    EXPECT_EQ(Button(), "Buybtn:500");
    EXPECT_EQ(screen->iPanel->GetControl<engine::Text>("Altitude")->text(), "key_lowaltitude");
    // Gives the model a few frames to appear under the anchor before the children are counted.
    Frames(3);
    ASSERT_EQ(screen->m_modelAnchor->transform()->childCount(), 1);
    auto* model = screen->m_modelAnchor->transform()->GetChild(0)->gameObject();
    EXPECT_FALSE(model->GetComponent<UI3DVehicle>()->m_ShadowSocket->activeSelf());
    Press(1);
    Frames(3);
    EXPECT_EQ(screen->m_selectedVehicle->m_key, "veh_h");
    // A count of 0 also proves that the model of "veh" was removed on the change of selection.
    EXPECT_EQ(screen->m_modelAnchor->transform()->childCount(), 0) << "veh_h has no model";
}

TEST_F(VehicleScreenTest, BuyingAnAircraftChargesThePriceShownAndEquipsItByClass) {
    Show("veh_h");
    // Premium first, as the tab's price: the charge is the same.
    EXPECT_EQ(Button(), "Buybtn:20");
    PressButton();
    // The wallet starts with 50 premium and 1000 grind: 50 - 20 = 30, and the 300 grind price is
    // not taken as well.
    EXPECT_EQ(Wallet().PremiumCurrecny(), 30);
    EXPECT_EQ(Wallet().GrindCurrency(), 1000);
    EXPECT_TRUE(gm->m_playerProfile->IsVehicleBought("veh_h"));
    EXPECT_EQ(gm->m_playerProfile->EquippedHAVehicle()->VehicleKey, "veh_h");
    EXPECT_EQ(Button(), "TextBtn:") << "equipped now";
    EXPECT_EQ(instigator->m_spawnedBtnController->m_originalPrice->text(), "key_equipped");

    // Tab 0 is "veh", which has only a grind price: 1000 - 500 = 500. It goes into the
    // low-altitude slot.
    Press(0);
    PressButton();
    EXPECT_EQ(Wallet().GrindCurrency(), 500);
    EXPECT_EQ(gm->m_playerProfile->EquippedLAVehicle()->VehicleKey, "veh");
    EXPECT_EQ(gm->m_playerProfile->EquippedHAVehicle()->VehicleKey, "veh_h")
        << "the other class keeps its own";
}

TEST_F(VehicleScreenTest, BelowItsLevelAnAircraftWithoutAPremiumPriceIsNotForSale) {
    // Required level 5 against player level 1, and "veh" has no premium price to get round the
    // lock, so no button is offered.
    gm->m_dataWarehouse->m_vehicleDataManager.m_allvehicleData[0]->m_levelRequired = 5;
    SetPlayerLevel(1);
    Show("veh");
    EXPECT_EQ(Button(), "");
    Wallet().SetPremiumCurrecny(5);
    // "veh_h" is not level-locked, so its button is there; the purchase fails on the wallet alone,
    // 5 being less than 20.
    Press(1);
    PressButton();
    EXPECT_FALSE(gm->m_playerProfile->IsVehicleBought("veh_h")) << "20 premium, 5 in the wallet";
    // Has to be an ASSERT: calling back() on an empty history would be undefined behaviour.
    ASSERT_FALSE(Service().popUpHistory.empty());
    EXPECT_NE(Service().popUpHistory.back()->name().find("SmartIAPPopup"), std::string::npos);
}

TEST_F(VehicleScreenTest, TheFullViewTurnsTheModelAndKeepsItsTextsUnlocalised) {
    Show("veh");
    screen->OnFullScreen();
    Frames(3);
    EXPECT_TRUE(full->gameObject()->activeSelf());
    // The full view writes plain words where the normal screen writes localisation keys, so the
    // same aircraft gives two different texts.
    EXPECT_EQ(full->iPanel->GetControl<engine::Text>("Altitude")->text(), "LOW ALTITUDE");
    EXPECT_EQ(full->iPanel->GetControl<engine::Text>("Power")->text(), "<color=#FFFFFFFF>Power 100</color>");
    EXPECT_EQ(screen->iPanel->GetControl<engine::Text>("Power")->text(),
              "<color=#FFFFFFFF>key_power 100</color>");
    ASSERT_EQ(full->m_modelAnchor->transform()->childCount(), 1);
    // The swipe must turn the spawned model itself, not the anchor that holds it.
    EXPECT_EQ(full->m_swipeRotate->m_3DGOToRotate.get(),
              full->m_modelAnchor->transform()->GetChild(0)->gameObject());
}

}  // namespace
