/*
 * Fills one battle-log row from a session and runs its view and revenge buttons. Revenge is a
 * chain of events: ButtonRevenge asks for the attacker's profile, GetUserProfile checks the answer
 * and calls TakeRevenge, and GotoMatch prepares the mission and switches screens when the match
 * arrives. Each handler is subscribed before its request is sent and removed when it first runs,
 * or in OnDestroy. slotSession and OppProfile carry the data from step to step.
 */
#include "pvp_screens/BattleLogSlot.h"

#include <vector>

#include "core/foundations/LocalizationManager.h"
#include "core/foundations/ScreenControls.h"
#include "core/foundations/TextHelpers.h"
#include "core/persistence/PlayerProfile.h"
#include "core/shared/eVehicleType.h"
#include "core/state/GlobalManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "menu/navigation/BaseUIController.h"
#include "menu/navigation/MenuScreenNames.h"
#include "menu/popups/PopupController.h"
#include "online/account/AsyncController.h"
#include "plugins/foundation/Util.h"
#include "pvp/KV_League.h"
#include "pvp/KV_Session.h"
#include "pvp/PVPLeagueData.h"
#include "pvp_screens/BattleLogPopup.h"

ENGINE_COMPONENT(BattleLogSlot) {
    using S = BattleLogSlot;
    type.Field("PVPlog_red", &S::PVPlog_red)
        .Field("PVPlog_yellow", &S::PVPlog_yellow)
        .Field("PVPlog_green", &S::PVPlog_green)
        .Field("slotboarder", &S::slotboarder)
        .Field("picboarder", &S::picboarder)
        .Field("OppPic", &S::OppPic)
        .Field("txtUsername", &S::txtUsername)
        .Field("txtResult", &S::txtResult)
        .Field("txtIntel", &S::txtIntel)
        .Field("intelObj", &S::intelObj)
        .Field("btnRevenge", &S::btnRevenge)
        .Field("btnView", &S::btnView)
        .Field("btnTauntCard", &S::btnTauntCard);
    type.Method("ButtonRevenge", &S::ButtonRevenge);
    type.Method("ButtonView", &S::ButtonView);
    type.Method("ButtonTauntCard", &S::ButtonTauntCard);
}

namespace {

using Util = KVPlugins::Utilities::Util;
constexpr const char* kWaitPopup = "RevengeLoading";
constexpr const char* kAttackerPopup = "BattleLogPopup";

// An empty part is found in every text, at position 0, so callers must rule out an empty name
// first.
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

using controls::Show;

void ClosePopup() {
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
}

}  // namespace

BattleLogSlot::OnlineCalls BattleLogSlot::DefaultOnlineCalls() {
    OnlineCalls calls;
    calls.GetUserProfile = [](const std::string& userName, const std::string& tag) {
        AsyncController::Instance().GetUserProfile(userName, tag);
    };
    // The online layer is looked up when the revenge is sent, not when the hooks are built, so the
    // hooks may be made before the layer exists.
    calls.TakeRevenge = [](const std::shared_ptr<KV_Session>& session, const std::string& tag) {
        if (auto* layer = KV_AsyncMultiplayer::Instance())
            layer->TakeRevenge(session, tag);
        else
            engine::Debug::LogWarning("battle log: no online layer; the revenge is not sent");
    };
    return calls;
}

BattleLogSlot::OnlineCalls& BattleLogSlot::onlineCalls() {
    static OnlineCalls calls = DefaultOnlineCalls();
    // Registered once, on the first call. Each world reset puts the default hooks back, so
    // replaced ones do not carry over into the next world.
    static const engine::WorldHook reset(engine::World::Phase::Reset, [] { calls = DefaultOnlineCalls(); });
    return calls;
}

// A text such as "true_false_12" splits into three parts: premium is read from "true", perfect
// from "false" and intel from "12". With only two parts the intel counts as 0, and parts after the
// third are ignored.
BattleLogSlot::CustomData BattleLogSlot::ParseCustomData(const std::string& data) {
    CustomData out;
    if (data.empty()) return out;
    const auto parts = TextHelpers::Split(data, '_');
    const auto premium = parts.size() >= 2 ? Util::TryConvertStringTo<bool>(parts[0]) : std::nullopt;
    const auto perfect = parts.size() >= 2 ? Util::TryConvertStringTo<bool>(parts[1]) : std::nullopt;
    const auto intel = parts.size() > 2 ? Util::TryConvertStringTo<int>(parts[2]) : std::optional<int>(0);
    // These tests ask whether each optional holds a value, not what the value is, so a flag read
    // as false passes. One unreadable part rejects the whole text, which keeps half-read data out
    // of the row.
    if (!premium || !perfect || !intel) {
        engine::Debug::LogWarning("battle log: unreadable session custom data \"" + data +
                                  "\"; shown as no premium weapon, no perfect win and no intel lost");
        return out;
    }
    out.premiumWeaponUsed = *premium;
    out.perfectWin = *perfect;
    out.intelLost = *intel;
    return out;
}

std::string BattleLogSlot::AttackerName() const {
    return slotSession ? slotSession->OppnName() : std::string();
}

void BattleLogSlot::SetColour(const engine::Color& colour) {
    if (auto* i = slotboarder.get()) i->color = colour;
    if (auto* i = picboarder.get()) i->color = colour;
    if (auto* t = txtResult.get()) t->color = colour;
    if (auto* t = txtIntel.get()) t->color = colour;
}

void BattleLogSlot::Populate(const std::shared_ptr<KV_Session>& session, BaseUIController* parentref) {
    slotSession = session;
    ParentManager = parentref;
    if (!session) return;
    if (auto* t = txtUsername.get()) t->SetText(session->OppnName());
    // When the session has user info its custom data is used even if empty; the session's own copy
    // serves only without user info.
    const std::string& custom =
        session->UserInfo() ? session->UserInfo()->customData : session->UserCustomData();
    const auto data = ParseCustomData(custom);
    isPremiumweaponUsed = data.premiumWeaponUsed;
    isPerfectWin = data.perfectWin;
    intellost = data.intelLost;
    // The player defended successfully only when the winner's name is their own display name; any
    // other name is shown as a win for the attacker.
    if (session->winnerName == session->UserDisplayName()) {
        if (auto* t = txtResult.get()) t->SetText(LocalizationManager::GetTranslation("key_DEFENCEWON"));
        SetColour(PVPlog_green);
        Show(intelObj.get(), false);
        if (btnView) Show(btnView->gameObject(), true);
    } else {
        if (auto* t = txtResult.get()) t->SetText(LocalizationManager::GetTranslation("key_ATTACKWON"));
        // Yellow marks a perfect win of the attacker, red an ordinary one.
        SetColour(isPerfectWin ? PVPlog_yellow : PVPlog_red);
        // A loss of 12 shows as "-12"; 0 or less leaves the text empty.
        if (auto* t = txtIntel.get()) t->SetText(intellost >= 1 ? "-" + std::to_string(intellost) : "");
        Show(intelObj.get(), true);
        // The two buttons exclude each other: the view button appears only once revenge can no
        // longer be taken.
        const bool revenge = session->CanTakeRevenge();
        if (btnRevenge) Show(btnRevenge->gameObject(), revenge);
        if (btnView) Show(btnView->gameObject(), !revenge);
    }
    if (auto pic = session->OppnPic(); pic && OppPic) OppPic->texture = pic.get();
}

void BattleLogSlot::ButtonView() {
    auto* popups = PopupController::Instance();
    auto* popup = popups ? popups->ActivatePopup(kAttackerPopup, nullptr, SlideFrom::RIGHTSIDE) : nullptr;
    // The popup is opened by name, so its BattleLogPopup component has to be fetched; a popup
    // without one is treated like no popup.
    auto* view = popup ? popup->GetComponent<BattleLogPopup>() : nullptr;
    if (!view) {
        engine::Debug::LogError("battle log: no attacker popup");
        return;
    }
    view->SetInfo(AttackerName(), OppPic.get(), isPremiumweaponUsed);
}

void BattleLogSlot::ButtonRevenge() {
    if (!slotSession) return;
    AsyncController::ProfileReceviedEvent.Subscribe(this, &BattleLogSlot::GetUserProfile);
    const std::string name = AttackerName();
    // For an attacker "Ann" the tag is "REVENGE TAG_Ann". GetUserProfile looks for both parts to
    // recognise its own answer.
    if (auto& get = onlineCalls().GetUserProfile) get(name, std::string(kRevengeTag) + "_" + name);
    if (auto* popups = PopupController::Instance())
        popups->ActivatePopup(kWaitPopup, nullptr, SlideFrom::RIGHTSIDE);
}

void BattleLogSlot::GetUserProfile(const std::shared_ptr<PlayerProfile>& profile, const std::string& tag) {
    // Removed before anything else, so the handler runs once per press. An answer to some other
    // request also ends the wait, and the button must then be pressed again.
    AsyncController::ProfileReceviedEvent.Unsubscribe(this, &BattleLogSlot::GetUserProfile);
    const std::string name = AttackerName();
    if (!name.empty() && Contains(tag, name) && Contains(tag, kRevengeTag) && profile) {
        OppProfile = profile;
        TakeRevenge(tag);
    } else {
        engine::Debug::Log("battle log: the answer \"" + tag +
                           "\" is not this row's revenge; closing the wait");
        ClosePopup();
    }
}

// Needs slotSession to be set. GetUserProfile ensures this by requiring a non-empty attacker name,
// which only a session can give.
void BattleLogSlot::TakeRevenge(const std::string& tag) {
    AsyncController::OnMatchFoundEvent.Subscribe(this, &BattleLogSlot::GotoMatch);
    // Only a started league is written into the session; otherwise the session keeps the league id
    // and name it already had.
    const auto& league = AsyncController::Instance().Currentleaguedata();
    if (league && league->currentSelectedleague &&
        league->currentSelectedleague->Status() == KV_AsyncMultiplayer::KV_LeagueStatus::Started) {
        slotSession->leagueId = league->currentSelectedleague->id;
        slotSession->leagueName = league->currentSelectedleague->name;
    }
    engine::Debug::Log("battle log: revenge on " + AttackerName());
    // The tag is passed on unchanged because GotoMatch searches it for the attacker's name.
    if (auto& revenge = onlineCalls().TakeRevenge) revenge(slotSession, tag);
}

void BattleLogSlot::GotoMatch(const std::shared_ptr<KV_Session>& session,
                              const std::shared_ptr<PlayerProfile>& /*opponent*/, const std::string& tag) {
    AsyncController::OnMatchFoundEvent.Unsubscribe(this, &BattleLogSlot::GotoMatch);
    const std::string name = AttackerName();
    // Only an event with a session and a tag naming this attacker may change the global state
    // below.
    if (!session || name.empty() || !Contains(tag, name)) return;
    auto* gm = GlobalManager::Get();
    if (!gm) return;
    // The equipped high-altitude vehicle is selected for the match; without one the current
    // selection stays.
    if (gm->m_playerProfile)
        if (auto ha = gm->m_playerProfile->EquippedHAVehicle())
            gm->SetEquippedHAORLAVehicle(ha->VehicleKey, eVehicleType::HIGHALTITUDE);
    // The opponent is the profile kept by GetUserProfile, not the one this event brings.
    gm->m_currentOpponentProfile = OppProfile;
    gm->m_CurrentPVPMissionData = gm->GetNextPVPMission();
    engine::PlayerPrefs::SetString("NextLevelToLoad", gm->m_CurrentPVPMissionData->m_SceneName);
    engine::Debug::Log("battle log: revenge match on " + name + " in " +
                       gm->m_CurrentPVPMissionData->m_SceneName);
    // ParentManager is the log screen's own parent, so the switch is made one level above that. If
    // either is missing the screen stays, but the popup is still closed.
    if (auto* parent = ParentManager.get())
        if (auto* grandparent = parent->ParentManager.get())
            grandparent->SwitchState(MenuScreenNames::PVPCONSUMABLESCREEN, true, false, false);
    ClosePopup();
}

void BattleLogSlot::OnDestroy() {
    // A row destroyed by a refill while its request is open must not be called back.
    AsyncController::ProfileReceviedEvent.Unsubscribe(this, &BattleLogSlot::GetUserProfile);
    AsyncController::OnMatchFoundEvent.Unsubscribe(this, &BattleLogSlot::GotoMatch);
}
