/*
 * Keeps the zoom button in step with the zoom events: on and off both show it and differ in sound
 * and overlay, while disable hides it. The events come from the Hovren controller's ToggleZoom and
 * ResetZoom.
 */
#include "combat/hovren/ZoomButtonScript.h"

#include "audio/AudioManagerScript.h"
#include "core/events/MessageManagerScript.h"

namespace {
void PlayZoomSound() {
    AudioManagerScript::PlayAudioClipByName(AudioManagerScript::CLIP_NAME_CANNON_ZOOM, false, 1.4f, -1.0f);
}
}  // namespace

void ZoomButtonScript::Awake() {
    // The subscriptions last from Awake to OnDestroy, not just while the object is active:
    // OnZoomDisable deactivates this very object, and a later on or off event must still reach it
    // to show it again.
    MessageManagerScript::PlayerZOOMOnEventList.Subscribe(this, &ZoomButtonScript::OnZoomOn);
    MessageManagerScript::PlayerZOOMOffEventList.Subscribe(this, &ZoomButtonScript::OnZoomOff);
    MessageManagerScript::PlayerZOOMDisableEventList.Subscribe(this, &ZoomButtonScript::OnZoomDisable);
}

void ZoomButtonScript::OnDestroy() {
    MessageManagerScript::PlayerZOOMOnEventList.Unsubscribe(this, &ZoomButtonScript::OnZoomOn);
    MessageManagerScript::PlayerZOOMOffEventList.Unsubscribe(this, &ZoomButtonScript::OnZoomOff);
    MessageManagerScript::PlayerZOOMDisableEventList.Unsubscribe(this, &ZoomButtonScript::OnZoomDisable);
}

void ZoomButtonScript::OnZoomOn() {
    gameObject()->SetActive(true);
    // The reference only decides whether there is a sound; what plays is the shared named clip.
    if (m_ZoomOnSoundRef) PlayZoomSound();
    if (m_ZoomDisabled) m_ZoomDisabled->SetActive(false);
}

void ZoomButtonScript::OnZoomOff(bool playSound) {
    gameObject()->SetActive(true);
    // True comes from the player's toggle and plays the shared clip. False comes from ResetZoom
    // and uses the button's own off sound, if one is set.
    if (playSound) {
        PlayZoomSound();
    } else if (m_ZoomOffSoundRef) {
        m_ZoomOffSoundRef->PlaySound();
    }
    // The overlay marks zoom as off, not as unavailable; the button itself stays visible.
    if (m_ZoomDisabled) m_ZoomDisabled->SetActive(true);
}

void ZoomButtonScript::OnZoomDisable() {
    gameObject()->SetActive(false);
}

ENGINE_COMPONENT(ZoomButtonScript) {
    type.Field("m_ZoomOnSoundRef", &ZoomButtonScript::m_ZoomOnSoundRef)
        .Field("m_ZoomOffSoundRef", &ZoomButtonScript::m_ZoomOffSoundRef)
        .Field("m_ZoomDisabled", &ZoomButtonScript::m_ZoomDisabled);
}
