/*
 * Tests objectives that count units near named points. Two tests run through the referee, placing
 * units around "Extraction" and letting one second pass per check; the last drives an objective
 * directly to test its radius. Arrivals are remembered between checks, so the count does not
 * depend on who is still at the point.
 */
#include <gtest/gtest.h>

#include "combat/units/HealthScript.h"
#include "engine/physics/SphereCollider.h"
#include "missions/PointObjective.h"
#include "missions/RefereeFixture.h"

namespace {

using namespace missiontest;

/// Point objectives over a point object "Extraction" at the origin; units stand at a distance along x.
class PointObjectiveTest : public RefereeTest {
protected:
    void SetUp() override {
        RefereeTest::SetUp();
        point = engine::GameObject::Create("Extraction");
    }
    /// One second of play: the referee's point check runs once.
    void Second() { Frames(30, 1.0 / 30.0); }
    engine::GameObject* point = nullptr;
};

TEST_F(PointObjectiveTest, AnEscortCountsDistinctAlliesAndWinsAtTheThird) {
    // "NoSuchPoint" has no object in the scene; it must not stop the valid name beside it from
    // working.
    Objective("Escort", R"("type": "PointObjective", "m_myType": 3, "m_threshold": 3, "IsAllies": true,
                           "m_deactivateUnitAtPoint": false, "m_pointNames": ["Extraction", "NoSuchPoint"],
                           "m_unitType": 268435455)");
    StartLevel("Escort");
    EXPECT_EQ(LastUpdate(), (std::tuple<std::string, std::string, int>{"00", "03", 0}));
    auto* first = Ally(UT::Jeep, {3, 0, 0});
    Second();
    EXPECT_EQ(LastUpdate(), (std::tuple<std::string, std::string, int>{"01", "03", 0}));
    Second();
    EXPECT_EQ(LastUpdate(), (std::tuple<std::string, std::string, int>{"01", "03", 0})) << "counted once";
    // The jeep leaves and a truck arrives before the next check, so "02" is the remembered jeep
    // plus the truck; counting only those present would give "01".
    first->transform()->SetPosition({500, 0, 0});
    Ally(UT::Truck, {-4, 0, 0});
    Second();
    EXPECT_EQ(LastUpdate(), (std::tuple<std::string, std::string, int>{"02", "03", 0}))
        << "rescued allies stay";
    EXPECT_TRUE(ends.empty());
    Ally(UT::Tank, {0, 0, 5});
    Second();
    EXPECT_EQ(ends, (std::vector<MissionState>{MissionState::Completed}));
}

TEST_F(PointObjectiveTest, AnIncursionSendsArrivalsAwayAndFailsAtTheSecond) {
    // IsAllies and m_deactivateUnitAtPoint are left out here, and the defaults count enemies and
    // send arrivals away.
    Objective("Incursion", R"("type": "PointObjective", "m_myType": 3, "m_threshold": 2,
                              "m_pointNames": ["Extraction"], "m_unitType": 1)");
    StartLevel("Incursion");
    auto* tank = Enemy(UT::Tank, {2, 0, 0});
    tank->AddComponent<HealthScript>();
    auto* jeep = Enemy(UT::Jeep, {-2, 0, 0});
    jeep->AddComponent<HealthScript>();
    Second();
    EXPECT_FALSE(tank->activeSelf()) << "sent \"OnSuicide\"";
    EXPECT_FALSE(jeep->activeSelf()) << "any type at the point is sent away";
    // Both units were sent away, but only the tank matches m_unitType, so the count is 1 and not
    // 2.
    EXPECT_EQ(LastUpdate(), (std::tuple<std::string, std::string, int>{"01", "02", 0}));
    EXPECT_TRUE(ends.empty());
    // The first tank is inactive by now, yet it still counts: 1 + 1 reaches the threshold of 2.
    Enemy(UT::Tank, {0, 0, 1})->AddComponent<HealthScript>();
    Second();
    EXPECT_EQ(ends, (std::vector<MissionState>{MissionState::Failed_EnemyAtPoint}));
}

TEST_F(PointObjectiveTest, APointsSphereColliderSetsTheRadiusWhateverThePassedOne) {
    point->AddComponent<engine::SphereCollider>()->SetRadius(25.0f);
    auto* objective = engine::DataAsset::CreateInstance<PointObjective>().release();
    // Takes ownership of the released pointer, so the objective is freed however the test ends.
    std::unique_ptr<PointObjective> owner(objective);
    objective->m_pointNames = {"Extraction"};
    objective->m_unitType = UT::Any;
    objective->m_deactivateUnitAtPoint = false;
    objective->Init(nullptr);
    Enemy(UT::Tank, {20, 0, 0});
    Enemy(UT::Tank, {30, 0, 0});
    float nearest = 0;
    // The collider's 25 replaces the 10 passed in: the tank at 20 counts and the one at 30 does
    // not. With a radius of 10 the result would be 0.
    EXPECT_EQ(objective->CheckForObjectsNearPoints(10.0f, nearest, false), 1);
    EXPECT_NEAR(nearest, 20.0f, 1e-3f);
    point->GetComponent<engine::SphereCollider>()->SetRadius(35.0f);
    // No new Init is needed, so the radius is read from the collider at each check; 35 takes in
    // both tanks.
    EXPECT_EQ(objective->CheckForObjectsNearPoints(10.0f, nearest, false), 2);
    // Undoes Init while the objective still exists; owner deletes it when the test returns.
    objective->Reset();
}

}  // namespace
