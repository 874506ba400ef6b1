#pragma once
#include "core/shared/eVehicleType.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// The high- or low-altitude label of an aircraft.
class AltitudeIndicators : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_text;
    engine::Ref<engine::Image> m_ImgHa;
    engine::Ref<engine::Image> m_ImgLa;

    /// Other vehicle types leave the label as it is.
    void Show(eVehicleType vehicleType);
};
