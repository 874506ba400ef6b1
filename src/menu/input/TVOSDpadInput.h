#pragma once
#include "engine/Engine.h"

enum class DpadButton { LEFT = 0, RIGHT = 1, UP = 2, DOWN = 3 };

/// The TV remote's directional pad read from the platform axes; a direction stays set until `Reset`.
class TVOSDpadInput : public engine::Behaviour {
public:
    bool left = false, right = false, up = false, down = false;
    bool lastleft = false, lastright = false, lastup = false, lastdown = false;
    float lastHorizontal = 0, lastVertical = 0, horizontal = 0, vertical = 0;
    float deadZone = 0.2f;

    /// The registered instance, made on an object "_tvosDpadInput" when there is none.
    static TVOSDpadInput* Instance();
    bool GetButton(DpadButton button) const;
    bool GetButtonDown(DpadButton button) const { return GetButton(button); }
    bool GetButtonUp(DpadButton button) const;
    void Reset();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<TVOSDpadInput> s_instance;
};
