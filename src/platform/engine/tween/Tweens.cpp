/*
 * Owns the list of live tweens and advances them once a frame from a world hook. The To overloads
 * build a Tweener with the interpolation that suits its value type, and Add gives a new tween the
 * current defaults and puts it on the list. Calls by id or target search that list. Killed tweens
 * and those inside a sequence are skipped throughout and leave the list at the next Update.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// The list shares ownership, so a tween keeps running when the caller drops its pointer. Being a
// local static, it is built on first use, whatever the order of static initialization.
std::vector<std::shared_ptr<Tween>>& Active() {
    static std::vector<std::shared_ptr<Tween>> tweens;
    return tweens;
}

void EnsureHooks() {
    // The static initializer runs once, so repeated calls from Add do not register the hooks
    // again.
    static const bool registered = [] {
        World::AddHook(
            World::Phase::PostUpdate, [] { Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime()); },
            100);
        // Clearing drops the tweens without killing or completing them; one still held elsewhere
        // survives but is no longer updated. The defaults and the time scale go back to their
        // starting values too.
        World::AddHook(World::Phase::Reset, [] {
            Active().clear();
            Tweens::defaultEaseType = Ease::OutQuad;
            Tweens::defaultAutoKill = true;
            Tweens::defaultLoopType = LoopType::Restart;
            Tweens::timeScale = 1.0f;
        });
        return true;
    }();
    (void)registered;
}

// Each To overload names T explicitly, because it cannot be deduced from the lambdas passed as
// interpolation.
template <class T>
std::shared_ptr<Tweener<T>> Make(std::function<T()> g, std::function<void(const T&)> s, T end, float d,
                                 typename Tweener<T>::Interpolate lerp) {
    auto t = std::make_shared<Tweener<T>>(std::move(g), std::move(s), end, d, std::move(lerp));
    return Tweens::Register(t);
}
}  // namespace

// The defaults are applied here, before the caller gets the tween, so settings chained afterwards
// win. Changing a default affects only tweens added later.
void Tweens::Add(std::shared_ptr<Tween> tween) {
    EnsureHooks();
    tween->SetEase(defaultEaseType);
    tween->SetAutoKill(defaultAutoKill);
    tween->SetLoops(1, defaultLoopType);
    Active().push_back(std::move(tween));
}

std::shared_ptr<Tweener<float>> Tweens::To(std::function<float()> g, std::function<void(const float&)> s,
                                           float end, float d) {
    return Make<float>(std::move(g), std::move(s), end, d,
                       [](const float& a, const float& b, float t) { return a + (b - a) * t; });
}
std::shared_ptr<Tweener<Vector2>> Tweens::To(std::function<Vector2()> g,
                                             std::function<void(const Vector2&)> s, Vector2 end, float d) {
    return Make<Vector2>(std::move(g), std::move(s), end, d, [](const Vector2& a, const Vector2& b, float t) {
        return Vector2::LerpUnclamped(a, b, t);
    });
}
std::shared_ptr<Tweener<Vector3>> Tweens::To(std::function<Vector3()> g,
                                             std::function<void(const Vector3&)> s, Vector3 end, float d) {
    return Make<Vector3>(std::move(g), std::move(s), end, d,
                         [](const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; });
}
std::shared_ptr<Tweener<Color>> Tweens::To(std::function<Color()> g, std::function<void(const Color&)> s,
                                           Color end, float d) {
    return Make<Color>(std::move(g), std::move(s), end, d,
                       [](const Color& a, const Color& b, float t) { return Color::LerpUnclamped(a, b, t); });
}
// Spherical interpolation follows the arc between the two rotations and keeps the result a unit
// quaternion.
std::shared_ptr<Tweener<Quaternion>> Tweens::To(std::function<Quaternion()> g,
                                                std::function<void(const Quaternion&)> s, Quaternion end,
                                                float d) {
    return Make<Quaternion>(std::move(g), std::move(s), end, d,
                            [](const Quaternion& a, const Quaternion& b, float t) {
                                return Quaternion::SlerpUnclamped(a, b, t);
                            });
}

void Tweens::Update(float dt, float unscaledDt) {
    // Tween callbacks may add or kill tweens, which would invalidate iteration over the live list.
    // The copy also keeps each tween alive during its own update, and a tween added meanwhile
    // waits for the next frame.
    auto snapshot = Active();
    for (auto& t : snapshot) {
        // Checked inside the loop because an earlier tween's callback may have killed this one or
        // put it in a sequence.
        if (!t->IsActive() || t->inSequence) continue;
        // The global scale applies to independent tweens too; they only ignore the scaling of the
        // frame time.
        t->Update((t->isIndependentUpdate() ? unscaledDt : dt) * timeScale);
    }
    // Works on the live list, so tweens added during the loop are kept.
    std::erase_if(Active(), [](const std::shared_ptr<Tween>& t) { return !t->IsActive() || t->inSequence; });
}

// Calls fn on each match and returns how many there were. It walks a copy for the same reason as
// Update.
template <class Fn>
int Tweens::ForId(const std::string& id, Fn fn) {
    int n = 0;
    for (auto& t : std::vector<std::shared_ptr<Tween>>(Active()))
        if (t->IsActive() && !t->inSequence && t->id == id) fn(*t), ++n;
    return n;
}

int Tweens::Play(const std::string& id) {
    return ForId(id, [](Tween& t) { t.Play(); });
}
int Tweens::Pause(const std::string& id) {
    return ForId(id, [](Tween& t) { t.Pause(); });
}
int Tweens::Restart(const std::string& id, bool inc) {
    return ForId(id, [&](Tween& t) { t.Restart(inc); });
}
int Tweens::Rewind(const std::string& id, bool inc) {
    return ForId(id, [&](Tween& t) { t.Rewind(inc); });
}
int Tweens::PlayForward(const std::string& id) {
    return ForId(id, [](Tween& t) { t.PlayForward(); });
}
int Tweens::PlayBackwards(const std::string& id) {
    return ForId(id, [](Tween& t) { t.PlayBackwards(); });
}
int Tweens::Complete(const std::string& id) {
    return ForId(id, [](Tween& t) { t.Complete(); });
}
int Tweens::Kill(const std::string& id, bool complete) {
    return ForId(id, [&](Tween& t) { t.Kill(complete); });
}

// Without the null check, a null argument would match tweens that have no target.
int Tweens::Kill(const void* target, bool complete) {
    int n = 0;
    for (auto& t : std::vector<std::shared_ptr<Tween>>(Active()))
        if (t->IsActive() && !t->inSequence && target && t->target() == target) t->Kill(complete), ++n;
    return n;
}

int Tweens::KillAll(bool complete) {
    int n = 0;
    for (auto& t : std::vector<std::shared_ptr<Tween>>(Active()))
        if (t->IsActive() && !t->inSequence) t->Kill(complete), ++n;
    return n;
}

// Nothing is called back here, so the live list can be walked without a copy.
std::vector<std::shared_ptr<Tween>> Tweens::TweensById(const std::string& id, bool playingOnly) {
    std::vector<std::shared_ptr<Tween>> out;
    for (auto& t : Active())
        if (t->IsActive() && !t->inSequence && t->id == id && (!playingOnly || t->IsPlaying()))
            out.push_back(t);
    return out;
}

std::vector<std::shared_ptr<Tween>> Tweens::TweensByTarget(const void* target, bool playingOnly) {
    std::vector<std::shared_ptr<Tween>> out;
    for (auto& t : Active())
        if (t->IsActive() && !t->inSequence && target && t->target() == target &&
            (!playingOnly || t->IsPlaying()))
            out.push_back(t);
    return out;
}

// With playing false, a paused tween counts as well.
bool Tweens::IsTweening(const std::string& id, bool playing) {
    return !TweensById(id, playing).empty();
}
bool Tweens::IsTweening(const void* target, bool playing) {
    return !TweensByTarget(target, playing).empty();
}

// Counts only tweens that are playing on their own; members of a sequence are left out.
int Tweens::TotalPlayingTweens() {
    return static_cast<int>(std::count_if(Active().begin(), Active().end(),
                                          [](const auto& t) { return t->IsPlaying() && !t->inSequence; }));
}

}  // namespace engine
