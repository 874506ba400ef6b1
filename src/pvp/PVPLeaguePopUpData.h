#pragma once
#include <memory>
#include <string>
#include <vector>

#include "pvp/PVPRewardItem.h"

/// The text and pictures of the popup shown when a league starts.
struct PVPLeaguePopUpData {
    std::string Text;
    std::vector<std::shared_ptr<PVPRewardItem>> iconString;
};
