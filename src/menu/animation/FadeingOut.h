#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// The HUD's priority message label: blinks its background, waits, then fades out over a second and hides.
class FadeingOut : public engine::Behaviour {
public:
    /// Priority of the shown message; -1 while hidden.
    float m_priorityofMsg = -1.0f;
    float m_WaitForSeconds = 1.0f;
    engine::Ref<engine::Image> m_imgbg;
    engine::Ref<engine::Text> m_msgTxt;
    float fadeFactor = 1.0f;
    std::vector<engine::Ref<engine::Image>> sr;
    std::vector<engine::Ref<engine::Text>> st;
    bool StartFadeOut = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    /// A blink left running when the label is hidden would keep changing its background.
    void OnDisable() override;
    /// Shows `msg`, restarting the blink; callers check the priority and activate the label first.
    void ShowMessage(const std::string& msg, float priority);
    engine::Routine Fading();
};
