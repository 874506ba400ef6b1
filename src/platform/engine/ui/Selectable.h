#pragma once
#include "engine/ui/IDeselectHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/ISelectHandler.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;

/// Base of the controls: an interactable switch, honouring the canvas groups above, and selection.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool value) { m_Interactable = value; }
    /// Interactable itself and not under a canvas group that forbids interaction.
    bool IsInteractable() const;
    /// The graphic that shows the control's state.
    Ref<Graphic> targetGraphic;

    void Select();
    SelectionState currentSelectionState() const;
    bool isPointerDown() const { return m_pointerDown; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    bool m_Interactable = true;  // content field "interactable"

protected:
    void OnEnabledChanged(bool enabled) override;

private:
    bool m_pointerDown = false;
    bool m_pointerInside = false;
    bool m_hasSelection = false;
};

}  // namespace engine
