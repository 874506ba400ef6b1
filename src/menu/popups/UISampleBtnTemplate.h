#pragma once
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// The parts of a CreateScrollList button template.
class UISampleBtnTemplate : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_btnnref;
    engine::Ref<engine::Text> m_btnChildTextref;
    engine::Ref<engine::Image> m_btnChildImageref;
};
