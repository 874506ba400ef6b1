#pragma once

/// How a statistic changed: by an increment (the amount) or a set (the new value).
enum class StatChangeType : int {
    Default = 0,
    Add = 1,
    Set = 2,
    Count = 3,
};
