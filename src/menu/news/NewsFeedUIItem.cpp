/*
 * Turns one news card about its vertical axis and swaps its faces while it stands edge-on. A tap
 * sets m_shouldFlip, Update rotates a step per frame, the controller changes the visible side near
 * 270 or 90 degrees, and the card stops at 180 or 0.
 */
#include "menu/news/NewsFeedUIItem.h"

#include <cmath>

#include "menu/news/NewsFeedController.h"

ENGINE_COMPONENT(NewsFeedUIItem) {
    type.Field("m_firstImage", &NewsFeedUIItem::m_firstImage);
    type.Field("m_flipImage", &NewsFeedUIItem::m_flipImage);
    type.Field("m_callToActionText", &NewsFeedUIItem::m_callToActionText);
    type.Field("m_button", &NewsFeedUIItem::m_button);
    type.Field("m_fSpeed", &NewsFeedUIItem::m_fSpeed);
    type.Method("OnClick", &NewsFeedUIItem::OnClick);
    type.Method("OnClickBtn", &NewsFeedUIItem::OnClickBtn);
}

void NewsFeedUIItem::Start() {
    m_shouldFlip = false;
    m_flipPos = 0;
}

void NewsFeedUIItem::Update() {
    auto* t = transform();
    if (m_shouldFlip) {
        // With the default speed of 5 and a frame of 0.02 s the step is 10 degrees. The windows
        // below widen by this step so that a turning card does not jump over them.
        m_fAngle = engine::Time::deltaTime() * m_fSpeed * 100.0f;
        t->Rotate(engine::Vector3(0, -1, 0), m_fAngle);
    }
    float y = t->localEulerAngles().y;
    // Brings the yaw into 0 to 360: -30 becomes 330.
    y = std::fmod(std::fmod(y, 360.0f) + 360.0f, 360.0f);
    if (y >= 89 - m_fAngle && y <= 91 + m_fAngle) {
        m_flipPos = 0;
        if (m_controller) m_controller->RightSideUp(this);
    }
    // The yaw falls from 0 through 350, so this window comes first. At a step of 10 it spans 259
    // to 281 and catches 280, 270 and 260.
    if (y >= 269 - m_fAngle && y <= 271 + m_fAngle) {
        m_flipPos = 0;
        if (m_controller) m_controller->FlipSideUp(this);
    }
    auto snap = [&](float yaw) {
        // 1 marks the card as settled. Without it, a turn starting at 0 would be snapped back on
        // its first step to 350; the edge-on windows set it to 0 again.
        m_flipPos = 1;
        m_shouldFlip = false;
        auto e = t->localEulerAngles();
        e.y = yaw;
        t->SetLocalEulerAngles(e);
    };
    if (y > 179 - m_fAngle && y <= 181 + m_fAngle && m_flipPos == 0)
        snap(180);
    else if ((y > 359 - m_fAngle || y <= 1 + m_fAngle) && m_flipPos == 0)
        snap(0);
}

void NewsFeedUIItem::OnClick() {
    m_shouldFlip = true;
}

void NewsFeedUIItem::OnClickBtn() {
    engine::Debug::Log("C2a button clicked");
    if (m_controller) m_controller->OnClickCallToActionBtn(m_callToAction, this);
}
