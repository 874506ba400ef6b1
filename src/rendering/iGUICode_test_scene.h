#pragma once
#include "engine/Engine.h"

/// The button panel of the weapon test scene: each operation is bound to a button and talks to the main
/// camera's object by message.
class iGUICode_test_scene : public engine::Behaviour {
public:
    void shoot();
    void weapon1();
    void weapon2();
    void machinegun();
    /// Grayscale on, night vision off.
    void IR();
    /// Night vision on, grayscale off.
    void NightVision();
    /// Both camera effects off.
    void none();
    void zoomin();
    void zoomout();
    void frontend();

private:
    static void SendToMainCamera(const char* message, engine::MessageArg arg = {});
    static void SetCameraEffects(bool grayscale, bool nightVision);
};
