/*
 * Tests a trigger volume that shows the tutorial's current marker while a certain vehicle is
 * inside. A coroutine waits for the canvas, has the marker placed and hides it; trigger contacts
 * then switch whichever marker the tutorial reports as current. The tests run the coroutines and
 * call the trigger methods directly, so no physics contact is needed.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "hud/status/UseConsumableState.h"
#include "missions/TutorialManager.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

/// The consumable tutorial's trigger volume beside a tutorial whose current step places one marker.
class UseConsumableStateTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        tutorial = GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
        tutorial->m_CTATemplate = GameObject::Create("CTATemplate");
        TutorialManager::TutorialSection step;
        step.m_CTAList.push_back({});
        // The placed marker is named after this with "_CTA" added.
        step.m_CTAList.back().m_CTAName = "Strike";
        tutorial->tutorialSteps.push_back(step);
        volume = GameObject::Create("Volume")->AddComponent<UseConsumableState>();
        // Matched as a part of the collider's name: "Enemy_Jeep_2" counts, "Tank" does not.
        volume->VehicleInRange = "Jeep";
    }
    engine::Collider* Vehicle(const std::string& name) {
        return GameObject::Create(name)->AddComponent<engine::BoxCollider>();
    }

    TutorialManager* tutorial = nullptr;
    UseConsumableState* volume = nullptr;
};

TEST_F(UseConsumableStateTest, TheMarkerWaitsForTheCanvasAndShowsOnlyWhileTheVehicleIsInside) {
    volume->StartCoroutine(volume->WaitForCanvasAndRefreshCTA());
    Frames(3);
    EXPECT_EQ(tutorial->GetCurrentCTA(), nullptr) << "no canvas yet";
    // The canvas is recognised by its tag.
    GameObject::Create("Canvas")->SetTag("Canvas");
    // Within these two frames the coroutine has both placed the marker and hidden it again.
    Frames(2);
    auto* marker = tutorial->GetCurrentCTA();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->name(), "Strike_CTA");
    EXPECT_FALSE(marker->activeSelf()) << "hidden until the vehicle arrives";

    auto* jeep = Vehicle("Enemy_Jeep_2");
    auto* tank = Vehicle("Tank");
    volume->OnTriggerEnter(tank);
    EXPECT_FALSE(marker->activeSelf()) << "another vehicle";
    volume->OnTriggerEnter(jeep);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_TRUE(Logged("Enter Enemy_Jeep_2"));
    // Another vehicle leaving must not hide the marker while the jeep is still inside.
    volume->OnTriggerExit(tank);
    EXPECT_TRUE(marker->activeSelf());
    volume->OnTriggerExit(jeep);
    EXPECT_FALSE(marker->activeSelf());
}

TEST_F(UseConsumableStateTest, WithoutAMarkerContactsDoNothingAndTheDisableWaitsForOne) {
    auto* jeep = Vehicle("Jeep");
    // The contact is logged although there is no marker to show.
    volume->OnTriggerEnter(jeep);
    EXPECT_TRUE(Logged("Enter Jeep"));
    volume->StartCoroutine(volume->DisableCurrentCTA());
    Frames(2);
    auto* marker = GameObject::Create("Placed_CTA");
    // Put straight into the tutorial's list, which is enough for the waiting coroutine to find it.
    tutorial->m_SpawnedCTAs.emplace_back(marker);
    // Still active, as the coroutine gets no turn until frames run.
    EXPECT_TRUE(marker->activeSelf());
    Frames(2);
    EXPECT_FALSE(marker->activeSelf());
}

}  // namespace
