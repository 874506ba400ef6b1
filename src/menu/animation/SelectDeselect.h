#pragma once
#include "engine/Engine.h"
#include "engine/ui/IDeselectHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/ISelectHandler.h"

/// Logs focus changes of its control (diagnostics of remote and pad navigation).
class SelectDeselect : public engine::Behaviour,
                       public engine::ISelectHandler,
                       public engine::IDeselectHandler,
                       public engine::IPointerEnterHandler {
public:
    void OnSelect(engine::BaseEventData& eventData) override;
    void OnDeselect(engine::BaseEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
};
