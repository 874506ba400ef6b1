#pragma once
#include <vector>

/// The threat rating of a base part at a level: the ratings of its ladder, in order, up to the first
/// entry above the level.
template <class Entry>
int UpgradeThreatRating(const std::vector<Entry>& levels, int upgradeLevel) {
    int sum = 0;
    for (const auto& e : levels) {
        if (e.m_upgradeLevel > upgradeLevel) break;
        sum += e.m_threatRating;
    }
    return sum;
}
