/*
 * Shows one message at a time and then hides its own object. ShowMessage sets text, colours and
 * priority and starts the Fading coroutine, which blinks the background for the waiting time and
 * then sets StartFadeOut. From there Update lowers the alpha of the images and texts gathered in
 * Start, until the object is switched off.
 */
#include "menu/animation/FadeingOut.h"

#include <algorithm>

#include "engine/tween/TweenShortcuts.h"
#include "menu/widgets/ColorManager.h"

ENGINE_COMPONENT(FadeingOut) {
    type.Field("m_WaitForSeconds", &FadeingOut::m_WaitForSeconds);
    type.Field("m_imgbg", &FadeingOut::m_imgbg);
    type.Field("m_msgTxt", &FadeingOut::m_msgTxt);
    type.Method("Fading", &FadeingOut::Fading);
}

namespace {
// The palette's message colours; these stand in when the scene has no palette.
struct MessageColours {
    engine::Color low{0.1f, 0.1f, 0.1f, 0.8f};
    engine::Color high{0.2f, 0.2f, 0.2f, 0.8f};
    engine::Color text = ColorManager::Defaults::White;
};
MessageColours Palette() {
    MessageColours c;
    // Read anew on each call, so a palette that appears later is picked up by the next message.
    if (const auto* palette = ColorManager::Get()) {
        c.low = palette->MsgingBgColor_1;
        c.high = palette->MsgingBgColor_2;
        c.text = palette->White_Color;
    }
    return c;
}
}  // namespace

void FadeingOut::Awake() {
    m_priorityofMsg = -1.0f;
    gameObject()->SetActive(false);
}

void FadeingOut::Start() {
    // The true argument takes in inactive children as well, so parts hidden at this moment still
    // fade later.
    for (auto* image : GetComponentsInChildren<engine::Image>(true)) sr.emplace_back(image);
    for (auto* text : GetComponentsInChildren<engine::Text>(true)) st.emplace_back(text);
}

void FadeingOut::ShowMessage(const std::string& msg, float priority) {
    if (!gameObject()->activeInHierarchy()) return;
    fadeFactor = 1.0f;
    if (m_msgTxt) {
        m_msgTxt->SetText(msg);
        m_msgTxt->color = Palette().text;
    }
    m_priorityofMsg = priority;
    // Priority 2 gets the low colour, 3 and above the high one.
    if (m_imgbg) m_imgbg->color = priority < 3.0f ? Palette().low : Palette().high;
    StartFadeOut = false;
    // A wait left from the previous message would otherwise end early for this one and start its
    // fade.
    StopCoroutine("Fading");
    StartCoroutine("Fading");
}

engine::Routine FadeingOut::Fading() {
    // The loop count of -1 repeats without end, so the blink has to be killed explicitly.
    if (m_imgbg) engine::TweenFade(m_imgbg.get(), 0.25f, 0.2f)->SetLoops(-1, engine::LoopType::Yoyo);
    co_await engine::WaitForSeconds(m_WaitForSeconds);
    if (m_imgbg) engine::KillTweens(m_imgbg.get(), true);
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
    // A last step from 0.01 to -0.01 is written as alpha 0; this still runs after the object was
    // switched off above.
    const float alpha = std::max(fadeFactor, 0.0f);
    for (auto& image : sr)
        if (image) image->color.a = alpha;
    for (auto& text : st)
        if (text) text->color.a = alpha;
}

void FadeingOut::OnDisable() {
    if (m_imgbg) engine::KillTweens(m_imgbg.get());
}
