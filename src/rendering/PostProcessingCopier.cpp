#include "rendering/PostProcessingCopier.h"

#include "engine/core/TypeInfo.h"

void PostProcessingCopier::Awake() {
    if (auto* main = engine::GameObject::FindWithTag("MainCamera"))
        if (auto* pp = main->GetComponent<PostProcessingScriptable>()) CopyComponent(pp, gameObject());
    // The layer is a diagnostic of the re-tag, not a fault: it goes to the ordinary log, so that a level
    // whose cinematic camera copies the pipeline runs without error lines.
    engine::Debug::Log("PostProcessingCopier layer before: " + std::to_string(gameObject()->layer()));
    gameObject()->SetTag("GameController");
    engine::Debug::Log("PostProcessingCopier layer after: " + std::to_string(gameObject()->layer()));
}

void PostProcessingCopier::Start() {
    if (auto* pp = GetComponent<PostProcessingScriptable>()) {
        pp->RefreshAssets();
        pp->SetShaderParams();
    }
}

engine::Component* PostProcessingCopier::CopyComponent(const engine::Component* original,
                                                       engine::GameObject* destination) {
    if (!original || !destination) return nullptr;
    const engine::TypeInfo* type = &original->typeInfo();
    engine::Component* copy = destination->GetComponent(*type);
    if (!copy || &copy->typeInfo() != type) copy = destination->AddComponent(*type);
    if (!copy) return nullptr;
    for (const engine::TypeInfo* t = type; t; t = t->base)
        for (const auto& field : t->fields)
            if (field.copy && field.name != "name") field.copy(*copy, *original);
    return copy;
}

ENGINE_COMPONENT(PostProcessingCopier) {}
