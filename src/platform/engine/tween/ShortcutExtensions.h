#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tweener.h"

// Tweens made from the things they change: engine::DOMove(transform, to, 1.0f)->SetEase(Ease::OutBack).
namespace engine {

class Transform;
class RectTransform;
class CanvasGroup;
class Graphic;
class Slider;
class Text;

enum class PathType { Linear = 0, CatmullRom = 1 };
enum class RotateMode { Fast = 0, FastBeyond360 = 1 };

std::shared_ptr<Tweener<Vector3>> DOMove(Transform* t, const Vector3& to, float duration);
std::shared_ptr<Tweener<Vector3>> DOLocalMove(Transform* t, const Vector3& to, float duration);
std::shared_ptr<Tweener<Vector3>> DOMoveX(Transform* t, float to, float duration);
std::shared_ptr<Tweener<Vector3>> DOMoveY(Transform* t, float to, float duration);
std::shared_ptr<Tweener<Vector3>> DOLocalMoveX(Transform* t, float to, float duration);
std::shared_ptr<Tweener<Vector3>> DOLocalMoveY(Transform* t, float to, float duration);
std::shared_ptr<Tweener<Vector3>> DORotate(Transform* t, const Vector3& eulerTo, float duration,
                                           RotateMode mode = RotateMode::Fast);
std::shared_ptr<Tweener<Vector3>> DOLocalRotate(Transform* t, const Vector3& eulerTo, float duration,
                                                RotateMode mode = RotateMode::Fast);
std::shared_ptr<Tweener<Vector3>> DOScale(Transform* t, const Vector3& to, float duration);
std::shared_ptr<Tweener<Vector3>> DOScale(Transform* t, float to, float duration);
/// Swings the scale by `punch` and back, `vibrato` times a second, less each time (elasticity 0..1 sets how
/// far it swings back past the start); ends at the start scale.
std::shared_ptr<Tweener<float>> DOPunchScale(Transform* t, const Vector3& punch, float duration,
                                             int vibrato = 10, float elasticity = 1.0f);
std::shared_ptr<Tweener<float>> DOPunchPosition(Transform* t, const Vector3& punch, float duration,
                                                int vibrato = 10, float elasticity = 1.0f);
std::shared_ptr<Tweener<float>> DOPunchRotation(Transform* t, const Vector3& punch, float duration,
                                                int vibrato = 10, float elasticity = 1.0f);
/// Random offsets up to `strength`, `vibrato` a second, fading out; ends where it started. Deterministic
/// with engine::Random's seed.
std::shared_ptr<Tweener<float>> DOShakePosition(Transform* t, float duration, const Vector3& strength,
                                                int vibrato = 10, float randomness = 90.0f);
std::shared_ptr<Tweener<float>> DOShakeScale(Transform* t, float duration, const Vector3& strength,
                                             int vibrato = 10, float randomness = 90.0f);
std::shared_ptr<Tweener<float>> DOShakeRotation(Transform* t, float duration, const Vector3& strength,
                                                int vibrato = 10, float randomness = 90.0f);
/// Along waypoints from the current position (by distance when linear; a Catmull-Rom curve otherwise).
std::shared_ptr<Tweener<float>> DOPath(Transform* t, const std::vector<Vector3>& path, float duration,
                                       PathType type = PathType::Linear);
std::shared_ptr<Tweener<float>> DOLocalPath(Transform* t, const std::vector<Vector3>& path, float duration,
                                            PathType type = PathType::Linear);

std::shared_ptr<Tweener<Vector2>> DOAnchorPos(RectTransform* t, const Vector2& to, float duration);
std::shared_ptr<Tweener<Vector2>> DOAnchorPosX(RectTransform* t, float to, float duration);
std::shared_ptr<Tweener<Vector2>> DOAnchorPosY(RectTransform* t, float to, float duration);
std::shared_ptr<Tweener<Vector2>> DOSizeDelta(RectTransform* t, const Vector2& to, float duration);

std::shared_ptr<Tweener<float>> DOFade(CanvasGroup* group, float to, float duration);
std::shared_ptr<Tweener<float>> DOFade(Graphic* graphic, float to, float duration);
std::shared_ptr<Tweener<Color>> DOColor(Graphic* graphic, const Color& to, float duration);
std::shared_ptr<Tweener<float>> DOValue(Slider* slider, float to, float duration, bool snapping = false);
/// Types `to` into the text, character by character over the duration (rich-text tags appear whole).
std::shared_ptr<Tweener<float>> DOText(Text* text, const std::string& to, float duration);

/// Kills the tweens of a target (transform, graphic, ...); how many.
int DOKill(const void* target, bool complete = false);

}  // namespace engine
