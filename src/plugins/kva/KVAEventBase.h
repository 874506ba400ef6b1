#pragma once
#include <string>

#include "plugins/foundation/KVJsonHelper.h"

namespace KVPlugins::KVA {

/// The plug-ins' own analytics record: a sub-event and 25 numbered slots, a currency triple and, for logs
/// only, the time, network state and game version.
class KVAEventBase {
public:
    static constexpr int kSlots = 25;

    std::string param_1, param_2, param_3, param_4, param_5, param_6, param_7, param_8, param_9, param_10,
        param_11, param_12, param_13, param_14, param_15, param_16, param_17, param_18, param_19, param_20,
        param_21, param_22, param_23, param_24, param_25;
    std::string name;
    std::string subEvent;
    std::string accountBalance;
    std::string currencyName;
    std::string currencyValue;
    std::string timeStamp;
    std::string networkState;
    std::string gameVersion;
    std::string subEventName;

    KVAEventBase();
    virtual ~KVAEventBase() = default;

    /// Slot 1..25; nothing outside that range.
    std::string* Param(int number);
    /// `subEvent` and the 25 slots joined with ";" (26 slots); also kept in `subEventName`.
    std::string AppendSemiColonsInSubEvent();
    std::string ToString() const;
    std::string ToJsonString() const;
};

KV_JSON_RECORD(KVAEventBase, param_1, param_2, param_3, param_4, param_5, param_6, param_7, param_8, param_9,
               param_10, param_11, param_12, param_13, param_14, param_15, param_16, param_17, param_18,
               param_19, param_20, param_21, param_22, param_23, param_24, param_25, name, subEvent,
               accountBalance, currencyName, currencyValue, timeStamp, networkState, gameVersion,
               subEventName)

}  // namespace KVPlugins::KVA
