/*
 * Registers the m_achievement reference as a field of the content asset.
 */
#include "engagement/achievements/AchievementSO.h"

ENGINE_COMPONENT(AchievementSO) {
    type.Field("m_achievement", &AchievementSO::m_achievement);
}
