/*
 * Checks how a unit picks its target and how a turret then aims at it. Selection runs on a timer
 * and announces its result as OnTargetAcquired and OnTargetLost messages, which a spy on the same
 * object records. The turret test sends those two messages itself, so it does not depend on
 * selection. Time moves in steps of 0.1 s, and the frame counts are chosen to fall just before or
 * after a decision.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/hovren/DurevoVtealthFunctionality.h"
#include "combat/hovren/PlayerHovrenControllerScript.h"
#include "combat/units/AITargetSelectionScript.h"
#include "combat/units/AITurretControl.h"
#include "combat/units/MockRigidBodyScript.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Detection = TypeInfoScript::DetectionType;

/// Records the targeting messages a unit receives.
class TargetSpy : public engine::Behaviour {
public:
    // The message carries a plain Object, and the cast stores null if that is not a Transform.
    void OnTargetAcquired(engine::Object* t) { acquired.push_back(dynamic_cast<engine::Transform*>(t)); }
    void OnTargetLost() { ++lost; }
    std::vector<engine::Transform*> acquired;
    int lost = 0;
};

}  // namespace

// Registers the handlers under their names, because SendMessage looks receivers up by string.
ENGINE_COMPONENT(TargetSpy) {
    type.Method("OnTargetAcquired", &TargetSpy::OnTargetAcquired)
        .Method("OnTargetLost", &TargetSpy::OnTargetLost);
}

namespace {

class AITargetSelectionScriptTest : public testsupport::EngineTest {
protected:
    GameObject* Candidate(const std::string& name, const Vector3& at, int layer = 15,
                          const char* tag = "Vehicle") {
        auto* gob = GameObject::Create(name);
        gob->SetTag(tag);
        gob->SetLayer(layer);
        gob->transform()->SetPosition(at);
        return gob;
    }
    // The object stays inactive until the settings and the spy are in place, so selection never
    // runs half configured and no message is missed. Each call points spy at the newest unit.
    AITargetSelectionScript* Unit(std::vector<std::string> tags, std::vector<Detection> detection = {}) {
        auto* gob = GameObject::Create("Unit");
        gob->SetLayer(16);
        gob->SetActive(false);
        auto* s = gob->AddComponent<AITargetSelectionScript>();
        // Without the line-of-sight requirement, the choice depends only on tag, layer, distance
        // and detection.
        s->m_RequireLOS = false;
        s->m_TargetTagList = std::move(tags);
        s->m_TargetLayer = engine::LayerMask::GetMask({"TeamAlly", "TeamHovren"});
        s->m_DetectionList = std::move(detection);
        spy = gob->AddComponent<TargetSpy>();
        gob->SetActive(true);
        return s;
    }
    TargetSpy* spy = nullptr;
};

TEST_F(AITargetSelectionScriptTest, PicksTheNearestOnItsScheduleAndKeepsItOnTies) {
    auto* far = Candidate("Far", Vector3(0, 0, 30));
    auto* nearA = Candidate("NearA", Vector3(10, 0, 0));
    Candidate("NearB", Vector3(-10, 0, 0));
    (void)far;
    auto* s = Unit({"Vehicle"});
    Frames(9, 0.1);  // the first decision comes after one second
    EXPECT_TRUE(spy->acquired.empty());
    // Brings the time from 0.9 s to 1.1 s, just past the first decision.
    Frames(2, 0.1);
    ASSERT_EQ(spy->acquired.size(), 1u);
    EXPECT_EQ(spy->acquired[0], nearA->transform()) << "of two at the same distance the earlier one wins";
    Frames(30, 0.1);
    EXPECT_EQ(spy->acquired.size(), 1u) << "the current target stays while as near as any other";
    // At 60, NearA is now behind both NearB at 10 and Far at 30.
    nearA->transform()->SetPosition(Vector3(0, 0, 60));
    Frames(26, 0.1);
    EXPECT_GE(spy->lost, 1);
    EXPECT_EQ(s->m_Target->gameObject()->name(), "NearB");
}

TEST_F(AITargetSelectionScriptTest, HovrenIsPickedOnlyInsideTheCameraCircleAndWhenDetectable) {
    auto* hovren = Candidate("Hovren", Vector3(0, 40, 0), 13, "Hovren");
    auto* controller = hovren->AddComponent<PlayerHovrenControllerScript>();
    controller->m_CameraConstraintRadius = 100.0f;
    auto* anchor = GameObject::Create("Anchor");
    anchor->SetTag("HovrenAnchor");
    anchor->transform()->SetPosition(Vector3(500, 0, 0));
    struct Case {
        Vector3 anchorAt;
        bool antiRadar;
        bool hidden;
        std::vector<Detection> detection;
        bool picked;
    };
    const std::vector<Case> cases = {
        {{500, 0, 0}, false, false, {}, false},                                  // outside the circle
        {{50, 0, 0}, false, false, {}, true},                                    // empty list acts as radar
        {{50, 0, 0}, true, false, {Detection::Radar}, false},                    // anti-radar escapes radar
        {{50, 0, 0}, true, false, {Detection::Radar, Detection::Visual}, true},  // but not visual
        {{50, 0, 0}, false, true, {Detection::Radar, Detection::InfraRed}, false},  // stealth hides
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        anchor->transform()->SetPosition(c.anchorAt);
        controller->AntiRadar = c.antiRadar;
        // The hovren is shared by all cases, so stealth left from an earlier one must go at once,
        // before the next unit looks.
        if (auto* st = hovren->GetComponent<DurevoVtealthFunctionality>())
            engine::Object::DestroyImmediate(st);
        // The component alone does not make this case: the flag is turned off as well, which is
        // the state in which stealth hides the hovren.
        if (c.hidden) hovren->AddComponent<DurevoVtealthFunctionality>()->m_canTakeDamage = false;
        auto* s = Unit({"Hovren"}, c.detection);
        s->m_Range = 100.0f;
        // 1.2 s takes in the first decision, due after one second.
        Frames(12, 0.1);
        EXPECT_EQ(!spy->acquired.empty(), c.picked) << "case " << i;
        // Removes the unit together with its spy, so spy must not be read again until the next
        // Unit call.
        engine::Object::DestroyImmediate(s->gameObject());
    }
}

TEST_F(AITargetSelectionScriptTest, TurretLeadsAMovingTargetByDistanceTimesSpeedOverShellSpeed) {
    auto* target = GameObject::Create("Target");
    target->transform()->SetPosition(Vector3(0, 0, 400));
    auto* mock = target->AddComponent<MockRigidBodyScript>();
    auto* tank = GameObject::Create("Tank");
    auto* turret = tank->AddComponent<AITurretControl>();
    turret->m_TurretRoot = tank->transform();
    Frames(1, 0.1);
    tank->SendMessage("OnTargetAcquired", static_cast<engine::Object*>(target->transform()));
    EXPECT_NEAR((turret->AimPoint() - Vector3(0, 0, 400)).magnitude(), 0.0f, 1e-3f) << "a still target";
    // 20 units per second along +x, 400 away, shells at 800: led by 10 along the heading.
    for (int i = 0; i < 5; ++i) {
        // 2 units per 0.1 s frame makes the 20 units per second expected below.
        target->transform()->SetPosition(target->transform()->position() + Vector3(2, 0, 0));
        Frames(1, 0.1);
    }
    ASSERT_NEAR(mock->GetVelocityMag(), 20.0f, 1e-3f)
        << mock->GetVelocity().x << "," << mock->GetVelocity().z;
    const Vector3 lead = turret->AimPoint() - target->transform()->position();
    // The target has moved 10 along x by now, so the distance is about 400.125 and the lead about
    // 10.003. That is why the next check allows 0.01.
    EXPECT_NEAR(lead.x, 20.0f * Vector3::Distance(target->transform()->position(), Vector3::zero()) / 800.0f,
                1e-3f);
    EXPECT_NEAR(lead.magnitude(), 10.0f, 0.01f);
    tank->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    Frames(1, 0.1);
    // The aim lies near 3 degrees, far from 90, so the turn is limited by speed: 35 * 0.1 = 3.5,
    // and 90 - 3.5 = 86.5.
    EXPECT_NEAR(tank->transform()->eulerAngles().y, 86.5f, 0.05f) << "35 degrees per second at most";
    tank->SendMessage("OnTargetLost");
    // Turning back 86.5 degrees at 35 per second takes about 2.5 s, and 3 s are given.
    Frames(30, 0.1);
    EXPECT_NEAR(engine::Quaternion::Angle(tank->transform()->localRotation(), engine::Quaternion::identity()),
                0.0f, 1e-2f);
}

}  // namespace
