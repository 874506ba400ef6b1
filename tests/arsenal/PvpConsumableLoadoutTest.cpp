/*
 * These tests drive a PvP consumable screen with one section per aircraft altitude, from spawning
 * its rows to launching the mission. SetUp builds the screen inactive and wires it completely, so
 * a test can still change the game state before Show() activates it. Selections then go through
 * SelectButtonLA and SelectButtonHA using the row objects found by Row(). OnAttack writes the
 * chosen types to gm->m_equippedConsumables and starts the take-off. The scene name is stored when
 * the take-off clip's end event is raised, not when the attack is launched.
 */
#include "ConsumableLoadoutFixture.h"
#include "arsenal/ConsumablePvpScreen.h"
#include "arsenal/ConsumableSelectController.h"
#include "core/persistence/DataSaveUtility.h"
#include "engine/platform/InputDriver.h"

namespace {

using C = TypeInfoScript::ConsumableType;
using engine::GameObject;
using ClipID = CinematicController::ClipID;

/// The PvP loadout of low-altitude "veh" (capacity 1 here) and high-altitude "veh_h" (capacity 2), with
/// the menu's cinematic player holding a take-off clip and a PvP mission naming its scene.
class PvpConsumableLoadoutTest : public arsenaltest::ConsumableLoadoutFixture {
protected:
    // The base SetUp comes first because everything below works through gm. The row JSON is a
    // cut-down template holding just the count text, tick and ripple that the row controller
    // refers to.
    void SetUp() override {
        ConsumableLoadoutFixture::SetUp();
        SetUpLoadout(R"({"object":{"name":"Row","transform":{"type":"RectTransform"},
          "components":[{"type":"Button"},{"type":"ConsumableSelectController","m_count":{"ref":"Count"},
            "m_tick":{"ref":"Tick"},"m_rippleAnimGO":{"ref":"Ripple"}}],
          "children":[{"name":"Count","transform":{"type":"RectTransform"},"components":[{"type":"Text"}]},
            {"name":"Tick","active":false,"transform":{"type":"RectTransform"}},
            {"name":"Ripple","transform":{"type":"RectTransform"}}]}})");
        // This is a reference to the catalogue's own list, so the new capacity and the added
        // aircraft are what the screen will look up. "veh_h" is pushed last, and the last test
        // relies on that when it pops it.
        auto& vehicles = gm->m_dataWarehouse->m_vehicleDataManager.m_allvehicleData;
        vehicles[0]->m_consumableSlotCount = 1;
        auto high = std::make_shared<VehicleData>();
        high->m_key = "veh_h";
        high->m_myType = eVehicleType::HIGHALTITUDE;
        high->m_consumableSlotCount = 2;
        vehicles.push_back(high);
        // Both aircraft join the inventory before they are equipped by key.
        for (auto& vehicle : vehicles) gm->m_playerProfile->AddVehicleToInventory(*vehicle);
        gm->m_playerProfile->SetEquippedVehicleLA("veh");
        gm->m_playerProfile->SetEquippedVehicleHA("veh_h");
        gm->m_CurrentPVPMissionData.emplace();
        gm->m_CurrentPVPMissionData->m_SceneName = "PVPScene";
        // Five types get 2 each. LA_ROCKETDAMAGE is left out on purpose, so one low-altitude row
        // shows 0 and can be used to test a refused choice.
        for (C type :
             {C::LA_MISSILESTRIKE, C::LA_MGDAMAGE, C::HA_AIRSTRIKE, C::HA_RAPIDCANNON, C::HA_MISSILEDAMAGE})
            gm->m_playerProfile->AddConsumables(type, 2);
        auto* go = GameObject::Create("UIGUIPVPConusmable");
        // The object is switched off before the screen component is added, so the screen first
        // becomes active in Show(), after its sections and cinematic controller have been
        // assigned.
        go->SetActive(false);
        screen = go->AddComponent<ConsumablePvpScreen>();
        // The two sections share one row template, but each has its own grid and capacity text, so
        // a mix-up between them shows in the tests.
        for (auto* section : {&screen->m_laSection, &screen->m_haSection}) {
            section->m_consumable = engine::Resources::Load<GameObject>("ConsumableRow");
            auto* grid = GameObject::Create("Grid");
            grid->transform()->SetParent(go->transform(), false);
            section->m_grid = grid;
            auto* count = GameObject::Create("Count");
            count->transform()->SetParent(go->transform(), false);
            section->m_capacityCount = count->AddComponent<engine::Text>();
        }
        screen->m_CinematicController = AddTakeOffPlayer();
    }
    void Show() {
        screen->gameObject()->SetActive(true);
        Frames(2);
    }
    // Returns null when the section has no row of that type. Empty entries in the spawned list are
    // skipped.
    GameObject* Row(ConsumableSection& section, C type) {
        for (auto& row : section.m_spawnedConsumables)
            if (row && row->m_myType == type) return row->gameObject();
        return nullptr;
    }
    // Joins the rows in spawn order, for example "HA_AIRSTRIKE 2,HA_RAPIDCANNON 2", so a
    // comparison checks the order as well as the counts. Unlike Row(), it expects every entry to
    // be set.
    static std::string Rows(const ConsumableSection& section) {
        std::string out;
        for (const auto& row : section.m_spawnedConsumables)
            out += (out.empty() ? "" : ",") + ConsumableSelectController::TypeName(row->m_myType) + " " +
                   row->m_count->text();
        return out;
    }
    ConsumablePvpScreen* screen = nullptr;
};

TEST_F(PvpConsumableLoadoutTest, EachSectionKeepsItsOwnCapacityAndTheLowAltitudeChoicesComeFirst) {
    Show();
    EXPECT_EQ(Rows(screen->m_laSection), "LA_MISSILESTRIKE 2,LA_MGDAMAGE 2,LA_ROCKETDAMAGE 0")
        << "every type is listed, owned or not";
    EXPECT_EQ(Rows(screen->m_haSection), "HA_AIRSTRIKE 2,HA_RAPIDCANNON 2,HA_MISSILEDAMAGE 2");
    EXPECT_TRUE(Mainscript::OverrideBackKey);
    // High altitude is picked first so that the final order proves something: LA_MGDAMAGE still
    // leads the equipped list. Within the high-altitude part the order of picking is kept, with
    // HA_RAPIDCANNON before HA_AIRSTRIKE although the rows are listed the other way round.
    screen->SelectButtonHA(Row(screen->m_haSection, C::HA_RAPIDCANNON));
    screen->SelectButtonLA(Row(screen->m_laSection, C::LA_ROCKETDAMAGE));  // none owned: refused
    screen->SelectButtonLA(Row(screen->m_laSection, C::LA_MGDAMAGE));
    screen->SelectButtonLA(Row(screen->m_laSection, C::LA_MISSILESTRIKE));  // capacity 1: refused
    screen->SelectButtonHA(Row(screen->m_haSection, C::HA_AIRSTRIKE));
    screen->SelectButtonHA(Row(screen->m_haSection, C::HA_MISSILEDAMAGE));  // capacity 2: refused
    EXPECT_EQ(screen->m_laSection.m_capacityCount->text(), "1/1");
    EXPECT_EQ(screen->m_haSection.m_capacityCount->text(), "2/2");
    screen->OnAttack();
    EXPECT_EQ(gm->m_equippedConsumables,
              (std::vector<C>{C::LA_MGDAMAGE, C::HA_RAPIDCANNON, C::HA_AIRSTRIKE}));
}

TEST_F(PvpConsumableLoadoutTest,
       TheBackKeyLaunchesTheAttackAndASecondPressReplacesTheListButStartsOneTakeOff) {
    Show();
    screen->SelectButtonHA(Row(screen->m_haSection, C::HA_AIRSTRIKE));
    // The key press takes effect while frames run, hence the two frames before the result is read.
    engine::InputDriver::TapKey(engine::KeyCode::Escape);
    Frames(2);
    EXPECT_EQ(gm->m_equippedConsumables, (std::vector<C>{C::HA_AIRSTRIKE}));
    EXPECT_TRUE(screen->m_TakingOff);
    // Selecting a chosen row again removes it, which leaves the high-altitude section empty for
    // the second attack.
    screen->SelectButtonHA(Row(screen->m_haSection, C::HA_AIRSTRIKE));  // deselected
    screen->SelectButtonLA(Row(screen->m_laSection, C::LA_MGDAMAGE));
    screen->OnAttack();
    EXPECT_EQ(gm->m_equippedConsumables, (std::vector<C>{C::LA_MGDAMAGE}))
        << "the second list replaces the first";
    // These frames give a second take-off time to start, so the count of 1 shows that the repeated
    // attack did not trigger one.
    Frames(3);
    EXPECT_EQ(takeOffs, 1);
    EXPECT_NE(DataSaveUtility::Instance().GetString("NextLevelToLoad", ""), "PVPScene")
        << "the clip still plays";
    // Raising the end event by hand stands for the clip finishing. Checking the stored level just
    // before and just after ties the change to this event.
    CinematicController::CinematicEndEventList.Raise(ClipID::TAKEOFF);
    EXPECT_EQ(DataSaveUtility::Instance().GetString("NextLevelToLoad", ""), "PVPScene");
    EXPECT_TRUE(gm->m_IsPVP);
}

TEST_F(PvpConsumableLoadoutTest, ASectionWhoseAircraftIsNotInTheCatalogueStaysEmpty) {
    // The profile still has "veh_h" equipped, so the screen meets a key that the catalogue can't
    // resolve. The entry must go before Show(), which spawns the rows.
    gm->m_dataWarehouse->m_vehicleDataManager.m_allvehicleData.pop_back();  // veh_h left the catalogue
    Show();
    EXPECT_TRUE(screen->m_haSection.m_spawnedConsumables.empty());
    EXPECT_EQ(screen->m_laSection.m_spawnedConsumables.size(), 3u);
    screen->gameObject()->SetActive(false);
    // No frame runs between hiding the screen and this check, so the rows have to leave the grid
    // during deactivation itself.
    EXPECT_EQ(screen->m_laSection.m_grid->transform()->childCount(), 0) << "hiding clears the rows";
    EXPECT_FALSE(Mainscript::OverrideBackKey);
}

}  // namespace
