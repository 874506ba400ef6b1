/*
 * Forwards timed calls and coroutines to the World instance, so a Behaviour keeps no timer or
 * routine state of its own. Each schedule request passes this as the owner. Cancel, query and
 * stop-by-owner calls also pass a pointer to the method name, where nullptr means no name filter.
 * Routines asked for by name are first resolved through the component's type record.
 */
#include "engine/core/Behaviour.h"

#include "engine/Debug.h"
#include "engine/core/World.h"

namespace engine {

void Behaviour::Invoke(const std::string& method, float delay) {
    World::Get().Invoke(this, method, delay, 0);
}

void Behaviour::InvokeRepeating(const std::string& method, float delay, float repeatRate) {
    // The bound is inclusive: 0.00001 is refused, 0.02 goes through. Invoke passes a rate of 0 for
    // its single call.
    if (repeatRate <= 0.00001f) {
        Debug::LogError("InvokeRepeating: repeat rate must be above 0 (" + method + ")");
        return;
    }
    World::Get().Invoke(this, method, delay, repeatRate);
}

void Behaviour::CancelInvoke() {
    World::Get().CancelInvoke(this, nullptr);
}
void Behaviour::CancelInvoke(const std::string& method) {
    World::Get().CancelInvoke(this, &method);
}
bool Behaviour::IsInvoking() const {
    return World::Get().IsInvoking(this, nullptr);
}
bool Behaviour::IsInvoking(const std::string& method) const {
    return World::Get().IsInvoking(this, &method);
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    return World::Get().StartRoutine(this, std::move(routine));
}

Coroutine Behaviour::StartCoroutine(const std::string& method, MessageArg arg) {
    const MethodEntry* m = typeInfo().FindMethod(method);
    // A name can match a method that has no routine, so both cases end here with an empty handle.
    if (!m || !m->routine) {
        Debug::LogError("Coroutine '" + method + "' couldn't be started: " + typeInfo().name +
                        " has no such routine");
        return {};
    }
    return World::Get().StartRoutine(this, m->routine(*this, arg), method);
}

void Behaviour::StopCoroutine(const Coroutine& routine) {
    World::Get().StopRoutine(routine.state());
}
void Behaviour::StopCoroutine(const std::string& method) {
    World::Get().StopRoutines(this, &method);
}
void Behaviour::StopAllCoroutines() {
    World::Get().StopRoutines(this, nullptr);
}

void Behaviour::print(std::string_view message) {
    Debug::Log(message);
}

namespace detail {
void StartNamedRoutine(Object& host, const std::function<Routine(Object&, const MessageArg&)>& make,
                       const MessageArg& arg) {
    // For a host that is not a Behaviour nothing starts, and make is not called.
    if (auto* m = dynamic_cast<Behaviour*>(&host)) World::Get().StartRoutine(m, make(host, arg));
}
}  // namespace detail

}  // namespace engine
