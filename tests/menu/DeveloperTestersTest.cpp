/*
 * Exercises the developer-only testers and the input overlays by wiring each component by hand,
 * running frames and reading its fields, labels or log lines. Components get their references and
 * data before the first frame, since they set themselves up there. Key-driven testers are then
 * stepped through Release, one key at a time, and each step builds on the state left by the one
 * before. The overlay test goes on to change which input module is enabled, so the order of its
 * blocks matters too.
 */
#include <gtest/gtest.h>

#include "arsenal/VehicleData.h"
#include "arsenal/WeaponData.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/WarehouseData.h"
#include "engine/platform/InputDriver.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/RemoteTouchInputModule.h"
#include "engine/ui/StandardInputModule.h"
#include "menu/devtools/DebugUtils.h"
#include "menu/devtools/FOVTester.h"
#include "menu/devtools/PvpProgessionTester.h"
#include "menu/devtools/Sample.h"
#include "menu/devtools/TestLeagueStruct.h"
#include "menu/input/DebugMouse.h"
#include "menu/input/EventSystemCompatibility.h"
#include "menu/input/TVOSMouse.h"
#include "menu/input/TouchpadInputDemo.h"
#include "support/EngineTest.h"

namespace {

class DeveloperTestersTest : public testsupport::EngineTest {
protected:
    // Taps the key and runs two frames, so the tester has handled it before the caller looks at
    // the result.
    void Release(engine::KeyCode key) {
        engine::InputDriver::TapKey(key);
        Frames(2);
    }
};

TEST_F(DeveloperTestersTest, TheFovTesterPlacesTheCameraAtEachClassesAltitudeInTurnAndEscapeResets) {
    auto* camGo = engine::GameObject::Create("Cam");
    camGo->SetTag("MainCamera");
    camGo->AddComponent<engine::Camera>();
    camGo->transform()->SetPosition(engine::Vector3(7, 0, -3));
    auto* tester = engine::GameObject::Create("FOV")->AddComponent<FOVTester>();
    tester->m_vehicleName = engine::GameObject::Create("Vehicle")->AddComponent<engine::Text>();
    tester->m_weaponName = engine::GameObject::Create("Weapon")->AddComponent<engine::Text>();
    // Each slot is the address of one of the tester's shared pointers, so assigning through it
    // fills the tester itself. The altitudes differ, which lets the camera height identify the
    // class shown.
    for (auto [slot, altitude] :
         {std::pair{&tester->m_assaultData, 40.0f}, std::pair{&tester->m_reconData, 90.0f},
          std::pair{&tester->m_stealthData, 150.0f}}) {
        *slot = std::make_shared<VehicleData>();
        (*slot)->m_baseAltitude = altitude;
    }
    for (auto group : {TypeInfoScript::WeaponGroup::Machinegun, TypeInfoScript::WeaponGroup::Rocket}) {
        tester->m_weapons.push_back(std::make_shared<WeaponData>());
        tester->m_weapons.back()->m_myType = group;
    }
    Frames(1);
    EXPECT_TRUE(Logged("Start"));
    EXPECT_TRUE(Logged("Enabled"));
    EXPECT_FALSE(Logged("true it is"));

    std::vector<std::pair<float, std::string>> seen;
    for (int i = 0; i < 3; ++i) {
        Release(engine::KeyCode::Return);
        seen.emplace_back(camGo->transform()->position().y, tester->m_vehicleName->text());
    }
    EXPECT_EQ(seen, (std::vector<std::pair<float, std::string>>{
                        {40.0f, "ASSAULT"}, {90.0f, "RECON"}, {150.0f, "STEALTH"}}));
    EXPECT_EQ(camGo->transform()->position().x, 7.0f) << "the horizontal position is kept";
    // m_index names the class that the next Return will show, counted from 1. Three presses take
    // it 2, 3 and back to 1.
    EXPECT_EQ(tester->m_index, 1) << "back to the first class";

    Release(engine::KeyCode::W);
    EXPECT_EQ(tester->m_weaponName->text(), "Machinegun");
    Release(engine::KeyCode::W);
    EXPECT_EQ(tester->m_weaponName->text(), "Rocket");
    // m_weaponIndex works the same way but from 0: with two weapons it goes 1, then 0.
    EXPECT_EQ(tester->m_weaponIndex, 0) << "wrapped after the last weapon";

    // Two presses show the first class and then the second, so the camera is at 90 before Escape.
    // Without that, the return to 40 would prove nothing.
    Release(engine::KeyCode::Return);
    Release(engine::KeyCode::Return);
    ASSERT_EQ(camGo->transform()->position().y, 90.0f);
    Release(engine::KeyCode::Escape);
    EXPECT_EQ(camGo->transform()->position().y, 40.0f);
    EXPECT_EQ(tester->m_vehicleName->text(), "ASSAULT");
    // Escape shows the first class at once, so the next Return is due to show the second.
    EXPECT_EQ(tester->m_index, 2);
    EXPECT_EQ(tester->m_weaponName->text(), "");

    tester->AdjustFOV(50.0f);
    // m_lastFOV holds the amount applied for the weapon before; SetWeapon takes it off again, so
    // 50 - 5 leaves 45.
    tester->m_lastFOV = 5.0f;
    tester->SetWeapon();
    EXPECT_FLOAT_EQ(engine::Camera::main()->fieldOfView(), 45.0f);
}

TEST_F(DeveloperTestersTest, TheProgressionTesterStepsThePartWithinItsTierAndStopsAtTheLastRow) {
    // Stored preferences are wiped, so the profile loaded near the end can't carry a key from an
    // earlier run.
    engine::PlayerPrefs::DeleteAll();
    WarehouseData warehouse;
    auto& tier = warehouse.m_pvpProgressionManager.m_upgradeData.emplace_back();
    tier.m_tierIndex = 0;
    // The catalogue has levels 0 to 3 for the economy and carrier parts and no rows for the
    // others. This gives the tester a last row to stop at and leaves the tier check incomplete.
    for (int level = 0; level <= 3; ++level) {
        const std::string s = "_0_" + std::to_string(level);
        auto& e = tier.m_economyUpgradeData.emplace_back();
        e.m_key = "Economyup" + s, e.m_upgradeLevel = level;
        auto& c = tier.m_carrierUpgradeData.emplace_back();
        c.m_key = "Cannonup" + s, c.m_upgradeLevel = level;
    }
    auto* tester = engine::GameObject::Create("Tester")->AddComponent<PvpProgessionTester>();
    tester->m_dataWarehouse = &warehouse;
    // The test supplies no profile; the tester has its own once this frame has run, so it must
    // come before the dereference below.
    Frames(1);
    auto& p = *tester->m_playerProfile;
    EXPECT_EQ(p.m_destroyerUpgrade->m_upgradeKey, "AIup_0_4");
    EXPECT_EQ(p.m_economyUpgrade->m_upgradeKey, "Economyup_0_2");

    Release(engine::KeyCode::U);
    EXPECT_EQ(p.m_economyUpgrade->m_upgradeKey, "Economyup_0_3");
    EXPECT_EQ(p.m_economyUpgrade->m_upgradeLevel, 3);
    Release(engine::KeyCode::U);
    EXPECT_EQ(p.m_economyUpgrade->m_upgradeKey, "Economyup_0_3") << "the last economy row of the tier";

    // U acts on the selected part. The carrier moves to level 2 while the economy part stays where
    // it stopped.
    tester->m_selectedType = PvpProgessionTester::ePtype::Cannon;
    Release(engine::KeyCode::U);
    EXPECT_EQ(p.m_carrierUpgrade->m_upgradeKey, "Cannonup_0_2");
    EXPECT_EQ(p.m_carrierUpgrade->m_upgradeLevel, 2);
    // A second profile reads from storage, which shows that the step changed just the tester's
    // copy in memory.
    PlayerProfile stored;
    stored.LoadPlayerData();
    EXPECT_NE(stored.m_carrierUpgrade->m_upgradeKey, "Cannonup_0_2") << "nothing is saved";
    EXPECT_FALSE(tester->CanUnlockTier()) << "the shield and destroyer rows are not in the catalogue";
}

TEST_F(DeveloperTestersTest, TheLeagueStructureCheckReadsBothPrizeBandsWithTheirItems) {
    auto* check = engine::GameObject::Create("League")->AddComponent<TestLeagueStruct>();
    Frames(1);
    // The sizes are asserted, not just expected, because the lines after them index into the
    // lists.
    ASSERT_EQ(check->m_prizes.size(), 2u);
    EXPECT_EQ(check->m_prizes[1].StartRank, "100");
    EXPECT_EQ(check->m_prizes[1].EndRank, "999");
    ASSERT_EQ(check->m_prizes[0].RankArray.size(), 2u);
    EXPECT_EQ(check->m_prizes[0].RankArray[1].m_itemKey, "mg_1_normal");
    EXPECT_TRUE(Logged("Array"));
    EXPECT_EQ(TestLeagueStruct::DecompressDataObject<TestLeagueStruct::PrizeList>(""), nullptr);
    // Text that can't be parsed gives a null result, so callers have to test the pointer before
    // using it.
    EXPECT_EQ(TestLeagueStruct::DecompressDataObject<TestLeagueStruct::PrizeList>("{not json"), nullptr);
}

TEST_F(DeveloperTestersTest, SmallToolsLogWhenEnabledAndTheSampleHidesItselfAfterFiveSeconds) {
    auto* utils = engine::GameObject::Create("Utils")->AddComponent<DebugUtils>();
    utils->LogWarning("first warning");
    // The switch silences errors as well as warnings.
    utils->debugEnabled = false;
    utils->LogError("hidden error");
    EXPECT_TRUE(Logged("Utils: first warning"));
    EXPECT_FALSE(Logged("hidden error"));

    auto* sample = engine::GameObject::Create("Sample");
    sample->AddComponent<Sample>();
    Frames(1);
    // 40 steps of 0.1 s reach about 4 s, with the object still shown; 15 more reach about 5.5 s,
    // past the limit of 5.
    Frames(4 * 10, 0.1);
    EXPECT_TRUE(sample->activeSelf());
    Frames(15, 0.1);
    EXPECT_FALSE(sample->activeSelf());
}

TEST_F(DeveloperTestersTest,
       TvOverlaysShowThePointerAndTheTouchModulesStateAndTheCompatibilitySwitchesModules) {
    auto* demo = engine::GameObject::Create("Demo")->AddComponent<TouchpadInputDemo>();
    // No mouse has been assigned yet, so the overlay must report that instead of reading through a
    // null pointer.
    Frames(1);
    EXPECT_EQ(demo->Text(), "Input script is missing");
    engine::InputDriver::SetMouse(engine::Vector2(12.34f, 5.0f));
    demo->m_mouse = engine::GameObject::Create("Mouse")->AddComponent<TVOSMouse>();
    Frames(1);
    EXPECT_EQ(demo->Text(), "Mouse Pos (12.3, 5.0)");

    auto* es = engine::GameObject::Create("EventSystem");
    auto* standard = es->AddComponent<engine::StandardInputModule>();
    // The modules start the opposite way round from what the compatibility component sets, so both
    // changes can be seen at the end.
    standard->SetEnabled(false);
    auto* touch = es->AddComponent<engine::RemoteTouchInputModule>();
    touch->lastSubmit = true;
    touch->hasPointer = true;
    auto* mouse = es->AddComponent<DebugMouse>();
    Frames(2);
    EXPECT_EQ(mouse->m_text, "Submit True  False TVOS mouse exists");
    std::vector<std::string> labels;
    // Other overlays may draw text in the same frame, so just the lines of this one are picked
    // out. It draws its text five times, each with two leading spaces that m_text lacks.
    for (const auto& t : engine::ImmediateGui::texts())
        if (t.find("Submit") != std::string::npos) labels.push_back(t);
    EXPECT_EQ(labels, std::vector<std::string>(5, "  Submit True  False TVOS mouse exists"));

    es->AddComponent<EventSystemCompatibility>();
    Frames(1);
    EXPECT_TRUE(standard->enabled());
    EXPECT_TRUE(standard->forceModuleActive);
    EXPECT_FALSE(touch->enabled());
}

}  // namespace
