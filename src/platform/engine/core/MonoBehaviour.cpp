/*
 * Passes timed calls and coroutines on to the `World` with this component as their host; no
 * schedule is kept here. Methods given by name are resolved through the component's type
 * information when a coroutine starts.
 */
#include "engine/core/MonoBehaviour.h"

#include "engine/Debug.h"
#include "engine/core/World.h"

namespace engine {

// The last argument is the repeat rate: a single call passes 0, a value that `InvokeRepeating`
// refuses.
void MonoBehaviour::Invoke(const std::string& method, float delay) { World::Get().Invoke(this, method, delay, 0); }

void MonoBehaviour::InvokeRepeating(const std::string& method, float delay, float repeatRate) {
    if (repeatRate <= 0.00001f) {
        Debug::LogError("InvokeRepeating: repeat rate must be above 0 (" + method + ")");
        return;
    }
    World::Get().Invoke(this, method, delay, repeatRate);
}

// Here and below, a null method pointer means that no name is given, so the request isn't limited
// to one method.
void MonoBehaviour::CancelInvoke() { World::Get().CancelInvoke(this, nullptr); }
void MonoBehaviour::CancelInvoke(const std::string& method) { World::Get().CancelInvoke(this, &method); }
bool MonoBehaviour::IsInvoking() const { return World::Get().IsInvoking(this, nullptr); }
bool MonoBehaviour::IsInvoking(const std::string& method) const { return World::Get().IsInvoking(this, &method); }

Coroutine MonoBehaviour::StartCoroutine(Routine routine) { return World::Get().StartRoutine(this, std::move(routine)); }

// Works only for methods registered with a routine maker; otherwise it logs an error and returns
// an empty `Coroutine`.
Coroutine MonoBehaviour::StartCoroutine(const std::string& method, MessageArg arg) {
    const MethodEntry* m = typeInfo().FindMethod(method);
    if (!m || !m->routine) {
        Debug::LogError("Coroutine '" + method + "' couldn't be started: " + typeInfo().name + " has no such routine");
        return {};
    }
    // The name goes along so that the routine can later be stopped by it.
    return World::Get().StartRoutine(this, m->routine(*this, arg), method);
}

void MonoBehaviour::StopCoroutine(const Coroutine& routine) { World::Get().StopRoutine(routine.state()); }
void MonoBehaviour::StopCoroutine(const std::string& method) { World::Get().StopRoutines(this, &method); }
void MonoBehaviour::StopAllCoroutines() { World::Get().StopRoutines(this, nullptr); }

void MonoBehaviour::print(std::string_view message) { Debug::Log(message); }

namespace detail {
// For callers that hold the host only as an `Object`. If it isn't a `MonoBehaviour`, nothing
// starts and `make` isn't called.
void StartNamedRoutine(Object& host, const std::function<Routine(Object&, const MessageArg&)>& make,
                       const MessageArg& arg) {
    if (auto* m = dynamic_cast<MonoBehaviour*>(&host)) World::Get().StartRoutine(m, make(host, arg));
}
}  // namespace detail

}  // namespace engine
