#pragma once
#include <string>
#include <vector>

#include "core/shared/MissionState.h"
#include "engine/Engine.h"

namespace engine {
class Renderer;
class Text;
}  // namespace engine
class F_Animator;

/// The mission message window: opens, types its localised texts behind a "_" cursor with a computer
/// sound, holds them, flickers and closes.
class HUDTextScript : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_TextMesh;
    /// Switched on while a message shows.
    engine::Ref<engine::Renderer> m_renderer;
    std::vector<std::string> m_rawText;
    /// The texts to type, one per received text.
    std::vector<std::string> m_Text;
    int m_Char = 0;
    int m_Term = 0;
    /// Seconds a typed message stays; -1 keeps it until the next one.
    float m_Duration = 0.0f;
    bool m_repeat = false;
    float m_repeatDelay = 0.0f;
    engine::Ref<F_Animator> m_parentAnimator;
    bool m_missionEnded = false;
    bool m_isPaused = false;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnHUDMessage(const std::vector<std::string>& texts, float duration, bool repeat, float repeatDelay);
    void TranslateMissionText(const std::vector<std::string>& texts);
    void ClearText();
    void ShowNextCharacter();
    void Flicker();
    void EndText();
    void OnMissionEnd(MissionState state);
    virtual void GamePaused() { m_isPaused = true; }
    virtual void GameUnPaused() { m_isPaused = false; }
    engine::Routine RepeatTutorialText();

private:
    void ShowRenderer(bool on);
};
