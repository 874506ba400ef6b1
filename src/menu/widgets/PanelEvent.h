#pragma once
#include <string>

#include "engine/Engine.h"

class Panel;

/// A trigger bound to a touch source: after its delay (scaled time) it shows, hides or swaps panels, or
/// sends a message by name (to a target object, or as the hub's named event when there is none).
class PanelEvent : public engine::Behaviour {
public:
    enum class Type : int { ShowPanel = 0, HidePanel = 1, MoveToPanel = 2, SendMessage = 3 };

    Type eventType = Type::ShowPanel;
    engine::Ref<Panel> targetPanel;
    engine::Ref<engine::GameObject> messageTarget;
    std::string message;
    std::string messageString;
    /// The source panel, found on the first frame.
    engine::Ref<Panel> panel;
    float delay = 0.0f;
    /// Act on touch begin and every frame while held, instead of on touch end.
    bool onDown = false;
    bool down = false;

    void Start() override;
    void Update() override;

    void OnTouchBegin();
    void OnTouchEnd();
    void activate();
    engine::Routine execute(float delay);

private:
    void Act();
    bool Refuses(const Panel* p, const char* which) const;
};
