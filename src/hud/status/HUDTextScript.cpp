/*
 * Runs one HUD message at a time as a chain of timed calls. OnHUDMessage resets the state and
 * starts ShowNextCharacter, which re-arms itself until each text is typed, then schedules Flicker
 * and EndText. m_Term is the text being typed and m_Char the position within it; what has been
 * typed so far lives only in the text component, which is read back on each step. The download
 * text is switched off while a message shows and on again when it is cleared or this object is
 * disabled. A new message has to cancel the calls still pending from the old one.
 */
#include "hud/status/HUDTextScript.h"

#include "audio/AudioManagerScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/LocalizationManager.h"
#include "engine/rendering/Renderer.h"
#include "engine/ui/Text.h"
#include "hud/framework/F_Animator.h"
#include "missions/MissionManagerScript.h"

using MM = MessageManagerScript;

namespace {
constexpr const char* kTypingLoop = "computer_text_loop";
}

void HUDTextScript::Awake() {
    MM::HUDMessageEventList.Subscribe(this, &HUDTextScript::OnHUDMessage);
    // The pause handlers are virtual, so a subclass that overrides them is called through these
    // same subscriptions.
    MM::PauseGameEventList.Subscribe(this, &HUDTextScript::GamePaused);
    MM::UnPauseGameEventList.Subscribe(this, &HUDTextScript::GameUnPaused);
    MM::MissionEndEventList.Subscribe(this, &HUDTextScript::OnMissionEnd);
}

void HUDTextScript::OnDestroy() {
    MM::HUDMessageEventList.Unsubscribe(this, &HUDTextScript::OnHUDMessage);
    MM::PauseGameEventList.Unsubscribe(this, &HUDTextScript::GamePaused);
    MM::UnPauseGameEventList.Unsubscribe(this, &HUDTextScript::GameUnPaused);
    MM::MissionEndEventList.Unsubscribe(this, &HUDTextScript::OnMissionEnd);
}

void HUDTextScript::Start() {
    m_isPaused = false;
    if (!m_TextMesh) m_TextMesh = GetComponent<engine::Text>();
    if (!m_renderer) m_renderer = GetComponent<engine::Renderer>();
    ShowRenderer(false);
    if (m_TextMesh) m_TextMesh->SetText("");
    if (engine::Transform* parent = transform()->parent())
        m_parentAnimator = parent->GetComponent<F_Animator>();
}

// A disabled window must not leave the looping typing sound running or the download text switched
// off.
void HUDTextScript::OnDisable() {
    AudioManagerScript::StopAudioClipByName(kTypingLoop);
    MM::ToggleDownloadText(true);
}

void HUDTextScript::ShowRenderer(bool on) {
    if (m_renderer) m_renderer->SetEnabled(on);
}

// Yields one entry per key in the same order, so m_Term can step through m_Text alone.
void HUDTextScript::TranslateMissionText(const std::vector<std::string>& texts) {
    m_Text.clear();
    for (const auto& key : texts) m_Text.push_back(LocalizationManager::GetTranslation(key));
}

void HUDTextScript::OnHUDMessage(const std::vector<std::string>& texts, float duration, bool repeat,
                                 float repeatDelay) {
    // A message that arrives while the game is paused or the window is inactive is dropped, not
    // queued.
    if (!m_TextMesh || !m_TextMesh->gameObject()->activeInHierarchy() || m_isPaused) return;
    MM::ToggleDownloadText(false);
    ShowRenderer(true);
    m_rawText = texts;
    TranslateMissionText(texts);
    m_Duration = duration;
    m_repeat = repeat;
    m_repeatDelay = repeatDelay;
    m_Char = 0;
    m_Term = 0;
    // Without this, an EndText still pending from the previous message would close the new one
    // early.
    for (const char* step : {"ShowNextCharacter", "Flicker", "ClearText", "EndText"}) CancelInvoke(step);
    // Has to come before the "in" animation, because ClearText plays "out" and hides the renderer;
    // ShowNextCharacter switches the renderer on again at the end.
    ClearText();
    if (m_parentAnimator) m_parentAnimator->Play("in", true);
    AudioManagerScript::PlayAudioClipByName("Tutorial_window_open", false, 0.5f, -1.0f);
    AudioManagerScript::StopAudioClipByName(kTypingLoop);
    AudioManagerScript::PlayAudioClipByName(kTypingLoop, true, 0.2f, -1.0f);
    ShowNextCharacter();
}

// Adds one char per call. For "Hi" the first call shows "H_", and the next, 0.03 s later, drops
// the cursor and shows "Hi". The next text then starts after a second, appended to what is already
// there. An empty text adds nothing but still takes its one-second pause.
void HUDTextScript::ShowNextCharacter() {
    MM::ToggleDownloadText(false);
    ShowRenderer(true);
    if (m_TextMesh && m_Term < static_cast<int>(m_Text.size())) {
        std::string shown = m_TextMesh->text();
        if (!shown.empty() && shown.back() == '_') shown.pop_back();
        const std::string& current = m_Text[static_cast<std::size_t>(m_Term)];
        if (m_Char < static_cast<int>(current.size())) shown += current[static_cast<std::size_t>(m_Char++)];
        if (m_Char < static_cast<int>(current.size())) {
            m_TextMesh->SetText(shown + "_");
            Invoke("ShowNextCharacter", 0.03f);
        } else {
            m_TextMesh->SetText(shown);
            AudioManagerScript::StopAudioClipByName(kTypingLoop);
            m_Char = 0;
            ++m_Term;
            Invoke("ShowNextCharacter", 1.0f);
        }
        return;
    }
    AudioManagerScript::StopAudioClipByName(kTypingLoop);
    // Only exactly -1 skips the closing steps.
    if (m_Duration == -1.0f) return;
    // With a duration of 5, flickering starts at 5 s and EndText follows at 5.3 s, which leaves
    // room for about six flips 0.05 s apart.
    Invoke("Flicker", m_Duration);
    Invoke("EndText", m_Duration + 0.3f);
}

// Alternates between no text and all the texts joined, judging by what is shown now. It re-arms
// itself without end, so it runs until ClearText or another CancelInvoke stops it.
void HUDTextScript::Flicker() {
    if (m_TextMesh) {
        std::string all;
        for (const auto& t : m_Text) all += t;
        m_TextMesh->SetText(m_TextMesh->text().empty() ? all : "");
    }
    Invoke("Flicker", 0.05f);
}

void HUDTextScript::EndText() {
    AudioManagerScript::StopAudioClipByName(kTypingLoop);
    AudioManagerScript::PlayAudioClipByName("Tutorial_window_close", false, 0.5f, -1.0f);
    ClearText();
    StartCoroutine(RepeatTutorialText());
    MM::HUDMessageFinishedEvent();
}

// Also serves as the reset before a new message, not just as the close.
void HUDTextScript::ClearText() {
    CancelInvoke("Flicker");
    if (m_TextMesh) {
        m_TextMesh->SetText("");
        ShowRenderer(false);
        MM::ToggleDownloadText(true);
    }
    if (m_parentAnimator) m_parentAnimator->Play("out", true);
}

engine::Routine HUDTextScript::RepeatTutorialText() {
    if (m_repeat) co_await engine::WaitForSeconds(m_repeatDelay);
}

void HUDTextScript::OnMissionEnd(MissionManagerScript::MissionState state) {
    CancelInvoke("Flicker");
    engine::Transform* parent = transform()->parent();
    if (parent) parent->gameObject()->SetActive(false);
    m_missionEnded = true;
    AudioManagerScript::StopAudioClipByName(kTypingLoop);
    MM::HUDMessageEventList.Unsubscribe(this, &HUDTextScript::OnHUDMessage);
    // Every other outcome leaves the window's parent inactive.
    if (state != MissionManagerScript::MissionState::Completed_Survival) return;
    // The parent must be active again first, or OnHUDMessage would reject the message as inactive.
    // The direct call works although the subscription has just been removed.
    if (parent) parent->gameObject()->SetActive(true);
    OnHUDMessage({"Label_ThankSurvival"}, 5.0f, false, 5.0f);
}

// Invoke and CancelInvoke name their targets by string, so a renamed method needs the same change
// here and in those calls.
ENGINE_COMPONENT(HUDTextScript) {
    type.Field("m_TextMesh", &HUDTextScript::m_TextMesh)
        .Field("m_renderer", &HUDTextScript::m_renderer)
        .Method("ClearText", &HUDTextScript::ClearText)
        .Method("ShowNextCharacter", &HUDTextScript::ShowNextCharacter)
        .Method("Flicker", &HUDTextScript::Flicker)
        .Method("EndText", &HUDTextScript::EndText);
}
