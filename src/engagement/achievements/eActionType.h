/*
 * Names the actions an achievement can count and turns each into text.
 */
#pragma once
#include <string>

/// The kind of action an achievement counts; its name is the achievements' resource folder.
enum class eActionType : int {
    Killed = 0,
    Fired = 1,
    Defended = 2,
    Completed = 3,
    Collected = 4,
    Joined = 5,
    Bought = 6,
    None = 999
};

// AchievementManager appends this text to "Achievements/" to find the assets, so changing a string
// makes it look in another folder. None and values outside the enum give "None".
inline std::string ToString(eActionType type) {
    switch (type) {
        case eActionType::Killed:
            return "Killed";
        case eActionType::Fired:
            return "Fired";
        case eActionType::Defended:
            return "Defended";
        case eActionType::Completed:
            return "Completed";
        case eActionType::Collected:
            return "Collected";
        case eActionType::Joined:
            return "Joined";
        case eActionType::Bought:
            return "Bought";
        default:
            return "None";
    }
}
