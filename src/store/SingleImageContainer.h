#pragma once
#include "engine/ui/Text.h"
#include "store/ItemContainer.h"

/// A store tile with one picture: tabs, weapon classes, packs and crates.
class SingleImageContainer : public ItemContainer {
public:
    engine::Ref<engine::Image> m_mainImage;
    engine::Ref<engine::Text> m_btnText;
    engine::Ref<engine::Text> m_headingText;
    /// Unload the main picture when the tile is destroyed.
    bool m_isUnloadRequired = false;
    engine::Ref<engine::Image> m_lowAlt;
    engine::Ref<engine::Image> m_highAlt;
    engine::Ref<engine::Text> m_haLaLabel;
    engine::Ref<engine::Text> m_power;

    void SetToSelectState() override { ItemContainer::SetToSelectState(); }
    void ResetButtonState() override { ItemContainer::ResetButtonState(); }
    /// A placeholder that ignores presses.
    void SetToComingSoon();
    void OnDestroy() override;
};
