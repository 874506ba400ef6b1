#pragma once
#include "engine/Engine.h"

/// Keeps the phone's system bars hidden: the native plug-in's immersive mode, asked at start, on resume and
/// on focus.
class ImmersiveUIControl : public engine::Behaviour {
public:
    static inline bool isInstantiated = false;

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    static void InitImmersiveMode();
};
