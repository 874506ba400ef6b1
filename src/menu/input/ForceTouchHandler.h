#pragma once
#include <functional>

#include "engine/Engine.h"

/// On the HUD's fire button: hands touch-pressure readings to listeners, raw and as a fraction of the
/// maximum. The game variable "IsForceEnabled" switches listening on.
class ForceTouchHandler : public engine::Behaviour {
public:
    engine::Event<float, float> m_pressureTouchEvent;
    engine::Event<float> m_pressureTouchPerEvent;
    int m_fingerId = 999;
    bool m_isHeldDown = false;
    float m_pressure = 1.0f;
    bool m_forceTouchEnabled = false;
    float m_threshold = 4.5f;
    engine::Ref<engine::GameObject> m_camera;
    /// False while the charge fill drains; the aircraft's orbit reads it.
    static inline bool m_canForceTouch = true;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Adds a percentage listener, only while the feature is on.
    template <class T>
    void RegisterEvent(T* obj, void (T::*method)(float)) {
        if (m_forceTouchEnabled) m_pressureTouchPerEvent.Subscribe(obj, method);
    }
    template <class T>
    void DeregisterEvent(T* obj, void (T::*method)(float)) {
        m_pressureTouchPerEvent.Unsubscribe(obj, method);
    }
    void OnButtonDown(engine::GameObject* buttonObject);
    void OnButtonUp();
    void OnButton() {}
    void DisableForceTouch();
    void OnPressureTouch(float pressure, float maxPressure);
};
