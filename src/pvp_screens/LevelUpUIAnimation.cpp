/*
 * Drives the level-up panel through its resting states and its animation. SetLevelUpDetails or
 * SetLevelMaxedDetails prepares the texts; LevelUpAnimation then hides the button, plays the level
 * animations and, when the current-level one completes, goes on to NextLevelAnimation2. That step
 * plays the glow and a scale tween whose end fires the one-shot LevelUpEvent. Where a needed
 * animation is found missing, the steps skip ahead so that the event is still reached.
 */
#include "pvp_screens/LevelUpUIAnimation.h"

#include "core/foundations/LocalizationManager.h"
#include "core/foundations/ScreenControls.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"

namespace {

std::string LevelText(int level) {
    return LocalizationManager::GetTranslation("key_level") + " " + std::to_string(level);
}

using controls::Show;

void ShowLevelUpText(const engine::Ref<engine::Text>& t, bool on) {
    if (auto* text = t.get()) text->gameObject()->SetActive(on);
}

using controls::Write;

// Checks both the component and its tween, since the component can exist without a tween.
void RewindTween(const engine::Ref<engine::TweenAnimation>& a) {
    if (a && a->tween) a->tween->Rewind();
}

}  // namespace

void LevelUpUIAnimation::SetObjectActive(bool active) {
    Show(contianerObject, active);
}

// Rewinds before writing, so the new levels appear in the starting pose and not where the last
// animation stopped.
void LevelUpUIAnimation::SetLevelUpDetails(int currentlevel, int nextlevel) {
    RewindAnimations();
    Write(currentlevelTxt, LevelText(currentlevel));
    Write(nextlevelTxt, LevelText(nextlevel));
}

void LevelUpUIAnimation::RewindAnimations() {
    if (auto* glow = glowAnimation.get()) glow->Rewind();
    // Takes the next-level text back to the scale it had before the last level-up; this works
    // because NextLevelAnimation2 keeps the finished tween.
    if (punchscaleTween) punchscaleTween->Rewind();
    RewindTween(nextlevelAnimation);
    RewindTween(currentlevelAnimation);
    ShowLevelUpText(levelUpupgradeTxt, true);
    Show(ButtonContainer, true);
}

// With no next level to show, the next-level text moves to middleposition and carries the current
// level alone, while the arrow is hidden and the other text is blanked.
void LevelUpUIAnimation::SetLevelMaxedDetails(int currentlevel) {
    if (auto* next = nextlevelTxt.get()) next->transform()->SetLocalPosition(middleposition);
    Show(arrowObj, false);
    Write(currentlevelTxt, std::string());
    Write(nextlevelTxt, LevelText(currentlevel));
    Show(ButtonContainer, true);
    ShowLevelUpText(levelUpupgradeTxt, true);
}

void LevelUpUIAnimation::LevelUpButtonDetails(bool skipcontaineractive, const std::string& buttonText,
                                              bool buttoninteraction) {
    Show(skipContainer, skipcontaineractive);
    Write(levelUpButtonText, buttonText);
    if (auto* b = levelUpButton.get()) b->SetInteractable(buttoninteraction);
}

void LevelUpUIAnimation::UpgradeMsgText(const std::string& text) {
    Write(levelUpupgradeTxt, text);
}

void LevelUpUIAnimation::LevelUpAnimation() {
    Show(ButtonContainer, false);
    if (!currentlevelAnimation || !currentlevelAnimation->tween) {
        // Nothing to wait for: the level-up must still reach its end.
        engine::Debug::LogError("LevelUpUIAnimation: no current-level animation");
        NextLevelAnimation2();
        return;
    }
    // Set before anything is played, so the completion cannot be missed. The lambda holds a plain
    // this, so the panel has to stay alive until the tween ends.
    currentlevelAnimation->tween->OnComplete([this] { NextLevelAnimation2(); });
    // Playing the panel starts every animation of its object, the current-level one among them.
    if (auto* next = nextlevelAnimation.get())
        for (auto* a : next->GetComponents<engine::TweenAnimation>()) a->Play();
}

void LevelUpUIAnimation::NextLevelAnimation2() {
    if (auto* glow = glowAnimation.get()) {
        // The glow's picture may be disabled in the scene; playing the animation alone would then
        // show nothing.
        if (auto* picture = glow->GetComponent<engine::Image>()) picture->SetEnabled(true);
        glow->Rewind();
        glow->Play();
    }
    auto* next = nextlevelAnimation.get();
    if (!next) {
        // Without the next-level object there is nothing to scale, so the event fires at once and
        // whoever waits for it continues.
        LevelUpEventCallBack();
        return;
    }
    // The kept tween from an earlier level-up is ended first, or two tweens could work on the same
    // transform's scale.
    if (punchscaleTween) punchscaleTween->Kill();
    punchscaleTween = engine::TweenScale(next->transform(), 1.2f, 1.35f);
    // Kept after it ends, so that the next level-up can rewind the scale.
    punchscaleTween->SetAutoKill(false);
    // A curve without keys (missing from the scene) would hold the scale in place.
    if (punchdelaycurve.length() > 0) punchscaleTween->SetEase(punchdelaycurve);
    punchscaleTween->OnComplete([] { LevelUpEventCallBack(); });
}

void LevelUpUIAnimation::LevelUpEventCallBack() {
    if (!LevelUpEvent) return;
    // Cleared first: the event may set the next one.
    auto event = std::move(LevelUpEvent);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly; otherwise
    // the test at the top could pass again for an event already run.
    LevelUpEvent = nullptr;
    event();
}
