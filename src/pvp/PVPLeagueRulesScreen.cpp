/*
 * Lists the rules of the current league, rebuilt on each enable and then reported to analytics;
 * without a league nothing changes and nothing is sent.
 */
#include "pvp/PVPLeagueRulesScreen.h"

#include "core/foundations/binding/BindableType.h"
#include "online/KV_Text.h"
#include "online/account/AsyncController.h"
#include "plugins/foundation/Debug.h"
#include "pvp/PVPLeagueData.h"
#include "pvp/PVPLeagueExtension.h"
#include "pvp_screens/EventItem.h"

ENGINE_COMPONENT(PVPLeagueRulesScreen) {}

BINDABLE_TYPE(PVPLeagueRulesScreen) {
    type.Field("prizes", &PVPLeagueRulesScreen::prizes);
}

void PVPLeagueRulesScreen::OnEnable() {
    const auto data = AsyncController::Instance().currentleaguedata;
    if (!data) return;
    prizes.clear();
    if (data->rulesContianer.empty()) KVUtils::Diagnostics::Debug::Log("Prize : Null");
    for (const auto& rule : data->rulesContianer) {
        auto entry = std::make_shared<EventItem>();
        entry->headerTitle = rule.titleText;
        entry->tailerTitle = KV_Async::KV_Text::ReplaceAll(rule.bodyText, "#", "\n");
        // The lines are built directly because FillRewards would replace tailerTitle, which holds
        // the rule's body here.
        entry->subItems = PVPLeagueExtension::ToSubItems(rule.iconString);
        prizes.push_back(std::move(entry));
    }
    PVPLeagueData::SendLeagueKVA("Rules");
}
