#pragma once
#include "engine/ui/Text.h"
#include "store/ItemContainer.h"

/// A store bar's tab for one aircraft.
class VehicleContainer : public ItemContainer {
public:
    engine::Ref<engine::Image> m_mainImage;
    engine::Ref<engine::Image> m_lowAlt;
    engine::Ref<engine::Image> m_highAlt;
    engine::Ref<engine::Text> m_headingText;
    engine::Ref<engine::Text> m_consumableCount;
    engine::Ref<engine::Text> m_haLaLabel;
    bool m_isUnloadRequired = false;

    /// A placeholder that ignores presses; the picture stays.
    void SetToComingSoon();
    void OnDestroy() override;
};
