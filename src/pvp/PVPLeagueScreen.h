#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "menu/widgets/PVPLeagueDisplayGroup.h"
#include "pvp/PVPRewardItem.h"

class EventSubItem;

/// The league panel: the banner, the time left of the current league and the reward dialog.
class PVPLeagueScreen : public engine::Behaviour {
public:
    static constexpr const char* Ends = "Ends";

    bool showEventInfo = true;
    bool showNextEventInfo = true;
    bool showRewardDialog = false;
    int eventStartDuration = 30;
    std::string nextEventName = "CONVERT OPS EVENT";
    /// Time left of the current league.
    std::string nextEventStartCount = "00:00:00";
    std::string dialogTitle, dialogBody, dialogHeader, dialogTailer, dialogSubTrailer;
    std::vector<EventSubItem> iconicRewards;
    std::vector<std::shared_ptr<PVPRewardItem>> rewards;
    PVPLeagueDisplayGroup leagueicongroup;

    void OnEnable() override;

    void ShowDialog(const std::string& title, const std::string& body,
                    const std::vector<std::shared_ptr<PVPRewardItem>>& items, const std::string& headerTitle);
    /// The dialog of a final rank: "You Ranked-" + rank + " in " + the event name.
    void ShowDialogue(const std::string& title, const std::vector<std::shared_ptr<PVPRewardItem>>& items,
                      int rank, const std::string& eventname);
    /// The reward's display name by its type.
    static std::string GetTitle(const PVPRewardItem& item);
    /// The reward's power, consumable kind or count by its type.
    static std::string GetSubTitle(const PVPRewardItem& item);
    /// False for the four passive damage boosts.
    static bool isConumableItemActive(int consumableType);
    void OnClaim() {}

private:
    engine::Routine CountDown();
};
