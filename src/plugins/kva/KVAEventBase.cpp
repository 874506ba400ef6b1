#include "plugins/kva/KVAEventBase.h"

#include "plugins/foundation/Util.h"

namespace KVPlugins::KVA {

KVAEventBase::KVAEventBase() {
    networkState = Utilities::Util::IsNetworkAvailable() ? "online" : "offline";
}

std::string* KVAEventBase::Param(int number) {
    std::string* slots[kSlots] = {&param_1,  &param_2,  &param_3,  &param_4,  &param_5,  &param_6,  &param_7,
                                  &param_8,  &param_9,  &param_10, &param_11, &param_12, &param_13, &param_14,
                                  &param_15, &param_16, &param_17, &param_18, &param_19, &param_20, &param_21,
                                  &param_22, &param_23, &param_24, &param_25};
    if (number < 1 || number > kSlots) return nullptr;
    return slots[number - 1];
}

std::string KVAEventBase::AppendSemiColonsInSubEvent() {
    std::string joined = subEvent;
    for (int i = 1; i <= kSlots; ++i) joined += ";" + *Param(i);
    subEventName = joined;
    return joined;
}

std::string KVAEventBase::ToString() const {
    return "EventName:" + name + ", SubEvent:" + subEvent + ", CurrencyName: " + currencyName +
           ", CurrencyValue:" + currencyValue + ", AccountBalance" + accountBalance;
}

std::string KVAEventBase::ToJsonString() const {
    return KVJsonHelper::Serialize(*this).value_or("");
}

}  // namespace KVPlugins::KVA
