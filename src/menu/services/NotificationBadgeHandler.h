#pragma once
#include <string>

#include "engine/Engine.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"

/// The bouncing "new" badge on a button: shown while a kind of its mask is on offer; a one-time badge shows
/// old offers only until its button is first tapped.
class NotificationBadgeHandler : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_badgeImage;
    engine::Ref<engine::TweenAnimation> m_animation;
    int m_itemTypeMask = 0;
    std::string m_key;
    bool m_isOneTime = false;
    bool m_alreadyShown = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void CheckForNotification();
    void OnButtonClick();

private:
    void ShowBadge(bool on);
};
