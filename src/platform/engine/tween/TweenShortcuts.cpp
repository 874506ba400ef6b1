/*
 * Builds ready-made tweens for transforms, UI elements and text out of getter and setter lambdas.
 * Plain start-to-end tweens hand those lambdas to Tweens::To, which reads the start value when the
 * tween first runs. Punches, shakes and paths go through Progress instead: it runs a float from 0
 * to 1 and computes the value from a base captured at the first write. Targeted then ties the
 * tween to its object, which is how KillTweens finds it. The lambdas hold raw pointers, so the
 * object must outlive its tween or have the tween killed first.
 */
#include "engine/tween/TweenShortcuts.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
constexpr float kShortcutPi = 3.14159265358979f;

// Stores the object that Tweens::Kill and TweensByTarget later compare by address. It returns the
// same concrete tweener type, so callers can go on chaining Tweener methods.
template <class T>
std::shared_ptr<T> Targeted(std::shared_ptr<T> tween, const Object* target) {
    tween->SetTarget(target);
    return tween;
}

// Rotation means local Euler angles and is handled by the default branch of both Read and Write.
// The two switches must stay in step, since a base read from one channel is written back to the
// same one.
enum class Channel { Position, LocalPosition, Scale, Rotation };

Vector3 Read(Transform* t, Channel c) {
    switch (c) {
        case Channel::Position:
            return t->position();
        case Channel::LocalPosition:
            return t->localPosition();
        case Channel::Scale:
            return t->localScale();
        default:
            return t->localEulerAngles();
    }
}

void Write(Transform* t, Channel c, const Vector3& v) {
    switch (c) {
        case Channel::Position:
            t->SetPosition(v);
            break;
        case Channel::LocalPosition:
            t->SetLocalPosition(v);
            break;
        case Channel::Scale:
            t->SetLocalScale(v);
            break;
        default:
            t->SetLocalEulerAngles(v);
            break;
    }
}

/// A 0..1 progress tween whose setter computes the value from a base captured when it first runs.
std::shared_ptr<Tweener<float>> Progress(Transform* t, Channel channel, float duration,
                                         std::function<Vector3(const Vector3& base, float p)> valueAt,
                                         std::function<void(const Vector3& base)> onBase = nullptr) {
    // Copying a std::function copies its captures, so the flag and base sit behind a shared_ptr to
    // stay common to every copy of the setter.
    struct State {
        bool init = false;
        Vector3 base;
    };
    auto st = std::make_shared<State>();
    // The getter is a constant 0, so the tween's own value is pure progress; the transform is read
    // in the setter instead.
    auto tw = Tweens::To([] { return 0.0f; },
                         [t, channel, st, valueAt, onBase](const float& p) {
                             // Capturing on the first write lets a delayed tween start from
                             // wherever the object is by then. The flag is not cleared afterwards,
                             // so a replay reuses the same base and offsets do not pile up. onBase
                             // has to run before valueAt, because Shake and Path fill their tables
                             // there.
                             if (!st->init) {
                                 st->init = true;
                                 st->base = Read(t, channel);
                                 if (onBase) onBase(st->base);
                             }
                             Write(t, channel, valueAt(st->base, p));
                         },
                         1.0f, duration);
    // Replaces the default ease so that p is the plain fraction of the duration.
    tw->SetEase(Ease::Linear);
    return Targeted(tw, t);
}

// Adds a fading sine wave to the base. With vibrato 10 and duration 0.5 there are 5 half waves: at
// p = 0.1 the sine is 1 and the offset is 0.9 of the punch; at p = 0.3 the sine is -1 and the
// offset is -0.7 of it, times the elasticity.
std::shared_ptr<Tweener<float>> Punch(Transform* t, Channel c, const Vector3& punch, float duration,
                                      int vibrato, float elasticity) {
    // Keeps at least one half wave, so a very short duration or a vibrato of 0 still gives one
    // swing out and back.
    const float swings = std::max(1.0f, static_cast<float>(vibrato) * duration);
    return Progress(t, c, duration, [=](const Vector3& base, float p) {
        // Lands exactly on the base, and keeps an overshooting ease from turning the fade factor
        // negative.
        if (p >= 1.0f) return base;
        float s = std::sin(p * swings * kShortcutPi);
        // Only the swing opposite to the punch is scaled: 0 removes it, 1 leaves it at full size.
        if (s < 0.0f) s *= std::clamp(elasticity, 0.0f, 1.0f);
        return base + punch * (s * (1.0f - p));
    });
}

std::shared_ptr<Tweener<float>> Shake(Transform* t, Channel c, float duration, const Vector3& strength,
                                      int vibrato, float randomness) {
    // At least one segment is needed for the lookup below. With exactly one, both of its ends are
    // zero and the object stays at its base.
    const int points = std::max(1, static_cast<int>(std::round(static_cast<float>(vibrato) * duration)));
    auto offsets = std::make_shared<std::vector<Vector3>>();
    // Runs once, when Progress captures the base, so the random numbers are drawn at the first
    // write and not at creation. A replay repeats the same offsets.
    auto make = [=](const Vector3&) {
        offsets->clear();
        offsets->push_back(Vector3::zero());
        // Randomness changes the size of the offsets, not their direction: 0 gives a radius of
        // 0.5, 90 gives 0.75 and 180 gives 1, before strength is applied.
        const float spread = std::clamp(randomness, 0.0f, 180.0f) / 180.0f;
        for (int k = 1; k < points; ++k) {
            const float fade = 1.0f - static_cast<float>(k) / static_cast<float>(points);
            Vector3 r = Random::insideUnitSphere() * (0.5f + 0.5f * spread);
            offsets->push_back(Vector3(r.x * strength.x, r.y * strength.y, r.z * strength.z) * fade);
        }
        offsets->push_back(Vector3::zero());
    };
    return Progress(
        t, c, duration,
        [=](const Vector3& base, float p) {
            const float f = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(points);
            // At p = 1, f equals points, so the cap keeps i + 1 on the last offset instead of past
            // it. With 5 points and p = 0.5, f is 2.5: halfway between offsets 2 and 3.
            const int i = std::min(static_cast<int>(f), points - 1);
            const auto& o = *offsets;
            return base + o[static_cast<std::size_t>(i)] +
                   (o[static_cast<std::size_t>(i) + 1] - o[static_cast<std::size_t>(i)]) *
                       (f - static_cast<float>(i));
        },
        make);
}

// Gives p1 at t = 0 and p2 at t = 1. The outer points p0 and p3 only shape the slope, which is (p2
// - p0) / 2 at p1, so neighbouring segments join smoothly.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

std::shared_ptr<Tweener<float>> Path(Transform* t, Channel c, const std::vector<Vector3>& path,
                                     float duration, PathType type) {
    auto pts = std::make_shared<std::vector<Vector3>>();
    auto lengths = std::make_shared<std::vector<float>>();
    // Puts the captured base in front of the waypoints and stores the running distance to each
    // point. A base at the origin with waypoints (3,0,0) and (3,4,0) gives the lengths 0, 3, 7.
    auto start = [=](const Vector3& base) {
        pts->assign(1, base);
        pts->insert(pts->end(), path.begin(), path.end());
        lengths->assign(1, 0.0f);
        for (std::size_t i = 1; i < pts->size(); ++i)
            lengths->push_back(lengths->back() + ((*pts)[i] - (*pts)[i - 1]).magnitude());
    };
    auto tw = Progress(
        t, c, duration,
        [=](const Vector3&, float p) {
            const auto& P = *pts;
            // An empty path leaves only the base, so the object stays where it is.
            if (P.size() < 2) return P.empty() ? Vector3::zero() : P[0];
            // An overshooting ease can push p outside 0..1; clamping holds the object at the ends
            // of the path.
            p = std::clamp(p, 0.0f, 1.0f);
            const std::size_t segs = P.size() - 1;
            // Each curve segment takes an equal share of the progress whatever its length, so
            // speed varies with the spacing of the waypoints.
            if (type == PathType::CatmullRom) {
                const float f = p * static_cast<float>(segs);
                const std::size_t i = std::min(static_cast<std::size_t>(f), segs - 1);
                // The first and last segments lack an outer neighbour, so their own end point is
                // used twice.
                const Vector3& p0 = P[i == 0 ? 0 : i - 1];
                const Vector3& p3 = P[std::min(i + 2, segs)];
                return CatmullRom(p0, P[i], P[i + 1], p3, f - static_cast<float>(i));
            }
            const float total = lengths->back();
            // Every waypoint coincides with the base, so there is no distance to travel.
            if (total <= 0.0f) return P.back();
            const float d = p * total;
            // Finds the segment that contains distance d. With lengths 0, 3, 7 and p = 0.5, d is
            // 3.5, so i becomes 2, f is 0.5 / 4 = 0.125 and the result is (3, 0.5, 0).
            std::size_t i = 1;
            while (i < segs && (*lengths)[i] < d) ++i;
            const float segLen = (*lengths)[i] - (*lengths)[i - 1];
            // Repeated waypoints make a segment of zero length; this avoids dividing by it.
            const float f = segLen > 0.0f ? (d - (*lengths)[i - 1]) / segLen : 1.0f;
            return P[i - 1] + (P[i] - P[i - 1]) * f;
        },
        start);
    // Progress set a linear ease; a path goes back to the shared default, as it stands at the time
    // of the call.
    tw->SetEase(Tweens::defaultEaseType);
    return tw;
}

std::shared_ptr<Tweener<Vector3>> Vec3(Transform* t, Channel c, const Vector3& to, float duration) {
    return Targeted(
        Tweens::To([t, c] { return Read(t, c); }, [t, c](const Vector3& v) { Write(t, c, v); }, to, duration),
        t);
}
}  // namespace

std::shared_ptr<Tweener<Vector3>> TweenMove(Transform* t, const Vector3& to, float d) {
    return Vec3(t, Channel::Position, to, d);
}
std::shared_ptr<Tweener<Vector3>> TweenLocalMove(Transform* t, const Vector3& to, float d) {
    return Vec3(t, Channel::LocalPosition, to, d);
}
// The setter reads the position again on each write and replaces only x, so a tween of another
// axis can run on the same transform at once.
std::shared_ptr<Tweener<Vector3>> TweenMoveX(Transform* t, float to, float d) {
    Vector3 p = t->position();
    // y and z only fill up the end vector; the setter does not write them.
    return Targeted(Tweens::To([t] { return t->position(); },
                               [t](const Vector3& v) {
                                   Vector3 q = t->position();
                                   q.x = v.x;
                                   t->SetPosition(q);
                               },
                               Vector3(to, p.y, p.z), d),
                    t);
}
std::shared_ptr<Tweener<Vector3>> TweenMoveY(Transform* t, float to, float d) {
    Vector3 p = t->position();
    return Targeted(Tweens::To([t] { return t->position(); },
                               [t](const Vector3& v) {
                                   Vector3 q = t->position();
                                   q.y = v.y;
                                   t->SetPosition(q);
                               },
                               Vector3(p.x, to, p.z), d),
                    t);
}
// The one-axis scheme of TweenMoveX in local space, so the target is relative to the parent.
std::shared_ptr<Tweener<Vector3>> TweenLocalMoveX(Transform* t, float to, float d) {
    Vector3 p = t->localPosition();
    return Targeted(Tweens::To([t] { return t->localPosition(); },
                               [t](const Vector3& v) {
                                   Vector3 q = t->localPosition();
                                   q.x = v.x;
                                   t->SetLocalPosition(q);
                               },
                               Vector3(to, p.y, p.z), d),
                    t);
}
std::shared_ptr<Tweener<Vector3>> TweenLocalMoveY(Transform* t, float to, float d) {
    Vector3 p = t->localPosition();
    return Targeted(Tweens::To([t] { return t->localPosition(); },
                               [t](const Vector3& v) {
                                   Vector3 q = t->localPosition();
                                   q.y = v.y;
                                   t->SetLocalPosition(q);
                               },
                               Vector3(p.x, to, p.z), d),
                    t);
}
// Works on world angles, so it bypasses Vec3, whose Rotation channel is local.
std::shared_ptr<Tweener<Vector3>> TweenRotate(Transform* t, const Vector3& to, float d, RotateMode) {
    return Targeted(
        Tweens::To([t] { return t->eulerAngles(); }, [t](const Vector3& v) { t->SetEulerAngles(v); }, to, d),
        t);
}
std::shared_ptr<Tweener<Vector3>> TweenLocalRotate(Transform* t, const Vector3& to, float d, RotateMode) {
    return Vec3(t, Channel::Rotation, to, d);
}
std::shared_ptr<Tweener<Vector3>> TweenScale(Transform* t, const Vector3& to, float d) {
    return Vec3(t, Channel::Scale, to, d);
}
std::shared_ptr<Tweener<Vector3>> TweenScale(Transform* t, float to, float d) {
    return Vec3(t, Channel::Scale, Vector3(to, to, to), d);
}

std::shared_ptr<Tweener<float>> PunchScale(Transform* t, const Vector3& punch, float d, int v, float e) {
    return Punch(t, Channel::Scale, punch, d, v, e);
}
// Offsets the local position, so the object still follows a moving parent while it swings.
std::shared_ptr<Tweener<float>> PunchPosition(Transform* t, const Vector3& punch, float d, int v, float e) {
    return Punch(t, Channel::LocalPosition, punch, d, v, e);
}
std::shared_ptr<Tweener<float>> PunchRotation(Transform* t, const Vector3& punch, float d, int v, float e) {
    return Punch(t, Channel::Rotation, punch, d, v, e);
}
std::shared_ptr<Tweener<float>> ShakePosition(Transform* t, float d, const Vector3& s, int v, float r) {
    return Shake(t, Channel::LocalPosition, d, s, v, r);
}
std::shared_ptr<Tweener<float>> ShakeScale(Transform* t, float d, const Vector3& s, int v, float r) {
    return Shake(t, Channel::Scale, d, s, v, r);
}
std::shared_ptr<Tweener<float>> ShakeRotation(Transform* t, float d, const Vector3& s, int v, float r) {
    return Shake(t, Channel::Rotation, d, s, v, r);
}
// Waypoints are world positions here; TweenLocalPath takes them relative to the parent.
std::shared_ptr<Tweener<float>> TweenPath(Transform* t, const std::vector<Vector3>& path, float d,
                                          PathType type) {
    return Path(t, Channel::Position, path, d, type);
}
std::shared_ptr<Tweener<float>> TweenLocalPath(Transform* t, const std::vector<Vector3>& path, float d,
                                               PathType type) {
    return Path(t, Channel::LocalPosition, path, d, type);
}

std::shared_ptr<Tweener<Vector2>> TweenAnchorPos(RectTransform* t, const Vector2& to, float d) {
    return Targeted(Tweens::To([t] { return t->anchoredPosition(); },
                               [t](const Vector2& v) { t->SetAnchoredPosition(v); }, to, d),
                    t);
}
// Keeps the current y on each write, so it can run together with TweenAnchorPosY.
std::shared_ptr<Tweener<Vector2>> TweenAnchorPosX(RectTransform* t, float to, float d) {
    return Targeted(Tweens::To([t] { return t->anchoredPosition(); },
                               [t](const Vector2& v) {
                                   t->SetAnchoredPosition({v.x, t->anchoredPosition().y});
                               },
                               Vector2(to, t->anchoredPosition().y), d),
                    t);
}
std::shared_ptr<Tweener<Vector2>> TweenAnchorPosY(RectTransform* t, float to, float d) {
    return Targeted(Tweens::To([t] { return t->anchoredPosition(); },
                               [t](const Vector2& v) {
                                   t->SetAnchoredPosition({t->anchoredPosition().x, v.y});
                               },
                               Vector2(t->anchoredPosition().x, to), d),
                    t);
}
std::shared_ptr<Tweener<Vector2>> TweenSizeDelta(RectTransform* t, const Vector2& to, float d) {
    return Targeted(
        Tweens::To([t] { return t->sizeDelta(); }, [t](const Vector2& v) { t->SetSizeDelta(v); }, to, d), t);
}

std::shared_ptr<Tweener<float>> TweenFade(CanvasGroup* g, float to, float d) {
    return Targeted(Tweens::To([g] { return g->alpha; }, [g](const float& a) { g->alpha = a; }, to, d), g);
}
// Touches only the alpha. TweenColor writes all of the color, alpha included, so running both on
// one graphic makes them overwrite each other's alpha.
std::shared_ptr<Tweener<float>> TweenFade(Graphic* g, float to, float d) {
    return Targeted(Tweens::To([g] { return g->color.a; }, [g](const float& a) { g->color.a = a; }, to, d),
                    g);
}
std::shared_ptr<Tweener<Color>> TweenColor(Graphic* g, const Color& to, float d) {
    return Targeted(Tweens::To([g] { return g->color; }, [g](const Color& c) { g->color = c; }, to, d), g);
}
// Snapping rounds only what is written to the slider; the tween itself keeps its fractional value,
// so progress is not lost to rounding.
std::shared_ptr<Tweener<float>> TweenValue(Slider* s, float to, float d, bool snapping) {
    return Targeted(
        Tweens::To([s] { return s->value(); },
                   [s, snapping](const float& v) { s->SetValue(snapping ? std::round(v) : v); }, to, d),
        s);
}

// Rebuilds the shown prefix from the full string on each write and does not read the old text, so
// it also works when progress runs backwards.
std::shared_ptr<Tweener<float>> TweenText(Text* text, const std::string& to, float d) {
    // Count the characters that show (tags appear whole, with the character after them).
    auto visible = std::make_shared<int>(static_cast<int>(Text::StripRichText(to).size()));
    auto tw = Tweens::To([] { return 0.0f; },
                         [text, to, visible](const float& p) {
                             // With 5 visible characters, p = 0.5 gives 2.5, which rounds to 3.
                             const int want = static_cast<int>(
                                 std::round(std::clamp(p, 0.0f, 1.0f) * static_cast<float>(*visible)));
                             // The loop below stops at the last wanted character and would drop
                             // tags that follow it, so the finished text is set whole.
                             if (want >= *visible) return text->SetText(to);
                             std::string out;
                             int shown = 0;
                             for (std::size_t i = 0; i < to.size() && shown < want;) {
                                 // A '<' may open a tag or be ordinary text. If stripping the
                                 // piece leaves nothing, it is a tag and is copied without being
                                 // counted; otherwise the '<' counts as one character. For
                                 // "<b>Hi</b>" with one character wanted, the output is "<b>H".
                                 if (to[i] == '<') {
                                     const auto end = to.find('>', i);
                                     // Without a closing '>', the rest of the string is tested as
                                     // one piece.
                                     const std::string piece =
                                         end == std::string::npos ? to.substr(i) : to.substr(i, end - i + 1);
                                     if (Text::StripRichText(piece).empty()) {
                                         out += piece;
                                         i += piece.size();
                                         continue;
                                     }
                                 }
                                 out += to[i++];
                                 ++shown;
                             }
                             text->SetText(out);
                         },
                         1.0f, d);
    tw->SetEase(Ease::Linear);
    return Targeted(tw, text);
}

// Tweens that belong to a sequence are not matched, and a null target kills nothing.
int KillTweens(const void* target, bool complete) {
    return Tweens::Kill(target, complete);
}

}  // namespace engine
