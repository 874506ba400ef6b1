/*
 * Exposes the quad's size and pivot as named component fields.
 */
#include "hud/markers/IngameMarker.h"

ENGINE_COMPONENT(IngameMarker) {
    type.Field("m_Size", &IngameMarker::m_Size)
        .Field("m_XPivot", &IngameMarker::m_XPivot)
        .Field("m_YPivot", &IngameMarker::m_YPivot);
}
