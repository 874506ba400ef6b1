/*
 * Sets the text component on the same object, if there is one, to a translation. It does so once,
 * in Awake, so a later language change does not reach the label from here.
 */
#include "menu/widgets/LocalizeByPlatform.h"

#include "core/foundations/LocalizationManager.h"
#include "engine/ui/Text.h"

ENGINE_COMPONENT(LocalizeByPlatform) {
    type.Field("m_KeyDefault", &LocalizeByPlatform::m_KeyDefault);
    type.Field("m_KeyTVOS", &LocalizeByPlatform::m_KeyTVOS);
    type.Field("m_KeyGamepad", &LocalizeByPlatform::m_KeyGamepad);
}

void LocalizeByPlatform::Awake() {
    if (auto* text = GetComponent<engine::Text>())
        text->SetText(LocalizationManager::GetTranslation(m_KeyDefault));
}
