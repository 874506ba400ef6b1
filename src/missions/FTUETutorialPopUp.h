#pragma once
#include <functional>
#include <string>

#include "core/foundations/PopUp.h"
#include "engine/Engine.h"
#include "missions/TutorialManager.h"

namespace engine {
class AudioSource;
class Image;
class RectTransform;
class Text;
}  // namespace engine

/// The tutorial's popup: types a step's message into its box, with the character and help pictures, the
/// tap-to-continue line and the intro's tap-to-skip hint.
class FTUETutorialPopUp : public PopUp {
public:
    engine::Ref<engine::Image> m_PowerRatingArrow;
    engine::Ref<engine::Image> rightCharacterImage;
    engine::Ref<engine::Image> rightCharacterHelpImage;
    engine::Ref<engine::Image> leftCharacterImage;
    engine::Ref<engine::Image> leftCharacterHelpImage;
    engine::Ref<engine::Text> MessageText;
    engine::Ref<engine::Text> TapToContinueText;
    engine::Ref<engine::Text> DownloadMessageText;
    engine::Ref<engine::GameObject> m_InformationContainer;
    engine::Ref<engine::GameObject> m_InformationContainer1;
    engine::Ref<engine::GameObject> m_InformationContainer2;
    engine::Ref<engine::GameObject> m_TapToSkipIntro;
    engine::Ref<engine::RectTransform> RectanglehighlightObj;
    engine::Ref<engine::AudioSource> m_typeTextClip;
    TutorialManager::TutorialSection currentSelected;
    engine::Ref<engine::GameObject> m_CanvasRef;
    engine::Ref<engine::RectTransform> m_InfoContainerRect;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// Shows a step; `onComplete` runs when its message has been typed (at once for an empty message).
    void SetPopupInfo(const TutorialManager::TutorialSection& step, std::function<void()> onComplete);
    /// Shows a message that belongs to no step.
    void SetPopupInfo(const std::string& textKey, std::function<void()> onComplete, bool tapToContinue,
                      int pivotX, int pivotY, float posX, float posY, float sizeX, float sizeY,
                      bool characterOnRight);
    /// Types the text into the component over `duration` seconds, then runs the callback.
    void PlayText(engine::Text* text, const std::string& message, float duration,
                  std::function<void()> onComplete);
    void ImageFadeEffect(engine::Image* image);
    /// In S5_LOADOUT_ARROW shows the power-rating arrow, in S5_PURCHASE_MSG hides it.
    void ArrowIndicators();
    /// Starts typing the text over the shown step's duration, tells `onTyped` at once, and hides the message
    /// box 1.5 s later for a step that hides itself.
    engine::Routine TypeText(engine::Ref<engine::Text> text, std::string message,
                             std::function<void()> onTyped);
    /// Fades the picture in from transparent white by 0.01 a frame, stopping just below opaque.
    engine::Routine ImageFadeIn(engine::Ref<engine::Image> image);
    /// The tap-to-continue control: moves a tap-to-continue step on once its message has been typed.
    void OnTapToContinue();

    /// The message typed so far is the whole text (the typing has ended).
    bool TypingDone() const { return !m_typing; }

private:
    void ShowCharacters(const TutorialManager::TutorialSection* step, bool onRight);
    void PlaceBox(int pivotX, int pivotY, const engine::Vector2& position, const engine::Vector2& size);
    engine::Routine Type(engine::Ref<engine::Text> text, std::string message, float duration,
                         std::function<void()> onComplete);
    engine::Routine Fade(engine::Ref<engine::Image> image);
    bool m_typing = false;
};
