#include "store/DedidaZeridov.h"

#include "core/state/GlobalManager.h"
#include "engagement/KVAEvent.h"

void DedidaZeridov::UvovADARORUzoro(const std::string& entryName) {
    KVAEvent e;
    e.EventName = "IAP_Store_Entry";
    e.Param_0 =
        entryName.find("Insufficient") != std::string::npos ? "IAP_Insufficient_Popup" : "IAP_Store_Button";
    e.Param_1 = entryName;
    if (auto* gm = GlobalManager::Get(); gm && gm->m_playerProfile) {
        const auto& p = *gm->m_playerProfile;
        e.FillLastPlayed(p);
    }
    e.SendEvent();
}
