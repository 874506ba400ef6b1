#pragma once
#include <string>
#include <vector>

#include "pvp_screens/EventSubItem.h"

/// One entry of a league prize, milestone or rules list.
class EventItem {
public:
    bool showStatus = false;
    std::string headerTitle;
    std::string tailerTitle;
    std::string headerSubTitle;
    std::string imagePath;
    /// Victory points needed.
    int targetVP = 0;
    std::vector<EventSubItem> subItems;
};
