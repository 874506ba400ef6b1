/*
 * Listens to two global events from Awake until OnDestroy. A visibility event creates the arrow on
 * first use and places it on the canvas, and a special weapon event switches it off. No method
 * here switches it on again, so a later visibility event only repositions the hidden arrow.
 */
#include "hud/markers/ArrowIndicator.h"

#include "core/events/MessageManagerScript.h"
#include "engine/ui/RectTransform.h"

using MM = MessageManagerScript;

void ArrowIndicator::Awake() {
    MM::PlayerFireSpecialWeaponEventList.Subscribe(this, &ArrowIndicator::UsedConsumable);
    MM::JammerHUDVisibilityEventList.Subscribe(this, &ArrowIndicator::HUDisEnabled);
}

void ArrowIndicator::OnDestroy() {
    MM::PlayerFireSpecialWeaponEventList.Unsubscribe(this, &ArrowIndicator::UsedConsumable);
    MM::JammerHUDVisibilityEventList.Unsubscribe(this, &ArrowIndicator::HUDisEnabled);
}

void ArrowIndicator::HUDisEnabled(bool visibility, const std::vector<JammerJeepFunctionality::ItemsToJam>&) {
    if (!visibility) return;
    // The canvas lookup and the arrow are made together on the first visible event and then
    // reused; without a template the event is ignored.
    if (!m_Indicator) {
        if (!m_IndicatorRef) return;
        m_Canvas = engine::GameObject::FindWithTag("Canvas");
        m_Indicator = engine::Instantiate(m_IndicatorRef.get());
    }
    if (!m_Canvas) return;
    engine::Transform* arrow = m_Indicator->transform();
    // Parenting comes before placement, because the position set below is relative to the parent.
    arrow->SetParent(m_Canvas->transform(), false);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(arrow))
        rect->SetAnchoredPosition3D(m_Position);
    else
        arrow->SetLocalPosition(m_Position);
    arrow->SetEulerAngles(m_Rotation);
}

void ArrowIndicator::UsedConsumable(const std::string&) {
    if (m_Indicator) m_Indicator->SetActive(false);
}

ENGINE_COMPONENT(ArrowIndicator) {
    type.Field("m_IndicatorRef", &ArrowIndicator::m_IndicatorRef)
        .Field("m_Position", &ArrowIndicator::m_Position)
        .Field("m_Rotation", &ArrowIndicator::m_Rotation)
        .Method("MissionStart", &ArrowIndicator::MissionStart);
}
