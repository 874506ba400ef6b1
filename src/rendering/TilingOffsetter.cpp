/*
 * Moves the texture offset of its renderer's shared material a little each frame, scaled by frame
 * time.
 */
#include "rendering/TilingOffsetter.h"

#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"

void TilingOffsetter::Start() {
    m_Renderer = GetComponent<engine::Renderer>();
}

void TilingOffsetter::Update() {
    m_Offsetter = m_Offsetter - m_Offset * (m_Speed * engine::Time::deltaTime());
    // The overshoot is dropped: from -0.95, a step of 0.1 gives -1.05, which becomes 0, not -0.05.
    if (m_Offsetter.x < -1.0f) m_Offsetter.x = 0.0f;
    if (m_Offsetter.y < -1.0f) m_Offsetter.y = 0.0f;
    if (m_Renderer)
        if (auto* m = m_Renderer->sharedMaterial()) m->SetMainTextureOffset(m_Offsetter);
}

ENGINE_COMPONENT(TilingOffsetter) {
    type.Field("m_Offset", &TilingOffsetter::m_Offset).Field("m_Speed", &TilingOffsetter::m_Speed);
}
