/*
 * Gives game components empty virtual hooks plus timers and coroutines, and works out at compile
 * time which of the frequent hooks a type overrides. DetectHooks turns the answers into a bit
 * mask, one bit for each hook it tests. The test compares member-pointer types: &T::Update has the
 * type void (Behaviour::*)() unless T, or a base between T and Behaviour, declares its own Update.
 */
#pragma once
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Collision;
class Collider;
class RenderTexture;

/// Base of game components: the engine calls back only the hooks a type overrides.
class Behaviour : public SwitchableComponent {
public:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerStay(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnPreRender() {}
    virtual void OnRenderImage(RenderTexture* /*source*/, RenderTexture* /*destination*/) {}
    virtual void OnGUI() {}

    /// Calls the by-name method `method` after `delay` seconds of scaled time.
    void Invoke(const std::string& method, float delay);
    // The first call is due after delay, later ones repeatRate apart; a rate of 0.00001 or less
    // logs an error and schedules nothing.
    void InvokeRepeating(const std::string& method, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& method) const;

    /// Runs the routine at once up to its first wait; returns its handle (empty when the object is inactive).
    Coroutine StartCoroutine(Routine routine);
    Coroutine StartCoroutine(const std::string& method, MessageArg arg = {});
    void StopCoroutine(const Coroutine& routine);
    void StopCoroutine(const std::string& method);
    void StopAllCoroutines();

    static void print(std::string_view message);
};

namespace detail {
template <class T, class M>
constexpr bool Overrides() {
    // Fits only hooks without parameters: the type of a hook taking a Collider* never equals this
    // one, so it would always count as overridden.
    return !std::is_same_v<M, void (Behaviour::*)()>;
}
}  // namespace detail

// T's hooks must be accessible from here and not overloaded, or taking their address does not
// compile. Awake, Start and the enter and exit hooks get no bit.
template <class T>
std::uint32_t DetectHooks() {
    std::uint32_t h = 0;
    if (detail::Overrides<T, decltype(&T::FixedUpdate)>()) h |= HookFixedUpdate;
    // An inherited override counts too: if A overrides Update and B derives from A without one,
    // &B::Update is void (A::*)(), so B also gets HookUpdate.
    if (detail::Overrides<T, decltype(&T::Update)>()) h |= HookUpdate;
    if (detail::Overrides<T, decltype(&T::LateUpdate)>()) h |= HookLateUpdate;
    if (detail::Overrides<T, decltype(&T::OnGUI)>()) h |= HookOnGUI;
    if (detail::Overrides<T, decltype(&T::OnPreRender)>()) h |= HookPreRender;
    if (!std::is_same_v<decltype(&T::OnRenderImage), void (Behaviour::*)(RenderTexture*, RenderTexture*)>)
        h |= HookRenderImage;
    if (!std::is_same_v<decltype(&T::OnTriggerStay), void (Behaviour::*)(Collider*)>) h |= HookTriggerStay;
    if (!std::is_same_v<decltype(&T::OnCollisionStay), void (Behaviour::*)(const Collision&)>)
        h |= HookCollisionStay;
    return h;
}

}  // namespace engine
