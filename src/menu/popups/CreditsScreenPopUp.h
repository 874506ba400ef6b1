#pragma once
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/animation/VerticalHorizontalTransition.h"
#include "menu/popups/DoneButtonPopup.h"

/// The "about" popup: version number, device id and an automatically scrolling credits roll.
class CreditsScreenPopUp : public DoneButtonPopup {
public:
    engine::Ref<engine::Text> m_txtVersionNumber;
    engine::Ref<engine::Text> m_txtDeviceID;
    engine::Ref<VerticalHorizontalTransition> m_verticalTransition;
    engine::Ref<engine::RectTransform> m_scrollContent;
    /// Extra height added per rectangle of the roll.
    float m_scrollContentSpaceOffset = 0.0f;

    void Start() override;
    /// Sizes the roll to its lines a frame after opening, then starts the scroll over.
    engine::Routine SetUIInfo();
};
