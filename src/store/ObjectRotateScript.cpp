/*
 * Turns the object in FixedUpdate and eases the main camera's view in Update. On the tagged
 * object, a listener on the fire button drives both: HandleForceTouch scales the orbit speed and
 * ZoomIn sets the target view that Update moves towards. Registration is retried every frame until
 * the HUD panel and its button are found, and OnDestroy undoes it. The zoom flag is static and so
 * shared by all instances.
 */
#include "store/ObjectRotateScript.h"

#include "engine/math/Random.h"
#include "engine/rendering/Camera.h"
#include "hud/panels/D_Panel_HUDMainMenu.h"
#include "menu/input/ForceTouchHandler.h"

ENGINE_COMPONENT(ObjectRotateScript) {
    type.Field("m_RandomizeLookFrom", &ObjectRotateScript::m_RandomizeLookFrom)
        .Field("m_RotateRate", &ObjectRotateScript::m_RotateRate)
        .Field("m_orbitSpeed", &ObjectRotateScript::m_orbitSpeed)
        .Field("m_maxOrbitSpeed", &ObjectRotateScript::m_maxOrbitSpeed);
}

namespace {
constexpr const char* kHudPanel = "QM7_HUDMainMenuPanel";
}

void ObjectRotateScript::Awake() {
    if (m_RandomizeLookFrom)
        transform()->SetLocalEulerAngles({0.0f, static_cast<float>(engine::Random::Range(0, 359)), 0.0f});
}

void ObjectRotateScript::Start() {
    // The unpressed speed is kept apart because each pressure value is applied to it; scaling the
    // current speed would slow the orbit further with every event.
    m_maxOrbitSpeed = m_orbitSpeed;
    hudMainMenuPanel = engine::GameObject::Find(kHudPanel);
    m_isReg = RegisterForceTouch();
}

ForceTouchHandler* ObjectRotateScript::FireButtonPressure() const {
    auto* panel = hudMainMenuPanel ? hudMainMenuPanel->GetComponent<D_Panel_HUDMainMenu>() : nullptr;
    auto* button = panel ? panel->m_FireButton.get() : nullptr;
    return button ? button->GetComponent<ForceTouchHandler>() : nullptr;
}

bool ObjectRotateScript::RegisterForceTouch() {
    // The tag first: it spares the search by name on the every-frame retry of an object without it.
    if (!gameObject()->CompareTag("HovrenAnchor")) return false;
    auto* panel = engine::GameObject::Find(kHudPanel);
    if (!panel) return false;
    hudMainMenuPanel = panel;
    auto* pressure = FireButtonPressure();
    if (!pressure) return false;
    pressure->RegisterEvent(this, &ObjectRotateScript::HandleForceTouch);
    engine::Debug::Log("################ Registered for force touch " + gameObject()->name());
    return true;
}

void ObjectRotateScript::Update() {
    if (!m_isReg) m_isReg = RegisterForceTouch();
    // The flag is shared, so the registration test keeps other turntables from easing the camera
    // too. Each frame closes part of the gap: with a frame of 0.02 s the share is 0.1, so a view
    // of 60 heading for 40 moves to 58.
    if (m_isZoominIn && m_isReg)
        if (auto* camera = engine::Camera::main())
            camera->SetFieldOfView(camera->fieldOfView() +
                                   (m_finalFov - camera->fieldOfView()) * (5.0f * engine::Time::deltaTime()));
}

void ObjectRotateScript::FixedUpdate() {
    ApplyRotation(engine::Time::fixedDeltaTime());
}

void ObjectRotateScript::ApplyRotation(float step) {
    // With a y rate of 1, a step of 0.02 s and an orbit speed of 10, one step turns 0.2 degrees.
    transform()->Rotate(transform()->up() * (m_RotateRate.y * step * m_orbitSpeed), engine::Space::Self);
}

void ObjectRotateScript::HandleForceTouch(float pressure) {
    if (ForceTouchHandler::m_canForceTouch) {
        // With a full speed of 8, a pressure of 0.25 gives 6, a full press stops the orbit, and a
        // pressure of 0 restores 8.
        m_orbitSpeed = (1.0f - pressure) * m_maxOrbitSpeed;
        if (pressure > 0.0f) {
            ZoomIn(pressure);
            return;
        }
    }
    m_isZoominIn = false;
    // Marks the press as over, so the next one measures the camera's view afresh.
    m_zoomDiff = -1.0f;
}

void ObjectRotateScript::ZoomIn(float pressure) {
    engine::Debug::Log("########### Zooming iN" + std::to_string(pressure));
    m_isZoominIn = true;
    // The starting view is measured once per press; measuring it on every event would start from
    // an already narrowed view. From 60 degrees the full press takes away 24, so half pressure
    // aims at 48 and full pressure at 36.
    if (m_zoomDiff == -1.0f) {
        auto* camera = engine::Camera::main();
        const float fov = camera ? camera->fieldOfView() : 0.0f;
        m_zoomDiff = 0.4f * fov;
        m_basefov = fov;
        m_timer = 0.0f;
    }
    m_finalFov = m_basefov - m_zoomDiff * pressure;
}

void ObjectRotateScript::OnDestroy() {
    if (hudMainMenuPanel)
        if (auto* pressure = FireButtonPressure())
            pressure->DeregisterEvent(this, &ObjectRotateScript::HandleForceTouch);
    // The flag outlives this object, so it is cleared here; left set, it would go on reporting a
    // zoom.
    m_isZoominIn = false;
}
