/*
 * Sends log text from a static entry point to one on-screen text box, and offers switches for
 * scenes, spawners and post-processing. Log finds the debugger through Instance and hands Show
 * either the kept text or the single message. Update toggles the debug object on its own, apart
 * from the logging path.
 */
#include "menu/devtools/OnScreenDebugger.h"

#include "combat/weapons/SpawnWithoutPooling.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/state/GlobalManager.h"
#include "core/state/LoadingScreen.h"
#include "engine/platform/Input.h"
#include "rendering/PostProcessingScriptable.h"

ENGINE_COMPONENT(OnScreenDebugger) {
    type.Field("m_Debug", &OnScreenDebugger::m_Debug);
    type.Field("m_TextBox", &OnScreenDebugger::m_TextBox);
    type.Method("LoadScene", &OnScreenDebugger::LoadScene);
    type.Method("StartSpawns", &OnScreenDebugger::StartSpawns);
    type.Method("DisablePP", &OnScreenDebugger::DisablePP);
}

void OnScreenDebugger::Awake() {
    // A later debugger takes the place of an earlier one here, so Log then writes to the newer.
    m_Instance = this;
}

OnScreenDebugger* OnScreenDebugger::Instance() {
    // The search covers calls made before Awake has run; its result is kept for the next call.
    if (!m_Instance) m_Instance = engine::FindObjectOfType<OnScreenDebugger>();
    return m_Instance.get();
}

void OnScreenDebugger::Log(const std::string& text, bool concat) {
    auto* debugger = Instance();
    if (!debugger) return;
    if (concat) {
        // With "a\n" kept, logging "b" shows "a\nb\n". A message without concat leaves m_Text
        // alone, so the next one with concat brings the older lines back.
        debugger->m_Text += text + "\n";
        debugger->Show(debugger->m_Text);
    } else {
        debugger->Show(text);
    }
}

void OnScreenDebugger::Show(const std::string& text) {
    // Recorded even when no text box is assigned, so Shown() still answers.
    m_shown = text;
    if (m_TextBox) m_TextBox->SetText(text);
}

void OnScreenDebugger::Update() {
    if ((engine::Input::touchCount() > 2 || engine::Input::GetKeyDown(engine::KeyCode::L)) && m_Debug)
        m_Debug->SetActive(!m_Debug->activeSelf());
}

void OnScreenDebugger::UnitAdded(engine::GameObject*) {
    ++m_CurrentCount;
}

void OnScreenDebugger::UnitDied(engine::GameObject*, engine::GameObject*) {
    --m_CurrentCount;
}

void OnScreenDebugger::LoadScene(const std::string& sceneName) {
    // Through the save facade, whose mirror other writers of the key use.
    DataSaveUtility::Instance().SetString(LoadingScreen::kNextLevelKey, sceneName);
    // The loading scene is opened, not sceneName itself. The name travels in the saved key, so it
    // has to be stored before this switch.
    engine::SceneManager::LoadScene(LoadingScreen::kLoadingScene);
}

void OnScreenDebugger::StartSpawns(const std::string& spawnName) {
    auto* go = engine::GameObject::Find(spawnName);
    if (!go) {
        engine::Debug::LogWarning("OnScreenDebugger: no spawner named " + spawnName);
        return;
    }
    SpawnWithoutPooling::EnableSpawner(go->GetComponent<SpawnWithoutPooling>());
}

void OnScreenDebugger::DisablePP() {
    if (auto* camera = engine::GameObject::FindWithTag("MainCamera"))
        if (auto* pp = camera->GetComponent<PostProcessingScriptable>()) pp->SetEnabled(!pp->enabled());
    auto* gm = GlobalManager::Get();
    if (gm && gm->m_IsPVP)
        if (auto* probe = engine::GameObject::Find("Reflection Probe")) probe->SetActive(false);
}
