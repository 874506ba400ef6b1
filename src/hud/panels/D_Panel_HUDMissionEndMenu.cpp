/*
 * Shows the outcome of a finished mission and carries the player's choice out of the level.
 * OnMissionEnd stores the end state and switches the completed or failed object; QuitGame later
 * copies that stored state to GlobalManager, so the outcome must have been shown before the press
 * for the real result to travel on. Both button handlers are reached by name through the table of
 * PanelMembers and leave by way of the "loading" scene.
 */
#include "hud/panels/D_Panel_HUDMissionEndMenu.h"

#include "core/state/GlobalManager.h"
#include "core/state/RawDataHandler.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "menu/navigation/MenuScreenNames.h"
#include "missions/MissionManagerScript.h"

using State = MissionManagerScript::MissionState;

namespace {
// Each text begins with a colon because OnMissionEnd appends it to what the failed label already
// says: "Mission failed" would become "Mission failed: Time expired". A state without a case of
// its own, such as Invalid, adds nothing.
const char* Reason(State s) {
    switch (s) {
        case State::Failed_HovrenKilled:
            return ": Hovren destroyed";
        case State::Failed_AlliesKilled:
            return ": Allies killed";
        case State::Failed_AlliesDefeated:
            return ": Allies defeated";
        case State::Failed_EnemyAtPoint:
            return ": Enemy reached objective";
        case State::Failed_TimeExpired:
            return ": Time expired";
        default:
            return "";
    }
}
}  // namespace

void D_Panel_HUDMissionEndMenu::OnMissionEnd(State endState) {
    m_endState = endState;
    const bool won = endState == State::Completed;
    if (m_MissionCompleteRef) m_MissionCompleteRef->SetActive(won);
    // The completed object has been switched by now, so a panel without a failed object still
    // shows a win.
    if (!m_MissionFailedRef) return;
    m_MissionFailedRef->SetActive(!won);
    if (auto* text = m_MissionFailedRef->GetComponent<engine::Text>())
        text->SetText(text->text() + Reason(endState));
}

void D_Panel_HUDMissionEndMenu::QuitGame(const Parameters&) {
    // During the level "NextLevelToLoad" still names it, and the result overlay, which would have handed the
    // end state to the menu, goes with the scene: the press does both itself.
    if (auto* gm = GlobalManager::Get()) gm->lastmissionState = m_endState;
    // The state and the preferences are written before the load is requested, so they are in place
    // for the scenes that follow.
    if (auto* raw = RawDataHandler::Instance()) raw->ForceState = MenuScreenNames::RESULTSCREEN;
    engine::PlayerPrefs::SetString("GoToScreen", "ResultsScreen");
    engine::PlayerPrefs::SetString("NextLevelToLoad", "MainUI");
    engine::SceneManager::LoadScene("loading");
}

void D_Panel_HUDMissionEndMenu::RestartGame(const Parameters&) {
    engine::PlayerPrefs::SetString("PrefString_NextLevel", engine::SceneManager::GetActiveScene().name());
    engine::SceneManager::LoadScene("loading");
}

const F_Panel::FunctionTable& D_Panel_HUDMissionEndMenu::PanelMembers() const {
    // Built on the first call and shared by all instances: the entries name member functions, not
    // an object, and the static lifetime keeps the returned reference valid.
    static const FunctionTable table = {
        {"QuitGame", Plain(&D_Panel_HUDMissionEndMenu::QuitGame)},
        {"RestartGame", Plain(&D_Panel_HUDMissionEndMenu::RestartGame)},
    };
    return table;
}

ENGINE_COMPONENT(D_Panel_HUDMissionEndMenu) {
    using P = D_Panel_HUDMissionEndMenu;
    type.Base<F_Panel>()
        .Field("m_MissionCompleteRef", &P::m_MissionCompleteRef)
        .Field("m_MissionFailedRef", &P::m_MissionFailedRef);
}
