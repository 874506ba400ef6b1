#pragma once
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Text.h"

/// The developer's on-screen text box, unit counter and scene, spawner and post-processing switches.
class OnScreenDebugger : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_Debug;
    engine::Ref<engine::Text> m_TextBox;
    /// The last created debugger.
    static inline engine::Ref<OnScreenDebugger> m_Instance;
    unsigned m_CurrentCount = 0;
    /// The accumulated lines.
    std::string m_Text;

    void Awake() override;
    void Update() override;
    /// The debugger of the loaded scenes, or nullptr when there is none.
    static OnScreenDebugger* Instance();
    /// With `concat`, adds a line to the kept text and shows it all; without, shows only `text`.
    static void Log(const std::string& text, bool concat);
    /// The text the box shows.
    const std::string& Shown() const { return m_shown; }
    void UnitAdded(engine::GameObject* unit);
    void UnitDied(engine::GameObject* unit, engine::GameObject* killer);
    void LoadScene(const std::string& sceneName);
    void StartSpawns(const std::string& spawnName);
    void DisablePP();

private:
    void Show(const std::string& text);
    std::string m_shown;
};
