#pragma once
#include "engine/ui/Text.h"
#include "store/ItemContainer.h"

class VehicleData;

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
    /// The aircraft's picture (native size, scaled 0.9) and localised name; the tab is named by its key.
    void ShowVehicle(const VehicleData& vehicle);
    /// A placeholder at that bar position: the third shows the low-altitude silhouette, the fourth the
    /// high-altitude one.
    void ShowPlaceholder(int position);
    void OnDestroy() override;
};
