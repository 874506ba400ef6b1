/*
 * Builds the scenery that matches the current shader detail level when the level starts, and
 * resets the wet-layer shader keywords both then and on destruction. While a tutorial exists it
 * also listens for progress events, to move the water at one particular step.
 */
#include "core/state/TODLoader.h"

#include "core/events/MessageManagerScript.h"
#include "core/foundations/UtilityClass.h"
#include "engine/rendering/Shader.h"
#include "missions/TutorialManager.h"

void TODLoader::Start() {
    if (TutorialManager::Get()) {
        MessageManagerScript::TutorialProgressionEventList.Subscribe(this, &TODLoader::OnTutorialProgression);
        // Remembered so that OnDestroy unsubscribes exactly when Start subscribed, even if the
        // tutorial manager has gone by then.
        m_subscribed = true;
    }
    SetDefaultShaderValues();
    for (const auto& entry : m_templatesToLoad) {
        // The match is exact, not "at most": at a maximum LOD of 300 only EQuality_Med entries
        // load, and at 400 none do.
        if (engine::Shader::globalMaximumLOD() != static_cast<int>(entry.m_eLODQuality) ||
            entry.m_sTemplatePath.empty())
            continue;
        auto* loaded =
            dynamic_cast<engine::GameObject*>(GeneralUtils::UtilityClass::Load(entry.m_sTemplatePath));
        // The cast also gives null when the asset exists but is not a GameObject, so both cases
        // end here and the remaining entries still load.
        if (!loaded) {
            engine::Debug::LogError("Failed to load object at: " + entry.m_sTemplatePath);
            continue;
        }
        engine::Debug::Log("Successfully Loaded: " + entry.m_sTemplatePath);
        auto* made = engine::Instantiate(loaded);
        made->transform()->SetParent(transform(), true);
        made->transform()->SetPosition(engine::Vector3(0, 0, 0));
        if (entry.m_SpawnObject) {
            made->transform()->SetPosition(entry.m_SpawnObject->transform()->position());
            made->transform()->SetRotation(entry.m_SpawnObject->transform()->rotation());
        }
    }
}

void TODLoader::OnDestroy() {
    if (m_subscribed)
        MessageManagerScript::TutorialProgressionEventList.Unsubscribe(this,
                                                                       &TODLoader::OnTutorialProgression);
    SetDefaultShaderValues();
}

void TODLoader::OnTutorialProgression() {
    auto* tutorial = TutorialManager::Get();
    if (!tutorial || tutorial->CurrentState() != TutorialManager::CINE_COMMANDCENTER_DESC_1) return;
    if (auto* water = engine::GameObject::FindWithTag("Water")) {
        auto* t = water->transform();
        // The shift is relative and follows the water's own right axis: with right at (1, 0, 0),
        // an x of 100 becomes -720.
        t->SetPosition(t->position() - t->right() * 820.0f);
    }
}

void TODLoader::SetDefaultShaderValues() {
    engine::Shader::DisableKeyword("WET_LAYER_ON");
    engine::Shader::EnableKeyword("WET_LAYER_OFF");
}

ENGINE_COMPONENT(TODLoader) {
    type.Field("m_templatesToLoad", &TODLoader::m_templatesToLoad);
}
