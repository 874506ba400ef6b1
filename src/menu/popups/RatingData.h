#pragma once
#include <tuple>
#include <utility>

/// One row of the rating table: the stars shown for a power within an inclusive range.
struct RatingData {
    int m_Stars = 0;
    int m_MinRange = 0;
    int m_MaxRange = 0;

    bool PowerBelongsToRange(int power) const { return m_MinRange <= power && power <= m_MaxRange; }

    static auto ContentFields() {
        return std::make_tuple(std::pair{"m_Stars", &RatingData::m_Stars},
                               std::pair{"m_MinRange", &RatingData::m_MinRange},
                               std::pair{"m_MaxRange", &RatingData::m_MaxRange});
    }
};
