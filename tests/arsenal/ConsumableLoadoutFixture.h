#pragma once
#include <string>

#include "UpgradeFixture.h"
#include "engine/Engine.h"
#include "missions/CinematicController.h"

namespace arsenaltest {

/// A consumable loadout screen's surroundings: the menu, an empty loading scene, the row template `row`
/// as "ConsumableRow", and the menu's cinematic player holding a take-off clip, whose starts it counts.
class ConsumableLoadoutFixture : public UpgradeTest {
protected:
    void SetUpLoadout(const std::string& row) {
        WriteContent("Resources/ConsumableRow.json", row);
        WriteContent("scenes/loading.json", R"({"objects":[]})");
        LoadMenu();
    }
    /// The cinematic player, made after the screen as in the menu; its clip plays until the test ends it.
    CinematicController* AddTakeOffPlayer() {
        using ClipID = CinematicController::ClipID;
        auto* cinematic = engine::GameObject::Create("Cinematics");
        cinematic->SetActive(false);
        player = cinematic->AddComponent<CinematicController>();
        auto* clip = engine::GameObject::Create("TakeOffClip");
        clip->SetActive(false);
        CinematicController::CinematicConfiguration takeOff;
        takeOff.m_ClipID = ClipID::TAKEOFF;
        takeOff.m_ClipTemplate = clip;
        player->m_CinematicConfig.push_back(takeOff);
        CinematicController::CinematicStartEventList.Subscribe(this, kTakeOffKey,
                                                               [this](ClipID) { ++takeOffs; });
        return player;
    }
    void TearDown() override {
        CinematicController::CinematicStartEventList.Unsubscribe(this, kTakeOffKey);
        UpgradeTest::TearDown();
    }

    static constexpr int kTakeOffKey = 70;
    CinematicController* player = nullptr;
    int takeOffs = 0;
};

}  // namespace arsenaltest
