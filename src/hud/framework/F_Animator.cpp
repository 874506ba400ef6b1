/*
 * Plays keyframe animations on a transform and on the colours of its object and children. The Play
 * overloads settle on an index and start Animate, which waits out the delay and then poses the
 * object each frame through PerformAnimations. Offsets and scale factors are relative to a base
 * pose, so playing by index first lets HandleFirstPlay establish it. currentAnimation selects what
 * is being posed, while _nextAnimation is what a play without name or index takes; Animate updates
 * both.
 */
#include "hud/framework/F_Animator.h"

#include <cmath>

#include "engine/rendering/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/controls/F_Timer.h"

using engine::Color;
using engine::Vector3;
using engine::Vector4;
using AnimationType = F_Animation::AnimationType;

void F_Animator::SetNextAnimation(int value) {
    _nextAnimation = value >= static_cast<int>(animations.size()) ? 0 : value;
}

// The pointer leads into the vector, so adding or removing animations invalidates it.
F_Animation* F_Animator::CurrentAnimation() {
    if (currentAnimation < 0 || currentAnimation >= static_cast<int>(animations.size())) return nullptr;
    return &animations[currentAnimation];
}

void F_Animator::Awake() {
    // The order matters: the default animations must exist before the loop gives each one its base
    // pose, and the colour references must be cached before the starting state may write colours.
    if (addDefaultButtonAnimations) AddDefaultButtonAnimations();
    for (auto& a : animations) a.Setup(transform());
    CacheColorReferences();
    SetStartingState();
}

void F_Animator::AddDefaultButtonAnimations() {
    auto press = [](const char* name, float from, float to) {
        F_Animation a(name);
        a.duration = 0.1f;
        a.animScale.animate = true;
        a.animScale.frames = {Vector4(from, from, from, from), Vector4(to, to, to, to)};
        return a;
    };
    // Appended after the existing entries, whose indices therefore stay valid. An existing
    // "OnDown" or "OnUp" also wins a lookup by name, since the first match is taken.
    animations.push_back(press("OnDown", 1.0f, 0.9f));
    animations.push_back(press("OnUp", 0.9f, 1.0f));
}

void F_Animator::OnEnable() {
    if (!playOnEnable) return;
    if (onEnableAnimation.empty())
        Play(_nextAnimation, true);
    else
        Play(onEnableAnimation, true);
}

void F_Animator::OnDisable() {
    // Switching off in mid-play returns the object to the first frame of the current animation.
    // Clearing the flag matters too: Animate turns away any start while it is set.
    if (!_isAnimating) return;
    _isAnimating = false;
    _isPaused = false;
    PerformAnimations(0.0f);
}

void F_Animator::Play(bool force) {
    // Tested before anything else, so a paused play resumes even when force is set.
    if (_isPaused) {
        _isPaused = false;
        return;
    }
    // During a play _nextAnimation still holds the running index, so it is moved on here. With 3
    // animations and index 2 running, 3 wraps to 0.
    if (force && _isAnimating) SetNextAnimation(_nextAnimation + 1);
    Play(_nextAnimation, force);
}

void F_Animator::Play(const std::string& name, bool force) {
    // An unknown name is ignored.
    const int index = GetIndexByName(name, -1);
    if (index >= 0) Play(index, force);
}

engine::Coroutine F_Animator::Play(int index, bool force) {
    if (!enabled()) return {};
    HandleFirstPlay();
    if (force) {
        // A stopped routine never reaches the line that clears _isAnimating. Without the reset
        // here, the new Animate would return at its first test.
        StopCoroutine("Animate");
        _isAnimating = false;
    }
    return StartCoroutine("Animate", index);
}

engine::Coroutine F_Animator::PlayAll(bool fromCurrent) {
    return StartCoroutine(PlayAllRoutine(fromCurrent));
}

engine::Routine F_Animator::PlayAllRoutine(bool fromCurrent) {
    SetNextAnimation(fromCurrent ? _nextAnimation : 0);
    // Counts with its own index because Animate moves _nextAnimation as it runs. Awaiting each
    // play keeps the animations in sequence.
    for (int i = _nextAnimation; i < static_cast<int>(animations.size()); ++i) {
        engine::Coroutine play = StartCoroutine("Animate", i);
        co_await play;
    }
}

float F_Animator::TimeStep() const {
    return useUnscaledDeltaTime ? F_Timer::UnscaledDeltaTime() : engine::Time::smoothDeltaTime();
}

// Named, not file-local: each wait is kept in the play routine's frame, and a frame type has linkage.
namespace f_animator {

/// One frame of a play: the next frame in real time, the end of this frame in game time.
struct FrameWait {
    bool unscaled;
    // Suspends every time, so each wait in Animate gives control back to the engine.
    bool await_ready() const noexcept { return false; }
    void await_suspend(engine::Routine::Handle h) const {
        if (unscaled)
            engine::NextFrame().await_suspend(h);
        else
            engine::WaitForEndOfFrame().await_suspend(h);
    }
    void await_resume() const noexcept {}
};

}  // namespace f_animator

using f_animator::FrameWait;

engine::Routine F_Animator::Animate(int index) {
    if (_isAnimating || index < 0 || index >= static_cast<int>(animations.size())) co_return;
    // Set before the first wait, so that a second start is refused during the delay as well.
    _isAnimating = true;
    _isPaused = false;
    SetNextAnimation(index);
    currentAnimation = index;
    float elapsed = 0.0f;
    float delay = animations[index].delay;
    while (delay > 0.0f) {
        delay -= TimeStep();
        co_await FrameWait{useUnscaledDeltaTime};
    }
    while (elapsed < animations[currentAnimation].duration) {
        // Paused frames add nothing to elapsed, so the play resumes from the pose it stopped at.
        if (_isPaused) {
            co_await FrameWait{useUnscaledDeltaTime};
            continue;
        }
        // The loop condition keeps this below 1 and rules out division by a zero duration. A
        // duration of 0.1 with steps of 0.04 gives progress 0, 0.4 and 0.8.
        PerformAnimations(elapsed / animations[currentAnimation].duration);
        co_await FrameWait{useUnscaledDeltaTime};
        elapsed += TimeStep();
    }
    // The loop ends without sampling progress 1, so the end pose is applied here.
    PerformAnimations(1.0f);
    SetNextAnimation(_nextAnimation + 1);
    // Cleared before the looping call; otherwise Play would take this as mid-play and skip an
    // animation. Since the next index has moved on, looping runs through the whole list.
    _isAnimating = false;
    if (loop) Play(true);
}

std::string F_Animator::GetNextAnimationName() const {
    // Throws std::out_of_range when the list is empty.
    return animations.at(static_cast<std::size_t>(_nextAnimation)).animationName;
}

int F_Animator::GetIndexByName(const std::string& name, int defaultIndex) const {
    for (std::size_t i = 0; i < animations.size(); ++i)
        if (animations[i].animationName == name) return static_cast<int>(i);
    return defaultIndex;
}

bool F_Animator::HasAnimationByName(const std::string& name) const {
    return GetIndexByName(name, -1) >= 0;
}

std::pair<bool, F_Animation*> F_Animator::GetAnimationByName(const std::string& name) {
    const int i = GetIndexByName(name, -1);
    if (i < 0) return {false, nullptr};
    return {true, &animations[i]};
}

void F_Animator::SetAnimationToTime(const std::string& name, float progress) {
    const int i = GetIndexByName(name, -1);
    if (i < 0) return;
    // The next play then continues with the animation after the posed one, wrapping to 0 at the
    // end.
    SetNextAnimation(i + 1);
    SetAnimationToTime(i, progress);
}

void F_Animator::SetAnimationToTime(int index, float progress) {
    if (index < 0 || index >= static_cast<int>(animations.size())) return;
    HandleFirstPlay();
    currentAnimation = index;
    PerformAnimations(progress);
}

Color F_Animator::GetColor() {
    if (!cachedColorRefs) CacheColorReferences();
    // The image takes precedence over the text, and the text over the renderer; white stands for
    // an object with none of them.
    if (sprite) return sprite->color;
    if (text) return text->color;
    if (renderer && renderer->sharedMaterial()) return renderer->sharedMaterial()->GetColor("_Color");
    return Color::white();
}

Color F_Animator::GetAlphaOnly(const Color& toSet, const Color& newColor) {
    return {toSet.r, toSet.g, toSet.b, newColor.a};
}

void F_Animator::CacheColorReferences() {
    renderer = GetComponent<engine::Renderer>();
    sprite = GetComponent<engine::Image>();
    text = GetComponent<engine::Text>();
    // Emptied first, so that a repeated call rebuilds the lists without duplicates. Children added
    // later are picked up only by another call.
    childRenderers.clear();
    childSprites.clear();
    childTexts.clear();
    for (engine::Transform* child : transform()->children()) {
        if (auto* r = child->GetComponent<engine::Renderer>()) childRenderers.emplace_back(r);
        if (auto* i = child->GetComponent<engine::Image>()) childSprites.emplace_back(i);
        if (auto* t = child->GetComponent<engine::Text>()) childTexts.emplace_back(t);
    }
    cachedColorRefs = true;
}

void F_Animator::SetStartingState() {
    if (!setStartingState || animations.empty()) return;
    // A starting name that is not in the list falls back to animation 0.
    currentAnimation = std::max(0, GetIndexByName(startingAnimation, 0));
    PerformAnimations(0.0f);
}

void F_Animator::HandleFirstPlay() {
    // The base is taken once and kept until ResetFirstPlay, so that later plays do not build on a
    // pose left by an earlier one.
    if (hasPlayed) return;
    engine::Transform* t = transform();
    Vector3 basePosition = t->localPosition();
    Vector3 baseScale = t->localScale();
    const Vector3 baseForward = t->forward();
    // The starting state has already moved the object to its first frame, so that frame is taken
    // out again. An object at x = 50 with a first offset of -50 has base 100; a scale of 1 reached
    // with factor 0.5 has base 2.
    if (setStartingState) {
        if (const F_Animation* current = CurrentAnimation()) {
            const auto& pos = current->animPosition;
            if (pos.animate && !pos.frames.empty())
                basePosition -= Vector3(pos.frames[0].x, pos.frames[0].y, pos.frames[0].z);
            const auto& scale = current->animScale;
            if (scale.animate && !scale.frames.empty()) {
                // A zero factor cannot be undone: that component keeps the scale it has.
                const Vector4& k = scale.frames[0];
                if (k.x != 0.0f) baseScale.x /= k.x;
                if (k.y != 0.0f) baseScale.y /= k.y;
                if (k.z != 0.0f) baseScale.z /= k.z;
            }
        }
    }
    for (auto& a : animations) a.Setup(basePosition, baseScale, baseForward);
    hasPlayed = true;
}

// Writes only the tracks that are switched on. Without a valid current animation it does nothing.
void F_Animator::PerformAnimations(float progress) {
    const F_Animation* a = CurrentAnimation();
    if (!a) return;
    engine::Transform* t = transform();
    if (a->animPosition.animate) {
        const Vector4 p = a->GetKeyframeAtTime(AnimationType::Position, progress);
        t->SetLocalPosition(Vector3(p.x, p.y, p.z));
    }
    if (a->animRotation.animate) {
        const Vector4 r = a->GetKeyframeAtTime(AnimationType::Rotation, progress);
        t->SetLocalEulerAngles(Vector3(r.x, r.y, r.z));
    }
    if (a->animScale.animate) {
        const Vector4 s = a->GetKeyframeAtTime(AnimationType::Scale, progress);
        t->SetLocalScale(Vector3(s.x, s.y, s.z));
    }
    if (a->animColor.animate || a->animateChildrenColor) AnimateColor(progress);
}

// A missing renderer, a missing material or one without "_Color" is skipped.
void F_Animator::ColorRenderer(engine::Renderer* r, const Color& c, bool alphaOnly) {
    engine::Material* m = r ? r->material() : nullptr;
    if (!m || !m->HasProperty("_Color")) return;
    m->SetColor("_Color", alphaOnly ? GetAlphaOnly(m->GetColor("_Color"), c) : c);
}

void F_Animator::AnimateColor(float progress) {
    const F_Animation* a = CurrentAnimation();
    if (!a) return;
    const Color c(a->GetKeyframeAtTime(AnimationType::Color, progress));
    const bool alphaOnly = a->animateAlphaOnly;
    if (a->animColor.animate) {
        ColorRenderer(renderer.get(), c, alphaOnly);
        if (sprite) sprite->color = alphaOnly ? GetAlphaOnly(sprite->color, c) : c;
        if (text) text->color = alphaOnly ? GetAlphaOnly(text->color, c) : c;
    }
    if (a->animateChildrenColor) {
        for (auto& r : childRenderers) ColorRenderer(r.get(), c, alphaOnly);
        // Without alpha only, GetAlphaOnly(c, c) is just c, so the full colour is written.
        for (auto& i : childSprites)
            if (i) i->color = alphaOnly ? GetAlphaOnly(i->color, c) : GetAlphaOnly(c, c);
        for (auto& t : childTexts)
            if (t) t->color = alphaOnly ? GetAlphaOnly(t->color, c) : GetAlphaOnly(c, c);
    }
}

// Animate is registered as a method because Play starts and stops it by that string; the two must
// match.
ENGINE_COMPONENT(F_Animator) {
    type.Field("animations", &F_Animator::animations)
        .Field("playOnEnable", &F_Animator::playOnEnable)
        .Field("onEnableAnimation", &F_Animator::onEnableAnimation)
        .Field("useUnscaledDeltaTime", &F_Animator::useUnscaledDeltaTime)
        .Field("loop", &F_Animator::loop)
        .Field("addDefaultButtonAnimations", &F_Animator::addDefaultButtonAnimations)
        .Field("setStartingState", &F_Animator::setStartingState)
        .Field("startingAnimation", &F_Animator::startingAnimation)
        .Method("Animate", &F_Animator::Animate);
}
