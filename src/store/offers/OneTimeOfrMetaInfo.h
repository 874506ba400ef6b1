#pragma once
#include <string>

/// One one-time offer: the pack offered once after a win of the mission, at a discount in percent.
class OneTimeOfrMetaInfo {
public:
    std::string m_missionKey;
    std::string m_packKey;
    float m_discountPercentage = 0.0f;
};
