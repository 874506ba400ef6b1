#pragma once
#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "menu/news/CallToActionNewsFeed.h"

class NewsFeedController;

/// One news card: a preview picture on the front; a tap turns it over to the banner, text and button.
class NewsFeedUIItem : public engine::Behaviour {
public:
    engine::Ref<engine::RawImage> m_firstImage, m_flipImage;
    std::shared_ptr<CallToActionNewsFeed> m_callToAction;
    engine::Ref<engine::Text> m_callToActionText;
    engine::Ref<engine::Button> m_button;
    engine::Ref<NewsFeedController> m_controller;
    bool m_shouldFlip = false;
    float m_fSpeed = 5.0f;
    float m_fAngle = 0.0f;
    int m_flipPos = 0;

    void Start() override;
    void Update() override;
    void OnClick();
    void OnClickBtn();
};
