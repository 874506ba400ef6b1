/*
 * Turns game state into log lines by comparing what it reads with what it last saw. Poll() reads
 * the profile, the mission state and the result overlay, while the tutorial state also arrives
 * through an event subscribed for the object's lifetime. Both routes end in the same comparison,
 * so a state seen by one is not printed again by the other.
 */
#include "RoadReport.h"

#include <cstdio>

#include "TutorialStateNames.h"
#include "core/events/MessageManagerScript.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "missions/MissionData.h"
#include "missions/MissionManagerScript.h"
#include "missions/ResultScreen.h"
#include "missions/TutorialManager.h"

namespace {

/// Prints "label: value" when the value changed and is not empty.
void Changed(std::string& last, const std::string& now, const char* label) {
    if (now == last) return;
    // The empty text is remembered too: "A", then nothing, then "A" again prints the line twice.
    last = now;
    if (!now.empty()) std::printf("%s: %s\n", label, now.c_str());
}

std::string Shown(const engine::Ref<engine::Text>& text) {
    // A missing or hidden text counts as empty, so it prints nothing.
    return text && text->gameObject()->activeInHierarchy() ? text->text() : std::string();
}

}  // namespace

RoadReport::RoadReport() {
    MessageManagerScript::TutorialProgressionEventList.Subscribe(this, &RoadReport::OnTutorialProgression);
}

RoadReport::~RoadReport() {
    // The subscription was made with this object's address, so it has to end with the object.
    MessageManagerScript::TutorialProgressionEventList.Unsubscribe(this, &RoadReport::OnTutorialProgression);
}

void RoadReport::OnTutorialProgression() {
    auto* tutorial = TutorialManager::Get();
    if (!tutorial) return;
    const int state = static_cast<int>(tutorial->CurrentState());
    if (state == m_tutorialState) return;
    m_tutorialState = state;
    std::printf("tutorial state: %d %s\n", state, TutorialStateName(state).c_str());
}

void RoadReport::Poll() {
    // Catches a state that changed without the event, or before this object subscribed.
    OnTutorialProgression();
    auto* gm = GlobalManager::Get();
    if (gm && gm->m_playerProfile) {
        const auto& profile = gm->m_playerProfile;
        // The lines are built only when a figure moved: most frames change none.
        if (auto w = profile->Wallet()) {
            const std::array<int, 3> now = {w->m_grindCurrency, w->m_premiumCurrency, w->m_intelCurrency};
            // The optional starts unset and so differs from any figures: the first wallet seen is
            // printed, even one of zeros.
            if (now != m_walletFigures) {
                m_walletFigures = now;
                Changed(m_wallet,
                        std::to_string(now[0]) + " grind, " + std::to_string(now[1]) + " premium, " +
                            std::to_string(now[2]) + " intel",
                        "wallet");
            }
        }
        if (auto data = profile->PlayerData()) {
            const std::array<int, 2> now = {data->Level(), data->XPAmount()};
            if (now != m_xpFigures) {
                m_xpFigures = now;
                Changed(m_xp, "level " + std::to_string(now[0]) + ", " + std::to_string(now[1]), "player XP");
            }
        }
        Changed(m_lastResult, profile->LastMissionResult(), "last mission result");
    }
    const int mission = static_cast<int>(MissionManagerScript::GetMissionState());
    if (mission != m_missionState) {
        const bool started = mission == static_cast<int>(MissionManagerScript::MissionState::InProgress);
        // Only steps into or out of InProgress are printed; other changes are just noted below.
        // The first poll compares with -1, so a mission already running is reported as a start.
        if (started || m_missionState == static_cast<int>(MissionManagerScript::MissionState::InProgress)) {
            const std::string key =
                gm && gm->m_CurrentSelectedMission ? gm->m_CurrentSelectedMission->m_key : "";
            std::printf(
                "mission %s: %s, %s\n", started ? "start" : "end", key.c_str(),
                MissionManagerScript::MissionStateName(MissionManagerScript::GetMissionState()).c_str());
        }
        // Set after the test above, which needs the previous state to recognise an end.
        m_missionState = mission;
    }
    if (auto* overlay = ResultScreen::FirstActive()) {
        // A hidden text adds nothing, so the joined title is that of whichever text is showing.
        Changed(m_overlayTitle, Shown(overlay->missionStateWinText) + Shown(overlay->failedText),
                "result overlay title");
        Changed(m_overlayReason, Shown(overlay->failedTextInfo), "result overlay reason");
    }
}
