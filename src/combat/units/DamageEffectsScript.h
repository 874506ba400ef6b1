#pragma once
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Engine.h"

class HealthScript;

/// A unit's damage look: smoke and fire that start as health falls below their thresholds, and on death the
/// pooled death effects and debris, the damage effects stopped and the decals left behind.
class DamageEffectsScript : public engine::Behaviour {
public:
    struct DamageEffectInfo {
        /// Health fraction at or below which the effect plays.
        float m_ActivateDamagePct = 0.5f;
        engine::Ref<engine::GameObject> m_ParticleSystemTemplate;
        engine::Ref<engine::GameObject> m_ParticleSystemRef;
        engine::Ref<engine::GameObject> m_SocketRef;

        static auto ContentFields() {
            return std::make_tuple(
                std::pair{"m_ActivateDamagePct", &DamageEffectInfo::m_ActivateDamagePct},
                std::pair{"m_ParticleSystemTemplate", &DamageEffectInfo::m_ParticleSystemTemplate},
                std::pair{"m_SocketRef", &DamageEffectInfo::m_SocketRef});
        }
    };
    struct DamageDecalInfo {
        engine::Ref<engine::GameObject> m_SocketRef;
        engine::Ref<engine::GameObject> m_DecalRef;

        static auto ContentFields() {
            return std::make_tuple(std::pair{"m_SocketRef", &DamageDecalInfo::m_SocketRef},
                                   std::pair{"m_DecalRef", &DamageDecalInfo::m_DecalRef});
        }
    };

    std::vector<DamageEffectInfo> m_DamageEffectList;
    std::vector<DamageDecalInfo> m_DecalList;
    std::vector<engine::Ref<engine::GameObject>> m_DeathTemplateList;
    /// Objects spawned on death, kept in tutorial mode so that the tutorial can clear them.
    std::vector<engine::Ref<engine::GameObject>> m_Debris;
    bool m_IsTutorial = false;
    engine::Ref<HealthScript> m_Health;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnDamageTaken(float fraction);
    void OnDied(engine::GameObject* killer, bool suicide);
    void OnTutorialProgression();

private:
    void SpawnDeathTemplates(engine::GameObject* killer);
};
