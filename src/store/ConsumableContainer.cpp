/*
 * Adds the consumable's own visuals to an item tile: a coming-soon look, an active or greyed look,
 * and clean-up of the image and button listeners on destruction.
 */
#include "store/ConsumableContainer.h"

#include "core/foundations/LocalizationManager.h"
#include "menu/widgets/ColorManager.h"

ENGINE_COMPONENT(ConsumableContainer) {
    type.Base<ItemContainer>();
    type.Field("m_button", &ConsumableContainer::m_button)
        .Field("m_mainImage", &ConsumableContainer::m_mainImage)
        .Field("m_headingText", &ConsumableContainer::m_headingText)
        .Field("m_consumableCount", &ConsumableContainer::m_consumableCount)
        .Field("m_bgImage", &ConsumableContainer::m_bgImage)
        .Field("m_ring", &ConsumableContainer::m_ring)
        .Field("m_isUnloadRequired", &ConsumableContainer::m_isUnloadRequired)
        .Field("m_haImage", &ConsumableContainer::m_haImage)
        .Field("m_laImage", &ConsumableContainer::m_laImage)
        .Field("m_halaText", &ConsumableContainer::m_halaText);
}

namespace {
void Hide(engine::Component* part) {
    // Switches off the whole object that carries the part, along with anything below it.
    if (part) part->gameObject()->SetActive(false);
}
}  // namespace

void ConsumableContainer::SetToComingSoon() {
    Hide(m_mainImage.get());
    Hide(m_consumableCount.get());
    Hide(m_bgImage.get());
    Hide(m_haImage.get());
    Hide(m_laImage.get());
    Hide(m_halaText.get());
    Hide(m_ring.get());
    if (m_headingText) m_headingText->SetText(LocalizationManager::GetTranslation("key_comingsoon"));
    // BottomBarController ignores presses on tiles with this flag, without sound or event. Nothing
    // in this class clears it, so the change lasts for the tile's life.
    m_isdummyButton = true;
}

void ConsumableContainer::ToggleActiveState(bool on) {
    const engine::Color colour =
        on ? ColorManager::Palette().White_Color : ColorManager::Palette().Grey_Color;
    if (m_mainImage) m_mainImage->color = colour;
    if (m_header) m_header->color = colour;
}

void ConsumableContainer::OnDestroy() {
    // Unloading frees the sprite asset itself, not just this tile's use of it, so set the flag
    // only where no other object still shows that sprite.
    if (m_isUnloadRequired && m_mainImage && m_mainImage->sprite)
        engine::Resources::UnloadAsset(m_mainImage->sprite.get());
    if (m_button) m_button->onClick.RemoveAllListeners();
}
