#pragma once
#include <vector>

#include "engine/Engine.h"
#include "menu/popups/RatingData.h"

/// The rating table: rows of power ranges and their star counts.
class StarRatingData : public engine::DataAsset {
public:
    std::vector<RatingData> m_Rating;
};
