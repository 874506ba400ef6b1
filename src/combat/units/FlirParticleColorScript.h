/*
 * Pairs a default and a thermal colour for one particle system, with the two event handlers
 * differing only in the colour they pass to Recolour.
 */
#pragma once
#include <vector>

#include "engine/Engine.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/rendering/Renderer.h"

/// A particle effect's thermal-view colour.
class FlirParticleColorScript : public engine::Behaviour {
public:
    // Awake overwrites this with the system's own start colour; white remains only without one.
    engine::Color ParticleDefaultColor = engine::Color::white();
    engine::Color ParticleFLIRColor = engine::Color::white();
    std::vector<engine::Ref<engine::Renderer>> m_RendererList;

    void Awake() override;
    void OnDestroy() override;

    void OnFlirOn() { Recolour(ParticleFLIRColor); }
    void OnFlirOff() { Recolour(ParticleDefaultColor); }

private:
    void Recolour(const engine::Color& color);
    engine::Ref<engine::ParticleSystem> m_ParticleSystem;
};
