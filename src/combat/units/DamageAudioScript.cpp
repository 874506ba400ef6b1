#include "combat/units/DamageAudioScript.h"

#include "audio/GameSoundScript.h"
#include "combat/units/DamageCauseScript.h"

namespace {
GameSoundScript* Attach(engine::GameObject* templ, engine::Transform* unit) {
    if (!templ) return nullptr;
    auto* sound = engine::Instantiate(templ, unit, false);
    if (!sound) return nullptr;
    sound->transform()->SetLocalPosition(engine::Vector3::zero());
    return sound->GetComponent<GameSoundScript>();
}

void Play(const engine::Ref<GameSoundScript>& sound) {
    if (sound) sound->PlaySound();
}
}  // namespace

void DamageAudioScript::Awake() {
    explosiveDamageAudioRef = Attach(explosiveDamageTemplate.get(), transform());
    bulletDamageAudioRef = Attach(bulletDamageTemplate.get(), transform());
    damageStaticAudioRef = Attach(damageStaticTemplate.get(), transform());
}

void DamageAudioScript::OnTakeDamage(engine::GameObject* causer) {
    if (!engine::IsPresent(causer)) return;
    auto* cause = causer->GetComponent<DamageCauseScript>();
    if (!cause) return;
    if (cause->m_DamageType == DamageCauseScript::DamageType::DT_Bullet)
        Play(bulletDamageAudioRef);
    else if (cause->m_DamageType == DamageCauseScript::DamageType::DT_ExplosiveOrdinance)
        Play(explosiveDamageAudioRef);
    Play(damageStaticAudioRef);
}

ENGINE_COMPONENT(DamageAudioScript) {
    type.Field("explosiveDamageTemplate", &DamageAudioScript::explosiveDamageTemplate)
        .Field("bulletDamageTemplate", &DamageAudioScript::bulletDamageTemplate)
        .Field("damageStaticTemplate", &DamageAudioScript::damageStaticTemplate)
        .Method("OnTakeDamage", &DamageAudioScript::OnTakeDamage);
}
