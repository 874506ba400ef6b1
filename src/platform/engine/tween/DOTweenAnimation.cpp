/*
 * Builds a tween from the component's settings and passes playback calls on to it. Awake calls
 * CreateTween when isActive is set; that picks a shortcut by animationType, applies the common
 * settings and the from or relative mode, and connects the tween's callbacks to the component's
 * event entries. The playback methods share the `tween` pointer and act on it only when Usable()
 * agrees, while DORestart can build a new tween and DOKill drops the current one. The ById methods
 * go through the components on this object, whereas the AllById methods hand the id to DOTween.
 */
#include "engine/tween/DOTweenAnimation.h"

#include "engine/Debug.h"
#include "engine/content/EventEntriesCodec.h"
#include "engine/content/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void DOTweenAnimation::Awake() {
    if (isActive) CreateTween();
}

// Applies the delay field again in case it was changed between Awake and Start. A tween that is
// already initialized keeps the delay it has.
void DOTweenAnimation::Start() {
    if (tween && tween->IsActive() && !tween->IsInitialized()) tween->SetDelay(delay);
}

void DOTweenAnimation::OnDestroy() {
    // Killing comes first because resetting the pointer only gives up this component's share;
    // GetTweens, for one, hands out further shared pointers.
    if (tween) tween->Kill();
    tween.reset();
}

// Can be called again, as DORestart does: the previous tween is killed first, so the component
// never drives two at once. `tween` stays null when the object lacks the component that the
// animation type needs.
void DOTweenAnimation::CreateTween() {
    if (tween) tween->Kill();
    tween.reset();
    Transform* t = transform();
    // Null on an object with a plain Transform. Move then works on the world position instead of
    // the anchored one, and UIWidthHeight has nothing to animate.
    auto* rt = dynamic_cast<RectTransform*>(t);
    const std::string where = "DOTweenAnimation '" + id + "' on '" + gameObject()->name() + "'";
    switch (animationType) {
        case AnimationType::Move:
            if (rt)
                tween = DOAnchorPos(rt, Vector2(endValueV3.x, endValueV3.y), duration);
            else
                tween = DOMove(t, endValueV3, duration);
            break;
        case AnimationType::LocalMove:
            tween = DOLocalMove(t, endValueV3, duration);
            break;
        case AnimationType::Rotate:
            tween = DORotate(t, endValueV3, duration);
            break;
        case AnimationType::LocalRotate:
            tween = DOLocalRotate(t, endValueV3, duration);
            break;
        // optionalBool0 selects uniform scaling from the single float: an endValueFloat of 2 gives
        // (2, 2, 2), and endValueV3 is ignored.
        case AnimationType::Scale:
            tween =
                DOScale(t, optionalBool0 ? Vector3(endValueFloat, endValueFloat, endValueFloat) : endValueV3,
                        duration);
            break;
        case AnimationType::Color:
            if (auto* g = GetComponent<Graphic>()) tween = DOColor(g, endValueColor, duration);
            break;
        case AnimationType::Fade:
            // The CanvasGroup is tried first, so on an object with both, the Graphic is not faded
            // by this tween.
            if (auto* cg = GetComponent<CanvasGroup>())
                tween = DOFade(cg, endValueFloat, duration);
            else if (auto* g = GetComponent<Graphic>())
                tween = DOFade(g, endValueFloat, duration);
            break;
        case AnimationType::Text:
            if (auto* txt = GetComponent<Text>()) tween = DOText(txt, endValueString, duration);
            break;
        case AnimationType::PunchPosition:
            tween = DOPunchPosition(t, endValueV3, duration, optionalInt0, optionalFloat0);
            break;
        case AnimationType::PunchRotation:
            tween = DOPunchRotation(t, endValueV3, duration, optionalInt0, optionalFloat0);
            break;
        case AnimationType::PunchScale:
            tween = DOPunchScale(t, endValueV3, duration, optionalInt0, optionalFloat0);
            break;
        case AnimationType::ShakePosition:
            // The shake calls take the duration before the vector, the reverse of the punch calls
            // above.
            tween = DOShakePosition(t, duration, endValueV3, optionalInt0, optionalFloat0);
            break;
        case AnimationType::ShakeRotation:
            tween = DOShakeRotation(t, duration, endValueV3, optionalInt0, optionalFloat0);
            break;
        case AnimationType::ShakeScale:
            tween = DOShakeScale(t, duration, endValueV3, optionalInt0, optionalFloat0);
            break;
        case AnimationType::UIWidthHeight:
            if (rt) tween = DOSizeDelta(rt, endValueV2, duration);
            break;
        default:
            break;
    }
    // Everything below needs a tween, so leave here without one. Type None asks for no animation
    // and gets no warning.
    if (!tween) {
        if (animationType != AnimationType::None)
            Debug::LogWarning(where + ": nothing on the object to animate");
        return;
    }
    // The target is this component, not the Transform being moved, so a lookup by target must use
    // the component.
    tween->SetTarget(static_cast<const Object*>(this));
    // This id is what the AllById methods match on.
    tween->SetId(id);
    tween->SetDelay(delay);
    tween->SetLoops(loops, loopType);
    tween->SetAutoKill(autoKill);
    tween->SetUpdate(isIndependentUpdate);
    // easeCurve is used only with INTERNAL_Custom; with any other ease type its content has no
    // effect.
    if (easeType == Ease::INTERNAL_Custom)
        tween->SetEase(easeCurve);
    else
        tween->SetEase(easeType);
    // A range test on the enum: the punch and shake types must stay together, from PunchPosition
    // to ShakeScale, with no other type between them. For these, isFrom and isRelative are not
    // applied.
    const bool punchOrShake =
        animationType >= AnimationType::PunchPosition && animationType <= AnimationType::ShakeScale;
    if (!punchOrShake) {
        // The settings are applied through the typed tweener, so the casts find out which value
        // type the shortcut produced. From takes isRelative itself, so each branch makes one call
        // or the other. A tween that matches no branch keeps its plain end value.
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
            // Colours honour isFrom only; isRelative has no effect on them.
            if (isFrom) c->From(false);
        }
    }
    // The callbacks hold a Ref instead of a raw `this`, since the tween is shared and may outlive
    // the component. When get() gives null, the callback does nothing.
    Ref<DOTweenAnimation> self(this);
    // Makes a callback from a pointer to member, so the entries are looked up when the event fires
    // and changes made to them after this point are seen.
    auto call = [self](EventEntries DOTweenAnimation::*entries) {
        return [self, entries] {
            if (auto* a = self.get()) (a->*entries).Invoke();
        };
    };
    tween->OnStart(call(&DOTweenAnimation::onStart));
    tween->OnPlay(call(&DOTweenAnimation::onPlay));
    // Connected only if something listens now, which spares a call on every update. A listener
    // added to onUpdate later is not heard until CreateTween runs again.
    if (!onUpdate.entries.empty() || onUpdate.listenerCount() > 0)
        tween->OnUpdate(call(&DOTweenAnimation::onUpdate));
    tween->OnStepComplete(call(&DOTweenAnimation::onStepComplete));
    tween->OnComplete(call(&DOTweenAnimation::onComplete));
    tween->OnRewind(call(&DOTweenAnimation::onRewind));
    // Comes last, so a tween without autoPlay is fully set up and waits for a playback call.
    if (!autoPlay) tween->Pause();
}

void DOTweenAnimation::DOPlay() {
    if (Usable()) tween->Play();
}
void DOTweenAnimation::DOPlayBackwards() {
    if (Usable()) tween->PlayBackwards();
}
void DOTweenAnimation::DOPlayForward() {
    if (Usable()) tween->PlayForward();
}
void DOTweenAnimation::DOPause() {
    if (Usable()) tween->Pause();
}
void DOTweenAnimation::DOTogglePause() {
    if (Usable()) tween->TogglePause();
}
void DOTweenAnimation::DORewind() {
    if (Usable()) tween->Rewind();
}
void DOTweenAnimation::DOComplete() {
    if (Usable()) tween->Complete();
}
// Skips the Usable() test, since a tween in any state may be dropped. With the pointer cleared, a
// later DORestart builds a new tween from the current fields.
void DOTweenAnimation::DOKill() {
    if (tween) tween->Kill();
    tween.reset();
}

// Rebuilds the tween when the old one can no longer be used, for example after DOKill. It gives up
// if CreateTween finds nothing to animate. The delay is passed again, so a changed field takes
// effect.
void DOTweenAnimation::DORestart() {
    if (!Usable()) {
        CreateTween();
        if (!tween) return;
    }
    tween->Restart(true, delay);
}

// Calls fn on each DOTweenAnimation of this object with the wanted id. Several components may
// share an id and all of them are called; this component is included only if its own id matches.
template <class Fn>
void DOTweenAnimation::ForId(const std::string& wanted, Fn fn) {
    for (auto* a : gameObject()->GetComponents<DOTweenAnimation>())
        if (a->id == wanted) fn(*a);
}

void DOTweenAnimation::DOPlayById(std::string i) {
    ForId(i, [](DOTweenAnimation& a) { a.DOPlay(); });
}
void DOTweenAnimation::DOPlayBackwardsById(std::string i) {
    ForId(i, [](DOTweenAnimation& a) { a.DOPlayBackwards(); });
}
void DOTweenAnimation::DOPlayForwardById(std::string i) {
    ForId(i, [](DOTweenAnimation& a) { a.DOPlayForward(); });
}
void DOTweenAnimation::DOPauseById(std::string i) {
    ForId(i, [](DOTweenAnimation& a) { a.DOPause(); });
}
void DOTweenAnimation::DORewindById(std::string i) {
    ForId(i, [](DOTweenAnimation& a) { a.DORewind(); });
}
void DOTweenAnimation::DORestartById(std::string i) {
    ForId(i, [](DOTweenAnimation& a) { a.DORestart(); });
}
void DOTweenAnimation::DOKillById(std::string i) {
    ForId(i, [](DOTweenAnimation& a) { a.DOKill(); });
}
void DOTweenAnimation::DOPlayAllById(std::string i) {
    DOTween::Play(i);
}
// Unlike DORestartById, this does not go through the components, so it never calls CreateTween for
// one without a tween.
void DOTweenAnimation::DORestartAllById(std::string i) {
    DOTween::Restart(i);
}
void DOTweenAnimation::DORewindAllById(std::string i) {
    DOTween::Rewind(i);
}
void DOTweenAnimation::DOPauseAllById(std::string i) {
    DOTween::Pause(i);
}
// The components' `tween` pointers are not reset here, so later playback calls rely on Usable() to
// notice the kill.
void DOTweenAnimation::DOKillAllById(std::string i) {
    DOTween::Kill(i);
}

// Collects the active tweens of all DOTweenAnimation components on this object, whatever their id.
// The caller shares ownership of them.
std::vector<std::shared_ptr<Tween>> DOTweenAnimation::GetTweens() const {
    std::vector<std::shared_ptr<Tween>> out;
    for (auto* a : gameObject()->GetComponents<DOTweenAnimation>())
        if (a->tween && a->tween->IsActive()) out.push_back(a->tween);
    return out;
}

// Total playing time without the delay: 0.5 seconds with 3 loops gives 1.5. A loop count of 0
// counts as one, and a negative count, meaning endless, gives -1.
float DOTweenAnimation::Duration() const {
    return loops < 0 ? -1.0f : duration * static_cast<float>(loops < 1 ? 1 : loops);
}

// The quoted names are what the engine knows these members by, so renaming a C++ member should
// leave its string alone. `tween` is not listed because CreateTween makes it at run time.
ENGINE_COMPONENT(DOTweenAnimation) {
    type.Base<MonoBehaviour>()
        .Field("id", &DOTweenAnimation::id)
        .Field("animationType", &DOTweenAnimation::animationType)
        .Field("duration", &DOTweenAnimation::duration)
        .Field("delay", &DOTweenAnimation::delay)
        .Field("loops", &DOTweenAnimation::loops)
        .Field("loopType", &DOTweenAnimation::loopType)
        .Field("easeType", &DOTweenAnimation::easeType)
        .Field("easeCurve", &DOTweenAnimation::easeCurve)
        .Field("isRelative", &DOTweenAnimation::isRelative)
        .Field("isFrom", &DOTweenAnimation::isFrom)
        .Field("isIndependentUpdate", &DOTweenAnimation::isIndependentUpdate)
        .Field("autoPlay", &DOTweenAnimation::autoPlay)
        .Field("autoKill", &DOTweenAnimation::autoKill)
        .Field("isActive", &DOTweenAnimation::isActive)
        .Field("endValueFloat", &DOTweenAnimation::endValueFloat)
        .Field("endValueV3", &DOTweenAnimation::endValueV3)
        .Field("endValueV2", &DOTweenAnimation::endValueV2)
        .Field("endValueColor", &DOTweenAnimation::endValueColor)
        .Field("endValueString", &DOTweenAnimation::endValueString)
        .Field("optionalBool0", &DOTweenAnimation::optionalBool0)
        .Field("optionalFloat0", &DOTweenAnimation::optionalFloat0)
        .Field("optionalInt0", &DOTweenAnimation::optionalInt0)
        .Field("onStart", &DOTweenAnimation::onStart)
        .Field("onPlay", &DOTweenAnimation::onPlay)
        .Field("onUpdate", &DOTweenAnimation::onUpdate)
        .Field("onStepComplete", &DOTweenAnimation::onStepComplete)
        .Field("onComplete", &DOTweenAnimation::onComplete)
        .Field("onRewind", &DOTweenAnimation::onRewind)
        .Method("DOPlay", &DOTweenAnimation::DOPlay)
        .Method("DOPlayBackwards", &DOTweenAnimation::DOPlayBackwards)
        .Method("DOPlayForward", &DOTweenAnimation::DOPlayForward)
        .Method("DOPause", &DOTweenAnimation::DOPause)
        .Method("DOTogglePause", &DOTweenAnimation::DOTogglePause)
        .Method("DORewind", &DOTweenAnimation::DORewind)
        .Method("DORestart", &DOTweenAnimation::DORestart)
        .Method("DOComplete", &DOTweenAnimation::DOComplete)
        .Method("DOKill", &DOTweenAnimation::DOKill)
        .Method("DOPlayById", &DOTweenAnimation::DOPlayById)
        .Method("DOPlayBackwardsById", &DOTweenAnimation::DOPlayBackwardsById)
        .Method("DOPlayForwardById", &DOTweenAnimation::DOPlayForwardById)
        .Method("DOPauseById", &DOTweenAnimation::DOPauseById)
        .Method("DORewindById", &DOTweenAnimation::DORewindById)
        .Method("DORestartById", &DOTweenAnimation::DORestartById)
        .Method("DOKillById", &DOTweenAnimation::DOKillById)
        .Method("DOPlayAllById", &DOTweenAnimation::DOPlayAllById)
        .Method("DORestartAllById", &DOTweenAnimation::DORestartAllById)
        .Method("DORewindAllById", &DOTweenAnimation::DORewindAllById)
        .Method("DOPauseAllById", &DOTweenAnimation::DOPauseAllById)
        .Method("DOKillAllById", &DOTweenAnimation::DOKillAllById);
}

}  // namespace engine
