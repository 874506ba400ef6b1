#pragma once
#include <memory>
#include <string>
#include <vector>

#include "pvp/PVPRewardItem.h"

/// One rule of the league's rules screen; "#" in the body marks a line break.
struct PVPLeagueRule {
    std::string titleText;
    std::string bodyText;
    std::vector<std::shared_ptr<PVPRewardItem>> iconString;
};
