/*
 * Runs the HUD's consumable grids against a game state with a profile and checks which buttons and
 * badges appear, what they count and which strikes they fire. Start hands over the equipped list
 * and activates the HUD, which fills its grids from the two templates; after that, control passes
 * through presses, direct calls and hub events. A press fires a strike, which the fixture records
 * by its key, and the reload event brings the button back. Stock and mission must be set before
 * Start, because the counts are taken from them when the containers are made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/weapons/WeaponScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/status/HUDConsumableContainer.h"
#include "hud/status/HUDConsumableManager.h"
#include "hud/weapons/SpecialWeaponController.h"
#include "missions/MissionData.h"
#include "missions/TutorialManager.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using MM = MessageManagerScript;
using Consumable = TypeInfoScript::ConsumableType;

/// The HUD's consumable grids with an active and a passive container template, the game state with a
/// profile, and a record of the strikes fired through the hub.
class ConsumablesTest : public testsupport::EngineTest {
protected:
    // Puts the shared state in place but leaves the HUD inactive, because its containers are made
    // on activation from the equipped list, which each test supplies later through Start.
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        global = GameObject::Create("GlobalManager")->AddComponent<GlobalManager>();
        global->m_playerProfile = std::make_shared<PlayerProfile>();
        global->m_playerProfile->SetLastUsedVehicleType(eVehicleType::LOWALITITUDE);
        hud = GameObject::Create("HUD");
        hud->SetActive(false);
        manager = hud->AddComponent<HUDConsumableManager>();
        for (auto* grid :
             {&manager->m_LaGrid, &manager->m_HaGrid, &manager->m_PassiveLaGrid, &manager->m_PassiveHaGrid})
            *grid = Child(hud, "Grid");
        manager->m_GenericConsumable = Child(hud, "Generic");
        manager->m_GenericConsumableIconImage = manager->m_GenericConsumable->AddComponent<engine::Image>();
        manager->m_PerkText = Child(hud, "Perks");
        manager->m_Activeconsumable = MakeTemplate("ActiveTemplate");
        manager->m_Passiveconsumable = MakeTemplate("PassiveTemplate");
        MM::PlayerFireSpecialWeaponEventList.Subscribe(
            this, 1, [this](const std::string& key) { fired.push_back(key); });
    }
    void TearDown() override {
        // The hub's list is shared beyond this fixture and the handler captures this, so it has to
        // be removed before the object goes.
        MM::PlayerFireSpecialWeaponEventList.Unsubscribe(this, 1);
        testsupport::EngineTest::TearDown();
    }
    static GameObject* Child(GameObject* parent, const std::string& name) {
        auto* o = GameObject::Create(name);
        o->transform()->SetParent(parent->transform());
        return o;
    }
    // Builds the parts a container works with: the button, gauge, count, icon and circle, and two
    // tweens told apart by their id. The root stays inactive, so the template itself takes no part
    // in the HUD. The tween's 0.5 s is also the time by which a second strike's intro is delayed
    // in the same grid.
    HUDConsumableContainer* MakeTemplate(const std::string& name) {
        auto* root = GameObject::Create(name);
        root->SetActive(false);
        auto* c = root->AddComponent<HUDConsumableContainer>();
        c->m_ActiveCont = Child(root, "Active");
        c->m_ActiveSelBtn = c->m_ActiveCont->AddComponent<engine::Button>();
        c->m_CirularProgressCont = Child(root, "Gauge");
        c->m_CirularProgressCont->SetActive(false);
        c->m_CirProgressbar = c->m_CirularProgressCont->AddComponent<engine::Image>();
        c->m_CountValue = Child(root, "Count")->AddComponent<engine::Text>();
        c->m_ConsumableIcon = Child(root, "Icon")->AddComponent<engine::Image>();
        c->m_bgcircle = Child(root, "Circle")->AddComponent<engine::Image>();
        for (const char* id : {"Intro", "ScaleUp"}) {
            auto* tween = root->AddComponent<engine::TweenAnimation>();
            tween->id = id;
            tween->duration = 0.5f;
            tween->autoPlay = false;
        }
        return c;
    }
    /// The level's launcher of a strike: its controller holds a weapon ready to fire.
    void Launcher(const std::string& key) {
        auto* controller = GameObject::Create("Launcher")->AddComponent<SpecialWeaponController>();
        // The strike and its launcher are tied together by this key, the same string that the
        // fired record receives.
        controller->specialWeaponPk = key;
        auto* weapon = GameObject::Create("StrikeWeapon")->AddComponent<WeaponScript>();
        weapon->m_ClipSize = weapon->m_currentClipAmmo = 1;
        weapon->m_ReloadTime = 1.0f;
        controller->weapon = weapon;
    }
    void Start(std::vector<Consumable> equipped) {
        global->m_equippedConsumables = std::move(equipped);
        hud->SetActive(true);
    }
    // Gives null for an index past the end, so that a missing container fails an assertion instead
    // of reading outside the list. The index must not be negative.
    HUDConsumableContainer* Container(const std::vector<engine::Ref<HUDConsumableContainer>>& list, int i) {
        return i < static_cast<int>(list.size()) ? list[i].get() : nullptr;
    }

    GlobalManager* global = nullptr;
    GameObject* hud = nullptr;
    HUDConsumableManager* manager = nullptr;
    std::vector<std::string> fired;
};

TEST_F(ConsumablesTest, ATryBeforeBuyMissionCountsFromFiveWhileTheProfileCountFalls) {
    auto mission = std::make_shared<MissionData>();
    mission->m_missionCategory = eMissionCategory::Try_Before_Buy;
    mission->m_consumableToTry = true;
    global->m_CurrentSelectedMission = mission;
    // The profile owns 1, which differs from the 5 of the trial, so the text shows which of the
    // two counts is used.
    global->m_playerProfile->AddConsumables(Consumable::LA_MISSILESTRIKE, 1);
    Launcher("SOLCannon");
    Start({Consumable::LA_MISSILESTRIKE, Consumable::LA_ROCKETDAMAGE});
    HUDConsumableContainer* strike = Container(manager->La_lstConsmableCont, 0);
    ASSERT_NE(strike, nullptr);
    EXPECT_EQ(strike->gameObject()->name(), "LA_MISSILESTRIKE");
    EXPECT_EQ(strike->m_CountValue->text(), "5");
    EXPECT_EQ(manager->La_lstConsmableCont.size(), 2u);

    // Were the 9 s taken instead, the gauge below would be near one ninth or eight ninths after
    // one second, not half.
    MM::SpecialWeaponReloadTimerEvent(Consumable::LA_MISSILESTRIKE, 2.0f);
    MM::SpecialWeaponReloadTimerEvent(Consumable::LA_MISSILESTRIKE, 9.0f);  // the first stays
    strike->m_ActiveSelBtn->Press();
    EXPECT_EQ(fired, std::vector<std::string>{"SOLCannon"});
    EXPECT_EQ(strike->m_CountValue->text(), "4");
    EXPECT_FALSE(strike->m_ActiveSelBtn->interactable());
    EXPECT_FLOAT_EQ(strike->m_ConsumableIcon->color.a, 0.5f);
    EXPECT_TRUE(strike->m_CirularProgressCont->activeSelf());
    // Ten frames of 0.1 s are 1 s out of 2; the tolerance lets the gauge be one frame off, 0.1 / 2
    // = 0.05.
    Frames(10, 0.1);
    EXPECT_NEAR(strike->m_CirProgressbar->fillAmount(), 0.5f, 0.051) << "a 2 s reload gauge";
    Frames(15, 0.1);
    EXPECT_FALSE(strike->m_showReloading);

    MM::ReloadedSpecialWeaponEvent(Consumable::LA_MISSILESTRIKE);
    EXPECT_TRUE(strike->m_ActiveSelBtn->interactable());
    EXPECT_FALSE(strike->m_CirularProgressCont->activeSelf());
    EXPECT_FLOAT_EQ(strike->m_ConsumableIcon->color.a, 1.0f);
    // On this second use the shown count goes from 4 to 3, while the profile, which owned only 1,
    // has nothing left to give and stays at 0.
    strike->m_ActiveSelBtn->Press();
    MM::ReloadedSpecialWeaponEvent(Consumable::LA_MISSILESTRIKE);
    EXPECT_EQ(strike->m_CountValue->text(), "3");
    EXPECT_EQ(global->m_playerProfile->GetConsumableCount(Consumable::LA_MISSILESTRIKE), 0) << "not below 0";
}

// One strike owned: once it is used, the reload brings the button back grey at a count of 0, not usable.
TEST_F(ConsumablesTest, TheLastStrikeUsedReloadsToAGreyButtonAtZero) {
    // A mission without the trial settings, so the count comes from the profile.
    global->m_CurrentSelectedMission = std::make_shared<MissionData>();
    global->m_playerProfile->AddConsumables(Consumable::LA_MISSILESTRIKE, 1);
    Launcher("SOLCannon");
    Start({Consumable::LA_MISSILESTRIKE});
    HUDConsumableContainer* strike = Container(manager->La_lstConsmableCont, 0);
    ASSERT_NE(strike, nullptr);
    EXPECT_EQ(strike->m_CountValue->text(), "1");
    MM::SpecialWeaponReloadTimerEvent(Consumable::LA_MISSILESTRIKE, 1.0f);
    strike->m_ActiveSelBtn->Press();
    EXPECT_EQ(fired.size(), 1u);
    // 1.5 s outlast the 1 s gauge, so what keeps the button grey afterwards is the count and not
    // the reload.
    Frames(15, 0.1);

    MM::ReloadedSpecialWeaponEvent(Consumable::LA_MISSILESTRIKE);
    EXPECT_EQ(strike->m_CountValue->text(), "0");
    EXPECT_FALSE(strike->m_ActiveSelBtn->interactable());
    EXPECT_FLOAT_EQ(strike->m_bgcircle->color.a, 0.5f);
    strike->m_ActiveSelBtn->Press();
    EXPECT_EQ(fired.size(), 1u) << "nothing left to fire";
    EXPECT_EQ(global->m_playerProfile->GetConsumableCount(Consumable::LA_MISSILESTRIKE), 0);
}

TEST_F(ConsumablesTest, OnlyOwnedStrikesGetButtonsAndAnEmptyClassShowsThePlaceholder) {
    global->m_playerProfile->AddConsumables(Consumable::HA_AIRSTRIKE, 2);
    // Three low and four high items are equipped. The unowned low strike drops out, which leaves
    // two; of the four high ones three stay. Passive items need no stock: their badges appear
    // although none were added to the profile.
    Start({Consumable::LA_MISSILESTRIKE, Consumable::LA_ROCKETDAMAGE, Consumable::LA_MGDAMAGE,
           Consumable::HA_AIRSTRIKE, Consumable::HA_MISSILEDAMAGE, Consumable::HA_RAPIDCANNON,
           Consumable::HA_MISSILEDAMAGE});
    ASSERT_EQ(manager->La_lstConsmableCont.size(), 2u) << "no button for a strike owned 0 times";
    EXPECT_EQ(manager->La_lstConsmableCont[0]->gameObject()->name(), "LA_ROCKETDAMAGE");
    EXPECT_FALSE(manager->La_lstConsmableCont[0]->m_ActiveCont->activeSelf()) << "a badge with a count of 0";
    EXPECT_EQ(manager->Ha_lstConsmableCont.size(), 3u) << "a fourth of one class is not shown";
    EXPECT_TRUE(manager->m_LaGrid->activeSelf());
    EXPECT_FALSE(manager->m_HaGrid->activeSelf());
    EXPECT_TRUE(manager->m_PerkText->activeSelf());
    EXPECT_TRUE(manager->m_GenericConsumable->activeSelf()) << "no strike button for the low class";

    MM::PVPVehicleAlterdEvent(eVehicleType::HIGHALTITUDE);
    EXPECT_TRUE(manager->m_HaGrid->activeSelf());
    EXPECT_FALSE(manager->m_GenericConsumable->activeSelf());

    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    // The states sit in pairs around each change: 507 hides and 508 shows, 603 shows and 604
    // hides, 609 hides and 610 shows. The low class has no strike button here, so the state alone
    // decides.
    for (const auto& [state, shown] :
         {std::pair{507, false}, {508, true}, {603, true}, {604, false}, {609, false}, {610, true}}) {
        tutorial->m_currentState = static_cast<TutorialManager::TutorialState>(state);
        // The state is written directly into the field, so the placeholder has to be worked out
        // again by an explicit call.
        manager->SetGenricConsumable(eVehicleType::LOWALITITUDE);
        EXPECT_EQ(manager->m_GenericConsumable->activeSelf(), shown) << state;
    }
}

TEST_F(ConsumablesTest, AStrikeClickInTheFourthTutorialMissionClearsTheCallToActionMarkers) {
    global->m_playerProfile->AddConsumables(Consumable::LA_MISSILESTRIKE, 5);
    Start({Consumable::LA_MISSILESTRIKE});
    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    for (const auto& [state, cleared] : {std::pair{406, true}, {507, false}}) {
        tutorial->m_currentState = static_cast<TutorialManager::TutorialState>(state);
        tutorial->m_SpawnedCTAs.clear();
        tutorial->m_SpawnedCTAs.emplace_back(GameObject::Create("Strike_CTA"));
        // Called past the button, so its interactable state has no say and the second click fires
        // as well.
        manager->ClickedConsumable(Consumable::LA_MISSILESTRIKE);
        // The marker is given a frame to be destroyed before it is searched for by name.
        Frames(1);
        EXPECT_EQ(tutorial->GetCurrentCTA() == nullptr, cleared) << state;
        EXPECT_EQ(GameObject::Find("Strike_CTA") == nullptr, cleared) << state << ": the marker is destroyed";
    }
    EXPECT_EQ(fired.size(), 2u) << "the strike fires in both states";
}

TEST_F(ConsumablesTest, StrikeIntrosPlayInTurnAndAPassiveBadgePulsesForItsWeaponGroup) {
    global->m_playerProfile->AddConsumables(Consumable::HA_AIRSTRIKE, 2);
    global->m_playerProfile->AddConsumables(Consumable::LA_MISSILESTRIKE, 2);
    // Two strikes of the low class with a high one between them: the intro delay is counted per
    // grid, not along this list.
    Start({Consumable::LA_MISSILESTRIKE, Consumable::HA_AIRSTRIKE, Consumable::LA_MISSILESTRIKE,
           Consumable::LA_MGDAMAGE});
    auto intro = [](HUDConsumableContainer* c) {
        for (auto* t : c->gameObject()->GetComponents<engine::TweenAnimation>())
            if (t->id == "Intro") return t->delay;
        return -1.0f;
    };
    EXPECT_FLOAT_EQ(intro(manager->La_lstConsmableCont[0].get()), 0.0f);
    EXPECT_FLOAT_EQ(intro(manager->Ha_lstConsmableCont[0].get()), 0.0f) << "its own grid was empty";
    EXPECT_FLOAT_EQ(intro(manager->La_lstConsmableCont[1].get()), 0.5f) << "after the first button's intro";

    // The weapon group's name picks the passive item: a match schedules the pulse, and a group
    // without one sets NONE and cancels the pulse still pending.
    MM::PassiveConsumableWeaponSelectionEvent("Machinegun");
    EXPECT_EQ(manager->m_passiveCon, Consumable::LA_MGDAMAGE);
    EXPECT_TRUE(manager->IsInvoking("PlayPassiveConsumableAnim"));
    MM::PassiveConsumableWeaponSelectionEvent("Bomb");
    EXPECT_EQ(manager->m_passiveCon, Consumable::NONE);
    EXPECT_FALSE(manager->IsInvoking("PlayPassiveConsumableAnim"));
    // The rapid cannon is not among the equipped items, yet it is still recorded: the mapping does
    // not depend on what is equipped.
    MM::PassiveConsumableWeaponSelectionEvent("Cannon");
    EXPECT_EQ(manager->m_passiveCon, Consumable::HA_RAPIDCANNON);
    MM::PassiveConsumableWeaponSelectionEvent("NoSuchGroup");
    EXPECT_EQ(manager->m_passiveCon, Consumable::NONE);
}

}  // namespace
