/*
 * Builds an analytics record's positional text and passes it on with the name and currency fields.
 * Receivers tell parameters apart by position alone, so the slot order must not change.
 */
#include "engagement/KVAEvent.h"

#include "core/persistence/PlayerProfile.h"
#include "plugins/KVPluginsManager.h"

std::string KVAEvent::GetSubEvent() const {
    const std::string* slots[] = {&Param_0, &Param_1, &Param_2, &Param_3, &Param_4, &Param_5,
                                  &Param_6, &Param_7, &Param_8, &Param_9, &Param_10};
    std::string joined;
    for (std::size_t i = 0; i < std::size(slots); ++i) {
        // Empty slots still get their separator, so there are always ten: "a;b" in slot 0 and "c"
        // in slot 2 give "a,b;;c;;;;;;;;".
        if (i > 0) joined += ';';
        // A ";" inside a value would shift every later slot.
        for (char c : *slots[i]) joined += c == ';' ? ',' : c;
    }
    return joined;
}

void KVAEvent::FillLastPlayed(const PlayerProfile& profile) {
    // Overwrites whatever the caller had put in slots 5 to 8.
    Param_5 = profile.LastPlayedMission();
    Param_6 = profile.LastMissionResult();
    Param_7 = profile.LastPlayedBoss();
    Param_8 = profile.LastPlayedWinMission();
}

void KVAEvent::SendEvent() const {
    KVPluginsManager::SendAnalyticsEvent(EventName, GetSubEvent(), currencyID, currencyAmount,
                                         accountBalance);
}
