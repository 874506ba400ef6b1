#pragma once
#include "engine/Engine.h"
#include "engine/math/Vector3.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

/// Turns a model on display by dragging, and keeps it turning slowly (degrees per frame) in the direction
/// of the last drag.
class SwipeAndRotate : public engine::Behaviour,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    bool m_rotateHorizontally = false;
    bool m_rotateVertically = false;
    float dragDirection = 1.0f;
    /// Idle turn, degrees per frame.
    float normalRotationSpeed = 0.5f;
    /// Degrees per pixel of drag.
    float dragRotationSpeed = 1.0f;
    engine::Vector3 speed;
    bool dragging = false;
    engine::Ref<engine::GameObject> m_3DGOToRotate;

    void Update() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    void Turn(float yawDegrees, float pitchDegrees);
};
