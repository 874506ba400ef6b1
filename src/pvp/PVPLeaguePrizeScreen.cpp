/*
 * Lists the prize bands of the current league, one entry per band in the order the league data
 * holds them. The list is rebuilt on each enable, so it follows a change of league. Without a
 * league the old entries stay and no analytics are sent.
 */
#include "pvp/PVPLeaguePrizeScreen.h"

#include "core/foundations/LocalizationManager.h"
#include "core/foundations/binding/BindableType.h"
#include "online/account/AsyncController.h"
#include "plugins/foundation/Debug.h"
#include "pvp/PVPLeagueData.h"
#include "pvp/PVPLeagueExtension.h"
#include "pvp_screens/EventItem.h"

ENGINE_COMPONENT(PVPLeaguePrizeScreen) {}

BINDABLE_TYPE(PVPLeaguePrizeScreen) {
    type.Field("prizes", &PVPLeaguePrizeScreen::prizes);
}

void PVPLeaguePrizeScreen::OnEnable() {
    const auto data = AsyncController::Instance().currentleaguedata;
    if (!data) return;
    prizes.clear();
    if (data->prizeContainer.empty()) KVUtils::Diagnostics::Debug::Log("Prize : Null");
    for (const auto& band : data->prizeContainer) {
        auto entry = std::make_shared<EventItem>();
        // A name with a plus sign becomes the header itself; other bands show their ranks, so 4 to
        // 10 reads "4 - 10" after the translated word and 1 to 1 reads just "1".
        if (band.rewardName.find('+') != std::string::npos)
            entry->headerTitle = band.rewardName;
        else
            entry->headerTitle = LocalizationManager::GetTranslation("Key_Rank") + " " +
                                 (band.startRank == band.endRank ? std::to_string(band.startRank)
                                                                 : std::to_string(band.startRank) + " - " +
                                                                       std::to_string(band.endRank));
        PVPLeagueExtension::FillRewards(*entry, band.rewardName, band.RewardArray);
        prizes.push_back(std::move(entry));
    }
    PVPLeagueData::SendLeagueKVA("Prizes");
}
