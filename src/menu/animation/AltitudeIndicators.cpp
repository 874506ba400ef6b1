/*
 * Sets the label to the translated low- or high-altitude name of the given vehicle type. Show
 * changes the text alone, not the two registered images, and does nothing without a text
 * reference.
 */
#include "menu/animation/AltitudeIndicators.h"

#include "core/foundations/LocalizationManager.h"

ENGINE_COMPONENT(AltitudeIndicators) {
    type.Field("m_text", &AltitudeIndicators::m_text);
    type.Field("m_ImgHa", &AltitudeIndicators::m_ImgHa);
    type.Field("m_ImgLa", &AltitudeIndicators::m_ImgLa);
}

void AltitudeIndicators::Show(eVehicleType vehicleType) {
    if (!m_text) return;
    if (vehicleType == eVehicleType::LOWALITITUDE)
        m_text->SetText(LocalizationManager::GetTranslation("key_lowaltitude"));
    else if (vehicleType == eVehicleType::HIGHALTITUDE)
        m_text->SetText(LocalizationManager::GetTranslation("key_highaltitude"));
}
