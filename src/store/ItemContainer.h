#pragma once
#include "engine/Engine.h"
#include "engine/ui/Image.h"

class NotificationBadgeHandler;
class OffertagHandler;

/// One tile of a store screen's bottom bar: its new-item badge, offer tag, header and selection overlay.
class ItemContainer : public engine::Behaviour {
public:
    engine::Ref<NotificationBadgeHandler> m_notificationHandler;
    engine::Ref<OffertagHandler> m_offertag;
    engine::Ref<engine::Image> m_header;
    engine::Ref<engine::GameObject> m_selectStateOverlay;
    engine::Ref<engine::GameObject> m_lockStateOverlay;
    /// Presses of this tile are ignored (coming-soon tiles).
    bool m_isdummyButton = false;

    /// Header green, selection overlay shown.
    virtual void SetToSelectState();
    /// Header orange, selection overlay hidden.
    virtual void ResetButtonState();
};
