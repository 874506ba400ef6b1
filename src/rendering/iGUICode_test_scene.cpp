/*
 * Turns button presses into calls on the main camera's object. Weapon and zoom buttons send a
 * named message, while the three view buttons set the two effect components directly through one
 * shared helper. No state is kept here, so each press acts on whichever camera is main at that
 * moment.
 */
#include "rendering/iGUICode_test_scene.h"

#include "engine/rendering/Camera.h"
#include "rendering/GrayscaleEffect.h"
#include "rendering/NightVisionEffect.h"

// Without a main camera the message is dropped silently.
void iGUICode_test_scene::SendToMainCamera(const char* message, engine::MessageArg arg) {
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
    SendToMainCamera("ChangeWeapon", 3);
}
// Both effects are set on every call, so choosing one view also switches the other off. A camera
// that lacks one of the components still gets the other one set.
void iGUICode_test_scene::SetCameraEffects(bool grayscale, bool nightVision) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    if (auto* effect = camera->GetComponent<GrayscaleEffect>()) effect->SetEnabled(grayscale);
    if (auto* effect = camera->GetComponent<NightVisionEffect>()) effect->SetEnabled(nightVision);
}
void iGUICode_test_scene::IR() {
    SetCameraEffects(true, false);
}
void iGUICode_test_scene::NightVision() {
    SetCameraEffects(false, true);
}
void iGUICode_test_scene::none() {
    SetCameraEffects(false, false);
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

// Buttons reach these methods by their registered names, so a renamed method must keep its string
// here.
ENGINE_COMPONENT(iGUICode_test_scene) {
    type.Method("shoot", &iGUICode_test_scene::shoot)
        .Method("weapon1", &iGUICode_test_scene::weapon1)
        .Method("weapon2", &iGUICode_test_scene::weapon2)
        .Method("machinegun", &iGUICode_test_scene::machinegun)
        .Method("IR", &iGUICode_test_scene::IR)
        .Method("NightVision", &iGUICode_test_scene::NightVision)
        .Method("none", &iGUICode_test_scene::none)
        .Method("zoomin", &iGUICode_test_scene::zoomin)
        .Method("zoomout", &iGUICode_test_scene::zoomout)
        .Method("frontend", &iGUICode_test_scene::frontend);
}
