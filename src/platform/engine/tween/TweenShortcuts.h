#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tweener.h"

// Tweens made from the things they change: engine::TweenMove(transform, to, 1.0f)->SetEase(Ease::OutBack).
namespace engine {

class Transform;
class RectTransform;
class CanvasGroup;
class Graphic;
class Slider;
class Text;

enum class PathType { Linear = 0, CatmullRom = 1 };
enum class RotateMode { Fast = 0, FastBeyond360 = 1 };

std::shared_ptr<Tweener<Vector3>> TweenMove(Transform* t, const Vector3& to, float duration);
std::shared_ptr<Tweener<Vector3>> TweenLocalMove(Transform* t, const Vector3& to, float duration);
std::shared_ptr<Tweener<Vector3>> TweenMoveX(Transform* t, float to, float duration);
std::shared_ptr<Tweener<Vector3>> TweenMoveY(Transform* t, float to, float duration);
std::shared_ptr<Tweener<Vector3>> TweenLocalMoveX(Transform* t, float to, float duration);
std::shared_ptr<Tweener<Vector3>> TweenLocalMoveY(Transform* t, float to, float duration);
std::shared_ptr<Tweener<Vector3>> TweenRotate(Transform* t, const Vector3& eulerTo, float duration,
                                              RotateMode mode = RotateMode::Fast);
std::shared_ptr<Tweener<Vector3>> TweenLocalRotate(Transform* t, const Vector3& eulerTo, float duration,
                                                   RotateMode mode = RotateMode::Fast);
std::shared_ptr<Tweener<Vector3>> TweenScale(Transform* t, const Vector3& to, float duration);
std::shared_ptr<Tweener<Vector3>> TweenScale(Transform* t, float to, float duration);
/// Swings the scale by `punch` and back, `vibrato` times a second, less each time (elasticity 0..1 sets how
/// far it swings back past the start); ends at the start scale.
std::shared_ptr<Tweener<float>> PunchScale(Transform* t, const Vector3& punch, float duration,
                                           int vibrato = 10, float elasticity = 1.0f);
std::shared_ptr<Tweener<float>> PunchPosition(Transform* t, const Vector3& punch, float duration,
                                              int vibrato = 10, float elasticity = 1.0f);
std::shared_ptr<Tweener<float>> PunchRotation(Transform* t, const Vector3& punch, float duration,
                                              int vibrato = 10, float elasticity = 1.0f);
/// Random offsets up to `strength`, `vibrato` a second, fading out; ends where it started. Deterministic
/// with engine::Random's seed.
std::shared_ptr<Tweener<float>> ShakePosition(Transform* t, float duration, const Vector3& strength,
                                              int vibrato = 10, float randomness = 90.0f);
std::shared_ptr<Tweener<float>> ShakeScale(Transform* t, float duration, const Vector3& strength,
                                           int vibrato = 10, float randomness = 90.0f);
std::shared_ptr<Tweener<float>> ShakeRotation(Transform* t, float duration, const Vector3& strength,
                                              int vibrato = 10, float randomness = 90.0f);
/// Along waypoints from the current position (by distance when linear; a Catmull-Rom curve otherwise).
std::shared_ptr<Tweener<float>> TweenPath(Transform* t, const std::vector<Vector3>& path, float duration,
                                          PathType type = PathType::Linear);
std::shared_ptr<Tweener<float>> TweenLocalPath(Transform* t, const std::vector<Vector3>& path, float duration,
                                               PathType type = PathType::Linear);

std::shared_ptr<Tweener<Vector2>> TweenAnchorPos(RectTransform* t, const Vector2& to, float duration);
std::shared_ptr<Tweener<Vector2>> TweenAnchorPosX(RectTransform* t, float to, float duration);
std::shared_ptr<Tweener<Vector2>> TweenAnchorPosY(RectTransform* t, float to, float duration);
std::shared_ptr<Tweener<Vector2>> TweenSizeDelta(RectTransform* t, const Vector2& to, float duration);

std::shared_ptr<Tweener<float>> TweenFade(CanvasGroup* group, float to, float duration);
std::shared_ptr<Tweener<float>> TweenFade(Graphic* graphic, float to, float duration);
std::shared_ptr<Tweener<Color>> TweenColor(Graphic* graphic, const Color& to, float duration);
std::shared_ptr<Tweener<float>> TweenValue(Slider* slider, float to, float duration, bool snapping = false);
/// Types `to` into the text, character by character over the duration (rich-text tags appear whole).
std::shared_ptr<Tweener<float>> TweenText(Text* text, const std::string& to, float duration);

/// Kills the tweens of a target (transform, graphic, ...); how many.
int KillTweens(const void* target, bool complete = false);

}  // namespace engine
