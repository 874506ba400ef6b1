#pragma once
#include "engine/Engine.h"
#include "hud/framework/F_Panel.h"

namespace engine {
class Image;
}

/// The in-level pause panel: resume, quit, restart and the sound toggles, and the back key over the
/// framework's popups.
class D_Panel_HUDPauseMenu : public F_Panel {
public:
    /// Quit or restart is under way: a second press does nothing.
    bool waitingForFeedback = false;
    engine::Ref<engine::Image> soundIcon;
    engine::Ref<engine::Image> musicIcon;

    void Update() override;

    void UnpauseGame(const Parameters& parameters);
    void QuitGame(const Parameters& parameters);
    void RestartGame(const Parameters& parameters);
    /// Reloads the current level through the loading scene.
    void ResetGame();
    void CancelCallBack() { waitingForFeedback = false; }
    /// "Music" or "Sound" flips that setting.
    void ToggleSound(const Parameters& parameters);

protected:
    const FunctionTable& PanelMembers() const override;
};
