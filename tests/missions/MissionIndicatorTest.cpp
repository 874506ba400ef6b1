/*
 * Checks how an indicator reacts to target distance: its flash period, its two colours, the alert
 * events and a warning stat. SetUp builds the indicator on a bare object with a renderer and hooks
 * two static event lists, whose handlers fill raised and warnings. The test sets targets, steps
 * frames of 0.1 s and compares what the handlers collected with the painted colour.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/events/MessageManagerScript.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "missions/MissionIndicatorScript.h"
#include "support/EngineTest.h"

namespace {

using MM = MessageManagerScript;

class MissionIndicatorTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        auto* o = engine::GameObject::Create("MissionIndicator");
        renderer = o->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(&material);
        indicator = o->AddComponent<MissionIndicatorScript>();
        MM::ToggleMissionIndicatorColorEventList.Subscribe(
            this, 1, [this](bool alert, engine::Color) { raised.push_back(alert); });
        MM::IncStatEventList.Subscribe(this, 2, [this](const std::string& stat, float v) {
            if (stat == "WarningIndicator") warnings += v;
        });
    }
    void TearDown() override {
        // The event lists are static and the handlers capture this, so they have to go before the
        // fixture does; ids 1 and 2 match those given in SetUp.
        MM::ToggleMissionIndicatorColorEventList.Unsubscribe(this, 1);
        MM::IncStatEventList.Unsubscribe(this, 2);
        testsupport::EngineTest::TearDown();
    }
    engine::Color Painted() { return renderer->material()->GetColor("_Color"); }

    engine::Material material;
    engine::MeshRenderer* renderer = nullptr;
    MissionIndicatorScript* indicator = nullptr;
    std::vector<bool> raised;
    float warnings = 0;
};

TEST_F(MissionIndicatorTest, NearerTargetsFlashFasterAndTheFirstWarningCountsOnce) {
    indicator->SetTargets(12.5f, 2);  // half the 25 radius: a 0.5 s period
    // Repeating the same call must leave the stat at 1.
    indicator->SetTargets(12.5f, 2);
    EXPECT_FLOAT_EQ(indicator->m_MaxFlashingTime, 0.5f);
    EXPECT_FLOAT_EQ(warnings, 1.0f);
    EXPECT_EQ(Painted(), indicator->targetProximityColor);

    Frames(1, 0.1);  // not running: regular colour, timer started
    EXPECT_EQ(Painted(), indicator->regularColor);
    ASSERT_EQ(raised, std::vector<bool>{false});
    Frames(4, 0.1);  // 0.1 s left
    EXPECT_EQ(raised.size(), 1u);
    // The first frame started a 0.5 s timer and four more used 0.4 s; two frames, not one, carry
    // it clearly past zero despite rounding.
    Frames(2, 0.1);
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
    EXPECT_EQ(Painted(), indicator->targetProximityColor);

    // Clearing the targets works without a frame: the colour, the warned flag and the timer are
    // reset inside the call.
    indicator->SetTargets(0.0f, 0);
    EXPECT_EQ(Painted(), indicator->regularColor);
    EXPECT_FALSE(indicator->hasWarned);
    EXPECT_FLOAT_EQ(indicator->m_FlashTimer, 0.0f);
}

}  // namespace
