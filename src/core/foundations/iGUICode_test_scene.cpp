/*
 * Turns the test scene's GUI actions into messages for the main camera's game object, or into a
 * scene change for `frontend`. The component block at the end registers the methods by name.
 */
#include "core/foundations/iGUICode_test_scene.h"

#include "engine/rendering/Camera.h"

void iGUICode_test_scene::SendToMainCamera(const char* message, engine::MessageArg arg) {
    // Without a main camera the message is dropped.
    if (engine::Camera* camera = engine::Camera::main()) camera->gameObject()->SendMessage(message, arg);
}

void iGUICode_test_scene::shoot() {
    SendToMainCamera("Shoot");
}
void iGUICode_test_scene::weapon1() {
    SendToMainCamera("ChangeWeapon", 1);
}
void iGUICode_test_scene::weapon2() {
    SendToMainCamera("ChangeWeapon", 2);
}
void iGUICode_test_scene::machinegun() {
    // The three weapon actions share one message and differ only in the number sent: 1, 2 and 3.
    SendToMainCamera("ChangeWeapon", 3);
}
void iGUICode_test_scene::zoomin() {
    SendToMainCamera("ZoomIn");
}
void iGUICode_test_scene::zoomout() {
    SendToMainCamera("ZoomOut");
}
void iGUICode_test_scene::frontend() {
    engine::SceneManager::LoadScene("frontend");
}

// The strings are separate from the C++ names, so renaming a member does not change its registered
// name.
ENGINE_COMPONENT(iGUICode_test_scene) {
    type.Method("shoot", &iGUICode_test_scene::shoot)
        .Method("weapon1", &iGUICode_test_scene::weapon1)
        .Method("weapon2", &iGUICode_test_scene::weapon2)
        .Method("machinegun", &iGUICode_test_scene::machinegun)
        .Method("zoomin", &iGUICode_test_scene::zoomin)
        .Method("zoomout", &iGUICode_test_scene::zoomout)
        .Method("frontend", &iGUICode_test_scene::frontend);
}
