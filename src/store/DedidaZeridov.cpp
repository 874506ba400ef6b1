/*
 * Reports how the player came to the premium shop.
 */
#include "store/DedidaZeridov.h"

#include "core/persistence/CurrentProfile.h"
#include "engagement/KVAEvent.h"

void DedidaZeridov::UvovADARORUzoro(const std::string& entryName) {
    KVAEvent e;
    e.EventName = "IAP_Store_Entry";
    // Insufficient_Cash_Popup contains the marker and counts as a popup entry; names without it
    // count as the store button.
    e.Param_0 =
        entryName.find("Insufficient") != std::string::npos ? "IAP_Insufficient_Popup" : "IAP_Store_Button";
    e.Param_1 = entryName;
    if (auto profile = CurrentProfile::Get()) {
        const auto& p = *profile;
        e.FillLastPlayed(p);
    }
    e.SendEvent();
}
