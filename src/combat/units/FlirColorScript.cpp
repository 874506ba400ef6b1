#include "combat/units/FlirColorScript.h"

#include <initializer_list>
#include <string_view>

#include "combat/units/FLIRStatusCheck.h"
#include "core/events/MessageManagerScript.h"
#include "rendering/SharedMaterialManagerScript.h"

namespace {
bool ShaderIsOneOf(const engine::Material* material, const std::initializer_list<std::string_view> names) {
    const engine::Shader* shader = material ? material->shader() : nullptr;
    if (!shader) return false;
    for (auto name : names)
        if (shader->shaderName() == name) return true;
    return false;
}
}  // namespace

bool FlirColorScript::IsThermalCapable(const engine::Material* first, const engine::Material* material) {
    if (!material) return false;
    if (ShaderIsOneOf(material, {"Mobile/Dual Texture FLIR", "Mobile/Dual Texture FLIR Vehicles",
                                 "Mobile/Dual Texture FLIR Detail", "Mobile/VertexLitDualTextures"}))
        return true;
    return ShaderIsOneOf(first, {"CFX/Water Wiggle", "Mobile/Dual Texture FLIR Transparent Vertex"});
}

void FlirColorScript::Awake() {
    m_RendererList.clear();
    // Children of an object being activated are not active yet when it is created, so take them all.
    for (auto* renderer : GetComponentsInChildren<engine::Renderer>(true))
        m_RendererList.emplace_back(renderer);
    for (const auto& renderer : m_RendererList) {
        const auto materials = renderer->sharedMaterials();
        if (materials.empty() || !materials.front()) continue;
        for (auto* material : materials) {
            if (!material) continue;
            if (!SharedMaterialManagerScript::GetSharedMaterial(gameObject(), material)) continue;
            if (!IsThermalCapable(materials.front(), material)) continue;
            DualTextureObject record;
            record.MaterialName = material->name();
            record.MainTexture = material->GetTexture("_Default");
            if (material->HasProperty("_IRTex")) record.FLIRTexture = material->GetTexture("_IRTex");
            m_DualTexureObject.push_back(std::move(record));
        }
    }
    MessageManagerScript::PlayerFLIROnEventList.Subscribe(this, &FlirColorScript::OnFlirOn);
    MessageManagerScript::PlayerFLIROffEventList.Subscribe(this, &FlirColorScript::OnFlirOff);
    auto* status = engine::GameObject::Find("FLIRStatus");
    if (status && status->GetComponent<FLIRStatusCheck>()) OnFlirOff();
}

void FlirColorScript::OnDestroy() {
    MessageManagerScript::PlayerFLIROnEventList.Unsubscribe(this, &FlirColorScript::OnFlirOn);
    MessageManagerScript::PlayerFLIROffEventList.Unsubscribe(this, &FlirColorScript::OnFlirOff);
}

void FlirColorScript::ApplyTextures(bool thermal) {
    for (const auto& renderer : m_RendererList) {
        if (!renderer) continue;
        const auto materials = renderer->sharedMaterials();
        if (materials.empty()) continue;
        for (auto* material : materials) {
            if (!IsThermalCapable(materials.front(), material)) continue;
            for (const auto& record : m_DualTexureObject) {
                if (record.MaterialName != material->name()) continue;
                material->SetTexture("_MainTex",
                                     thermal ? record.FLIRTexture.get() : record.MainTexture.get());
            }
        }
    }
}

void FlirColorScript::OnFlirOn() {
    ApplyTextures(true);
}

void FlirColorScript::OnFlirOff() {
    ApplyTextures(false);
}

ENGINE_COMPONENT(FlirColorScript) {
    type.Field("m_DualTexureObject", &FlirColorScript::m_DualTexureObject);
}
