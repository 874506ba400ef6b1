#pragma once
#include <vector>

#include "engine/Engine.h"

/// A row of stars showing an item's strength, from the rating table GlobalManager holds.
class StarRating : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> m_Stars;
    int m_Rating = 3;

    /// Stars of the first row whose range holds `power`; a power outside every row keeps the last rating.
    void SetRating(int power);
};
