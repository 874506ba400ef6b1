/*
 * Takes a message label through three phases: ShowMessage sets the text and restarts Fading,
 * Fading blinks the background for the wait time, and Update then lowers the alpha of the images
 * and texts collected in Start. Awake hides the object, so a caller must activate it before
 * ShowMessage has an effect.
 */
#include "menu/FadeingOut.h"

#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/ColorManager.h"

void FadeingOut::Awake() {
    m_priorityofMsg = -1.0f;
    gameObject()->SetActive(false);
}

void FadeingOut::Start() {
    for (auto* image : GetComponentsInChildren<engine::Image>(true)) sr.emplace_back(image);
    for (auto* text : GetComponentsInChildren<engine::Text>(true)) st.emplace_back(text);
}

void FadeingOut::ShowMessage(const std::string& msg, float priority) {
    if (!gameObject()->activeInHierarchy()) return;
    fadeFactor = 1.0f;
    if (m_msgTxt) m_msgTxt->SetText(msg);
    // No comparison with the message on show is made, so a lower priority replaces a higher one.
    // Below 3 the first background colour is used, from 3 up the second.
    m_priorityofMsg = priority;
    // Without the palette the background keeps its own colour.
    if (const ColorManager* palette = ColorManager::Get(); palette && m_imgbg)
        m_imgbg->color = priority < 3.0f ? palette->MsgingBgColor_1 : palette->MsgingBgColor_2;
    if (m_msgTxt) m_msgTxt->color = ColorManager::WhiteColor();
    StartFadeOut = false;
    // Without this stop, the earlier message's wait would end first and fade the new text too
    // soon.
    StopCoroutine("Fading");
    StartCoroutine("Fading");
}

engine::Routine FadeingOut::Fading() {
    if (m_blink) m_blink->Kill(true);
    if (m_imgbg)
        m_blink = engine::TweenFade(m_imgbg.get(), 0.25f, 0.2f)->SetLoops(-1, engine::LoopType::Yoyo);
    co_await engine::WaitForSeconds(m_WaitForSeconds);
    // The blink must end before the fade starts, as both write the background's alpha.
    if (m_blink) m_blink->Kill(true);
    m_blink = nullptr;
    StartFadeOut = true;
}

void FadeingOut::Update() {
    if (!StartFadeOut) return;
    fadeFactor -= engine::Time::deltaTime();
    if (fadeFactor <= 0.0f) {
        m_priorityofMsg = -1.0f;
        StartFadeOut = false;
        gameObject()->SetActive(false);
    }
    for (auto& image : sr)
        if (image) image->color.a = fadeFactor;
    for (auto& text : st)
        if (text) text->color.a = fadeFactor;
}

ENGINE_COMPONENT(FadeingOut) {
    type.Field("m_WaitForSeconds", &FadeingOut::m_WaitForSeconds)
        .Field("m_imgbg", &FadeingOut::m_imgbg)
        .Field("m_msgTxt", &FadeingOut::m_msgTxt)
        .Method("Fading", &FadeingOut::Fading);
}
