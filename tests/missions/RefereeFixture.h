/*
 * Builds a small scene in which a mission referee can run, and records what it announces. SetUp
 * creates the managers and subscribes two recorders to the static event lists. A test then writes
 * objective assets and calls StartLevel, which creates the referee and steps one frame.
 * Announcements collect in `updates` and `ends` for the test to read. The event lists and the
 * mission state outlive a test, so TearDown gives both back.
 */
#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "combat/units/StatManagerScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/TypeInfoScript.h"
#include "core/state/GlobalManager.h"
#include "engine/physics/BoxCollider.h"
#include "missions/MissionData.h"
#include "missions/MissionManagerScript.h"
#include "support/EngineTest.h"

namespace missiontest {

using MissionState = MissionManagerScript::MissionState;
using UT = TypeInfoScript::UnitType;
using MM = MessageManagerScript;

/// A level with a statistics table, the game state with a selected mission and a referee; objective
/// assets are written into the test's content folder. Records every progress text and mission end.
class RefereeTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* stats = engine::GameObject::Create("StatManager");
        stats->SetTag("StatManager");
        stats->AddComponent<StatManagerScript>();
        gm = engine::GameObject::Create("GlobalManager")->AddComponent<GlobalManager>();
        gm->m_CurrentSelectedMission = std::make_shared<MissionData>();
        // The handler captures this fixture, and its id 1 must match the Unsubscribe in TearDown.
        // A handler left behind would write into a destroyed vector.
        MM::MissionUpdateInfoList.Subscribe(this, 1,
                                            [this](const std::string& l, const std::string& t, int slot) {
                                                updates.emplace_back(l, t, slot);
                                            });
        MM::MissionEndEventList.Subscribe(this, 2, [this](MissionState s) { ends.push_back(s); });
    }
    void TearDown() override {
        MM::MissionUpdateInfoList.Unsubscribe(this, 1);
        MM::MissionEndEventList.Unsubscribe(this, 2);
        MissionManagerScript::SetMissionState(MissionState::Invalid);
        EngineTest::TearDown();
    }
    void Objective(const std::string& key, const std::string& body) {
        // `body` is pasted in as the remaining JSON members, so it must not be empty or carry
        // outer braces.
        WriteContent("Resources/MissionObjectives/" + key + ".json",
                     "{\"m_objectiveKey\": \"" + key + "\", " + body + "}");
    }
    /// Starts the level: the referee's creation, then its first frame.
    MissionManagerScript* StartLevel(const std::string& winKeys, const std::string& loseKeys = "") {
        // Both key lists are in place before the referee exists, so it finds them at creation as
        // well as in its first frame.
        gm->m_CurrentSelectedMission->m_winConditionKeys = winKeys;
        gm->m_CurrentSelectedMission->m_loseConditionsKeys = loseKeys;
        referee = engine::GameObject::Create("Referee")->AddComponent<MissionManagerScript>();
        Frames(1);
        return referee;
    }
    engine::GameObject* Unit(const std::string& name, MissionManagerScript::LayerType side, UT type,
                             engine::Vector3 at = {}) {
        auto* gob = engine::GameObject::Create(name);
        gob->SetTag("Vehicle");
        gob->SetLayer(static_cast<int>(side));
        gob->AddComponent<TypeInfoScript>()->m_UnitType = type;
        gob->AddComponent<engine::BoxCollider>();
        gob->transform()->SetPosition(at);
        return gob;
    }
    engine::GameObject* Enemy(UT type, engine::Vector3 at = {}) {
        // Enemies and allies share one counter, raised before use: an enemy and then an ally are
        // named Enemy1 and Ally2.
        return Unit("Enemy" + std::to_string(++made), MissionManagerScript::LayerType::Enemy, type, at);
    }
    engine::GameObject* Ally(UT type, engine::Vector3 at = {}) {
        return Unit("Ally" + std::to_string(++made), MissionManagerScript::LayerType::Ally, type, at);
    }
    static void Remove(engine::GameObject* unit) { MM::SceneObjectDeactivatedEvent(unit); }
    std::tuple<std::string, std::string, int> LastUpdate() const {
        // Before the first update this gives two empty strings and 0, as back() on an empty vector
        // is undefined.
        return updates.empty() ? std::tuple<std::string, std::string, int>{} : updates.back();
    }

    GlobalManager* gm = nullptr;
    MissionManagerScript* referee = nullptr;
    std::vector<std::tuple<std::string, std::string, int>> updates;
    std::vector<MissionState> ends;
    int made = 0;
};

}  // namespace missiontest
