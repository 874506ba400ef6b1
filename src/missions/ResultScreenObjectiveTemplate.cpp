/*
 * Registers a row's image and text references by name; the component holds no logic, and the Image
 * and Text headers are included because its own header only declares those classes.
 */
#include "missions/ResultScreenObjectiveTemplate.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ENGINE_COMPONENT(ResultScreenObjectiveTemplate) {
    using T = ResultScreenObjectiveTemplate;
    type.Field("m_ObjectiveStatusCrossImg", &T::m_ObjectiveStatusCrossImg)
        .Field("m_ObjectiveStatusTickImg", &T::m_ObjectiveStatusTickImg)
        .Field("m_ObjectiveStatus_Img", &T::m_ObjectiveStatus_Img)
        .Field("m_ObjectiveIcon", &T::m_ObjectiveIcon)
        .Field("m_ObjectiveProgress", &T::m_ObjectiveProgress)
        .Field("m_ObjectiveDescText", &T::m_ObjectiveDescText);
}
