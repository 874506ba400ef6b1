#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pvp/BaseUpgradeLevels.h"
#include "pvp_screens/PlayerBaseUIAnimationTurret.h"
#include "pvp_screens/ShipUIElement.h"
#include "pvp_screens/TurretUIElement.h"

namespace basetest {

/// Scene pieces of the base screen's animations, made in code the way the screen's content lays them out.
struct AnimationScene {
    /// A paused scale tween that stays after it ends, as the base screen's tweens do.
    static engine::TweenAnimation* Tween(engine::GameObject* o, const std::string& id, float duration,
                                         float delay = 0.0f);
    /// A ship picture with its play-in tween, count text and a highlight whose "0" step plays its "2" step.
    static ShipUIElement Ship(const std::string& name);
    /// A turret with `lines` line segments.
    static TurretUIElement Turret(const std::string& name, int lines);
    static BasePvPShipUpgradeData Entry(TypeInfoScript::UnitType type, const std::string& level, int count);
    /// A row with the given unit entries.
    template <class Row>
    static Row RowWith(const std::string& key, int level, std::vector<BasePvPShipUpgradeData> entries) {
        Row r;
        r.m_key = key;
        r.m_upgradeLevel = level;
        r.m_UnitSpawnUIData = std::move(entries);
        return r;
    }
};

}  // namespace basetest
