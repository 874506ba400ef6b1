/*
 * Drives the special strikes through the static message events. An initialize event gives the
 * controller with the matching slot number its weapon and button images, a fire event picks the
 * controller by key, and the weapon's own reload list makes the button ready again. The fixture
 * records what the controllers send back, as clips played and as reload and timer messages. The
 * last test covers the reserve flare display, which listens to a separate event.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "audio/AudioManagerScript.h"
#include "combat/hovren/PlayerReserveFlareScript.h"
#include "combat/weapons/InstigatorScript.h"
#include "combat/weapons/WeaponScript.h"
#include "core/events/MessageManagerScript.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/panels/D_Panel_HUDMainMenu.h"
#include "hud/weapons/HUD_ReserveFlares.h"
#include "hud/weapons/SpecialWeaponController.h"
#include "missions/MissionManagerScript.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using MM = MessageManagerScript;
using Consumable = TypeInfoScript::ConsumableType;

/// Strike templates in the content folder, an audio player whose played clips can be read back, and a
/// strike controller of slot 1 four levels below the aircraft.
class SpecialStrikeTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        // The tests raise the reload event by hand and do not wait for m_ReloadTime to run out.
        for (const char* name :
             {"PlayerWeapon_Bomb_AirStrike", "PlayerWeapon_Bomb_SOLCannon", "EnemyWeapon_Bomb_AirStrike"})
            WriteContent(std::string("Resources/Prefabs/GameObjects/Weapons/") + name + ".json",
                         std::string(R"({"object": {"name": ")") + name +
                             R"(", "components": [{"type": "InstigatorScript"},
                                {"type": "WeaponScript", "m_ReloadTime": 8}]}})");
        auto* player = GameObject::Create("AudioManager");
        // Played() looks through all three sources, so it does not matter which of them a clip is
        // started on.
        for (int i = 0; i < 3; ++i) sources.push_back(player->AddComponent<engine::AudioSource>());
        auto* sounds = player->AddComponent<AudioManagerScript>();
        for (const char* name :
             {"ui_alert", "sfx_enhancement_alert_airstrike", "sfx_enhancement_alert_icbm"}) {
            // The audio manager is given a pointer to each clip. A deque leaves its elements in
            // place when it grows at the end, whereas a vector could move them and leave those
            // pointers dangling.
            clips.emplace_back();
            clips.back().SetName(name);
            sounds->AudioClips.emplace_back(&clips.back());
        }
        aircraft = GameObject::Create("Hovren");
        engine::Transform* parent = aircraft->transform();
        // Each pass hangs the new object under the last one, which gives
        // Hovren/Weapons/Specials/Slot. The depth matters for the instigator check, which expects
        // the aircraft at the top and not the nearest parent.
        for (const char* name : {"Weapons", "Specials", "Slot"}) {
            auto* o = GameObject::Create(name);
            o->transform()->SetParent(parent);
            parent = o->transform();
        }
        auto* o = GameObject::Create("AirStrikeController");
        o->transform()->SetParent(parent);
        // The slot number is set while the object is inactive, so it is in place when the
        // controller is activated.
        o->SetActive(false);
        controller = o->AddComponent<SpecialWeaponController>();
        controller->weaponID = 1;
        o->SetActive(true);
        icon = GameObject::Create("Icon")->AddComponent<engine::Image>();
        background = GameObject::Create("Background")->AddComponent<engine::Image>();
        // The lists are static and the lambda captures the fixture, so TearDown must unsubscribe
        // with the same owner and number, 1 here and 2 for the timer list.
        MM::ReloadedSpecialWeaponEventList.Subscribe(this, 1,
                                                     [this](Consumable c) { reloaded.push_back(c); });
        MM::SpecialWeaponReloadTimerEventList.Subscribe(this, 2,
                                                        [this](Consumable c, float) { timers.push_back(c); });
    }
    // Without this the static lists would still hold lambdas pointing at a destroyed fixture when
    // the next test raises them.
    void TearDown() override {
        MM::ReloadedSpecialWeaponEventList.Unsubscribe(this, 1);
        MM::SpecialWeaponReloadTimerEventList.Unsubscribe(this, 2);
        testsupport::EngineTest::TearDown();
    }
    /// The clips started since the last call.
    std::vector<std::string> Played() {
        std::vector<std::string> out;
        // Stopping each source once it is reported keeps its clip out of the next call. The names
        // come in source order, which need not be the order in which the clips started.
        for (auto* s : sources)
            if (s->isPlaying() && s->clip()) {
                out.push_back(s->clip()->name());
                s->Stop();
            }
        return out;
    }
    // Matches the whole name, so a caller looking for instantiated prefabs has to include the
    // "(Clone)" suffix.
    int Count(const std::string& name) const {
        int n = 0;
        for (auto* o : GameObject::AllInScenes(true)) n += o->name() == name;
        return n;
    }

    std::deque<engine::AudioClip> clips;
    std::vector<engine::AudioSource*> sources;
    GameObject* aircraft = nullptr;
    SpecialWeaponController* controller = nullptr;
    engine::Image* icon = nullptr;
    engine::Image* background = nullptr;
    std::vector<Consumable> reloaded, timers;
};

TEST_F(SpecialStrikeTest, AStrikeFiredTwiceGreysItsButtonThenOnlyAlertsUntilReloaded) {
    MM::InitializeSpecialWeaponEvent("AirStrike", 1, background, icon);
    ASSERT_TRUE(controller->weapon);
    // Setting up the slot already sends one reload timer message, before any shot is fired.
    EXPECT_EQ(timers, std::vector<Consumable>{Consumable::HA_AIRSTRIKE});
    EXPECT_EQ(controller->weapon->GetComponent<InstigatorScript>()->GetInstigator(), aircraft);

    MM::PlayerFireSpecialWeaponEvent("AirStrike");
    EXPECT_EQ(Played(), std::vector<std::string>{"sfx_enhancement_alert_airstrike"});
    EXPECT_EQ(icon->color, SpecialWeaponController::kGrey);
    EXPECT_EQ(background->color, SpecialWeaponController::kGrey);
    // With no launch transform set, the weapon stays under its controller even after firing.
    EXPECT_EQ(controller->weapon->transform()->parent(), controller->transform());
    // The weapon is still reloading, so this shot is refused with the plain alert in place of the
    // strike's own sound.
    MM::PlayerFireSpecialWeaponEvent("AirStrike");
    EXPECT_EQ(Played(), std::vector<std::string>{"ui_alert"});
    // The controller holds the key "AirStrike", so a fire event for another key passes it by
    // without even the alert.
    MM::PlayerFireSpecialWeaponEvent("SOLCannon");  // another key
    EXPECT_TRUE(Played().empty());

    // Stands in for the end of the reload: the controller recolours the button and passes the news
    // on with its consumable type.
    controller->weapon->WeaponReloadedEventList.Raise(controller->weapon->gameObject());
    EXPECT_EQ(icon->color, SpecialWeaponController::kReady);
    EXPECT_EQ(reloaded, std::vector<Consumable>{Consumable::HA_AIRSTRIKE});
    MM::PlayerFireSpecialWeaponEvent("AirStrike");
    EXPECT_EQ(Played(), std::vector<std::string>{"sfx_enhancement_alert_airstrike"});
}

TEST_F(SpecialStrikeTest, ASlotSetUpAgainKeepsItsOneWeapon) {
    MM::InitializeSpecialWeaponEvent("AirStrike", 1, background, icon);
    WeaponScript* first = controller->weapon.get();
    // The same key and slot again: the weapon stays, but the null images take the place of the
    // earlier ones.
    MM::InitializeSpecialWeaponEvent("AirStrike", 1, nullptr, nullptr);  // the aircraft assembly's
    MM::InitializeSpecialWeaponEvent("SOLCannon", 2, nullptr, nullptr);  // another slot
    // Gives a deferred destruction time to finish, so that the count below sees the settled scene.
    Frames(1);
    EXPECT_EQ(controller->weapon.get(), first);
    EXPECT_EQ(Count("PlayerWeapon_Bomb_AirStrike(Clone)"), 1);
    EXPECT_FALSE(controller->buttonIcon) << "the images passed replace the button's, none included";
    // Checks two things at once: a reload works without button images, and the repeated set-up did
    // not subscribe the controller twice, which would give a size of 2.
    first->WeaponReloadedEventList.Raise(first->gameObject());
    EXPECT_EQ(reloaded.size(), 1u);
}

TEST_F(SpecialStrikeTest, AReloadAfterTheMissionEndKeepsTheButtonGreyAndTheEnemyStrikeHasNoType) {
    MM::InitializeSpecialWeaponEvent("AirStrike", 1, background, icon);
    MM::MissionEndEvent(MissionManagerScript::MissionState{});
    EXPECT_EQ(icon->color, SpecialWeaponController::kGrey);
    // The reload is still reported after the mission end and just the recolouring is held back.
    // The null argument shows that the handler does not depend on the object passed.
    controller->weapon->WeaponReloadedEventList.Raise(nullptr);
    EXPECT_EQ(icon->color, SpecialWeaponController::kGrey);
    EXPECT_EQ(reloaded.size(), 1u);

    auto* launch = GameObject::Create("Launch");
    auto* enemy = GameObject::Create("EnemyStrike")->AddComponent<SpecialWeaponController>();
    enemy->weaponID = 9;
    enemy->EnemyAirStrikeLaunchTransform = launch->transform();
    MM::InitializeSpecialWeaponEvent("EAirStrike", 9, nullptr, nullptr);
    ASSERT_TRUE(enemy->weapon);
    // The enemy key maps to no consumable, so the message carries the value-initialized enum.
    EXPECT_EQ(timers.back(), Consumable{});
    // A launch transform, when set, takes the controller's place as the weapon's parent.
    EXPECT_EQ(enemy->weapon->transform()->parent(), launch->transform());
}

TEST_F(SpecialStrikeTest, AControllerMadeAfterTheHUDPanelStillGetsItsSetUp) {
    auto* panelObject = GameObject::Create("QM7_HUDMainMenuPanel");
    // Kept inactive until the icon is assigned, so the panel has it when it starts up.
    panelObject->SetActive(false);
    auto* panel = panelObject->AddComponent<D_Panel_HUDMainMenu>();
    panel->SpecialAmmo2Icon = icon;
    panelObject->SetActive(true);
    auto* late = GameObject::Create("MissileStrike")->AddComponent<SpecialWeaponController>();
    // Assigned after the component went onto an active object, so the match on slot 2 has to come
    // in the frame that follows.
    late->weaponID = 2;
    Frames(1);
    ASSERT_TRUE(late->weapon);
    EXPECT_EQ(late->specialWeaponPk, "SOLCannon");
    EXPECT_EQ(late->buttonIcon.get(), icon);
    EXPECT_EQ(late->m_myConsumableType, Consumable::LA_MISSILESTRIKE);
    // The fixture's slot 1 controller is set up by the same panel, with its own key.
    EXPECT_EQ(controller->specialWeaponPk, "AirStrike");
}

TEST_F(SpecialStrikeTest, ReserveFlaresCountDownToNothing) {
    auto* o = GameObject::Create("ReserveFlares");
    o->SetActive(false);
    auto* flares = o->AddComponent<HUD_ReserveFlares>();
    auto* picture = GameObject::Create("Flare");
    flares->reserveFlareTemplate = picture->AddComponent<engine::Image>();
    flares->flaresAmount = GameObject::Create("Count")->AddComponent<engine::Text>();
    o->SetActive(true);
    Frames(1);
    EXPECT_EQ(flares->flaresAmount->text(), "3x");
    // The width of 200 is split between the three starting flares, about 66.7 each.
    EXPECT_FLOAT_EQ(flares->flareSpriteScaling, 200.0f / 3);
    // Each event uses one flare. The last one leaves an empty text and not "0x".
    for (const char* expected : {"2x", "1x", ""}) {
        PlayerReserveFlareScript::usedReserveFlare.Raise();
        EXPECT_EQ(flares->flaresAmount->text(), expected);
    }
    // The picture's removal is checked a frame later, as it need not take effect within the event.
    Frames(1);
    EXPECT_FALSE(flares->reserveFlareTemplate) << "the flare picture is gone";
}

}  // namespace
