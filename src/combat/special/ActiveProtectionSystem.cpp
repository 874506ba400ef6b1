/*
 * Turns contact with an object tagged Missile, solid or trigger, into its removal plus a
 * detonation effect and sound. Awake makes one copy of each effect that is set, and both contact
 * callbacks go through OnContact to DestroyIncomingMissile, which replays those same copies at
 * each interception. Until Awake has run there is nothing to play, though missiles are still
 * removed.
 */
#include "combat/special/ActiveProtectionSystem.h"

#include "audio/GameSoundScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

using engine::GameObject;
using engine::Quaternion;

engine::Vector3 ActiveProtectionSystem::DetonationPoint() const {
    return DetonationPosition ? DetonationPosition->position() : transform()->position();
}

void ActiveProtectionSystem::Awake() {
    if (MissileDetonationFX)
        m_ParticleSystemRef = engine::Instantiate(MissileDetonationFX.get(), transform()->position(),
                                                  Quaternion::identity(), transform());
    if (SFX)
        SFX_Instance = engine::Instantiate(SFX.get(), DetonationPoint(), Quaternion::identity(), transform());
}

void ActiveProtectionSystem::OnCollisionEnter(const engine::Collision& collision) {
    // A contact without a collider is passed on as null, which OnContact ignores.
    OnContact(collision.collider() ? collision.collider()->gameObject() : nullptr);
}

void ActiveProtectionSystem::OnTriggerEnter(engine::Collider* other) {
    OnContact(other ? other->gameObject() : nullptr);
}

void ActiveProtectionSystem::OnContact(GameObject* other) {
    if (other && other->CompareTag("Missile")) DestroyIncomingMissile(other);
}

void ActiveProtectionSystem::DestroyIncomingMissile(GameObject* missile) {
    if (!missile) return;
    // Deactivated before the effects start, so the missile is already out of play whenever Destroy
    // takes it away.
    missile->SetActive(false);
    PlayDetonationFX();
    Destroy(missile);
}

void ActiveProtectionSystem::PlayDetonationFX() {
    if (m_ParticleSystemRef) {
        // Moved at each interception because DetonationPosition may have shifted since the last
        // one; the sound copy is not moved here and stays where it was placed under this object.
        m_ParticleSystemRef->transform()->SetPosition(DetonationPoint());
        m_ParticleSystemRef->SetActive(true);
        if (auto* particles = m_ParticleSystemRef->GetComponent<engine::ParticleSystem>()) particles->Play();
    }
    if (SFX_Instance) {
        SFX_Instance->SetActive(true);
        // GameSoundScript takes precedence; a plain AudioSource is played only when that script is
        // absent.
        if (auto* sound = SFX_Instance->GetComponent<GameSoundScript>())
            sound->PlaySound();
        else if (auto* source = SFX_Instance->GetComponent<engine::AudioSource>())
            source->Play();
    }
}

ENGINE_COMPONENT(ActiveProtectionSystem) {
    type.Field("MissileDetonationFX", &ActiveProtectionSystem::MissileDetonationFX)
        .Field("DetonationPosition", &ActiveProtectionSystem::DetonationPosition)
        .Field("SFX", &ActiveProtectionSystem::SFX);
}
