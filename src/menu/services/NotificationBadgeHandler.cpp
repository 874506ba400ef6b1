/*
 * Decides whether a button's badge is visible, by asking the notification manager about the item
 * kinds in the mask. The check runs on enabling and can be called by name. For a one-time badge, a
 * click is stored under m_key, and later checks read it back from the save data.
 */
#include "menu/services/NotificationBadgeHandler.h"

#include "core/state/GlobalManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "menu/services/NotificationManager.h"

ENGINE_COMPONENT(NotificationBadgeHandler) {
    type.Field("m_badgeImage", &NotificationBadgeHandler::m_badgeImage);
    type.Field("m_animation", &NotificationBadgeHandler::m_animation);
    type.Field("m_itemTypeMask", &NotificationBadgeHandler::m_itemTypeMask);
    type.Field("m_key", &NotificationBadgeHandler::m_key);
    type.Field("m_isOneTime", &NotificationBadgeHandler::m_isOneTime);
    type.Method("OnButtonClick", &NotificationBadgeHandler::OnButtonClick);
    type.Method("CheckForNotification", &NotificationBadgeHandler::CheckForNotification);
}

namespace {
// Null while there is no global manager or it holds no notification manager; the badge then stays
// hidden.
NotificationManager* Badges() {
    auto* gm = GlobalManager::Get();
    return gm ? gm->m_notificationManager.get() : nullptr;
}
}  // namespace

void NotificationBadgeHandler::Start() {
    if (m_animation) m_animation->Kill();
    if (!m_badgeImage) return;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(m_badgeImage->transform()))
        engine::TweenAnchorPos(rect, engine::Vector2(0, 8), 0.5f)->SetLoops(-1, engine::LoopType::Restart);
}

void NotificationBadgeHandler::OnEnable() {
    CheckForNotification();
}

void NotificationBadgeHandler::OnDisable() {
    if (m_animation) m_animation->Pause();
}

void NotificationBadgeHandler::ShowBadge(bool on) {
    if (m_badgeImage) m_badgeImage->gameObject()->SetActive(on);
}

void NotificationBadgeHandler::CheckForNotification() {
    // Hiding first means that every early return below leaves the badge off.
    ShowBadge(false);
    auto* badges = Badges();
    if (!badges) return;
    if (m_isOneTime) {
        m_alreadyShown = NotificationManager::IsButtonClicked(m_key);
        // New offers are tested before the stored click, so they bring the badge back even after
        // the button was tapped.
        if (badges->IsANewOfferThere(m_itemTypeMask)) {
            ShowBadge(true);
            return;
        }
        if (m_alreadyShown) return;
    }
    if (badges->ShouldShowNotification(m_itemTypeMask)) ShowBadge(true);
}

void NotificationBadgeHandler::OnButtonClick() {
    if (!m_isOneTime) return;
    NotificationManager::OnButtonClicked(m_key);
    m_alreadyShown = true;
    ShowBadge(false);
}
