#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

namespace engine {

/// The running tweens, and operations on them by id or target. Tweens advance once a frame after Update.
class Tweens {
public:
    static inline Ease defaultEaseType = Ease::OutQuad;
    static inline bool defaultAutoKill = true;
    static inline LoopType defaultLoopType = LoopType::Restart;
    /// Scales every tween's time.
    static inline float timeScale = 1.0f;

    /// A tween of any value through a getter and setter.
    static std::shared_ptr<Tweener<float>> To(std::function<float()> getter,
                                              std::function<void(const float&)> setter, float endValue,
                                              float duration);
    static std::shared_ptr<Tweener<Vector2>> To(std::function<Vector2()> getter,
                                                std::function<void(const Vector2&)> setter, Vector2 endValue,
                                                float duration);
    static std::shared_ptr<Tweener<Vector3>> To(std::function<Vector3()> getter,
                                                std::function<void(const Vector3&)> setter, Vector3 endValue,
                                                float duration);
    static std::shared_ptr<Tweener<Color>> To(std::function<Color()> getter,
                                              std::function<void(const Color&)> setter, Color endValue,
                                              float duration);
    static std::shared_ptr<Tweener<Quaternion>> To(std::function<Quaternion()> getter,
                                                   std::function<void(const Quaternion&)> setter,
                                                   Quaternion endValue, float duration);
    static std::shared_ptr<::engine::Sequence> Sequence() { return ::engine::Sequence::Create(); }

    /// Adds a made tween to the running ones, with the defaults.
    template <class T>
    static std::shared_ptr<T> Register(std::shared_ptr<T> tween) {
        Add(tween);
        return tween;
    }

    // By id ("PopIn") or by target; each returns how many tweens it touched.
    static int Play(const std::string& id);
    static int Pause(const std::string& id);
    static int Restart(const std::string& id, bool includeDelay = true);
    static int Rewind(const std::string& id, bool includeDelay = true);
    static int PlayForward(const std::string& id);
    static int PlayBackwards(const std::string& id);
    static int Complete(const std::string& id);
    static int Kill(const std::string& id, bool complete = false);
    static int Kill(const char* id, bool complete = false) { return Kill(std::string(id), complete); }
    static int Kill(const void* target, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const std::string& id, bool alsoCheckIfIsPlaying = false);
    static bool IsTweening(const char* id, bool playing = false) {
        return IsTweening(std::string(id), playing);
    }
    static bool IsTweening(const void* target, bool alsoCheckIfIsPlaying = false);
    static int TotalPlayingTweens();
    static std::vector<std::shared_ptr<Tween>> TweensById(const std::string& id, bool playingOnly = false);
    static std::vector<std::shared_ptr<Tween>> TweensByTarget(const void* target, bool playingOnly = false);

    /// Advances every running tween (the frame loop calls it with the frame's scaled and unscaled time).
    static void Update(float deltaTime, float unscaledDeltaTime);

private:
    static void Add(std::shared_ptr<Tween> tween);
    template <class Fn>
    static int ForId(const std::string& id, Fn fn);
};

}  // namespace engine
