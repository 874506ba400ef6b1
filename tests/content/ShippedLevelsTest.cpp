/*
 * Loads shipped levels as a mission would and checks what they have in common: one aircraft rig, a
 * working pause and markers on enemy vehicles. Single levels serve for night vision, the dazzler's
 * flash and the player's air strike. ShippedLevels finds the scenes by searching their files, so a
 * new level joins the loops without being listed here. The fixture's Load runs two frames and
 * returns the aircraft's controller, and the tests act from there through events, buttons and
 * moved objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "combat/hovren/PlayerHovrenControllerScript.h"
#include "combat/hovren/VisionModeController.h"
#include "combat/special/StealthUnit.h"
#include "combat/units/HealthScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/TypeInfoScript.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Shader.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "hud/markers/UIUnitScript.h"
#include "hud/status/HUDConsumableContainer.h"
#include "missions/MissionData.h"
#include "missions/MissionManagerScript.h"
#include "rendering/PostProcessSettings.h"
#include "rendering/PostProcessingScriptable.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using MM = MessageManagerScript;

const fs::path kShipped = HOVREN_ASSETS_DIR;

/// The shipped levels: every scene that flies the aircraft, found by its orbit anchor.
std::vector<std::string> ShippedLevels() {
    std::vector<std::string> levels;
    for (const auto& e : fs::directory_iterator(kShipped / "scenes")) {
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        // The quotes are part of the search, so a longer name that merely begins the same way does
        // not match.
        if (text.str().find("\"HovrenAnchor\"") != std::string::npos)
            levels.push_back(e.path().stem().string());
    }
    // A directory is read in no fixed order; sorting makes each run visit the levels in the same
    // one.
    std::sort(levels.begin(), levels.end());
    return levels;
}

/// A shipped level loaded from the tree, as a mission would load it.
class ShippedLevelsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::SetRoot((kShipped / "Resources").string());
        engine::SceneManager::SetScenesFolder((kShipped / "scenes").string());
        auto* gm = GameObject::Create("GlobalManager")->AddComponent<GlobalManager>();
        // Has to outlive the scene loads, of which some tests make one for each level.
        engine::Object::DontDestroyOnLoad(gm->gameObject());
        gm->m_CurrentSelectedMission = std::make_shared<MissionData>();
    }
    // Null when the scene does not load, when no object has the aircraft's tag, or when that
    // object has no controller, so one check against null covers all three.
    PlayerHovrenControllerScript* Load(const std::string& level) {
        if (!engine::SceneManager::LoadSceneNow(level, engine::LoadSceneMode::Single)) return nullptr;
        Frames(2, 0.02);
        auto* hovren = GameObject::FindWithTag("Hovren");
        return hovren ? hovren->GetComponent<PlayerHovrenControllerScript>() : nullptr;
    }
};

TEST_F(ShippedLevelsTest, EveryLevelFliesTheSharedRig) {
    const auto levels = ShippedLevels();
    // A loop over an empty list would pass without testing anything, so the number of levels found
    // is checked first.
    ASSERT_GE(levels.size(), 15u);
    for (const auto& level : levels) {
        SCOPED_TRACE(level);
        auto* controller = Load(level);
        ASSERT_NE(controller, nullptr);
        EXPECT_NE(controller->m_VisionModeController.get(), nullptr);
        EXPECT_NE(controller->m_PostProcessingScript.get(), nullptr);
        EXPECT_EQ(engine::FindObjectsOfType<PlayerHovrenControllerScript>().size(), 1u);
    }
}

TEST_F(ShippedLevelsTest, PauseStopsGameTimeInEveryLevelAndResumeLetsItRunOn) {
    for (const auto& level : ShippedLevels()) {
        SCOPED_TRACE(level);
        ASSERT_NE(Load(level), nullptr);
        // Also shows that the pause of the level before has not carried over into this one.
        ASSERT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        MM::PauseGameEvent();
        const float paused = engine::Time::time();
        // The frames still run during the pause; game time is what must stand still.
        Frames(30, 0.02);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_FLOAT_EQ(engine::Time::time(), paused) << "game time stands while paused";
        MM::UnPauseGameEvent();
        Frames(30, 0.02);
        // 30 frames of 0.02 s are 0.6 s, counted from the time at which the game was paused, so
        // the paused frames must not be made up for.
        EXPECT_NEAR(engine::Time::time(), paused + 0.6f, 1e-3f) << "and runs on after the resume";
    }
}

TEST_F(ShippedLevelsTest, TheVisionToggleSwitchesTheCameraPassToTheAircraftsModeAndBack) {
    auto* controller = Load("T1_C2_MB_HA");
    ASSERT_NE(controller, nullptr);
    auto* pass = controller->m_VisionModeController->GetComponent<PostProcessingScriptable>();
    ASSERT_NE(pass, nullptr);
    ASSERT_NE(pass->m_PPSettings.get(), nullptr);
    // Night vision is made ready first; the toggle event is then sent twice, and the second must
    // undo what the first did.
    controller->ActivateNightVision(1.0f);
    MM::PlayerToggleFLIREvent();
    EXPECT_EQ(pass->m_PPSettings->m_PPvisionMode, EVisionModes::NightVision);
    EXPECT_FLOAT_EQ(pass->m_fBrightness, 3.0f) << "the night-vision brightness of a new settings asset";
    EXPECT_TRUE(engine::Shader::IsKeywordEnabled("NIGHTVISION"));
    MM::PlayerToggleFLIREvent();
    EXPECT_EQ(pass->m_PPSettings->m_PPvisionMode, EVisionModes::Simple_Mode);
    EXPECT_FLOAT_EQ(pass->m_fBrightness, 1.0f);
    EXPECT_FALSE(engine::Shader::IsKeywordEnabled("NIGHTVISION"));
}

TEST_F(ShippedLevelsTest, ADazzlerStunFlashesTheScreenAndFadesWithinFourSeconds) {
    ASSERT_NE(Load("T2_BOSS"), nullptr);
    MM::DazzlerEvent(true, 1.0f);
    Frames(1, 0.02);
    EXPECT_TRUE(engine::Shader::IsKeywordEnabled("STUN_ON"));
    // With the frame before, this makes 191 frames, 3.82 s. The 20 that follow bring it to 211,
    // 4.22 s, just past the four seconds.
    Frames(190, 0.02);
    EXPECT_TRUE(engine::Shader::IsKeywordEnabled("STUN_ON")) << "still fading at 3.8 s";
    Frames(20, 0.02);
    // The two keywords are a pair, so the end of the flash is checked on both: one set, the other
    // cleared.
    EXPECT_TRUE(engine::Shader::IsKeywordEnabled("STUN_OFF"));
    EXPECT_FALSE(engine::Shader::IsKeywordEnabled("STUN_ON"));
}

TEST_F(ShippedLevelsTest, TheAirStrikeFromTheHudBombsTheTanksUnderTheAim) {
    auto* gm = GlobalManager::Get();
    gm->m_playerProfile = std::make_shared<PlayerProfile>();
    gm->m_playerProfile->SetLastUsedVehicleType(eVehicleType::HIGHALTITUDE);
    gm->m_playerProfile->AddConsumables(TypeInfoScript::ConsumableType::HA_AIRSTRIKE, 1);
    gm->m_equippedConsumables = {TypeInfoScript::ConsumableType::HA_AIRSTRIKE};
    ASSERT_NE(Load("T1_C2_MB_HA"), nullptr);
    std::vector<HealthScript*> tanks;
    float before = 0.0f;
    // Searching backwards from position 0 can match at the start alone, so this picks the names
    // that begin with T72: T72_1 passes, Heli_1 does not.
    for (auto* unit : GameObject::FindGameObjectsWithTag("Vehicle"))
        if (auto* health = unit->GetComponent<HealthScript>(); health && unit->name().rfind("T72", 0) == 0) {
            tanks.push_back(health);
            before += health->m_Health;
        }
    ASSERT_FALSE(tanks.empty());
    auto* button = GameObject::Find("/Canvas/HudContainer/Consumables/HaGrid/HA_AIRSTRIKE/Active");
    ASSERT_NE(button, nullptr);
    button->GetComponent<engine::Button>()->Press();
    // 500 frames, 10 s, give the aeroplane time to arrive and its bombs time to fall.
    Frames(500, 0.02);
    EXPECT_EQ(gm->m_playerProfile->GetConsumableCount(TypeInfoScript::ConsumableType::HA_AIRSTRIKE), 0);
    float after = 0.0f;
    // A dead tank counts as zero, whatever its health field holds. Since the sums are compared,
    // damage to one tank is enough.
    for (auto* health : tanks) after += health->m_Dead ? 0.0f : health->m_Health;
    EXPECT_LT(after, before) << "the bombs fell on the tanks the aircraft looks at";
}

// Every enemy vehicle of the campaign levels carries its unit marker, and one out of view shows at the
// screen's edge, the way to turn to find it. A VIP's marker comes with its mission (it marks a challenge) and
// is left out.
TEST_F(ShippedLevelsTest, EveryEnemyVehicleOfTheCampaignShowsAMarkerAtTheEdgeWhenOutOfView) {
    // Both are counted along the way and checked at the end, so that a filter which lets nothing
    // through cannot pass.
    int levels = 0, units = 0;
    for (const auto& level : ShippedLevels()) {
        // Goes by the start of the name; a level with none of the three prefixes is passed over
        // and not counted.
        if (level.rfind("T1_", 0) != 0 && level.rfind("T2_", 0) != 0 && level.rfind("ftue_", 0) != 0)
            continue;
        SCOPED_TRACE(level);
        ASSERT_NE(Load(level), nullptr);
        ++levels;
        auto* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        for (auto* unit : MissionManagerScript::FindSceneObjectsWithTagInLayer(
                 "Vehicle", static_cast<int>(MissionManagerScript::LayerType::Enemy))) {
            if (TypeInfoScript::UnitTypeOf(unit) == TypeInfoScript::UnitType::VIP) continue;
            SCOPED_TRACE(unit->name());
            ++units;
            auto* binding = unit->GetComponent<UIUnitScript>();
            ASSERT_NE(binding, nullptr);
            // The marker is held as a plain transform; the cast fails with null if it is not a UI
            // element.
            auto* marker = dynamic_cast<engine::RectTransform*>(binding->m_IdentMarkerRef.get());
            ASSERT_NE(marker, nullptr);
            // A stealth unit hides its marker until it is identified.
            EXPECT_EQ(marker->gameObject()->activeInHierarchy(), !unit->GetComponent<StealthUnit>());
        }
        // The first tank moved off to the side, out of view: its marker stands at the screen's edge.
        auto* tank = GameObject::Find("T72_1");
        ASSERT_NE(tank, nullptr);
        const auto* eye = camera->transform();
        // 60 ahead and 400 to the right is about 81 degrees off the line of sight: still in front
        // of the camera, but far outside the view.
        tank->transform()->SetPosition(eye->position() + eye->forward() * 60.0f + eye->right() * 400.0f);
        // The marker needs a frame to follow the tank to its new place.
        Frames(1, 0.02);
        auto* marker =
            dynamic_cast<engine::RectTransform*>(tank->GetComponent<UIUnitScript>()->m_IdentMarkerRef.get());
        auto* canvas = dynamic_cast<engine::RectTransform*>(GameObject::FindWithTag("Canvas")->transform());
        ASSERT_NE(canvas, nullptr);
        const auto at = marker->anchoredPosition();
        const float w = canvas->rect().width, h = canvas->rect().height;
        // The position is measured from the canvas's centre, so an edge is half its size away: on
        // a canvas 1000 wide, x must be at least 485 to either side. One axis at its edge is
        // enough.
        EXPECT_TRUE(std::abs(at.x) >= 0.97f * w / 2 || std::abs(at.y) >= 0.97f * h / 2)
            << at.x << "," << at.y;
    }
    EXPECT_GE(levels, 15);
    EXPECT_GE(units, 45);
}

}  // namespace
