/*
 * Fills the league banner and keeps its countdown text current. ShowWhenLeagueArrives joins the
 * two: with a league at hand it calls SetValues and starts SetTimer on the host, otherwise it
 * hooks the controller's callback and runs again when that fires. Widget references are tested
 * before use, so a banner may lack some of its parts.
 */
#include "menu/widgets/PVPLeagueDisplayGroup.h"

#include "core/foundations/LocalizationManager.h"
#include "core/foundations/stringExtension.h"
#include "online/account/AsyncController.h"
#include "pvp/KV_League.h"
#include "pvp/PVPLeagueData.h"

void PVPLeagueDisplayGroup::SetValues(const std::shared_ptr<PVPLeagueData>& leaguedata) {
    if (!leaguedata || !AsyncController::Instance().IsPlayerCanSeeLeague()) {
        if (auto* c = container.get()) c->SetActive(false);
        return;
    }
    const bool leagueEvent = leaguedata->customConfigdata.EventType == EVENT_TYPE::LEAGUE_EVENT;
    if (auto* t = eventtypeTxt.get())
        t->SetText(
            LocalizationManager::GetTranslation(leagueEvent ? "key_LEAGUE_EVENT" : "key_GLOBAL_EVENT"));
    if (auto* i = icon.get()) i->sprite = leaguedata->customConfigdata.GetEventSprite();
    // Shown after the text and icon are set, so the animation restarts on a banner that is already
    // filled and active.
    if (auto* c = container.get()) c->SetActive(true);
    if (auto* a = animation.get()) a->Restart();
}

engine::Routine PVPLeagueDisplayGroup::SetTimer(std::shared_ptr<PVPLeagueData> leaguedata) {
    if (!leaguedata || !timer || !AsyncController::Instance().IsPlayerCanSeeLeague()) co_return;
    // The reference is read again after each wait, so the loop ends if the text has gone in the
    // meantime.
    while (auto* t = timer.get()) {
        if (t->text() == EventEnds) co_return;
        const auto& league = leaguedata->currentSelectedleague;
        const double left = league ? league->timeRemaining : 0;
        // With no time left, or no selected league, the text becomes EventEnds and the check above
        // ends the routine a second later.
        t->SetText(left > 0 ? stringExtension::ToTime(left) : EventEnds);
        co_await engine::WaitForSecondsRealtime(1.0f);
    }
}

bool PVPLeagueDisplayGroup::ShowWhenLeagueArrives(engine::Behaviour* host) {
    auto& online = AsyncController::Instance();
    if (const auto league = online.Currentleaguedata()) {
        SetValues(league);
        if (host && host->isActiveAndEnabled()) host->StartCoroutine(SetTimer(league));
        return true;
    }
    // The controller runs its callback once when the running league arrives; later screens add to it.
    if (m_waitingForLeague) return false;
    m_waitingForLeague = true;
    engine::Ref<engine::Behaviour> owner(host);
    // The earlier callback is moved into the new one before the assignment replaces it, so
    // callbacks set before still run, and run first.
    online.OnGotrunningLeague = [previous = std::move(online.OnGotrunningLeague), owner, this] {
        if (previous) previous();
        // The banner lives in its screen: it is there while the screen is.
        if (auto* screen = owner.get()) {
            // Cleared before the call so that it can start another wait if no league is held yet.
            m_waitingForLeague = false;
            ShowWhenLeagueArrives(screen);
        }
    };
    return false;
}
