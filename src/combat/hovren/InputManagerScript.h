#pragma once
#include "combat/hovren/InputInterfaceHandler.h"
#include "core/foundations/SingletonManager.h"
#include "engine/Engine.h"
#include "engine/math/Vector2.h"
#include "engine/platform/Touch.h"

/// Turns the level's touches (the mouse on desktop, the touch surface of a TV remote) into the hub's input
/// events, once per frame. The finger that presses a HUD button marked by the HUD never also drags or
/// touches the battlefield; the first finger drags, a further one holds.
class InputManagerScript : public SingletonManager<InputManagerScript> {
public:
    engine::Ref<engine::GameObject> m_inGameButtonClicked;  ///< the button the HUD marked as pressed
    engine::Ref<engine::GameObject> m_UIButton;             ///< the button a finger holds
    int m_UIButtonFingerId = 0;
    int m_ActionFingerId = -1;
    int m_DragFingerId = -1;
    bool m_Dragging = false;
    engine::Vector2 touchStart;  ///< where the TV drag began
    engine::Ref<InputInterfaceHandler> m_inputInterface;
    /// A game controller drives the aim and the HUD's fire trigger.
    static inline bool EnableController = false;

    void Awake() override;
    void OnDestroy() override;
    /// The per-frame step; the HUD's timer calls it once more per frame while time is stopped.
    void Update() override;
    /// Marks an in-level button as pressed (nullptr clears the mark).
    void SetClickedSceneObject(engine::GameObject* button);

    void OnInputDragWaitOverride(bool cancelDrag);
    void OnUnPauseGame();

private:
    void TouchInput(bool tvRemote);
    void DesktopInput();
    void TouchBegan(const engine::Touch& touch, bool tvRemote);
    void TouchHeld(const engine::Touch& touch, bool tvRemote);
    void TouchEnded(const engine::Touch& touch);
    bool HoldsButton(int fingerId) const { return m_UIButton && m_UIButtonFingerId == fingerId; }
    void HoldButton(int fingerId);
    void ReleaseButton();
    void StartDrag(int fingerId, const engine::Vector3& pos);
    void EndDrag(const engine::Vector3& pos);
    void EndAction(const engine::Vector3& pos);
};
