#pragma once
#include <string>

#include "engine/Engine.h"
#include "missions/MissionManagerScript.h"

namespace engine {
class Text;
class TweenAnimation;
}  // namespace engine
class PostProcessingScriptable;

enum class NETWORK_SERVER_STATUS : int;

/// The in-level result overlay: shows victory, defeat or aborted with the reason, records the end state
/// for the menus and leaves for "MainUI" through the loading scene; a lost campaign mission waits for the
/// player's replay or proceed.
class ResultScreen : public engine::Behaviour {
public:
    engine::Ref<engine::Text> missionStateWinText;
    engine::Ref<engine::Text> missionText;
    engine::Ref<engine::Text> failedText;
    engine::Ref<engine::Text> failedTextInfo;
    engine::Ref<engine::GameObject> missionFailedbuttoncontainer;
    float ingameToresultdelay_win = 1.0f;
    float ingameToresultdelay_lost = 20.0f;
    engine::Ref<PostProcessingScriptable> m_postProcessingScriptable;
    MissionManagerScript::MissionState localstoreendstate = MissionManagerScript::MissionState::Invalid;

    void OnEnable() override;
    void OnDestroy() override;

    /// The overlay on an active object (the first in scene order), found without searching the scenes.
    static ResultScreen* FirstActive();

    /// The hand-over from the HUD's end sequence; Invalid when the player aborted.
    void SetPlayEndAnimation(MissionManagerScript::MissionState endState);
    void InvokeResultScreen();
    void InvokeText();
    void InvokeFailedText();
    void EnableReasonToLose();
    void ShowReasonToLose(float delay) { Invoke("EnableReasonToLose", delay); }
    void ButtonsActivate();
    void ButtonReplayClick();
    void ButtonProceedClick();
    void SendKVApveReplay();
    /// The online layer's network-status handler: leaves once online (1).
    /// The network-status handler: once online, leaves for the menu and stops listening.
    void GotoMenu(NETWORK_SERVER_STATUS status);
    engine::Routine TypeText(engine::Ref<engine::Text> label, std::string text,
                             MissionManagerScript::MissionState endState);
    engine::Routine PlayEndingAnimation();
    engine::Routine ButtonClickRoutines(std::string screen);

protected:
    void OnAttached() override;

private:
    void PausePostProcessing(bool paused);
    void PlayLossAnimation(bool buttonsWhenDone);
    bool m_buttonsHooked = false;
};
