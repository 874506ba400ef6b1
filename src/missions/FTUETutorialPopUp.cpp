/*
 * Shows tutorial messages letter by letter in a movable box, with a character on the left or
 * right. Both SetPopupInfo overloads translate the key, set up pictures and box, stop earlier
 * coroutines and hand over to PlayText, which starts the Type coroutine. Type reveals the text
 * over the given duration and runs the completion callback at its end. The m_typing flag links the
 * parts: while it is set, OnTapToContinue ignores taps, and OnDestroy asks the tutorial manager to
 * show the popup again.
 */
#include "missions/FTUETutorialPopUp.h"

#include <algorithm>
#include <cmath>

#include "core/foundations/LocalizationManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void FTUETutorialPopUp::Start() {
    if (TapToContinueText)
        TapToContinueText->SetText(LocalizationManager::GetTranslation("key_tap_to_continue"));
}

void FTUETutorialPopUp::OnEnable() {
    if (m_InformationContainer)
        m_InfoContainerRect = m_InformationContainer->GetComponent<engine::RectTransform>();
}

void FTUETutorialPopUp::OnDestroy() {
    // The popup lives in one scene's canvas. A message still being typed when that scene ends (the step
    // the checkpoint advanced to, just before its level loads) is shown again in the next scene, so that
    // a step which moves on after its message still does.
    if (!m_typing) return;
    auto* tutorial = TutorialManager::Get();
    // The delayed call is scheduled on the tutorial manager because this popup is being destroyed.
    // The comparison keeps a popup that the manager no longer holds from asking for the message
    // again.
    if (tutorial && tutorial->FTUEPOpUp.get() == this) tutorial->Invoke("SetTutorialPopUp", 0.5f);
}

// Returns early for a step without a character picture, so the pictures then keep whatever state
// the last message left. The step's characterImage and helpImage are only tested for presence
// here; neither is assigned to a component.
void FTUETutorialPopUp::ShowCharacters(const TutorialManager::TutorialSection* step, bool onRight) {
    if (!step || !step->characterImage) return;
    if (rightCharacterImage) rightCharacterImage->gameObject()->SetActive(onRight);
    if (leftCharacterImage) leftCharacterImage->gameObject()->SetActive(!onRight);
    ImageFadeEffect(onRight ? rightCharacterImage.get() : leftCharacterImage.get());
    const bool help = static_cast<bool>(step->helpImage);
    if (rightCharacterHelpImage) rightCharacterHelpImage->gameObject()->SetActive(onRight && help);
    if (leftCharacterHelpImage) leftCharacterHelpImage->gameObject()->SetActive(!onRight && help);
}

void FTUETutorialPopUp::PlaceBox(int pivotX, int pivotY, const engine::Vector2& position,
                                 const engine::Vector2& size) {
    // Looks the rectangle up again for the case that OnEnable has not found it yet, for instance
    // because the container was not set at that time.
    if (!m_InfoContainerRect && m_InformationContainer)
        m_InfoContainerRect = m_InformationContainer->GetComponent<engine::RectTransform>();
    if (!m_InfoContainerRect) return;
    // Pivots count in halves: 0 gives 0.0, 1 gives 0.5 and 2 gives 1.0, so (1, 2) anchors the box
    // at (0.5, 1.0). Both anchors get this same point.
    const engine::Vector2 anchor(pivotX * 0.5f, pivotY * 0.5f);
    m_InfoContainerRect->SetAnchorMin(anchor);
    m_InfoContainerRect->SetAnchorMax(anchor);
    m_InfoContainerRect->SetAnchoredPosition(position);
    m_InfoContainerRect->SetSizeDelta(size);
}

// Two steps can be involved: the text key and the box pivots come from the step passed in, while
// the side, position, size, typing time and tap-to-continue flag come from the manager's current
// step.
void FTUETutorialPopUp::SetPopupInfo(const TutorialManager::TutorialSection& step,
                                     std::function<void()> onComplete) {
    if (!m_CanvasRef) m_CanvasRef = engine::GameObject::FindWithTag("Canvas");
    currentSelected = step;
    const std::string message =
        step.tutorialText.empty() ? std::string() : LocalizationManager::GetTranslation(step.tutorialText);
    if (RectanglehighlightObj) RectanglehighlightObj->SetParent(transform(), false);
    auto* tutorial = TutorialManager::Get();
    const auto* current = tutorial ? tutorial->GetCurrentStep() : nullptr;
    // Without a manager or a current step, the passed step supplies all the values, so current is
    // not null from here on.
    if (!current) current = &step;
    ShowCharacters(current, current->showCharacterOnRight);
    engine::Debug::Log("tutorialsection.m_CTAList.Length = " + std::to_string(step.m_CTAList.size()));
    // An earlier Type run has to end before the next one starts, or both would write to
    // MessageText in turn. The completion callback of a message stopped this way never runs.
    StopAllCoroutines();
    if (!message.empty()) {
        if (TapToContinueText) TapToContinueText->gameObject()->SetActive(current->isTapToContinue);
        PlaceBox(static_cast<int>(step.m_InfoBoxPivotX), static_cast<int>(step.m_InfoBoxPivotY),
                 current->position, current->size);
        if (m_InformationContainer) m_InformationContainer->SetActive(true);
    } else if (m_InformationContainer) {
        m_InformationContainer->SetActive(false);
    }
    // An empty message goes through PlayText as well, because that is where its callback gets run.
    PlayText(MessageText.get(), message, current->textPlayDuration, std::move(onComplete));
}

// Takes the layout from its arguments and leaves currentSelected alone, so TypeText keeps using
// the duration and autoHide of the last step shown through the other overload. The current step,
// if there is one, only decides on the help picture and the typing time.
void FTUETutorialPopUp::SetPopupInfo(const std::string& textKey, std::function<void()> onComplete,
                                     bool tapToContinue, int pivotX, int pivotY, float posX, float posY,
                                     float sizeX, float sizeY, bool characterOnRight) {
    if (!m_CanvasRef) m_CanvasRef = engine::GameObject::FindWithTag("Canvas");
    const std::string message =
        textKey.empty() ? std::string() : LocalizationManager::GetTranslation(textKey);
    if (RectanglehighlightObj) RectanglehighlightObj->SetParent(transform(), false);
    auto* tutorial = TutorialManager::Get();
    const auto* current = tutorial ? tutorial->GetCurrentStep() : nullptr;
    if (rightCharacterImage) rightCharacterImage->gameObject()->SetActive(characterOnRight);
    if (leftCharacterImage) leftCharacterImage->gameObject()->SetActive(!characterOnRight);
    const bool help = current && current->helpImage;
    if (rightCharacterHelpImage) rightCharacterHelpImage->gameObject()->SetActive(characterOnRight && help);
    if (leftCharacterHelpImage) leftCharacterHelpImage->gameObject()->SetActive(!characterOnRight && help);
    StopAllCoroutines();
    if (!message.empty()) {
        if (TapToContinueText) TapToContinueText->gameObject()->SetActive(tapToContinue);
        PlaceBox(pivotX, pivotY, engine::Vector2(posX, posY), engine::Vector2(sizeX, sizeY));
        if (m_InformationContainer) m_InformationContainer->SetActive(true);
    } else if (m_InformationContainer) {
        m_InformationContainer->SetActive(false);
    }
    // With no current step to give a duration, the message is typed over one second.
    PlayText(MessageText.get(), message, current ? current->textPlayDuration : 1.0f, std::move(onComplete));
}

void FTUETutorialPopUp::PlayText(engine::Text* text, const std::string& message, float duration,
                                 std::function<void()> onComplete) {
    if (text) text->SetText("");
    if (message.empty()) {
        // Stopping the coroutines in mid-message leaves the flag set, and with an empty message no
        // new Type run follows to clear it. Without this line taps would stay blocked.
        m_typing = false;
        if (onComplete) onComplete();
        return;
    }
    if (m_typeTextClip) m_typeTextClip->Play();
    StartCoroutine(Type(text, message, duration, std::move(onComplete)));
}

// The text and the callback are taken by value because the coroutine goes on after its caller has
// returned; references could dangle by then.
engine::Routine FTUETutorialPopUp::Type(engine::Ref<engine::Text> text, std::string message, float duration,
                                        std::function<void()> onComplete) {
    m_typing = true;
    float t = 0.0f;
    // A duration of zero or less skips the loop, which also avoids dividing by zero, and the whole
    // message appears at once.
    while (t < duration) {
        // The share of time passed gives the share of characters shown: with a size of 40 and a
        // duration of 2 s, t = 0.5 shows floor(40 * 0.25) = 10.
        const auto shown = static_cast<std::size_t>(std::floor(message.size() * (t / duration)));
        if (text) text->SetText(message.substr(0, std::min(shown, message.size())));
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    // The loop ends before the share reaches one, so the full message is set here.
    if (text) text->SetText(message);
    // Cleared before the callback, so that a callback which checks TypingDone or begins another
    // message finds this one finished.
    m_typing = false;
    if (onComplete) onComplete();
}

engine::Routine FTUETutorialPopUp::TypeText(engine::Ref<engine::Text> text, std::string message,
                                            std::function<void()> onTyped) {
    if (text) text->SetText("");
    if (m_typeTextClip) m_typeTextClip->Play();
    // Type gets no callback because onTyped runs right after the start, not after the last
    // character. The 1.5 s wait below therefore also counts from the start of typing.
    StartCoroutine(Type(text, std::move(message), currentSelected.textPlayDuration, nullptr));
    if (onTyped) onTyped();
    if (!currentSelected.autoHide) co_return;
    co_await engine::WaitForSeconds(1.5f);
    if (m_InformationContainer) m_InformationContainer->SetActive(false);
}

engine::Routine FTUETutorialPopUp::ImageFadeIn(engine::Ref<engine::Image> image) {
    if (!image) co_return;
    image->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    // The picture is tested again after every frame, since it may have gone during the wait. From
    // 0 the loop takes about 99 frames, whatever the frame rate.
    while (image && image->color.a + 0.01f < 1.0f) {
        image->color.a += 0.01f;
        co_await engine::NextFrame{};
    }
}

void FTUETutorialPopUp::ImageFadeEffect(engine::Image* image) {
    if (image) StartCoroutine(Fade(image));
}

engine::Routine FTUETutorialPopUp::Fade(engine::Ref<engine::Image> image) {
    float t = 0.0f;
    while (image && t < 1.0f) {
        // Taking the larger value means alpha never drops: a picture at 0.4 stays there until t
        // passes 0.4 s and then follows t up to 1. One that is already opaque shows no change.
        image->color.a = std::max(image->color.a, t);
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    if (image) image->color.a = 1.0f;
}

void FTUETutorialPopUp::ArrowIndicators() {
    auto* tutorial = TutorialManager::Get();
    if (!tutorial || !m_PowerRatingArrow) return;
    // In every other state the arrow keeps its present visibility.
    if (tutorial->CurrentState() == TutorialManager::S5_LOADOUT_ARROW)
        m_PowerRatingArrow->gameObject()->SetActive(true);
    else if (tutorial->CurrentState() == TutorialManager::S5_PURCHASE_MSG)
        m_PowerRatingArrow->gameObject()->SetActive(false);
}

void FTUETutorialPopUp::OnTapToContinue() {
    auto* tutorial = TutorialManager::Get();
    const auto* step = tutorial ? tutorial->GetCurrentStep() : nullptr;
    // The line can stay up over a later step without a message; only a tap-to-continue step moves on.
    if (!step || !step->isTapToContinue || m_typing) return;
    // The manager needs no null test here, because a step can only have come from an existing one.
    tutorial->SetNextState();
}

ENGINE_COMPONENT(FTUETutorialPopUp) {
    type.Base<PopUp>()
        .Field("m_PowerRatingArrow", &FTUETutorialPopUp::m_PowerRatingArrow)
        .Field("rightCharacterImage", &FTUETutorialPopUp::rightCharacterImage)
        .Field("rightCharacterHelpImage", &FTUETutorialPopUp::rightCharacterHelpImage)
        .Field("leftCharacterImage", &FTUETutorialPopUp::leftCharacterImage)
        .Field("leftCharacterHelpImage", &FTUETutorialPopUp::leftCharacterHelpImage)
        .Field("MessageText", &FTUETutorialPopUp::MessageText)
        .Field("TapToContinueText", &FTUETutorialPopUp::TapToContinueText)
        .Field("DownloadMessageText", &FTUETutorialPopUp::DownloadMessageText)
        .Field("m_InformationContainer", &FTUETutorialPopUp::m_InformationContainer)
        .Field("m_InformationContainer1", &FTUETutorialPopUp::m_InformationContainer1)
        .Field("m_InformationContainer2", &FTUETutorialPopUp::m_InformationContainer2)
        .Field("m_TapToSkipIntro", &FTUETutorialPopUp::m_TapToSkipIntro)
        .Field("RectanglehighlightObj", &FTUETutorialPopUp::RectanglehighlightObj)
        .Field("m_typeTextClip", &FTUETutorialPopUp::m_typeTextClip)
        .Method("OnTapToContinue", &FTUETutorialPopUp::OnTapToContinue);
}
