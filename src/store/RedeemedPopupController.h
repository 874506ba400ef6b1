#pragma once
#include "core/foundations/PopUp.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

/// The popup "RedeemedPopUp": the first reward of a redeemed code.
class RedeemedPopupController : public PopUp {
public:
    /// Its child picture shows the reward's icon.
    engine::Ref<engine::GameObject> m_reward;
    engine::Ref<engine::Text> m_centreText, m_count, m_name, m_threat;
    engine::Ref<engine::Button> m_doneButton;

    void OnDoneButtonClicked();
};
