#pragma once
#include <string>

#include "core/shared/eMissionCategory.h"

/// The category's enumeration name, as the analytics send it; the number for a value outside the list.
inline std::string MissionCategoryName(eMissionCategory c) {
    switch (c) {
        case eMissionCategory::Progression:
            return "Progression";
        case eMissionCategory::Boss:
            return "Boss";
        case eMissionCategory::Mini_Boss:
            return "Mini_Boss";
        case eMissionCategory::Grind:
            return "Grind";
        case eMissionCategory::Try_Before_Buy:
            return "Try_Before_Buy";
        case eMissionCategory::OwnAndPlay:
            return "OwnAndPlay";
        case eMissionCategory::Any:
            return "Any";
        case eMissionCategory::None:
            return "None";
    }
    return std::to_string(static_cast<int>(c));
}
