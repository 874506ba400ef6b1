/*
 * Reflects the player's FLIR events in a label, a sound and the active state of one object. Both
 * handlers write the label through SetLabel, which Awake also uses so that text is present before
 * the first event.
 */
#include "combat/hovren/FlirButtonScript.h"

#include "core/events/MessageManagerScript.h"
#include "core/foundations/LocalizationManager.h"
#include "menu/widgets/ColorManager.h"

void FlirButtonScript::Awake() {
    SetLabel("KEY_Off", ColorManager::OrangeColor());
    MessageManagerScript::PlayerFLIROnEventList.Subscribe(this, &FlirButtonScript::OnFlirOn);
    MessageManagerScript::PlayerFLIROffEventList.Subscribe(this, &FlirButtonScript::OnFlirOff);
}

// The lists hold this object, so both subscriptions have to end with it.
void FlirButtonScript::OnDestroy() {
    MessageManagerScript::PlayerFLIROnEventList.Unsubscribe(this, &FlirButtonScript::OnFlirOn);
    MessageManagerScript::PlayerFLIROffEventList.Unsubscribe(this, &FlirButtonScript::OnFlirOff);
}

void FlirButtonScript::SetLabel(const std::string& stateKey, const engine::Color& color) {
    if (!m_LabelFlir) return;
    // Only the state word gets the colour; the translated prefix keeps that of the label.
    m_LabelFlir->SetText(LocalizationManager::GetTranslation("key_Flir") + " " +
                         ColorManager::SetColor(color, LocalizationManager::GetTranslation(stateKey)));
}

void FlirButtonScript::OnFlirOn() {
    if (m_FlirOnSoundRef) m_FlirOnSoundRef->PlaySound();
    // Without m_FlirDisabled the sound is the sole reaction and the label stays unchanged;
    // OnFlirOff follows the same rule.
    if (!m_FlirDisabled) return;
    SetLabel("KEY_Off", ColorManager::OrangeColor());
    m_FlirDisabled->SetActive(true);
}

void FlirButtonScript::OnFlirOff() {
    if (m_FlirOffSoundRef) m_FlirOffSoundRef->PlaySound();
    if (!m_FlirDisabled) return;
    SetLabel("KEY_On", ColorManager::GreenColor());
    m_FlirDisabled->SetActive(false);
}

ENGINE_COMPONENT(FlirButtonScript) {
    type.Field("m_LabelFlir", &FlirButtonScript::m_LabelFlir)
        .Field("m_FlirOnSoundRef", &FlirButtonScript::m_FlirOnSoundRef)
        .Field("m_FlirOffSoundRef", &FlirButtonScript::m_FlirOffSoundRef)
        .Field("m_FlirDisabled", &FlirButtonScript::m_FlirDisabled);
}
