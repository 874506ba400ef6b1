/*
 * Turns a pointer press and its release into two content-set call lists; the event data is not
 * handed on to the calls.
 */
#include "engine/ui/PointerCalls.h"

#include "engine/content/EventEntriesCodec.h"
#include "engine/content/FieldCodec.h"

namespace engine {

void PointerCalls::OnPointerDown(PointerEventData&) {
    onPointerDown.Invoke();
}

void PointerCalls::OnPointerUp(PointerEventData&) {
    onPointerUp.Invoke();
}

ENGINE_COMPONENT(PointerCalls) {
    type.Base<UIBehaviour>()
        .Field("onPointerDown", &PointerCalls::onPointerDown)
        .Field("onPointerUp", &PointerCalls::onPointerUp);
}

}  // namespace engine
