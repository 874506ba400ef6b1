/*
 * Finds a turret picture by scanning the list in order, matching the type and the exact level
 * text.
 */
#include "pvp_screens/TurretInfoDB.h"

#include "engine/Debug.h"
#include "pvp/BaseUpgradeLevels.h"

engine::Sprite* TurretInfoDB::GetSprite(const BasePvPShipUpgradeData& data) const {
    for (const auto& image : turretImages)
        if (image.m_Level == data.m_Level && image.turrettype == data.m_Type) return image.m_sprite.get();
    engine::Debug::LogError("TurrentImageData Image reference missing");
    return nullptr;
}
