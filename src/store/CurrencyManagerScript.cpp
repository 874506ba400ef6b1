/*
 * Keeps a running amount per currency kind in m_CurrencyList, indexed by the enum's value. The
 * static calls find the scene's instance themselves, so callers need no reference to it.
 */
#include "store/CurrencyManagerScript.h"

#include "core/events/MessageManagerScript.h"
#include "missions/MissionManagerScript.h"

ENGINE_COMPONENT(CurrencyManagerScript) {
    type.Field("m_CurrencyList", &CurrencyManagerScript::m_CurrencyList);
}

// The tag search runs only while the cached reference is empty, and a failed search is tried again
// on the next call.
CurrencyManagerScript* CurrencyManagerScript::Instance() {
    if (!m_CurrencyManager)
        if (auto* go = engine::GameObject::FindWithTag(kTag))
            m_CurrencyManager = go->GetComponent<CurrencyManagerScript>();
    return m_CurrencyManager.get();
}

void CurrencyManagerScript::Awake() {
    MessageManagerScript::MissionEndEventList.Subscribe(this, &CurrencyManagerScript::OnMissionEnd);
}

void CurrencyManagerScript::OnDestroy() {
    MessageManagerScript::MissionEndEventList.Unsubscribe(this, &CurrencyManagerScript::OnMissionEnd);
}

void CurrencyManagerScript::OnMissionEnd(MissionManagerScript::MissionState) {}

void CurrencyManagerScript::AdjustCurrency(CurrencyType type, int amount) {
    auto* self = Instance();
    const auto i = static_cast<std::size_t>(type);
    // The list's length is set by content: with one entry, Standard (0) is counted, while Premium
    // (1) is ignored here and reads as 0 in GetCurrency.
    if (!self || i >= self->m_CurrencyList.size()) return;
    self->m_CurrencyList[i].m_Amount += amount;
}

int CurrencyManagerScript::GetCurrency(CurrencyType type) {
    auto* self = Instance();
    const auto i = static_cast<std::size_t>(type);
    return self && i < self->m_CurrencyList.size() ? self->m_CurrencyList[i].m_Amount : 0;
}
