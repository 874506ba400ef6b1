#pragma once
#include <string>

namespace campaign {

/// The map's own stand-in of a free-reward rule: the catalogue consumable it names and how many; campaign and
/// PvP consumable rules also carry where they were earned ("won" after a won mission).
class IReward {
public:
    virtual ~IReward() = default;
    virtual std::string GetRewardType() const = 0;
    virtual int GetAmount() const = 0;
    std::string placement;
};

}  // namespace campaign
