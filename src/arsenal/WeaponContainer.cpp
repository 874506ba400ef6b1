/*
 * Drives the widgets of one weapon tab: its stars, its coming-soon state and the release of its
 * picture. Widget references may be unset, and each method skips those that are.
 */
#include "arsenal/WeaponContainer.h"

#include "core/foundations/LocalizationManager.h"
#include "menu/widgets/ColorManager.h"
#include "menu/widgets/StarRating.h"
#include "store/CurrencyContainer.h"

ENGINE_COMPONENT(WeaponContainer) {
    type.Base<ItemContainer>();
    type.Field("m_mainImage", &WeaponContainer::m_mainImage)
        .Field("m_headingText", &WeaponContainer::m_headingText)
        .Field("m_consumableCount", &WeaponContainer::m_consumableCount)
        .Field("m_threatRating", &WeaponContainer::m_threatRating)
        .Field("m_isUnloadRequired", &WeaponContainer::m_isUnloadRequired)
        .Field("m_lockImage", &WeaponContainer::m_lockImage)
        .Field("m_stars", &WeaponContainer::m_stars)
        .Field("m_StarRating", &WeaponContainer::m_StarRating)
        .Field("m_Currency", &WeaponContainer::m_Currency);
}

// Stars past the count are hidden, so a reused tab can go from five stars to two; a count of 0
// hides them all.
void WeaponContainer::SetUpStars(int count) {
    for (int i = 0; i < static_cast<int>(m_stars.size()); ++i)
        if (m_stars[i]) m_stars[i]->SetActive(i < count);
}

// Only adds orange and never restores another colour, so a lower count later leaves earlier stars
// orange.
void WeaponContainer::ChangeStarColor(int count) {
    for (int i = 0; i < count && i < static_cast<int>(m_stars.size()); ++i)
        if (m_stars[i])
            if (auto* image = m_stars[i]->GetComponent<engine::Image>())
                image->color = ColorManager::OrangeColor();
}

void WeaponContainer::SetToComingSoon() {
    if (m_mainImage) m_mainImage->gameObject()->SetActive(false);
    if (m_headingText) m_headingText->SetText(LocalizationManager::GetTranslation("key_comingsoon"));
    if (m_consumableCount) m_consumableCount->gameObject()->SetActive(false);
    if (m_lockImage) m_lockImage->SetActive(false);
    // Marks the tab as a dummy in addition to its changed look.
    m_isdummyButton = true;
}

void WeaponContainer::OnDestroy() {
    // Unloading is opt-in: the flag starts false, so a picture used elsewhere stays loaded unless
    // the tab was told to release it.
    if (m_isUnloadRequired && m_mainImage && m_mainImage->sprite)
        engine::Resources::UnloadAsset(m_mainImage->sprite.get());
}
