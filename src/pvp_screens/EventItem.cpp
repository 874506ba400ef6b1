/*
 * Registers six EventItem fields by name for data binding; subItems is not among them, so this
 * table does not expose it.
 */
#include "pvp_screens/EventItem.h"

#include "core/foundations/binding/BindableType.h"

BINDABLE_TYPE(EventItem) {
    type.Field("showStatus", &EventItem::showStatus)
        .Field("headerTitle", &EventItem::headerTitle)
        .Field("tailerTitle", &EventItem::tailerTitle)
        .Field("headerSubTitle", &EventItem::headerSubTitle)
        .Field("imagePath", &EventItem::imagePath)
        .Field("targetVP", &EventItem::targetVP);
}
