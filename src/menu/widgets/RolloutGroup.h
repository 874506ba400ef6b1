#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/ICancelHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ValueChangedEvent.h"

/// A horizontal carousel of the canvas layout system: its items move in a row past a focus point in the
/// middle of the group, are scaled and faded by their distance from it, and the item at rest on it is in
/// focus. It spins like a wheel (speeding up and slowing down along a curve), glides after a drag and snaps
/// the nearest item onto the focus point.
class RolloutGroup : public engine::LayoutGroup,
                     public engine::IInitializePotentialDragHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler,
                     public engine::ICancelHandler,
                     public engine::IPointerClickHandler {
public:
    using RollEvent = engine::ValueChangedEvent<engine::GameObject*>;
    using IntEvent = engine::ValueChangedEvent<int>;

    engine::AnimationCurve blendScale{{{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}}};
    engine::AnimationCurve accleration{{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}};
    engine::AnimationCurve alphaCurve{{{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}}};
    float spacing = 10.0f;
    /// Spin speed at factor 1, layout units per second.
    float speedFactor = 2500.0f;
    /// Seconds from rest to full speed and back; never below 1.
    float acclerationTime = 4.0f;
    float alphaWeightTarget = 1.0f;
    float alphaWeightTime = 0.07f;
    /// Smoothing time of the release glide; the snap uses 0.75 of it.
    float snapTime = 0.4f;
    /// The first item's centre: the scroll offset.
    float cursorX = 0.0f;
    float autoScrollSec = 0.0f;
    bool animate = false;
    bool loop = false;
    bool scale = false;
    bool clampCenter = false;
    bool scroll = false;
    bool applyAlpha = false;
    bool autoScroll = false;
    engine::Ref<engine::AudioSource> audioSource;

    RollEvent OnFocus;
    RollEvent OutOfFocus;
    RollEvent SpecificOutOfFocus;
    IntEvent OnIndexChange;

    engine::Ref<engine::GameObject> curObjectInFocus;
    bool dragging = false;
    bool underInertia = false;
    bool canClamp = false;
    bool calcTargX = false;
    float maxLength = 0.0f;
    float amplitude = 0.0f;
    /// Glide speed, layout units per frame.
    float _velocity = 0.0f;
    float _time = 0.0f;
    float eTime = 0.0f;
    float alphaWeight = 1.0f;
    float alphaVelocity = 0.0f;
    float snapVelocity = 0.0f;
    float m_clampOffsetPrec = 0.2f;
    float minDistanceFromCenter = 0.0f;
    float autoScrollElapse = 0.0f;
    int currIndex = 0;
    int preIndex = -1;
    float cellsDistance = 0.0f;

    void OnEnable() override;
    /// Destroys the items: a screen that hides the carousel refills it when shown again.
    void OnDisable() override;
    void Update() override;

    void AddItem(engine::GameObject* child, const std::string& name = "");
    /// Adds a copy of the last item, with its name.
    void AddItem();
    void SubItem();
    void SetAnimate(bool state);
    void SetLoop(bool state);
    void SetSpeed(float value) { speedFactor = value; }
    void SetAccSeconds(float value) { acclerationTime = value; }
    void ReInitiate();

    /// The horizontal layout pass: places, scales and fades the items, tests focus, picks the nearest item.
    void SetLayoutHorizontal();
    void SetLayoutVertical() {}
    void CalculateLayoutInputHorizontal();
    void CalculateLayoutInputVertical() {}
    void SetLayoutAlongAxis(int axis) override;
    void CalcAlongAxis(int axis, float& min, float& preferred, float& flexible) const override;

    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnCancel(engine::BaseEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    /// Critically damped smoothing of `value` toward `target` with smoothing time `smoothTime`, keeping
    /// `velocity`; it never passes the target.
    static float Smooth(float value, float target, float& velocity, float smoothTime, float deltaTime);

    /// The items as of the last layout pass, in child order.
    const std::vector<engine::Ref<engine::RectTransform>>& items() const { return m_items; }

private:
    bool AcceptsPointer() const { return scroll && eTime <= 0.0f && !animate; }
    void Spin(float dt);
    void FocusTest(engine::RectTransform* item);
    float SignedDistance(const engine::RectTransform* item) const;
    void AllOutOfFocus();
    float ItemWidth(const engine::RectTransform* item) const;
    float Wrap(float v) const;

    std::vector<engine::Ref<engine::RectTransform>> m_items;
};
