/*
 * Turns a weapon's firing events into sound calls on the shared AudioController. Start hooks the
 * mission, tutorial and weapon events and loads the clip set, and OnDestroy takes the hooks down
 * again. Fired and Stop share m_Firing, which tells the first shot of a burst from the following
 * ones, while missionEnded mutes Fired until the next mission start.
 */
#include "audio/DurevovWeaponAudio.h"

#include "audio/AudioController.h"
#include "combat/weapons/WeaponScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/UtilityClass.h"
#include "core/state/GlobalManager.h"
#include "missions/TutorialManager.h"
#include "pvp/PVPLevelController.h"

using MM = MessageManagerScript;

void DurevovWeaponAudio::Start() {
    MM::MissionEndingEventList.Subscribe(this, 0,
                                         [this](MissionManagerScript::MissionState) { missionEnded = true; });
    MM::MissionStartEventList.Subscribe(this, 0, [this] { missionEnded = false; });
    MM::TutorialProgressionEventList.Subscribe(this, 0, [this] { TutorialProgressed(); });
    m_Weapon = GetComponent<WeaponScript>();
    // Without a weapon the mission and tutorial hooks stay in place but no weapon event is hooked,
    // which is why OnDestroy tests m_Weapon separately.
    if (!m_Weapon) return;
    weaponAudioSo =
        GeneralUtils::UtilityClass::Load<WeaponsAudioClips>("AudioSO/Weapons/" + gameObject()->name());
    m_Weapon->WeaponFiredEventList.Subscribe(this, 0, [this](engine::GameObject* w) { Fired(w); });
    m_Weapon->WeaponStopFiringEventList.Subscribe(this, 0, [this](engine::GameObject* w) { Stop(w); });
    m_Weapon->WeaponOverheatEventList.Subscribe(this, 0, [this](engine::GameObject* w) { Stop(w); });
}

void DurevovWeaponAudio::OnDestroy() {
    MM::MissionEndingEventList.Unsubscribe(this, 0);
    MM::MissionStartEventList.Unsubscribe(this, 0);
    MM::TutorialProgressionEventList.Unsubscribe(this, 0);
    if (m_Weapon) {
        m_Weapon->WeaponFiredEventList.Unsubscribe(this, 0);
        m_Weapon->WeaponStopFiringEventList.Unsubscribe(this, 0);
        m_Weapon->WeaponOverheatEventList.Unsubscribe(this, 0);
    }
    weaponAudioSo.reset();
}

void DurevovWeaponAudio::Fired(engine::GameObject* /*weapon*/) {
    if (missionEnded || !AudioController::SfxSettingOn()) return;
    auto* gm = SingletonManager<GlobalManager>::Get();
    // Returning here leaves m_Firing as it was, so a burst that begins muted still opens with the
    // start clip once a shot gets through.
    if (gm && gm->IsPVP() && !PVPLevelController::missionInProgress) return;
    auto* audio = AudioController::Instance();
    if (audio && weaponAudioSo) {
        // Three shots in a row give start clip plus loop, then the single-shot clip twice; Stop
        // clears m_Firing and the next shot opens a new burst.
        if (m_Firing)
            audio->PlayWeaponAudio(weaponAudioSo->FiredClip.get(), false);
        else
            StartCoroutine(
                audio->PlayWeaponAudio(weaponAudioSo->StartFiringClip, weaponAudioSo->FireLoopClip));
    }
    m_Firing = true;
}

void DurevovWeaponAudio::Stop(engine::GameObject* /*weapon*/) {
    // The loop is ended and the source's loop flag cleared before the stop clip is played,
    // otherwise that clip could repeat.
    StopWeaponAudio();
    m_Firing = false;
    auto* audio = AudioController::Instance();
    if (audio && weaponAudioSo && AudioController::SfxSettingOn())
        audio->PlayWeaponAudio(weaponAudioSo->StopFiringClip.get(), false);
}

void DurevovWeaponAudio::StopWeaponAudio() {
    auto* audio = AudioController::Instance();
    if (!audio) return;
    audio->StopWeaponAudio();
    if (audio->WeaponAudioSource) audio->WeaponAudioSource->SetLoop(false);
}

void DurevovWeaponAudio::TutorialProgressed() {
    auto* tutorial = TutorialManager::Get();
    if (!tutorial) return;
    switch (tutorial->CurrentState()) {
        case TutorialManager::CINE_COMMANDCENTER_DESC_1:
        case TutorialManager::CINE_COMMANDCENTER_DESC_2:
        case TutorialManager::VICTORY_1:
        case TutorialManager::VICTORY_2:
        case TutorialManager::SHIP_RETAKEN:
            // These states silence the weapon without a mission-ending event; later shots stay
            // mute until MissionStartEventList clears the flag.
            StopWeaponAudio();
            missionEnded = true;
            break;
        default:
            break;
    }
}

ENGINE_COMPONENT(DurevovWeaponAudio) {
    type.Field("weaponAudioSo", &DurevovWeaponAudio::weaponAudioSo);
}
