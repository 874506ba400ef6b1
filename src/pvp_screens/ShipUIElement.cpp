/*
 * Shows one ship's picture and count and plays its tweens. A risen count takes two stages: SetText
 * with a number stores it while the old text stays up, then AnimationByEvent plays the highlight,
 * whose end calls the SetText without arguments to write the stored number and punch the text.
 * numShips carries the count between the stages and also picks the picture's colour.
 */
#include "pvp_screens/ShipUIElement.h"

#include <string>

#include "engine/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"

namespace {

std::string CountText(int count) {
    return "X<size=48>" + std::to_string(count) + "</size>";
}

}  // namespace

void ShipUIElement::SetText(int count) {
    auto* text = shipCount.get();
    if (!text) return;
    // With 2 stored, a count of 3 is stored and marked but the text still reads 2 until the
    // highlight ends. An equal or lower count, or the very first one, is written at once, and
    // anything below 1 empties the text.
    if (numShips && *numShips < count)
        isChangeByUpgrade = true;
    else
        text->SetText(count < 1 ? std::string() : CountText(count));
    numShips = count;
}

void ShipUIElement::ApplyPictureColour() {
    auto* animation = shipAnimation.get();
    if (!animation) return;
    if (auto* picture = animation->GetComponent<engine::Image>())
        picture->color = numShips && *numShips < 1 ? shipFadeOutColor : engine::Color::white();
}

void ShipUIElement::DoPlay(std::function<void()> callback) {
    auto* animation = shipAnimation.get();
    if (!animation || !animation->tween) {
        engine::Debug::LogError("ShipUIElement: no ship animation to play");
        // The callback still runs without a tween, so whatever waits for this step can go on.
        if (callback) callback();
        return;
    }
    if (callback) animation->tween->OnComplete(std::move(callback));
    ApplyPictureColour();
    animation->PlayForward();
}

void ShipUIElement::DOPlayBackwards(std::function<void()> callback) {
    auto* animation = shipAnimation.get();
    if (!animation || !animation->tween) {
        engine::Debug::LogError("ShipUIElement: no ship animation to play back");
        if (callback) callback();
        return;
    }
    if (callback) animation->tween->OnRewind(std::move(callback));
    animation->PlayBackwards();
    if (auto* highlight = duplicateShipanimation.get()) highlight->Rewind();
}

void ShipUIElement::AnimationByEvent(std::function<void(bool)> callback) {
    // Stored first, because without a highlight SetText runs straight away and reads it.
    eventEndtrigger = std::move(callback);
    auto* highlight = duplicateShipanimation.get();
    if (!highlight) {
        // Nothing to highlight with: the new count shows at once.
        SetText();
        return;
    }
    AddListener();
    highlight->RestartById(kHighlightStartId);
}

void ShipUIElement::AddListener() {
    // The element outlives chain rebuilds, so the listener is added once; a second one would write
    // and punch the count twice per highlight.
    if (islistenerAdded) return;
    auto* highlight = duplicateShipanimation.get();
    if (!highlight) return;
    islistenerAdded = true;
    for (auto* a : highlight->GetComponents<engine::TweenAnimation>()) {
        if (a->id == kHighlightEndId) {
            duplicateSequencend = a;
            break;
        }
    }
    // Without an animation carrying the end id, the highlight's own completion triggers the new
    // count.
    auto* end = duplicateSequencend ? duplicateSequencend.get() : highlight;
    end->onComplete.AddListener([this] { SetText(); });
}

void ShipUIElement::SetText() {
    if (auto* text = shipCount.get()) {
        text->SetText(CountText(numShips.value_or(0)));
        std::function<void()> done;
        if (eventEndtrigger)
            done = [this] {
                if (eventEndtrigger) eventEndtrigger(true);
            };
        TextPunchAnimation(text->transform(), std::move(done));
    }
    // A count that rose from 0 turns the picture from the fade colour to white here, together with
    // the new number.
    ApplyPictureColour();
    isChangeByUpgrade = false;
}

void ShipUIElement::EventTrigger() {
    if (eventEndtrigger) eventEndtrigger(true);
}

void ShipUIElement::TextPunchAnimation(engine::Transform* target, std::function<void()> onComplete) {
    if (!target) return;
    auto punch = engine::PunchScale(target, engine::Vector3(1, 1, 1), 0.2f, 1, 0.0f);
    if (onComplete) punch->OnComplete(std::move(onComplete));
}
