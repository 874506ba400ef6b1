/*
 * Follows mission messages from the events that cause them to the label that shows them. Tests
 * raise statistics, unit losses, damage, projectiles or trigger names on the static message hub,
 * and the alert manager answers with HUD messages that the fixture collects in order. Further
 * tests cover the fading label, which weighs messages by priority, and the trigger volume, which
 * counts entries before it acts. Handlers are removed again after use, as the hub outlives the
 * tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/units/HealthScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/TypeInfoScript.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/animation/FadeingOut.h"
#include "missions/AlertMessageManager.h"
#include "missions/MissionMessaging.h"
#include "missions/MissionTriggerScript.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using MM = MessageManagerScript;
using Unit = TypeInfoScript::UnitType;

/// Records the prioritised HUD messages posted through the hub (the localisation gives keys back as texts).
class MissionAlertsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        // The priority is ignored here; the list holds the texts in the order of posting.
        MM::SendHUDMessage.Subscribe(this, 1,
                                     [this](const std::string& text, float) { posted.push_back(text); });
    }
    void TearDown() override {
        MM::SendHUDMessage.Unsubscribe(this, 1);
        testsupport::EngineTest::TearDown();
    }
    // The object is returned inactive, so the caller can fill the alert lists first and then
    // activate managerObject. Listening starts with the activation, and events raised earlier
    // would be missed.
    AlertMessageManager* MakeManager() {
        auto* o = GameObject::Create("Alerts");
        o->SetActive(false);
        auto* m = o->AddComponent<AlertMessageManager>();
        managerObject = o;
        return m;
    }
    // The alerts and the trigger go by layer and unit type; the name just tells the units apart.
    GameObject* MakeUnit(const std::string& name, int layer, TypeInfoScript::UnitType type) {
        auto* u = GameObject::Create(name);
        u->SetLayer(layer);
        u->AddComponent<TypeInfoScript>()->m_UnitType = type;
        return u;
    }

    GameObject* managerObject = nullptr;
    std::vector<std::string> posted;
};

TEST_F(MissionAlertsTest, TheLabelShowsTheHigherPriorityAndDropsEqualOnesUntilItHasFaded) {
    auto* label = GameObject::Create("MissionMessage");
    auto* fade = label->AddComponent<FadeingOut>();
    fade->m_msgTxt = GameObject::Create("Text")->AddComponent<engine::Text>();
    fade->m_msgTxt->transform()->SetParent(label->transform());
    fade->m_imgbg = label->AddComponent<engine::Image>();
    // The label hides itself as soon as the component is added, and showing a message switches it
    // on again.
    EXPECT_FALSE(label->activeSelf()) << "hidden when created";
    GameObject::Create("Messaging")->AddComponent<MissionMessaging>()->m_MissionMessagingObj = fade;
    Frames(1);
    // 2 is replaced by 5. After that another 5 and a 3 are dropped, because a message must be
    // strictly higher than the one on show.
    MM::SetHUDMessage("low", 2);
    MM::SetHUDMessage("high", 5);
    EXPECT_EQ(fade->m_msgTxt->text(), "high");
    EXPECT_TRUE(label->activeSelf());
    MM::SetHUDMessage("other", 5);
    MM::SetHUDMessage("lower", 3);
    EXPECT_EQ(fade->m_msgTxt->text(), "high");
    // After 1 s the label is still up; 12 more frames make 2.2 s, just past the wait and the fade
    // together.
    Frames(10, 0.1);  // the 1 s wait, then a 1 s fade
    EXPECT_TRUE(label->activeSelf());
    Frames(12, 0.1);
    EXPECT_FALSE(label->activeSelf());
    // The priority falls back to -1 when the label has gone, so "again" is accepted with 5, the
    // value that was refused while "high" was showing.
    EXPECT_FLOAT_EQ(fade->m_priorityofMsg, -1);
    MM::SetHUDMessage("again", 5);
    EXPECT_EQ(fade->m_msgTxt->text(), "again");
}

TEST_F(MissionAlertsTest, OneShotAlertsPostOnceOnTheirOwnEvent) {
    auto* m = MakeManager();
    TimeMsgData time;
    time.m_timeElapsed = 30;
    time.m_msgKey = "TIME";
    m->m_timeMsgList.push_back(time);
    KillUnitData kill;
    kill.m_unitType = Unit::Tank;
    kill.m_unitsToKill = 3;
    kill.m_msgKey = "TANKS";
    m->m_killUnitsList.push_back(kill);
    PlayerHealthAlert health;
    health.m_healthPrcntg = 30;
    health.m_msgKey = "HEALTH";
    m->m_playerHealthDataList.push_back(health);
    auto* player = GameObject::Create("Hovren")->AddComponent<HealthScript>();
    m->m_playerHealth = player;
    // The alerts are complete at this point, so the manager starts with all three and its health
    // reference.
    managerObject->SetActive(true);
    Frames(1);

    // Combo is above 30 but is a different statistic. The duration must exceed the limit: 30 is
    // silent, 31 posts, and 32 finds the alert used up.
    MM::SetStatEvent("Combo", 40);
    MM::SetStatEvent("MissionDuration", 30);
    EXPECT_TRUE(posted.empty());
    MM::SetStatEvent("MissionDuration", 31);
    MM::SetStatEvent("MissionDuration", 32);
    EXPECT_EQ(posted, std::vector<std::string>{"TIME"});

    posted.clear();
    // Neither of the first two counts towards the three: one is a tank on another layer, the other
    // has the right layer but the wrong type. Tank3 is therefore the third, and Tank4 adds
    // nothing.
    MM::SceneObjectDeactivatedEvent(MakeUnit("AllyTank", 15, Unit::Tank));
    MM::SceneObjectDeactivatedEvent(MakeUnit("Soldier", 16, Unit::SoldierMG));
    MM::SceneObjectDeactivatedEvent(MakeUnit("Tank1", 16, Unit::Tank));
    MM::SceneObjectDeactivatedEvent(MakeUnit("Tank2", 16, Unit::Tank));
    EXPECT_TRUE(posted.empty());
    MM::SceneObjectDeactivatedEvent(MakeUnit("Tank3", 16, Unit::Tank));
    MM::SceneObjectDeactivatedEvent(MakeUnit("Tank4", 16, Unit::Tank));
    EXPECT_EQ(posted, std::vector<std::string>{"TANKS"});

    posted.clear();
    // The limit is given in percent and the event as a fraction, so 0.30 equals the limit of 30.
    // Health has to fall below it: 0.29 posts, and 0.10 comes too late for a second alert.
    player->DamageTakenEventList.Raise(0.30f);
    EXPECT_TRUE(posted.empty());
    player->DamageTakenEventList.Raise(0.29f);
    player->DamageTakenEventList.Raise(0.10f);
    EXPECT_EQ(posted, std::vector<std::string>{"HEALTH"});
}

TEST_F(MissionAlertsTest, RepeatingAlertsPostOnEveryMatch) {
    auto* m = MakeManager();
    ProjectileAlertData proj;
    proj.m_msgKey = "SAM";
    // The trailing space here and the leading one in the second event below are ignored, so both
    // names match.
    proj.m_projName = "SAM_Missile ";
    proj.m_targetType = ProjectileAlertData::eTargetType::Hovren;
    m->m_projAlertList.push_back(proj);
    TriggerAlertData trigger;
    trigger.m_msgKey = "GATE";
    trigger.m_triggerName = "Gate";
    m->m_triggerDataList.push_back(trigger);
    std::string border;
    // Subscribed before the activation, because the border is set while the manager starts. The
    // handler writes to a local variable and must be removed within this test.
    MM::SetBorderImage.Subscribe(this, 2, [&](const std::string& name) { border = name; });
    managerObject->SetActive(true);
    Frames(1);
    EXPECT_EQ(border, "blackborder");
    MM::SetBorderImage.Unsubscribe(this, 2);

    auto* hovren = GameObject::Create("Hovren");
    hovren->SetTag("Hovren");
    // The first two events match by name and target. The others fail on the projectile name, on a
    // target that is not the aircraft, and on a missing target, which posts nothing.
    MM::SendProjectileEvent("SAM_Missile", hovren->transform());
    MM::SendProjectileEvent(" SAM_Missile", hovren->transform());
    MM::SendProjectileEvent("Rocket", hovren->transform());
    MM::SendProjectileEvent("SAM_Missile", GameObject::Create("Tank")->transform());
    MM::SendProjectileEvent("SAM_Missile", nullptr);
    EXPECT_EQ(posted, (std::vector<std::string>{"SAM", "SAM"}));

    posted.clear();
    MM::SendTriggeredEvent("Gate");
    MM::SendTriggeredEvent("Other");
    MM::SendTriggeredEvent("Gate");
    EXPECT_EQ(posted, (std::vector<std::string>{"GATE", "GATE"}));

    // The removal is immediate, so the next event can be raised without running a frame. The two
    // GATE entries from before stay the only ones.
    engine::Object::DestroyImmediate(managerObject);
    MM::SendTriggeredEvent("Gate");
    EXPECT_EQ(posted.size(), 2u) << "removed with the manager";
}

TEST_F(MissionAlertsTest, ATriggerWithThresholdOneAndLimitThreeFiresOnTheSecondAndThirdEntries) {
    auto* volume = GameObject::Create("Gate");
    volume->SetActive(false);
    volume->AddComponent<engine::BoxCollider>()->SetSize(Vector3(10, 10, 10));
    auto* trigger = volume->AddComponent<MissionTriggerScript>();
    trigger->m_TriggerCondition.m_UnitType = Unit::Tank;
    // The layer is a bit mask, so 1 << 16 admits units on layer 16.
    trigger->m_TriggerCondition.m_Layer = 1 << 16;
    trigger->m_TriggerCondition.m_TriggerThreshold = 1;
    trigger->m_TriggerCondition.m_TriggerLimit = 3;
    auto* gate = GameObject::Create("Barrier");
    gate->SetActive(false);
    MissionTriggerScript::TriggerAction open;
    open.m_Action = MissionTriggerScript::Action::SetActive;
    // The first action works on the referenced object, the barrier. The second has no reference
    // and changes the unit that entered.
    open.m_Reference = gate->transform();
    MissionTriggerScript::TriggerAction retype;
    retype.m_Action = MissionTriggerScript::Action::SetUnitType;
    retype.m_unitType = Unit::Jeep;
    trigger->m_TriggerActions = {open, retype};
    volume->SetActive(true);
    Frames(1);
    EXPECT_TRUE(volume->GetComponent<engine::BoxCollider>()->isTrigger());

    std::vector<std::string> fired;
    MM::TriggerEnterEvent.Subscribe(this, 3, [&](const std::string& name) { fired.push_back(name); });
    std::vector<GameObject*> tanks;
    for (int i = 0; i < 4; ++i) {
        tanks.push_back(MakeUnit("Tank" + std::to_string(i), 16, Unit::Tank));
        auto* collider = tanks.back()->AddComponent<engine::BoxCollider>();
        // Called directly, so no physics step is involved. Entry 1 does not exceed the threshold,
        // entries 2 and 3 fire, and entry 4 is past the limit: the count goes 0, 1, 2, 2, which is
        // min(i, 2).
        trigger->OnTriggerEnter(collider);
        EXPECT_EQ(static_cast<int>(fired.size()), std::min(i, 2)) << i;
    }
    trigger->OnTriggerEnter(MakeUnit("Soldier", 16, Unit::SoldierMG)->AddComponent<engine::BoxCollider>());
    // The handler refers to the local list, so it must be gone before the test returns.
    MM::TriggerEnterEvent.Unsubscribe(this, 3);
    EXPECT_EQ(fired, (std::vector<std::string>{"Gate", "Gate"}));
    EXPECT_TRUE(gate->activeSelf());
    // Entries that do not fire leave their unit alone: the first tank keeps its type, and the
    // second, which fired, became a Jeep.
    EXPECT_EQ(tanks[0]->GetComponent<TypeInfoScript>()->m_UnitType, Unit::Tank);
    EXPECT_EQ(tanks[1]->GetComponent<TypeInfoScript>()->m_UnitType, Unit::Jeep);
    EXPECT_EQ(tanks[3]->GetComponent<TypeInfoScript>()->m_UnitType, Unit::Tank) << "past the limit";
}

}  // namespace
