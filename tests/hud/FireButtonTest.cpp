/*
 * Checks the fire button on the game's own assets: a finger on it must raise fire and stop events
 * without touching the battlefield, and the button must be grey while the cannon's clip is empty.
 * The first fixture loads the level HUD beside an input manager, sends touches in and records hub
 * events in the order they arrive. The second loads whole tutorial scenes, starts the firing
 * through the hub itself, with no touch, and compares ammunition and button colour frame by frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/hovren/InputManagerScript.h"
#include "combat/hovren/PlayerWeaponControllerScript.h"
#include "combat/weapons/WeaponScript.h"
#include "core/events/MessageManagerScript.h"
#include "engine/content/Resources.h"
#include "engine/core/Instantiate.h"
#include "engine/platform/Application.h"
#include "engine/platform/InputDriver.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIDriver.h"
#include "hud/panels/D_Panel_HUDMainMenu.h"
#include "support/EngineTest.h"

namespace {

using MM = MessageManagerScript;

/// The shipped level HUD with the level's input manager, on a phone: the fire button's hub events and the
/// battlefield events its finger raises are recorded.
class FireButtonTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
        // Set before the input manager and the HUD exist, so that both start up as on a phone.
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        input = engine::GameObject::Create("InputManager")->AddComponent<InputManagerScript>();
        auto* hud = engine::Resources::Load<engine::GameObject>("Prefabs/Levels/CampaignLevelCanvas");
        ASSERT_NE(hud, nullptr);
        // kFire begins with this name, so the copy must carry it for the lookup to find the
        // button.
        engine::Instantiate(hud)->SetName("Canvas");
        MM::PlayerFireWeaponEventList.Subscribe(this, 1, [this] { events.push_back("fire"); });
        MM::PlayerStopFiringWeaponEventList.Subscribe(this, 1, [this] { events.push_back("stop"); });
        MM::InputTouchEventList.Subscribe(this, 1,
                                          [this](int, engine::Vector3) { events.push_back("touch"); });
        MM::InputDragStartEventList.Subscribe(this, 1,
                                              [this](int, engine::Vector3) { events.push_back("drag"); });
        // The HUD gets two frames to start up before the button's place on the screen is asked
        // for.
        Frames(2);
        const auto centre = engine::UIDriver::ScreenCenter(kFire);
        ASSERT_TRUE(centre);
        at = *centre;
        // Clear of the aim at the screen's centre, where a finger on the battlefield lands.
        ASSERT_GT(at.x, engine::Screen::width() * 0.5f + 100);
        // y grows upwards: the button lies more than 100 pixels right of the centre and more than
        // 100 below it.
        ASSERT_LT(at.y, engine::Screen::height() * 0.5f - 100);
    }
    void TearDown() override {
        MM::PlayerFireWeaponEventList.Unsubscribe(this, 1);
        MM::PlayerStopFiringWeaponEventList.Unsubscribe(this, 1);
        MM::InputTouchEventList.Unsubscribe(this, 1);
        MM::InputDragStartEventList.Unsubscribe(this, 1);
        // Drops a finger that a failed case left down, so that it does not reach the next test.
        engine::InputDriver::Reset();
        EngineTest::TearDown();
    }

    static inline const std::string kFire = "Canvas/HudContainer/QM7_HUDMainMenuPanel/FireButton";
    InputManagerScript* input = nullptr;
    engine::Vector2 at;
    std::vector<std::string> events;
};

TEST_F(FireButtonTest, AHeldTouchFiresUntilItLiftsAndNeverReachesTheBattlefield) {
    using Events = std::vector<std::string>;
    for (int frames : {1, 30}) {  // a tap, then a press held for half a second while the finger slides
        events.clear();
        // The id is 3 so that the one stored by the input manager can be told apart from a plain
        // 0.
        engine::InputDriver::TouchBegin(3, at);
        Frames(1);
        EXPECT_EQ(events, Events{"fire"}) << frames;
        // Runs 0 times for the tap and 29 times for the long press, sliding 29 pixels in all. The
        // held finger must not raise a second fire event; one event stands for the whole press
        // until the stop.
        for (int i = 1; i < frames; ++i) {
            engine::InputDriver::TouchMove(3, {at.x + static_cast<float>(i), at.y});
            Frames(1);
        }
        EXPECT_EQ(events, Events{"fire"}) << "still firing after " << frames << " frames";
        EXPECT_TRUE((input->m_UIButton && input->m_UIButtonFingerId == 3)) << frames;
        engine::InputDriver::TouchEnd(3);
        Frames(1);
        EXPECT_EQ(events.back(), "stop") << frames;
        EXPECT_EQ(std::count(events.begin(), events.end(), "fire"), 1) << frames;
        EXPECT_EQ(std::count(events.begin(), events.end(), "touch"), 0) << frames;
        EXPECT_EQ(std::count(events.begin(), events.end(), "drag"), 0) << frames;
        EXPECT_FALSE((input->m_UIButton && input->m_UIButtonFingerId == 3));
        EXPECT_EQ(input->m_inGameButtonClicked.get(), nullptr) << "the release clears the mark";
        Frames(5);
    }
}

TEST_F(FireButtonTest, AfterTheFireButtonAFingerOnTheBattlefieldAimsAgain) {
    engine::InputDriver::TouchBegin(3, at);
    Frames(1);
    engine::InputDriver::TouchEnd(3);
    Frames(2);
    // From here the record holds what finger 4 raises; its point near the bottom left corner is
    // far from the button.
    events.clear();
    engine::InputDriver::TouchBegin(4, {40, 40});
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"touch", "drag"}));
}

/// The tutorial levels as shipped: the rig's own weapons and the level HUD.
class TutorialFireButtonTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
        engine::SceneManager::SetScenesFolder(std::string(HOVREN_ASSETS_DIR) + "/scenes");
    }
};

/// The rig's cannon (8 rounds, one each half second, 3 s to reload, no heat) under a finger held from the
/// start: the button greys from the last round until the clip is full again, and nothing fires meanwhile.
TEST_F(TutorialFireButtonTest, TheCannonsButtonGreysWhileItsClipIsEmptyAndClearsOnceReloaded) {
    const engine::Color grey(0.5f, 0.5f, 0.5f, 1.0f);
    for (const char* scene : {"TutorialScene1_NEW", "TutorialScene2"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene, engine::LoadSceneMode::Single));
        Frames(2);
        auto* hovren = engine::GameObject::FindWithTag("Hovren");
        ASSERT_NE(hovren, nullptr);
        WeaponScript* cannon = hovren->GetComponent<PlayerWeaponControllerScript>()->m_Weapon.get();
        ASSERT_NE(cannon, nullptr);
        ASSERT_EQ(cannon->gameObject()->name(), "PlayerWeapon_Cannon");
        auto* hud = engine::Component::FindObjectOfType<D_Panel_HUDMainMenu>(true);
        ASSERT_TRUE(hud && hud->m_FireButtonSprite);
        const engine::Image& button = *hud->m_FireButtonSprite;
        MM::PlayerFireWeaponEvent();
        int emptyFrames = 0, greyFrames = 0, frame = 0;
        // The clip is full at the start as well, so the loop may end on 8 rounds only after it has
        // seen an empty clip. The cap of 600 frames, 12 s, ends it if that does not happen.
        for (; frame < 600 && !(emptyFrames > 0 && cannon->m_currentClipAmmo == 8); ++frame) {
            Frames(1, 0.02);
            const bool empty = cannon->m_currentClipAmmo == 0;
            emptyFrames += empty;
            greyFrames += button.color == grey;
            // Compared in every frame and both ways: grey with rounds left fails just as an empty
            // clip without grey does.
            EXPECT_EQ(button.color == grey, empty)
                << "frame " << frame << ", " << cannon->m_currentClipAmmo << " rounds";
        }
        // The eighth round goes at 3.5 s; the reload takes the next 3 s.
        EXPECT_NEAR(emptyFrames * 0.02, 3.0, 0.05);
        EXPECT_EQ(greyFrames, emptyFrames);
        // 7 * 0.5 s + 3 s = 6.5 s, or 325 frames; the tolerance allows five frames either way.
        EXPECT_NEAR(frame * 0.02, 6.5, 0.1);
        // One more second would be time for two further rounds, yet the clip must stay full.
        Frames(50, 0.02);
        EXPECT_EQ(cannon->m_currentClipAmmo, 8) << "the held finger fires again only on a new press";
        EXPECT_NE(button.color, grey);
        MM::PlayerStopFiringWeaponEvent();
    }
}

}  // namespace
