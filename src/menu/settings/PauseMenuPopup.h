#pragma once
#include <string>

#include "core/foundations/PopUp.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

/// The level's pause menu ("UGUIPauseMenu"): resume, restart, quit and the music and sound switches; parts
/// of the tutorial and PvP missions hide some buttons and move the rest into their places.
class PauseMenuPopup : public PopUp {
public:
    engine::Ref<engine::Sprite> Icon_ON, Icon_OFF;
    engine::Ref<engine::Image> Sfx_indicator, Music_indicator;
    engine::Ref<engine::Button> m_BtnResume, m_BtnRestart, m_BtnQuit;
    engine::Ref<engine::GameObject> m_SndContainer, m_PauseContainer, m_PVPPosition;

    void Start() override;
    void UnpauseGame();
    /// Restarts the level through the loading scene.
    void ResetGame();
    /// Ends the mission as a quit; the mission-end listeners take the player to the result screen.
    void QuitClicked();
    void ToggleSound(const std::string& parameters);
    void ClosePop(engine::GameObject* ob);
    void RefreshBtns();
    void RefreshAudioSettings();
};
