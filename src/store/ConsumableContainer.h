#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "store/ItemContainer.h"

/// A consumable tile: the kind's picture on a coloured disc with its ring, a count and the altitude class.
class ConsumableContainer : public ItemContainer {
public:
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Image> m_mainImage;
    engine::Ref<engine::Text> m_headingText;
    engine::Ref<engine::Text> m_consumableCount;
    engine::Ref<engine::Image> m_bgImage;
    engine::Ref<engine::Image> m_ring;
    bool m_isUnloadRequired = false;
    engine::Ref<engine::Image> m_haImage;
    engine::Ref<engine::Image> m_laImage;
    engine::Ref<engine::Text> m_halaText;

    /// A placeholder that ignores presses.
    void SetToComingSoon();
    /// Picture and header white when on, grey when off.
    void ToggleActiveState(bool on);
    void OnDestroy() override;
};
