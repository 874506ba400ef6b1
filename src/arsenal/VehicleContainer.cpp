/*
 * Fills a store tab with either a real aircraft or a "coming soon" placeholder. Both paths load
 * their picture through one helper, so size and scale agree. On destruction the tab can also
 * unload the sprite it shows, if its flag asks for that.
 */
#include "arsenal/VehicleContainer.h"

#include "arsenal/VehicleData.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/UtilityClass.h"
#include "core/persistence/DataPaths.h"

ENGINE_COMPONENT(VehicleContainer) {
    type.Base<ItemContainer>();
    type.Field("m_mainImage", &VehicleContainer::m_mainImage)
        .Field("m_lowAlt", &VehicleContainer::m_lowAlt)
        .Field("m_highAlt", &VehicleContainer::m_highAlt)
        .Field("m_headingText", &VehicleContainer::m_headingText)
        .Field("m_consumableCount", &VehicleContainer::m_consumableCount)
        .Field("m_haLaLabel", &VehicleContainer::m_haLaLabel)
        .Field("m_isUnloadRequired", &VehicleContainer::m_isUnloadRequired);
}

void VehicleContainer::SetToComingSoon() {
    if (m_headingText) m_headingText->SetText(LocalizationManager::GetTranslation("key_comingsoon"));
    // The cast to the common base lets one loop handle both texts and images; unassigned parts are
    // skipped.
    for (engine::Component* part :
         {static_cast<engine::Component*>(m_consumableCount.get()),
          static_cast<engine::Component*>(m_lowAlt.get()), static_cast<engine::Component*>(m_highAlt.get()),
          static_cast<engine::Component*>(m_haLaLabel.get())})
        if (part) part->gameObject()->SetActive(false);
    m_isdummyButton = true;
}

void VehicleContainer::OnDestroy() {
    // The flag is false by default, so the sprite stays loaded unless a tab opts in.
    if (m_isUnloadRequired && m_mainImage && m_mainImage->sprite)
        engine::Resources::UnloadAsset(m_mainImage->sprite.get());
}

namespace {
void ShowPicture(engine::Image* image, const std::string& path) {
    if (!image) return;
    image->sprite = GeneralUtils::UtilityClass::Load<engine::Sprite>(path);
    // Must follow the sprite assignment, since the native size is taken from the current sprite.
    // The 0.9 is a scale on the transform and leaves that size as it is.
    image->SetNativeSize();
    image->transform()->SetLocalScale({0.9f, 0.9f, 0.9f});
}
}  // namespace

void VehicleContainer::ShowVehicle(const VehicleData& vehicle) {
    ShowPicture(m_mainImage.get(), DataPaths::VehicleIconsPath + vehicle.IconName());
    if (m_headingText) m_headingText->SetText(LocalizationManager::GetTranslation(vehicle.Name()));
    gameObject()->SetName(vehicle.m_key);
}

void VehicleContainer::ShowPlaceholder(int position) {
    SetToComingSoon();
    // Positions count from 0, so 2 is the third tab. At other positions the picture is left as it
    // was.
    if (position == 2)
        ShowPicture(m_mainImage.get(), std::string(DataPaths::VehicleIconsPath) + "l_alt_veh2");
    if (position == 3)
        ShowPicture(m_mainImage.get(), std::string(DataPaths::VehicleIconsPath) + "h_alt_veh2");
}
