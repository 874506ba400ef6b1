/*
 * Shows a turret's picture and count and plays the chain of tweens that draws the lines and then
 * the turret. SetTurretInfo stores a new count, but a raised one stays off the screen until
 * AnimateTurretByEvent, or SetCountText directly, writes it. The chains are wired anew at each
 * play call by setting completion or rewind callbacks on the tweens.
 */
#include "pvp_screens/PlayerBaseUIAnimationTurret.h"

#include <string>

#include "engine/tween/TweenShortcuts.h"

namespace {

std::string TurretCountText(int count) {
    return "X<size=32>" + std::to_string(count) + "</size>";
}

engine::Tween* TweenOf(const engine::Ref<engine::TweenAnimation>& a) {
    return a && a->tween ? a->tween.get() : nullptr;
}

void SetAlpha(engine::Graphic* g, float alpha) {
    if (g) g->color.a = alpha;
}

}  // namespace

void PlayerBaseUIAnimationTurret::SetTurretInfo(engine::Sprite* picture, int count) {
    if (auto* text = turretCount.get()) {
        // A rise over the last count, say 2 to 3, keeps the old "2" on screen and sets the flag. A
        // first count, an equal one or a lower one is written at once.
        if (turretcount && *turretcount < count)
            isChangedByUpgrade = true;
        else
            text->SetText(count < 1 ? std::string() : TurretCountText(count));
        turretcount = count;
    }
    if (auto* image = turretImage.get()) {
        image->sprite = picture;
        // Has to follow the sprite assignment, because the native size is taken from the sprite.
        image->SetNativeSize();
    }
    // A count below 1 dims the turret to 0.3 instead of hiding it.
    if (isFadeOutRequired) FadeOut(count < 1 ? 0.3f : 1.0f);
}

void PlayerBaseUIAnimationTurret::FadeOut(float alpha) {
    for (auto& line : lineAnimations)
        if (line) SetAlpha(line->GetComponent<engine::Graphic>(), alpha);
    SetAlpha(turretImage.get(), alpha);
    SetAlpha(turretCount.get(), alpha);
}

void PlayerBaseUIAnimationTurret::DOPlayForwardAnimation(std::function<void()> onComplete) {
    // The callbacks may fire after this component is gone, so they hold a Ref and test it before
    // use.
    engine::Ref<PlayerBaseUIAnimationTurret> self(this);
    for (std::size_t i = 0; i < lineAnimations.size(); ++i) {
        auto* tween = TweenOf(lineAnimations[i]);
        if (!tween) continue;
        tween->OnComplete([self, i] {
            auto* t = self.get();
            if (!t) return;
            if (i + 1 < t->lineAnimations.size()) {
                if (auto& next = t->lineAnimations[i + 1]) next->PlayForward();
            } else if (auto* turret = t->turretAnimation.get()) {
                turret->PlayForward();
            }
        });
    }
    // The callbacks are set before the first line starts, so a very short tween cannot finish
    // unheard.
    if (auto* tween = TweenOf(turretAnimation); tween && onComplete) tween->OnComplete(std::move(onComplete));
    if (!lineAnimations.empty() && lineAnimations.front()) lineAnimations.front()->PlayForward();
}

void PlayerBaseUIAnimationTurret::DoPlayBackwardAnimation(std::function<void()> onComplete) {
    engine::Ref<PlayerBaseUIAnimationTurret> self(this);
    if (auto* tween = TweenOf(turretAnimation))
        tween->OnRewind([self] {
            auto* t = self.get();
            if (t && !t->lineAnimations.empty() && t->lineAnimations.back())
                t->lineAnimations.back()->PlayBackwards();
        });
    for (std::size_t i = 1; i < lineAnimations.size(); ++i) {
        if (auto* tween = TweenOf(lineAnimations[i]))
            tween->OnRewind([self, i] {
                auto* t = self.get();
                if (t && t->lineAnimations[i - 1]) t->lineAnimations[i - 1]->PlayBackwards();
            });
    }
    if (!lineAnimations.empty())
        if (auto* tween = TweenOf(lineAnimations.front()); tween && onComplete)
            tween->OnRewind(std::move(onComplete));
    if (auto* turret = turretAnimation.get()) turret->PlayBackwards();
}

void PlayerBaseUIAnimationTurret::AnimateTurretByEvent() {
    auto* turret = turretAnimation.get();
    // Without a turret tween there is nothing to pop, so the count is updated straight away.
    if (!turret) {
        SetCountText();
        return;
    }
    engine::Ref<PlayerBaseUIAnimationTurret> self(this);
    auto pop = engine::TweenScale(turret->transform(), 1.12f, 0.15f);
    // A curve without keys (missing from the scene) would hold the turret in place.
    if (turrentEventCurve.length() > 0) pop->SetEase(turrentEventCurve);
    pop->OnComplete([self] {
        if (auto* t = self.get()) t->SetCountText();
    });
}

void PlayerBaseUIAnimationTurret::SetCountText() {
    if (auto* text = turretCount.get()) {
        engine::ShakePosition(text->transform(), 0.25f, engine::Vector3(0.5f, 0.5f, 0.5f), 5, 0.0f);
        // Reads the stored count, which SetTurretInfo has already raised; an unset one counts as 0
        // and gives an empty text.
        const int count = turretcount.value_or(0);
        text->SetText(count > 0 ? TurretCountText(count) : std::string());
        TextPunchAnimation(text->transform());
    }
    // The pending rise is now on screen.
    isChangedByUpgrade = false;
}

void PlayerBaseUIAnimationTurret::TextPunchAnimation(engine::Transform* target) {
    if (target) engine::PunchScale(target, engine::Vector3(1, 1, 1), 0.2f, 1, 0.0f);
}

ENGINE_COMPONENT(PlayerBaseUIAnimationTurret) {
    type.Field("lineAnimations", &PlayerBaseUIAnimationTurret::lineAnimations)
        .Field("turretAnimation", &PlayerBaseUIAnimationTurret::turretAnimation)
        .Field("turretImage", &PlayerBaseUIAnimationTurret::turretImage)
        .Field("turretCount", &PlayerBaseUIAnimationTurret::turretCount)
        .Field("isFadeOutRequired", &PlayerBaseUIAnimationTurret::isFadeOutRequired)
        .Field("turrentEventCurve", &PlayerBaseUIAnimationTurret::turrentEventCurve);
}
