/*
 * Turns the settings of a component into a running tween and offers playback calls for it.
 * CreateTween picks the tween by animationType, copies timing, loops and ease onto it, and ties
 * its callbacks to the component's events. Awake does this when isActive is set, and Restart does
 * it again when the tween can no longer be used. The ById calls reach the components on the same
 * object, while the AllById calls go through Tweens. The settings are read when the tween is
 * built, so most later edits wait for the next build.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/Debug.h"
#include "engine/content/EventEntriesCodec.h"
#include "engine/content/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void TweenAnimation::Awake() {
    if (isActive) CreateTween();
}

// CreateTween already copied the delay in Awake. Setting it again lets a delay changed between
// Awake and Start take effect, provided the tween has not captured its start values yet.
void TweenAnimation::Start() {
    if (tween && tween->IsActive() && !tween->IsInitialized()) tween->SetDelay(delay);
}

// Kills without completing, so the animated value stays where it was and the complete event does
// not fire.
void TweenAnimation::OnDestroy() {
    if (tween) tween->Kill();
    tween.reset();
}

// Replaces any earlier tween, which is killed without completing, so the new one sets out from
// wherever the old one left the object. When nothing fits the animation type, tween stays null and
// callers have to check for that.
void TweenAnimation::CreateTween() {
    if (tween) tween->Kill();
    tween.reset();
    Transform* t = transform();
    auto* rt = dynamic_cast<RectTransform*>(t);
    const std::string where = "TweenAnimation '" + id + "' on '" + gameObject()->name() + "'";
    switch (animationType) {
        case AnimationType::Move:
            // On a RectTransform the move works on the anchored position and drops z; other
            // transforms move in all three axes.
            if (rt)
                tween = TweenAnchorPos(rt, Vector2(endValueV3.x, endValueV3.y), duration);
            else
                tween = TweenMove(t, endValueV3, duration);
            break;
        case AnimationType::LocalMove:
            tween = TweenLocalMove(t, endValueV3, duration);
            break;
        case AnimationType::Rotate:
            tween = TweenRotate(t, endValueV3, duration);
            break;
        case AnimationType::LocalRotate:
            tween = TweenLocalRotate(t, endValueV3, duration);
            break;
        case AnimationType::Scale:
            // With optionalBool0 set, the single float becomes a uniform scale: 1.5 gives (1.5,
            // 1.5, 1.5).
            tween = TweenScale(
                t, optionalBool0 ? Vector3(endValueFloat, endValueFloat, endValueFloat) : endValueV3,
                duration);
            break;
        case AnimationType::Color:
            if (auto* g = GetComponent<Graphic>()) tween = TweenColor(g, endValueColor, duration);
            break;
        case AnimationType::Fade:
            // A CanvasGroup takes precedence, so an object that has both fades through the group
            // and its Graphic is left alone.
            if (auto* cg = GetComponent<CanvasGroup>())
                tween = TweenFade(cg, endValueFloat, duration);
            else if (auto* g = GetComponent<Graphic>())
                tween = TweenFade(g, endValueFloat, duration);
            break;
        case AnimationType::Text:
            if (auto* txt = GetComponent<Text>()) tween = TweenText(txt, endValueString, duration);
            break;
        case AnimationType::PunchPosition:
            tween = PunchPosition(t, endValueV3, duration, optionalInt0, optionalFloat0);
            break;
        case AnimationType::PunchRotation:
            tween = PunchRotation(t, endValueV3, duration, optionalInt0, optionalFloat0);
            break;
        case AnimationType::PunchScale:
            tween = PunchScale(t, endValueV3, duration, optionalInt0, optionalFloat0);
            break;
        case AnimationType::ShakePosition:
            // The shake calls take the duration before the vector, the punch calls above the other
            // way round.
            tween = ShakePosition(t, duration, endValueV3, optionalInt0, optionalFloat0);
            break;
        case AnimationType::ShakeRotation:
            tween = ShakeRotation(t, duration, endValueV3, optionalInt0, optionalFloat0);
            break;
        case AnimationType::ShakeScale:
            tween = ShakeScale(t, duration, endValueV3, optionalInt0, optionalFloat0);
            break;
        case AnimationType::UIWidthHeight:
            if (rt) tween = TweenSizeDelta(rt, endValueV2, duration);
            break;
        default:
            break;
    }
    if (!tween) {
        // None is a valid choice that animates nothing, so it passes without a warning. Other
        // types end up here when the component they need is absent.
        if (animationType != AnimationType::None)
            Debug::LogWarning(where + ": nothing on the object to animate");
        return;
    }
    // The target is this component, not the transform or graphic being changed. The Object
    // overload also makes Update kill the tween once the component is gone.
    tween->SetTarget(static_cast<const Object*>(this));
    tween->SetId(id);
    tween->SetDelay(delay);
    // Has to come before the tween first plays, because SetLoops is ignored after that.
    tween->SetLoops(loops, loopType);
    tween->SetAutoKill(autoKill);
    tween->SetUpdate(isIndependentUpdate);
    if (easeType == Ease::INTERNAL_Custom)
        tween->SetEase(easeCurve);
    else
        tween->SetEase(easeType);
    // The range test relies on the punch and shake types standing next to each other in the enum.
    // A type added between them would lose its from and relative settings.
    const bool punchOrShake =
        animationType >= AnimationType::PunchPosition && animationType <= AnimationType::ShakeScale;
    if (!punchOrShake) {
        // The end value's type is known only at run time, so each kind of tweener is tried in
        // turn. For floats only fades take the from and relative flags, and colours take from but
        // ignore isRelative.
        if (auto v3 = std::dynamic_pointer_cast<Tweener<Vector3>>(tween)) {
            if (isFrom)
                v3->From(isRelative);
            else
                v3->SetRelative(isRelative);
        } else if (auto v2 = std::dynamic_pointer_cast<Tweener<Vector2>>(tween)) {
            if (isFrom)
                v2->From(isRelative);
            else
                v2->SetRelative(isRelative);
        } else if (auto f = std::dynamic_pointer_cast<Tweener<float>>(tween);
                   f && animationType == AnimationType::Fade) {
            if (isFrom)
                f->From(isRelative);
            else
                f->SetRelative(isRelative);
        } else if (auto c = std::dynamic_pointer_cast<Tweener<engine::Color>>(tween)) {
            if (isFrom) c->From(false);
        }
    }
    // The callbacks hold a Ref instead of a bare this, so one that fires after the component is
    // gone does nothing. They look the event up when they fire, so entries edited later are still
    // used.
    Ref<TweenAnimation> self(this);
    auto call = [self](EventEntries TweenAnimation::*entries) {
        return [self, entries] {
            if (auto* a = self.get()) (a->*entries).Invoke();
        };
    };
    tween->OnStart(call(&TweenAnimation::onStart));
    tween->OnPlay(call(&TweenAnimation::onPlay));
    // Hooked up only if something listens now, which spares the call on every step. A listener
    // added to onUpdate after this point is not heard until the tween is built again; the other
    // events have no such limit.
    if (!onUpdate.entries.empty() || onUpdate.listenerCount() > 0)
        tween->OnUpdate(call(&TweenAnimation::onUpdate));
    tween->OnStepComplete(call(&TweenAnimation::onStepComplete));
    tween->OnComplete(call(&TweenAnimation::onComplete));
    tween->OnRewind(call(&TweenAnimation::onRewind));
    // Pausing also holds the delay, which starts to count only once the tween is played.
    if (!autoPlay) tween->Pause();
}

void TweenAnimation::Play() {
    if (Usable()) tween->Play();
}
void TweenAnimation::PlayBackwards() {
    if (Usable()) tween->PlayBackwards();
}
void TweenAnimation::PlayForward() {
    if (Usable()) tween->PlayForward();
}
void TweenAnimation::Pause() {
    if (Usable()) tween->Pause();
}
void TweenAnimation::TogglePause() {
    if (Usable()) tween->TogglePause();
}
void TweenAnimation::Rewind() {
    if (Usable()) tween->Rewind();
}
// Has no effect on an endless tween, which has no end to jump to.
void TweenAnimation::Complete() {
    if (Usable()) tween->Complete();
}
// Dropping the pointer as well means that a later Restart builds a new tween from the current
// settings.
void TweenAnimation::Kill() {
    if (tween) tween->Kill();
    tween.reset();
}

// Plays even when autoPlay is off, because the tween's own Restart sets it playing after
// CreateTween paused it. Passing delay applies the current setting to a tween that is being
// reused.
void TweenAnimation::Restart() {
    if (!Usable()) {
        CreateTween();
        if (!tween) return;
    }
    tween->Restart(true, delay);
}

// Visits the TweenAnimation components on this game object, this one included, and calls fn on
// each whose id matches exactly. Several may share an id and are then driven together.
template <class Fn>
void TweenAnimation::ForId(const std::string& wanted, Fn fn) {
    for (auto* a : gameObject()->GetComponents<TweenAnimation>())
        if (a->id == wanted) fn(*a);
}

void TweenAnimation::PlayById(std::string i) {
    ForId(i, [](TweenAnimation& a) { a.Play(); });
}
void TweenAnimation::PlayBackwardsById(std::string i) {
    ForId(i, [](TweenAnimation& a) { a.PlayBackwards(); });
}
void TweenAnimation::PlayForwardById(std::string i) {
    ForId(i, [](TweenAnimation& a) { a.PlayForward(); });
}
void TweenAnimation::PauseById(std::string i) {
    ForId(i, [](TweenAnimation& a) { a.Pause(); });
}
void TweenAnimation::RewindById(std::string i) {
    ForId(i, [](TweenAnimation& a) { a.Rewind(); });
}
void TweenAnimation::RestartById(std::string i) {
    ForId(i, [](TweenAnimation& a) { a.Restart(); });
}
void TweenAnimation::KillById(std::string i) {
    ForId(i, [](TweenAnimation& a) { a.Kill(); });
}
void TweenAnimation::PlayAllById(std::string i) {
    Tweens::Play(i);
}
// Hands over the id alone. Unlike RestartById it does not go through Restart above, so no tween is
// rebuilt here from a component's settings.
void TweenAnimation::RestartAllById(std::string i) {
    Tweens::Restart(i);
}
void TweenAnimation::RewindAllById(std::string i) {
    Tweens::Rewind(i);
}
void TweenAnimation::PauseAllById(std::string i) {
    Tweens::Pause(i);
}
// Leaves the tween pointers of the components set, unlike Kill, so a component can hold a tween
// that is already dead. This is why GetTweens and Start ask IsActive as well as testing for null.
void TweenAnimation::KillAllById(std::string i) {
    Tweens::Kill(i);
}

// Includes tweens that are paused, or finished but not killed. The caller shares ownership, yet
// that does not keep them playing: OnDestroy still kills a component's tween.
std::vector<std::shared_ptr<Tween>> TweenAnimation::GetTweens() const {
    std::vector<std::shared_ptr<Tween>> out;
    for (auto* a : gameObject()->GetComponents<TweenAnimation>())
        if (a->tween && a->tween->IsActive()) out.push_back(a->tween);
    return out;
}

// Works from the settings, so it needs no tween, and leaves out the delay. Three loops of 0.5 s
// give 1.5, a loop count of 0 counts as 1 just as in SetLoops, and -1 stands for endless.
float TweenAnimation::Duration() const {
    return loops < 0 ? -1.0f : duration * static_cast<float>(loops < 1 ? 1 : loops);
}

// Members are registered under the strings given here, so a C++ member can be renamed while its
// string stays the same. A new setting needs its own entry to be registered; the running tween
// itself is left out.
ENGINE_COMPONENT(TweenAnimation) {
    type.Base<Behaviour>()
        .Field("id", &TweenAnimation::id)
        .Field("animationType", &TweenAnimation::animationType)
        .Field("duration", &TweenAnimation::duration)
        .Field("delay", &TweenAnimation::delay)
        .Field("loops", &TweenAnimation::loops)
        .Field("loopType", &TweenAnimation::loopType)
        .Field("easeType", &TweenAnimation::easeType)
        .Field("easeCurve", &TweenAnimation::easeCurve)
        .Field("isRelative", &TweenAnimation::isRelative)
        .Field("isFrom", &TweenAnimation::isFrom)
        .Field("isIndependentUpdate", &TweenAnimation::isIndependentUpdate)
        .Field("autoPlay", &TweenAnimation::autoPlay)
        .Field("autoKill", &TweenAnimation::autoKill)
        .Field("isActive", &TweenAnimation::isActive)
        .Field("endValueFloat", &TweenAnimation::endValueFloat)
        .Field("endValueV3", &TweenAnimation::endValueV3)
        .Field("endValueV2", &TweenAnimation::endValueV2)
        .Field("endValueColor", &TweenAnimation::endValueColor)
        .Field("endValueString", &TweenAnimation::endValueString)
        .Field("optionalBool0", &TweenAnimation::optionalBool0)
        .Field("optionalFloat0", &TweenAnimation::optionalFloat0)
        .Field("optionalInt0", &TweenAnimation::optionalInt0)
        .Field("onStart", &TweenAnimation::onStart)
        .Field("onPlay", &TweenAnimation::onPlay)
        .Field("onUpdate", &TweenAnimation::onUpdate)
        .Field("onStepComplete", &TweenAnimation::onStepComplete)
        .Field("onComplete", &TweenAnimation::onComplete)
        .Field("onRewind", &TweenAnimation::onRewind)
        .Method("Play", &TweenAnimation::Play)
        .Method("PlayBackwards", &TweenAnimation::PlayBackwards)
        .Method("PlayForward", &TweenAnimation::PlayForward)
        .Method("Pause", &TweenAnimation::Pause)
        .Method("TogglePause", &TweenAnimation::TogglePause)
        .Method("Rewind", &TweenAnimation::Rewind)
        .Method("Restart", &TweenAnimation::Restart)
        .Method("Complete", &TweenAnimation::Complete)
        .Method("Kill", &TweenAnimation::Kill)
        .Method("PlayById", &TweenAnimation::PlayById)
        .Method("PlayBackwardsById", &TweenAnimation::PlayBackwardsById)
        .Method("PlayForwardById", &TweenAnimation::PlayForwardById)
        .Method("PauseById", &TweenAnimation::PauseById)
        .Method("RewindById", &TweenAnimation::RewindById)
        .Method("RestartById", &TweenAnimation::RestartById)
        .Method("KillById", &TweenAnimation::KillById)
        .Method("PlayAllById", &TweenAnimation::PlayAllById)
        .Method("RestartAllById", &TweenAnimation::RestartAllById)
        .Method("RewindAllById", &TweenAnimation::RewindAllById)
        .Method("PauseAllById", &TweenAnimation::PauseAllById)
        .Method("KillAllById", &TweenAnimation::KillAllById);
}

}  // namespace engine
