/*
 * Hands out material copies, one for each pair of owner name and source material. The registry
 * owns them and clears its list on destroy, so callers hold plain pointers that must not outlive
 * it.
 */
#include "rendering/SharedMaterialManagerScript.h"

#include <functional>
#include <string>

SharedMaterialManagerScript* SharedMaterialManagerScript::Instance() {
    if (!m_Manager)
        if (auto* holder = engine::GameObject::FindWithTag("SharedMaterialManager"))
            m_Manager = holder->GetComponent<SharedMaterialManagerScript>();
    return m_Manager.get();
}

int SharedMaterialManagerScript::OwnerHash(const engine::GameObject* owner) {
    return static_cast<int>(std::hash<std::string>{}(owner->name()));
}

engine::Material* SharedMaterialManagerScript::GetSharedMaterial(const engine::GameObject* owner,
                                                                 engine::Material* material) {
    auto* registry = Instance();
    if (!registry || !owner || !material) return nullptr;
    const int key = OwnerHash(owner);
    // Source materials are compared by address, so two equal but separate materials get a copy
    // each.
    for (const auto& info : registry->m_SharedMatList)
        if (info.m_OwnerHash == key && info.m_SharedMat.get() == material) return info.m_NewSharedMat.get();
    // Growing the list does not move the copies, as each lives behind its own shared pointer.
    auto& added = registry->m_SharedMatList.emplace_back(
        SharedMatInfo{key, material, std::make_shared<engine::Material>(*material)});
    return added.m_NewSharedMat.get();
}

void SharedMaterialManagerScript::OnDestroy() {
    m_SharedMatList.clear();
}

ENGINE_COMPONENT(SharedMaterialManagerScript) {}
