#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "pvp_screens/PlayerBaseUIAnimationTurret.h"

/// Lays a turret out above a ship picture while the screen is being made: a column of line segments with
/// the turret on top.
class PlayerBaseUITurretCreator : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Line_templete;
    engine::Ref<engine::GameObject> turret_templete;
    engine::Ref<engine::Transform> parent_ship;
    engine::Vector3 turretContainerScale{1, 1, 1};
    std::string turret_index;
    float height = 0.0f;
    float lineheight = 20.0f;
    float linegap = 10.0f;
    std::vector<engine::Ref<engine::Transform>> lineTurretTrans;
    engine::Ref<PlayerBaseUIAnimationTurret> turretComponent;

    void CreateTurret();
    void ScaleToZero() { ScaleAll(0.0f); }
    void ScaleToOne() { ScaleAll(1.0f); }

private:
    void ScaleAll(float scale);
};
