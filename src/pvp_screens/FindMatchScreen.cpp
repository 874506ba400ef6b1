/*
 * Runs the search for a PvP opponent, from the free first search on enabling to the start of the
 * attack. A search ends in OnMatchFound, in a delayed OnMatchNotFound or in a server error, and a
 * found opponent is offered until the timer under timerkey runs out. ShowView keeps one of four
 * views visible to match. Further searches cost intel, and the price paid is held in the UI
 * manager's m_pvpRefundAmt until it is refunded. Attacking spends energy first, and the mission is
 * chosen only once the energy events report success. The tutorial's state changes several of these
 * steps.
 */
#include "pvp_screens/FindMatchScreen.h"

#include <cmath>

#include "audio/AudioController.h"
#include "campaign/MapScreen.h"
#include "core/foundations/Extensions.h"
#include "core/foundations/ScreenControls.h"
#include "core/foundations/StringOperations.h"
#include "core/persistence/CurrencyItem.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/persistence/PlayerProfile.h"
#include "core/persistence/TimerManager.h"
#include "core/state/GlobalManager.h"
#include "engagement/KVAEvent.h"
#include "engagement/LocalPushNotificationManager.h"
#include "menu/popups/PopupController.h"
#include "menu/services/UIManager.h"
#include "menu/widgets/ColorManager.h"
#include "missions/TutorialManager.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_Player.h"
#include "online/account/AsyncController.h"
#include "pvp/KV_League.h"
#include "pvp/KV_Session.h"
#include "pvp/PVPLeagueData.h"
#include "pvp_screens/PvPMenuAccess.h"
#include "store/RefillEnergyPopup.h"
#include "store/VavaverOrizurUdaravOvuvuri.h"

ENGINE_COMPONENT(FindMatchScreen) {
    using F = FindMatchScreen;
    type.Base<BaseUIController>()
        .Field("userNametxt", &F::userNametxt)
        .Field("userVPValuetxt", &F::userVPValuetxt)
        .Field("userCombinTRtxt", &F::userCombinTRtxt)
        .Field("userProfilePic", &F::userProfilePic)
        .Field("UsercompareArrow", &F::UsercompareArrow)
        .Field("oppUsercompareArrow", &F::oppUsercompareArrow)
        .Field("searchingobj", &F::searchingobj)
        .Field("matchFoundobj", &F::matchFoundobj)
        .Field("matchNotfoundobj", &F::matchNotfoundobj)
        .Field("matchExpiredobj", &F::matchExpiredobj)
        .Field("timerObj", &F::timerObj)
        .Field("findNewOpponentObj", &F::findNewOpponentObj)
        .Field("findNewInSearchObj", &F::findNewInSearchObj)
        .Field("oppUsernametxt", &F::oppUsernametxt)
        .Field("oppuserVPValuetxt", &F::oppuserVPValuetxt)
        .Field("oppUserpic", &F::oppUserpic)
        .Field("oppUserBasethreatrateTxt", &F::oppUserBasethreatrateTxt)
        .Field("rewardPointsTxt", &F::rewardPointsTxt)
        .Field("searchingfindNewCostTxt", &F::searchingfindNewCostTxt)
        .Field("matchFoundfindNewCostTxt", &F::matchFoundfindNewCostTxt)
        .Field("matchExpiredfindNewCostExpiredtxt", &F::matchExpiredfindNewCostExpiredtxt)
        .Field("versesExpiretimeTxt", &F::versesExpiretimeTxt)
        .Field("warningeffect", &F::warningeffect)
        .Field("matchfindingexpirysec", &F::matchfindingexpirysec)
        .Field("eventdisplaygroup", &F::eventdisplaygroup);
    // OnMatchNotFound is also started and cancelled by name through Invoke and CancelInvoke, so
    // this string and those two must stay the same.
    type.Method("FindAMatch", &F::FindAMatch)
        .Method("AttackPlayer", &F::AttackPlayer)
        .Method("RefundMatchNotFound", &F::RefundMatchNotFound)
        .Method("GotoPvPPanel", &F::GotoPvPPanel)
        .Method("GoToScreen", &F::GoToScreen)
        .Method("OnMatchNotFound", &F::OnMatchNotFound)
        .Method("TimeExpired", &F::TimeExpired);
}

namespace {

using TS = TutorialManager::TutorialState;

using pvpmenu::Energy;
using pvpmenu::UI;

// Gives a borrowed pointer that AsyncController still owns; callers check it for null before use.
TimerManager* MatchTimers() {
    return AsyncController::Instance().m_timeManager.get();
}

std::string MatchShort(double n) {
    return Extensions::ToUnit(n, 2);
}

using controls::Write;

using controls::Show;

/// The tutorial's state while it runs.
std::optional<TS> MatchTutorialState() {
    auto* t = TutorialManager::Get();
    return t ? std::optional<TS>(t->CurrentState()) : std::nullopt;
}

// With no tutorial running this is false for every state, so a negated test such as the one around
// the offer timer passes in ordinary play.
bool InState(std::initializer_list<TS> states) {
    auto s = MatchTutorialState();
    if (!s) return false;
    for (auto x : states)
        if (*s == x) return true;
    return false;
}

// One arrow picture serves both directions: up is green at 0 degrees, down is red and turned by
// 180 degrees.
void SetArrow(engine::GameObject* arrow, bool up) {
    if (!arrow) return;
    if (auto* image = arrow->GetComponent<engine::Image>())
        image->color = up ? engine::Color::green() : engine::Color::red();
    arrow->transform()->SetLocalEulerAngles({0.0f, 0.0f, up ? 0.0f : 180.0f});
}

}  // namespace

// The key is set before any search can run, because registering, reading and removing the offer
// timer all go through it.
void FindMatchScreen::Awake() {
    BaseUIController::Awake();
    timerkey = "None|FindMatchTimer";
}

// Adds the ratings of the equipped high and low altitude vehicles. An empty slot adds nothing, so
// 300 and an empty slot give 300, and without a GlobalManager the result is 0.
int FindMatchScreen::CombinedAttackRating() {
    auto* gm = GlobalManager::Get();
    if (!gm) return 0;
    int total = 0;
    for (auto type : {eVehicleType::HIGHALTITUDE, eVehicleType::LOWALITITUDE})
        if (auto v = gm->GetPlayerEquippedVehicleByType(type))
            total += gm->GetThreatRatingForLoadout(v.get(), false);
    return total;
}

// Fills whichever widgets are given and skips null ones. The rating is returned unformatted,
// because OnEnable keeps it for the later comparison with the opponent's base, where the shortened
// text would be of no use.
int FindMatchScreen::SetUserInfoUI(engine::Text* name, engine::Text* victoryPoints, engine::Text* rating,
                                   engine::RawImage* picture) {
    const int attack = CombinedAttackRating();
    if (name) name->SetText(AsyncController::Instance().M_Name());
    if (auto profile = pvpmenu::Profile(); profile && victoryPoints)
        victoryPoints->SetText(std::to_string(profile->m_pvpVictoryPoints));
    if (rating) rating->SetText(MatchShort(attack));
    auto* layer = KV_AsyncMultiplayer::Instance();
    auto player = layer ? layer->CurrentPlayer() : nullptr;
    if (picture && player && player->GetPic())
        picture->texture = engine::Ref<engine::Object>(player->GetPic().get());
    return attack;
}

void FindMatchScreen::OnEnable() {
    BaseUIController::OnEnable();
    // Whatever texture the opponent picture holds at this moment becomes the fallback for an
    // opponent without a picture of their own.
    defaultTexture = oppUserpic ? oppUserpic->texture : engine::Ref<engine::Object>();
    // Both subscriptions come before the search starts, so that a result or a server error raised
    // during the search call itself still reaches this screen.
    AsyncController::OnMatchFoundEvent.Subscribe(this, &FindMatchScreen::OnMatchFound);
    AsyncController::OnNetworkEventTrigger.Subscribe(this, &FindMatchScreen::NetworkIssueHandler);
    // The price has to be read before FindNewOpponent, which writes it into the searching view
    // and, for a first search, does not read it again.
    UpdateIntelCost();
    userAttackTR =
        SetUserInfoUI(userNametxt.get(), userVPValuetxt.get(), userCombinTRtxt.get(), userProfilePic.get());
    FindNewOpponent(true);
    // In these four tutorial steps the player gets neither the countdown nor the controls for
    // paying for another opponent.
    if (InState({TS::S6_LOADOUT_MSG, TS::S6_FIND_MATCH, TS::S6_OPPONENT_INFO, TS::S6_GO_TO_MISSION})) {
        Show(timerObj, false);
        Show(findNewOpponentObj, false);
        Show(findNewInSearchObj, false);
    }
    ClearEnergyCallbacks();
    eventdisplaygroup.SetValues(AsyncController::Instance().Currentleaguedata());
}

// Removing the timer keeps TimeExpired from firing on a hidden screen. The energy callbacks are
// left in place here and cleared in OnDestroy, or on the next OnEnable.
void FindMatchScreen::OnDisable() {
    BaseUIController::OnDisable();
    gameObject()->SetActive(false);
    if (auto* timers = MatchTimers()) timers->RemoveTimerForKey(timerkey);
    AsyncController::OnMatchFoundEvent.Unsubscribe(this, &FindMatchScreen::OnMatchFound);
    AsyncController::OnNetworkEventTrigger.Unsubscribe(this, &FindMatchScreen::NetworkIssueHandler);
}

void FindMatchScreen::OnDestroy() {
    ClearEnergyCallbacks();
    if (auto* timers = MatchTimers()) timers->RemoveTimerForKey(timerkey);
}

// Clear drops every listener of the two events, not only this screen's, so anything else
// subscribed to them is cut off as well.
void FindMatchScreen::ClearEnergyCallbacks() {
    if (auto* energy = Energy()) {
        energy->OnPlayerEnergyConsumeSuccess.Clear();
        energy->OnPlayerEnergyConsumeFailed.Clear();
    }
}

// Without a UI manager the previous price stays in force.
void FindMatchScreen::UpdateIntelCost() {
    if (auto* ui = UI()) updatedNewMatchIntelCost = ui->GetFindNewMatchPayableIntelAmount();
}

// Activates the given view and deactivates the other three, so callers never hide the old one
// themselves. A null view hides all four, and the log then says "no view".
void FindMatchScreen::ShowView(engine::GameObject* view) {
    for (auto* v : {searchingobj.get(), matchFoundobj.get(), matchNotfoundobj.get(), matchExpiredobj.get()})
        if (v) v->SetActive(v == view);
    const std::string name = ShownView();
    engine::Debug::Log("find match: " + (name.empty() ? std::string("no view") : name));
}

std::string FindMatchScreen::ShownView() const {
    if (searchingobj && searchingobj->activeSelf()) return "searching";
    if (matchFoundobj && matchFoundobj->activeSelf()) return "found";
    if (matchNotfoundobj && matchNotfoundobj->activeSelf()) return "not found";
    if (matchExpiredobj && matchExpiredobj->activeSelf()) return "expired";
    return "";
}

void FindMatchScreen::RewindWarning() {
    if (warningeffect) warningeffect->Rewind();
}

// The first search on enabling is free and is not counted as an attempt; FindAMatch passes false
// after taking payment.
void FindMatchScreen::FindNewOpponent(bool isinitialsearch) {
    ShowView(searchingobj.get());
    Write(searchingfindNewCostTxt, MatchShort(updatedNewMatchIntelCost));
    Show(UsercompareArrow, false);
    auto* gm = GlobalManager::Get();
    // Ten users are fetched unless the matchmaking algorithm is switched on, in which case
    // GlobalManager supplies the number.
    AsyncController::Instance().FindMatch(
        gm && gm->m_PVPmatchmakingalgorithm ? gm->GetMatchMakingFetchUsersCount() : 10);
    // The attempt count is raised before the price is read again, so that a price depending on the
    // attempts is already the one for the next search.
    if (!isinitialsearch) {
        if (auto* ui = UI()) ui->SetPlayersNoOfAttemptValue(ui->GetPlayersNoOfAttemptValue() + 1);
        UpdateIntelCost();
    }
    // The previous opponent's offer may still be running; left alone, it would call TimeExpired
    // and cover the new search with the expired view.
    if (auto* timers = MatchTimers()) timers->RemoveTimerForKey(timerkey);
    // The tutorial's search waits for its stand-by opponent as long as any other search: an opponent that
    // never comes must not hold it for ever. Once the opponent is shown (603) there is nothing to wait for.
    if (!InState({TS::S6_OPPONENT_INFO})) Invoke("OnMatchNotFound", matchfindingexpirysec);
    RewindWarning();
}

// Pays for a new search and starts it, or opens the insufficient currency popup, whose callback
// runs this method again and so repeats the check of the wallet.
void FindMatchScreen::FindAMatch() {
    // A copy is taken because FindNewOpponent replaces updatedNewMatchIntelCost; purchase, refund
    // amount and log must all use the price that was shown.
    const int cost = updatedNewMatchIntelCost;
    const CurrencyItem price(eCurrencyType::INTEL, cost);
    auto profile = pvpmenu::Profile();
    if (profile && profile->CanBuy(price)) {
        profile->OnSuccessfulPurchase(price);
        // Only a paid search can be refunded.
        if (auto* ui = UI()) ui->m_pvpRefundAmt = cost;
        engine::Debug::Log("find match: new search paid, " + std::to_string(cost) + " intel; wallet " +
                           std::to_string(profile->Wallet()->m_intelCurrency) + " intel");
        FindNewOpponent(false);
    } else if (auto* popups = PopupController::Instance()) {
        // The popup can outlive this screen, so the callback holds an engine reference and tests
        // it before calling back.
        engine::Ref<FindMatchScreen> self(this);
        popups->ActivateInsufficientCurrencyPopup(
            price,
            [self] {
                if (self) self->FindAMatch();
            },
            false);
    }
    if (auto* audio = AudioController::Instance()) audio->PlayUISound("button_click", false);
}

// Takes the search result. A missing session or opponent counts as no match, and during the
// tutorial's search that also returns the price.
void FindMatchScreen::OnMatchFound(const std::shared_ptr<KV_Session>& session,
                                   const std::shared_ptr<PlayerProfile>& opponent, const std::string&) {
    if (!session || !opponent) {
        ShowView(matchNotfoundobj.get());
        RefundTutorialSearch();
        return;
    }
    // The tutorial must move on before SetOpponentData runs, because that method registers no
    // offer timer in the S6_OPPONENT_INFO state.
    if (auto* tutorial = TutorialManager::Get(); tutorial && tutorial->CurrentState() == TS::S6_FIND_MATCH)
        tutorial->GoToState(TS::S6_OPPONENT_INFO, true);
    SetOpponentData(session, opponent);
}

// Turns the search into an offer: it stores the opponent for the mission, fills the found view,
// compares the ratings and starts the countdown.
void FindMatchScreen::SetOpponentData(const std::shared_ptr<KV_Session>& session,
                                      const std::shared_ptr<PlayerProfile>& opponent) {
    // Without this, the not-found call scheduled by FindNewOpponent would later replace the
    // opponent on show.
    CancelInvoke("OnMatchNotFound");
    auto* gm = GlobalManager::Get();
    // Stored early because SendKVA, at the end of this method, reads the opponent back from
    // GlobalManager.
    if (gm) gm->m_currentOpponentProfile = opponent;
    const int defence = gm ? gm->GetUserPVPBaseThreatRating(opponent.get()) : 0;
    const std::string name = session->OppnDisplayName();
    Write(oppUsernametxt, name);
    Write(oppuserVPValuetxt, MatchShort(opponent->m_pvpVictoryPoints));
    if (oppUserpic) {
        auto pic = session->OppnPic();
        oppUserpic->texture = pic ? engine::Ref<engine::Object>(pic.get()) : defaultTexture;
        if (gm) gm->m_OpponentProfilePic = pic;
    }
    Write(oppUserBasethreatrateTxt, MatchShort(defence));
    CompareAndSetUserWithOpponent(userAttackTR, defence, UsercompareArrow.get(), oppUsercompareArrow.get(),
                                  oppUserBasethreatrateTxt.get());
    if (!InState({TS::S6_OPPONENT_INFO}))
        if (auto* timers = MatchTimers()) {
            // Any timer under the same key is removed first, so each offer gets its full
            // kOfferSeconds instead of the rest of an earlier one.
            timers->RemoveTimerForKey(timerkey);
            engine::Ref<FindMatchScreen> self(this);
            timers->RegisterTimeEvent(
                timerkey,
                [self] {
                    if (self) self->TimeExpired();
                },
                TimerManager::eUnitType::SECONDS, kOfferSeconds, false);
        }
    Write(matchFoundfindNewCostTxt, MatchShort(updatedNewMatchIntelCost));
    Write(rewardPointsTxt, MatchShort(gm ? gm->PlayerWinIntelReward(opponent.get()) : 0));
    ShowView(matchFoundobj.get());
    engine::Debug::Log("find match: opponent '" + name + "', base rating " + std::to_string(defence));
    RewindWarning();
    // Arms the warning once for each opponent; CountDownTimer disarms it when the effect starts.
    warningActivate = true;
    SendKVA("PVP_Mission_Find", true);
}

// Colours the comparison from the user's side. Attack 1200 against defence 900 gives the user a
// green up arrow, the opponent a red down arrow and a green rating; 900 against 1200 swaps the
// arrows and turns the rating red. Equal values hide both arrows and leave the rating green.
void FindMatchScreen::CompareAndSetUserWithOpponent(int attack, int defence, engine::GameObject* userArrow,
                                                    engine::GameObject* opponentArrow,
                                                    engine::Text* opponentRating) {
    for (auto* a : {userArrow, opponentArrow})
        if (a) a->SetActive(true);
    if (attack == defence) {
        for (auto* a : {userArrow, opponentArrow})
            if (a) a->SetActive(false);
        if (opponentRating) opponentRating->color = ColorManager::GreenColor();
        return;
    }
    const bool stronger = attack > defence;
    SetArrow(userArrow, stronger);
    SetArrow(opponentArrow, !stronger);
    if (opponentRating)
        opponentRating->color = stronger ? ColorManager::GreenColor() : ColorManager::Palette().Red_Color;
}

void FindMatchScreen::Update() {
    BaseUIController::Update();
    CountDownTimer();
}

// Runs every frame. When there is no timer under the key, the remaining time counts as 0.
void FindMatchScreen::CountDownTimer() {
    auto* timers = MatchTimers();
    const float remaining =
        timers && timers->IsKeyExist(timerkey) ? timers->GetTimeRemainingInSeconds(timerkey) : 0.0f;
    // Rounds to the nearest second, so 29.6 seconds left is shown as 30.
    Write(versesExpiretimeTxt, GeneralUtils::StringOperations::ConvertToTimeString(std::round(remaining), 0));
    if (remaining < kWarningSeconds && warningActivate) {
        if (warningeffect) warningeffect->Restart();
        // Clearing the flag makes the effect start once; otherwise it would restart on every frame
        // below kWarningSeconds.
        warningActivate = false;
        engine::Debug::Log("find match: the offer runs out soon");
    }
}

// Called by the offer timer. Since ShowView leaves only the expired view active, the opponent's
// details disappear with the found view.
void FindMatchScreen::TimeExpired() {
    ShowView(matchExpiredobj.get());
    Show(UsercompareArrow, false);
    Write(matchExpiredfindNewCostExpiredtxt, MatchShort(updatedNewMatchIntelCost));
    if (auto* timers = MatchTimers()) timers->RemoveTimerForKey(timerkey);
    RewindWarning();
}

// Reached when matchfindingexpirysec passes without an opponent, and straight away from
// NetworkIssueHandler on a server error or maintenance.
void FindMatchScreen::OnMatchNotFound() {
    RewindWarning();
    ShowView(matchNotfoundobj.get());
    SendKVA("PVP_Mission_Match_Not_Found", false);
    RefundTutorialSearch();
}

void FindMatchScreen::RefundTutorialSearch() {
    // The tutorial's search that found no stand-by opponent gives its price back with the not-found view;
    // the refund is once, so the view's own refund control then has nothing left to give.
    if (InState({TS::S6_FIND_MATCH})) RefundMatchNotFound();
}

// Only these two statuses end the search; all others are ignored and leave the scheduled timeout
// to decide.
void FindMatchScreen::NetworkIssueHandler(NETWORK_SERVER_STATUS status) {
    if (status == NETWORK_SERVER_STATUS::SERVER_ERROR || status == NETWORK_SERVER_STATUS::SERVER_MAINTENANCE)
        OnMatchNotFound();
}

// Gives back the price of the last paid search once. After a search that cost 500, the first call
// refunds 500 and sets the amount to 0, so a second call returns at the check.
void FindMatchScreen::RefundMatchNotFound() {
    auto* ui = UI();
    if (!ui || ui->m_pvpRefundAmt <= 0) return;
    ui->RefundIntellDueToPvpMatchFailure();
    engine::Debug::Log("find match: refunded " + std::to_string(ui->m_pvpRefundAmt) + " intel");
    // Cleared last, because the log line above still reads the amount.
    ui->m_pvpRefundAmt = 0;
}

void FindMatchScreen::GotoPvPPanel() {
    if (auto* parent = ParentManager.get()) parent->SwitchState("UGUIPVPScreenPanel", true, true, true);
}

// Does nothing unless the parent is a MapScreen.
void FindMatchScreen::GoToScreen(std::string name) {
    if (auto* map = dynamic_cast<MapScreen*>(ParentManager.get())) map->GoTo(std::move(name));
}

// Asks for one unit of energy and leaves the rest to the events: success leads to
// AttackPlayerByEnergy, failure to the refill popup.
void FindMatchScreen::AttackPlayer() {
    // This happens before the energy is spent, because AttackPlayerByEnergy and LoadSceneData both
    // look for S6_GO_TO_MISSION to pick the tutorial's mission.
    if (auto* tutorial = TutorialManager::Get(); tutorial && tutorial->CurrentState() == TS::S6_OPPONENT_INFO)
        tutorial->GoToState(TS::S6_GO_TO_MISSION, true);
    // Handlers from an earlier press are dropped first; otherwise a second press would run the
    // attack twice for one success.
    ClearEnergyCallbacks();
    if (auto* energy = Energy()) {
        energy->OnPlayerEnergyConsumeFailed.Subscribe(this, &FindMatchScreen::InsufficientEnergy);
        energy->OnPlayerEnergyConsumeSuccess.Subscribe(this, &FindMatchScreen::AttackPlayerByEnergy);
        energy->ConsumePlayerEnergy(1);
    }
    if (auto* audio = AudioController::Instance()) audio->PlayUISound("button_click", false);
}

// Runs once the energy is spent. The handler removes itself, so later energy use elsewhere does
// not start an attack.
void FindMatchScreen::AttackPlayerByEnergy() {
    auto* gm = GlobalManager::Get();
    if (gm) gm->m_IsPVP = true;
    if (auto* energy = Energy())
        energy->OnPlayerEnergyConsumeSuccess.Unsubscribe(this, &FindMatchScreen::AttackPlayerByEnergy);
    // Starting an attack ends the run of searches, so the attempt count begins again at 0.
    if (auto* ui = UI()) ui->SetPlayersNoOfAttemptValue(0);
    LoadSceneData();
    if (auto* layer = KV_AsyncMultiplayer::Instance()) layer->StopPollingNotifications();
    // The tutorial goes directly to the loading scene, while ordinary play continues to the state
    // opened at the end of this method.
    if (InState({TS::S6_GO_TO_MISSION})) {
        auto mission = gm ? gm->GetPVPMissionDataByName("PVPScene") : std::nullopt;
        if (gm) gm->m_CurrentPVPMissionData = mission;
        DataSaveUtility::Instance().SetString("NextLevelToLoad", mission ? mission->m_SceneName : "PVPScene");
        engine::SceneManager::LoadScene("loading");
        return;
    }
    // The state switched to belongs to the parent's parent; if either is missing, no switch takes
    // place.
    auto* parent = ParentManager.get();
    if (auto* grand = parent ? parent->ParentManager.get() : nullptr)
        grand->SwitchState("UIGUIPVPConusmable", true, false, false);
}

// Chooses the mission: the next PvP mission without a tutorial, PVPScene in S6_GO_TO_MISSION. Any
// other tutorial state leaves the current mission as it was.
void FindMatchScreen::LoadSceneData() {
    auto* gm = GlobalManager::Get();
    if (!gm) return;
    auto state = MatchTutorialState();
    if (!state) {
        gm->m_CurrentPVPMissionData = gm->GetNextPVPMission();
        DataSaveUtility::Instance().SetString("NextLevelToLoad", gm->m_CurrentPVPMissionData->m_SceneName);
        engine::Debug::Log("find match: next PvP mission " + gm->m_CurrentPVPMissionData->m_SceneName);
    } else if (*state == TS::S6_GO_TO_MISSION) {
        gm->m_CurrentPVPMissionData = gm->GetPVPMissionDataByName("PVPScene");
    }
}

void FindMatchScreen::InsufficientEnergy() {
    if (auto* energy = Energy())
        energy->OnPlayerEnergyConsumeFailed.Unsubscribe(this, &FindMatchScreen::InsufficientEnergy);
    EnergyPopup();
}

// While refillpopup still refers to an open popup, further calls do nothing, so popups do not
// stack.
void FindMatchScreen::EnergyPopup() {
    if (refillpopup) return;
    refillpopup = RefillEnergyPopup::Open();
}

// Gathers the search's figures into one event. Sources that are missing leave their parameters
// unset, but the event is sent regardless.
void FindMatchScreen::SendKVA(const std::string& eventName, bool found) const {
    auto* gm = GlobalManager::Get();
    auto profile = pvpmenu::Profile();
    auto* ui = UI();
    auto& controller = AsyncController::Instance();
    KVAEvent e;
    e.EventName = eventName;
    // Three matches played in a league named Gold give "PVP_3.Gold"; without a selected league it
    // stays "PVP_3".
    e.Param_0 = "PVP_" + std::to_string(gm ? gm->PVPPlayedCount : 0);
    if (auto league = controller.Currentleaguedata(); league && league->currentSelectedleague)
        e.Param_0 += "." + league->currentSelectedleague->name;
    e.Param_1 = MatchShort(CombinedAttackRating());
    auto opponent = gm ? gm->m_currentOpponentProfile : nullptr;
    // The stored opponent can be left from an earlier search, so found decides whether it is
    // reported. A non-null opponent also implies that gm is non-null.
    if (found && opponent) {
        e.Param_2 = std::to_string(gm->GetUserPVPBaseThreatRating(opponent.get()));
        e.Param_4 = std::to_string(opponent->m_pvpVictoryPoints);
    }
    if (profile) {
        e.Param_3 = std::to_string(profile->m_pvpVictoryPoints);
        if (auto data = profile->PlayerData()) e.Param_6 = std::to_string(data->Level());
        e.Param_7 = profile->LastPlayedBoss();
        e.Param_8 = profile->LastPlayedWinMission();
        e.accountBalance = std::to_string(profile->Wallet()->m_intelCurrency);
    }
    if (ui) {
        e.Param_9 = std::to_string(ui->GetPlayersNoOfAttemptValue() - 1);
        e.currencyAmount = std::to_string(ui->GetPreviousFindMatchPayableIntelAmount());
    }
    e.Param_10 = "Sink";
    e.currencyID = "2";
    e.SendEvent();
}
