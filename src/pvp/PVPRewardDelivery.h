#pragma once

/// The league reward popups (least form: the flag that the start of a new league was shown).
class PVPRewardDelivery {
public:
    static inline bool isnewleagustartshowed = false;
};
