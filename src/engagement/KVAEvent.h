#pragma once
#include <string>

class PlayerProfile;

/// The game's analytics event: a name, eleven positional parameters and a currency triple. A caller fills
/// the fields it needs and sends the record once.
class KVAEvent {
public:
    std::string EventName;
    std::string Param_0;
    std::string Param_1;
    std::string Param_2;
    std::string Param_3;
    std::string Param_4;
    std::string Param_5;
    std::string Param_6;
    std::string Param_7;
    std::string Param_8;
    std::string Param_9;
    std::string Param_10;
    std::string currencyID;
    std::string currencyAmount;
    std::string accountBalance;

    /// The eleven parameters joined with ";" in slot order, unset ones empty; a ";" inside a value
    /// becomes "," so that every slot stays in place.
    std::string GetSubEvent() const;
    /// Slots 5 to 8 from the profile: the last-played mission, its result, the last boss and the last won
    /// mission.
    void FillLastPlayed(const PlayerProfile& profile);
    /// Hands name, sub-event and the currency triple to the plug-in host's analytics.
    void SendEvent() const;
};
