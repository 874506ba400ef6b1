#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EventEntries.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

/// A tween set up in content on a scene object, addressed by its id ("PopIn", "ScaleUp", ...). The tween
/// is made when the component is created (paused unless autoPlay) and changes this object's transform, its
/// canvas group / graphic / text. Callbacks run their content-set calls.
class TweenAnimation : public Behaviour {
public:
    enum class AnimationType {
        None = 0,
        Move = 1,
        LocalMove = 2,
        Rotate = 3,
        LocalRotate = 4,
        Scale = 5,
        Color = 6,
        Fade = 7,
        Text = 8,
        PunchPosition = 9,
        PunchRotation = 10,
        PunchScale = 11,
        ShakePosition = 12,
        ShakeRotation = 13,
        ShakeScale = 14,
        CameraAspect = 15,
        CameraBackgroundColor = 16,
        CameraFieldOfView = 17,
        CameraOrthoSize = 18,
        CameraPixelRect = 19,
        CameraRect = 20,
        UIWidthHeight = 21,
    };

    std::string id;
    AnimationType animationType = AnimationType::None;
    float duration = 1.0f;
    /// Read again every time the tween is restarted.
    float delay = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease easeType = Ease::OutQuad;
    AnimationCurve easeCurve = AnimationCurve({Keyframe(0, 0, 0, 1), Keyframe(1, 1, 1, 0)});
    bool isRelative = false;
    bool isFrom = false;
    bool isIndependentUpdate = false;
    bool autoPlay = true;
    bool autoKill = true;
    bool isActive = true;
    float endValueFloat = 0.0f;
    Vector3 endValueV3;
    Vector2 endValueV2;
    engine::Color endValueColor = engine::Color::white();
    std::string endValueString;
    /// Scale: uniform endValueFloat; Text: rich text (always on here); Move: snapping (ignored).
    bool optionalBool0 = false;
    /// Punch: elasticity; shake: randomness.
    float optionalFloat0 = 0.0f;
    /// Punch and shake: vibrato.
    int optionalInt0 = 10;
    EventEntries onStart, onPlay, onUpdate, onStepComplete, onComplete, onRewind;

    /// The running tween (empty when none could be made or it was killed).
    std::shared_ptr<Tween> tween;

    void CreateTween();
    void Play();
    void PlayBackwards();
    void PlayForward();
    void Pause();
    void TogglePause();
    void Rewind();
    /// Restarts (re-reading the delay); makes the tween again when it was killed.
    void Restart();
    void Complete();
    void Kill();
    /// The same on every animation of this object with that id.
    void PlayById(std::string id);
    void PlayBackwardsById(std::string id);
    void PlayForwardById(std::string id);
    void PauseById(std::string id);
    void RewindById(std::string id);
    void RestartById(std::string id);
    void KillById(std::string id);
    /// The same on every running tween with that id, on any object.
    void PlayAllById(std::string id);
    void RestartAllById(std::string id);
    void RewindAllById(std::string id);
    void PauseAllById(std::string id);
    void KillAllById(std::string id);
    /// Tweens of every animation on this object.
    std::vector<std::shared_ptr<Tween>> GetTweens() const;
    /// Duration with loops, the delay excluded.
    float Duration() const;

    void Awake() override;
    /// Takes a delay set between creation and the first frame (staggered intros).
    void Start() override;
    void OnDestroy() override;

private:
    template <class Fn>
    void ForId(const std::string& id, Fn fn);
    bool Usable() const { return tween && tween->IsActive(); }
};

}  // namespace engine
