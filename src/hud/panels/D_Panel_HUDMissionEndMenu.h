#pragma once
#include "core/shared/MissionState.h"
#include "engine/Engine.h"
#include "hud/framework/F_Panel.h"

/// A mission-end panel: the completed or failed object with the failure reason, and quit and restart.
class D_Panel_HUDMissionEndMenu : public F_Panel {
public:
    engine::Ref<engine::GameObject> m_MissionCompleteRef;
    /// Its text receives the failure reason.
    engine::Ref<engine::GameObject> m_MissionFailedRef;

    void OnMissionEnd(MissionState endState);
    /// Leaves for the menu's result screen with the end state shown here, so a win keeps its reward.
    void QuitGame(const Parameters& parameters);
    void RestartGame(const Parameters& parameters);

protected:
    const FunctionTable& PanelMembers() const override;

private:
    /// The last end state shown; a quit before any counts as an abort.
    MissionState m_endState = MissionState::Invalid;
};
