#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "menu/animation/Anim.h"

/// Plays a list of animation elements on a clock by their start times, one per tap, one after another
/// (each next step coming from a scene-bound call) or all at once, and can block input while it runs.
class AnimationsCustom : public engine::Behaviour {
public:
    bool m_IsPlayOneByOne = false;
    bool m_isPlayOnTimer = false;
    bool m_isPlayOnTap = false;
    bool m_isToCheckVisibility = false;
    bool m_isDisableGOBeforeLaunch = true;
    bool m_isAddColliderToAvoidInput = true;
    float m_totalTimeInSeconds = 3.0f;
    /// The elements in order; none until the scene or a caller gives them.
    std::optional<std::vector<Anim>> m_tweener;

    float m_timerClock = 0.0f;
    bool m_isClockOver = true;
    bool m_isInitialValuesStored = false;
    int currentIndex = 0;

    const std::function<void()>& CallBackOnDone() const { return m_callBackOnDone; }
    void SetCallBackOnDone(std::function<void()> callback) { m_callBackOnDone = std::move(callback); }
    std::optional<std::vector<Anim>>& TweenAnimList() { return m_tweener; }
    void SetTweenAnimList(std::vector<Anim> list) { m_tweener = std::move(list); }
    int CurrentIndex() const { return currentIndex; }
    void SetCurrentIndex(int value) { currentIndex = value; }
    bool IsPlayOnTimer() const { return m_isPlayOnTimer; }
    bool IsPlayOnTap() const { return m_isPlayOnTap; }
    bool IsToCheckVisibility() const { return m_isToCheckVisibility; }
    bool IsDisableGOBeforeLaunch() const { return m_isDisableGOBeforeLaunch; }
    bool IsInitialValuesStored() const { return m_isInitialValuesStored; }
    void SetIsInitialValuesStored(bool value) { m_isInitialValuesStored = value; }
    float TotalTimeInSeconds() const { return m_totalTimeInSeconds; }
    void SetTotalTimeInSeconds(float value) { m_totalTimeInSeconds = value; }
    /// The input blocker while the sequence runs, or nullptr.
    engine::BoxCollider* InputBlocker() const { return m_blocker.get(); }

    void Update() override;
    void OnDestroy() override;

    /// Prepares a run: back to the first element, the timer stopped, the elements set up, input blocked.
    void Reset();
    void SetAnimationVisibility();
    void PlayAnimation();
    /// Bound to a tap: in tap mode, the next element.
    void OnClicked(engine::GameObject* obj);

private:
    int Count() const { return m_tweener ? static_cast<int>(m_tweener->size()) : 0; }
    void PlayInTurn();
    void End();
    void AddBlocker();
    void RemoveBlocker();

    std::function<void()> m_callBackOnDone;
    engine::Ref<engine::BoxCollider> m_blocker;
};

namespace engine {
/// The element list as content: present (possibly empty) when the scene gives one.
template <>
struct FieldCodec<std::optional<std::vector<Anim>>> {
    static void Read(const nlohmann::json& j, std::optional<std::vector<Anim>>& out, LoadContext& ctx) {
        FieldCodec<std::vector<Anim>>::Read(j, out.emplace(), ctx);
    }
    static void Remap(std::optional<std::vector<Anim>>& v, const RemapTable& t) {
        if (v) FieldCodec<std::vector<Anim>>::Remap(*v, t);
    }
    static constexpr bool isRef = true;
};
}  // namespace engine
