#include "rendering/SharedMaterialManagerScript.h"

engine::Material* SharedMaterialManagerScript::GetSharedMaterial(const engine::GameObject* owner,
                                                                 engine::Material* material) {
    if (!owner || !material) return nullptr;
    auto* registryObject = engine::GameObject::FindWithTag("SharedMaterialManager");
    auto* registry = registryObject ? registryObject->GetComponent<SharedMaterialManagerScript>() : nullptr;
    if (!registry) return nullptr;
    return registry->CopyFor(owner->name(), material);
}

engine::Material* SharedMaterialManagerScript::CopyFor(const std::string& ownerName,
                                                       engine::Material* material) {
    auto& slot = m_Copies[{ownerName, material}];
    if (!slot) slot = std::make_shared<engine::Material>(*material);
    return slot.get();
}

ENGINE_COMPONENT(SharedMaterialManagerScript) {}
