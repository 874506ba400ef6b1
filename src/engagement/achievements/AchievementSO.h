#pragma once
#include "engagement/achievements/AchievementData.h"
#include "engine/Engine.h"
#include "engine/content/DataAsset.h"

/// A content asset holding one achievement; it has no behaviour of its own.
class AchievementSO : public engine::DataAsset {
public:
    engine::Ref<AchievementData> m_achievement;
};
