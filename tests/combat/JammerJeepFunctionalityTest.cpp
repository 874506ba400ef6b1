/*
 * Runs jammer, hacker and dazzler units in a simulated scene and checks which HUD events they
 * raise and on which frame. The fixture places a tagged player object with a view radius, then
 * listens to three static event lists and appends what arrives to jams, dazzles and hacks. A test
 * creates units through Unit, advances time with Frames and reads those records. With steps of
 * 0.25 s the frame numbers are exact, so a change in how the timers count shows up as a shifted
 * frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/hovren/PlayerHovrenControllerScript.h"
#include "combat/special/DazzlerFunctionality.h"
#include "combat/special/HackerFunctionlity.h"
#include "combat/special/JammerJeepFunctionality.h"
#include "combat/units/AITargetSelectionScript.h"
#include "core/events/MessageManagerScript.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Items = JammerJeepFunctionality::ItemsToJam;

class JammerJeepFunctionalityTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        auto* hovren = GameObject::Create("Hovren");
        hovren->SetTag("Hovren");
        controller = hovren->AddComponent<PlayerHovrenControllerScript>();
        // Units at x = 10 or 20 fall inside this radius and those at x = 500 outside it, which
        // decides whether a test's unit counts as in view.
        controller->m_CameraConstraintRadius = 100.0f;
        auto* anchor = GameObject::Create("Anchor");
        anchor->SetTag("HovrenAnchor");
        MessageManagerScript::JammerHUDVisibilityEventList.Subscribe(
            this, 1, [this](bool on, const std::vector<Items>&) {
                jams.push_back({engine::Time::frameCount(), on});
            });
        MessageManagerScript::DazzlerEventList.Subscribe(this, 2, [this](bool on, float v) {
            dazzles.push_back({on, v});
        });
        MessageManagerScript::HackerEventList.Subscribe(this, 3, [this](bool on) { hacks.push_back(on); });
    }
    // The event lists and the flag are static and outlive the fixture, while the lambdas hold its
    // this pointer. Each owner and number pair must match the one used in SetUp. Unsubscribing
    // comes before the base teardown, so nothing raised there is recorded.
    void TearDown() override {
        MessageManagerScript::JammerHUDVisibilityEventList.Unsubscribe(this, 1);
        MessageManagerScript::DazzlerEventList.Unsubscribe(this, 2);
        MessageManagerScript::HackerEventList.Unsubscribe(this, 3);
        JammerJeepFunctionality::UIUnitIndentDisable = false;
        testsupport::EngineTest::TearDown();
    }
    template <class T>
    T* Unit(const Vector3& at) {
        auto* gob = GameObject::Create("Unit");
        gob->SetLayer(16);
        gob->transform()->SetPosition(at);
        // Added ahead of T, with the position already set, so whatever T does on being added finds
        // both.
        gob->AddComponent<AITargetSelectionScript>();
        return gob->AddComponent<T>();
    }
    struct Jam {
        int frame;
        bool on;
    };
    PlayerHovrenControllerScript* controller = nullptr;
    std::vector<Jam> jams;
    std::vector<std::pair<bool, float>> dazzles;
    std::vector<bool> hacks;
};

TEST_F(JammerJeepFunctionalityTest, JamsFiveSecondsOutOfFifteenWhileInView) {
    auto* jammer = Unit<JammerJeepFunctionality>(Vector3(10, 0, 0));
    jammer->m_ItemsToDisable = {Items::UNITINDENTJAMMER};
    const int start = engine::Time::frameCount();
    // The third event falls on frame 42 + 22 + 42 = 106 and the jam would end at 128, so stopping
    // at 110 leaves the unit in the middle of a jam for the destruction below.
    Frames(110, 0.25);
    // Counting passes 10 s on its 41st step, so the jam starts a frame later; it ends 5 s (21 steps and a
    // frame) after that; the next jam follows 10 s later.
    ASSERT_GE(jams.size(), 3u);
    EXPECT_TRUE(jams[0].on);
    EXPECT_EQ(jams[0].frame - start, 42);
    EXPECT_FALSE(jams[1].on);
    EXPECT_EQ(jams[1].frame - jams[0].frame, 22);
    EXPECT_TRUE(jams[2].on);
    EXPECT_EQ(jams[2].frame - jams[1].frame, 42);
    EXPECT_TRUE(JammerJeepFunctionality::UIUnitIndentDisable);
    engine::Object::DestroyImmediate(jammer->gameObject());
    ASSERT_GE(jams.size(), 4u);
    EXPECT_FALSE(jams[3].on) << "a jammer destroyed during its jam releases the HUD at once";
    EXPECT_FALSE(JammerJeepFunctionality::UIUnitIndentDisable);
}

TEST_F(JammerJeepFunctionalityTest, OnlyOneJammerJamsAndTheAntiJammerUpgradeStopsJammersOnly) {
    auto* first = Unit<JammerJeepFunctionality>(Vector3(10, 0, 0));
    // The smaller value lets the first unit begin its jam before the second is ready, which fixes
    // who holds JammedBy.
    first->m_RateOffire = 2.0f;
    auto* second = Unit<JammerJeepFunctionality>(Vector3(20, 0, 0));
    second->m_RateOffire = 3.0f;
    Frames(20, 0.25);
    ASSERT_EQ(jams.size(), 1u);
    EXPECT_EQ(JammerJeepFunctionality::JammedBy.get(), first->gameObject());
    const float held = second->StartTime;
    Frames(4, 0.25);
    EXPECT_FLOAT_EQ(second->StartTime, held) << "the second jammer's timer stands still";

    jams.clear();
    engine::Object::DestroyImmediate(first->gameObject());
    engine::Object::DestroyImmediate(second->gameObject());
    // Destroying a unit in the middle of its jam raises an off event, so the list is emptied again
    // after both are gone.
    jams.clear();
    controller->AntiJammer = true;
    Unit<JammerJeepFunctionality>(Vector3(10, 0, 0));
    auto* hacker = Unit<HackerFunctionlity>(Vector3(10, 0, 0));
    auto* dazzler = Unit<DazzlerFunctionality>(Vector3(10, 0, 0));
    (void)hacker;
    (void)dazzler;
    // This is 15 s, well past the 42 frames an unhindered jammer needs, so an empty list means the
    // upgrade held it back.
    Frames(60, 0.25);
    EXPECT_TRUE(jams.empty());
    ASSERT_FALSE(hacks.empty());
    EXPECT_TRUE(hacks[0]);
    ASSERT_FALSE(dazzles.empty());
    EXPECT_TRUE(dazzles[0].first);
    EXPECT_FLOAT_EQ(dazzles[0].second, 0.2f);
}

TEST_F(JammerJeepFunctionalityTest, JammerAndDazzlerOutOfViewNeverStart) {
    Unit<JammerJeepFunctionality>(Vector3(500, 0, 0));
    Unit<DazzlerFunctionality>(Vector3(500, 0, 0));
    // The run passes frame 42, where a jammer in view would start, yet its 11 s leave no room for
    // a third 5 s release.
    Frames(44, 0.25);
    EXPECT_TRUE(jams.empty());
    ASSERT_EQ(dazzles.size(), 2u) << "a dazzler out of view releases every 5 s";
    EXPECT_FALSE(dazzles[0].first);
    EXPECT_FLOAT_EQ(dazzles[0].second, 1.0f);
}

}  // namespace
