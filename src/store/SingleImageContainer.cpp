/*
 * Provides a one-picture store tile with a placeholder state and optional release of its sprite on
 * destruction. The widgets are optional: each is tested before use, so a layout may leave some
 * out.
 */
#include "store/SingleImageContainer.h"

#include "core/foundations/LocalizationManager.h"

ENGINE_COMPONENT(SingleImageContainer) {
    type.Base<ItemContainer>();
    type.Field("m_mainImage", &SingleImageContainer::m_mainImage)
        .Field("m_btnText", &SingleImageContainer::m_btnText)
        .Field("m_headingText", &SingleImageContainer::m_headingText)
        .Field("m_isUnloadRequired", &SingleImageContainer::m_isUnloadRequired)
        .Field("m_lowAlt", &SingleImageContainer::m_lowAlt)
        .Field("m_highAlt", &SingleImageContainer::m_highAlt)
        .Field("m_haLaLabel", &SingleImageContainer::m_haLaLabel)
        .Field("m_power", &SingleImageContainer::m_power);
}

// Hides the picture, button text and alternative markers, leaving the heading to carry the
// translated "key_comingsoon". The dummy flag is set even if all widgets are missing.
void SingleImageContainer::SetToComingSoon() {
    if (m_mainImage) m_mainImage->gameObject()->SetActive(false);
    if (m_btnText) m_btnText->gameObject()->SetActive(false);
    if (m_headingText) m_headingText->SetText(LocalizationManager::GetTranslation("key_comingsoon"));
    m_isdummyButton = true;
    if (m_lowAlt) m_lowAlt->gameObject()->SetActive(false);
    if (m_highAlt) m_highAlt->gameObject()->SetActive(false);
    if (m_haLaLabel) m_haLaLabel->gameObject()->SetActive(false);
}

// Unloading is opt-in because a sprite asset can be shared: releasing one that other tiles still
// show would take it from them too.
void SingleImageContainer::OnDestroy() {
    if (m_isUnloadRequired && m_mainImage && m_mainImage->sprite)
        engine::Resources::UnloadAsset(m_mainImage->sprite.get());
}
