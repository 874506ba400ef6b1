#pragma once

/// The exclusive items' catalogue. For now only the kinds of container an exclusive item comes in.
class ExclusiveItemDataManager {
public:
    enum class eExclusiveType : int { PACKS = 0, GATCHA = 1, EVENTS = 2, None = 999 };
};
