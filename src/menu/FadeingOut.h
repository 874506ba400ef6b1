#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace engine {
class Image;
class Text;
class Tween;
}  // namespace engine

/// The HUD's priority message label: blinks its background, waits, then fades out and hides itself.
class FadeingOut : public engine::Behaviour {
public:
    /// The priority of the message shown; -1 when idle.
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
    /// Ignored unless the label's object is active.
    void ShowMessage(const std::string& msg, float priority);
    engine::Routine Fading();

private:
    std::shared_ptr<engine::Tween> m_blink;
};
