/*
 * Builds the milestone list and the progress text of the current league. Awake takes one snapshot
 * of the player's stored points and of the league's milestones, and later enables just report the
 * panel to analytics. Without a league Awake leaves the fields at their defaults.
 */
#include "pvp/PVPLeagueMilestoneScreen.h"

#include "core/foundations/LocalizationManager.h"
#include "core/foundations/binding/BindableType.h"
#include "menu/widgets/ColorManager.h"
#include "online/account/AsyncController.h"
#include "plugins/foundation/Debug.h"
#include "pvp/PVPLeagueData.h"
#include "pvp/PVPLeagueExtension.h"
#include "pvp_screens/EventItem.h"

ENGINE_COMPONENT(PVPLeagueMilestoneScreen) {
    type.Field("incompleteColor", &PVPLeagueMilestoneScreen::incompleteColor)
        .Field("completedColor", &PVPLeagueMilestoneScreen::completedColor);
}

BINDABLE_TYPE(PVPLeagueMilestoneScreen) {
    type.Field("prizes", &PVPLeagueMilestoneScreen::prizes)
        .Field("userVP", &PVPLeagueMilestoneScreen::userVP)
        .Field("maxVP", &PVPLeagueMilestoneScreen::maxVP)
        .Property<std::string>("progressStatus",
                               [](const PVPLeagueMilestoneScreen& s) { return s.progressStatus(); });
}

void PVPLeagueMilestoneScreen::Awake() {
    const auto data = AsyncController::Instance().currentleaguedata;
    if (!data) return;
    prizes.clear();
    seperators.clear();
    // Must be read before the loop, which compares each milestone with it.
    userVP = PVPLeagueData::GetMileStoneRewardVP();
    maxVP = data->GetMaxMileStoneVP();
    const auto white = ColorManager::WhiteColor();
    const std::string vpLabel = LocalizationManager::GetTranslation("Key_LeagueVP");
    if (data->milestoneContainer.empty()) KVUtils::Diagnostics::Debug::Log("Prize : Null");
    for (const auto& milestone : data->milestoneContainer) {
        // Points equal to the milestone count as reached: with 500 points the bars of 200 and 500
        // are completed and that of 800 is not. Both lists grow together, so a separator and its
        // entry share an index.
        seperators.push_back({userVP < milestone.MileStoneVP ? incompleteColor : completedColor});
        auto entry = std::make_shared<EventItem>();
        entry->headerTitle =
            vpLabel + " " + ColorManager::SetColor(white, std::to_string(milestone.MileStoneVP));
        entry->showStatus = true;
        entry->targetVP = milestone.MileStoneVP;
        PVPLeagueExtension::FillRewards(*entry, milestone.rewardName, milestone.RewardArray);
        prizes.push_back(std::move(entry));
    }
    // With 500 points and a last milestone of 800 the text is the translated label followed by
    // 500/800 in white.
    m_progressStatus =
        vpLabel + " " + ColorManager::SetColor(white, std::to_string(userVP) + "/" + std::to_string(maxVP));
}

void PVPLeagueMilestoneScreen::OnEnable() {
    PVPLeagueData::SendLeagueKVA("Milestones");
}
