#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/math/Color.h"
#include "hud/framework/F_Animation.h"

namespace engine {
class Renderer;
class Image;
class Text;
}  // namespace engine

/// The panel framework's keyframe animator on an interface object: plays its named animations one at a
/// time on a routine, in game time (smoothed) or in real time.
class F_Animator : public engine::Behaviour {
public:
    std::vector<F_Animation> animations;
    /// Index into `animations` of the animation being played or posed; -1 for none.
    int currentAnimation = -1;
    bool playOnEnable = false;
    std::string onEnableAnimation;
    bool useUnscaledDeltaTime = false;
    bool loop = false;
    bool addDefaultButtonAnimations = false;
    bool setStartingState = false;
    std::string startingAnimation = "TurnOnPanel";
    bool hasPlayed = false;
    engine::Ref<engine::Renderer> renderer;
    engine::Ref<engine::Image> sprite;
    engine::Ref<engine::Text> text;
    std::vector<engine::Ref<engine::Renderer>> childRenderers;
    std::vector<engine::Ref<engine::Image>> childSprites;
    std::vector<engine::Ref<engine::Text>> childTexts;
    bool cachedColorRefs = false;
    int gizmoSteps = 40;
    float gizmoSize = 1.0f;
    float gizmoRotationLength = 2.0f;

    int NextAnimation() const { return _nextAnimation; }
    /// A value at or past the end of the list makes it 0.
    void SetNextAnimation(int value);
    bool IsAnimating() const { return _isAnimating; }
    bool IsPaused() const { return _isPaused; }
    F_Animation* CurrentAnimation();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Unpauses a paused play; otherwise plays the next animation (one further when forced mid-play).
    void Play(bool force);
    void Play(const std::string& name, bool force);
    /// A forced play stops the running one where it stands; an unforced one while playing does nothing.
    engine::Coroutine Play(int index, bool force);
    engine::Coroutine PlayAll(bool fromCurrent);
    void Pause() { _isPaused = !_isPaused; }
    void ResetAnimations() { _nextAnimation = 0; }
    void ResetFirstPlay() { hasPlayed = false; }
    int GetNextAnimation() const { return _nextAnimation; }
    std::string GetNextAnimationName() const;
    int GetIndexByName(const std::string& name, int defaultIndex) const;
    bool HasAnimationByName(const std::string& name) const;
    /// Whether found, and the first animation of that name (nullptr when not).
    std::pair<bool, F_Animation*> GetAnimationByName(const std::string& name);
    void SetAnimationToTime(const std::string& name, float progress);
    void SetAnimationToTime(int index, float progress);
    engine::Color GetColor();
    static engine::Color GetAlphaOnly(const engine::Color& toSet, const engine::Color& newColor);

    void CacheColorReferences();
    void SetStartingState();
    void HandleFirstPlay();
    void PerformAnimations(float progress);
    void AnimateColor(float progress);
    /// The play routine, started by this name.
    engine::Routine Animate(int index);

private:
    engine::Routine PlayAllRoutine(bool fromCurrent);
    float TimeStep() const;
    void AddDefaultButtonAnimations();
    void ColorRenderer(engine::Renderer* r, const engine::Color& c, bool alphaOnly);

    int _nextAnimation = 0;
    bool _isAnimating = false;
    bool _isPaused = false;
};
