/*
 * Places a weapon picture and its property markers from a table of layouts. SetWeapon finds the
 * layout, keeps a copy in m_SelectedWeaponProperty and arranges the picture and markers;
 * SelectProperty later reads that copy to find the chosen property's marker. Marker i belongs to
 * attribute i, so the two lists must keep the same order. Choices arrive through the message
 * subscribed in Awake.
 */
#include "arsenal/WeaponImageHandler.h"

#include "core/events/MessageManagerScript.h"
#include "core/persistence/WeaponUpgradeLoadout.h"
#include "engine/rendering/Sprite.h"

ENGINE_COMPONENT(WeaponImageHandler) {
    type.Field("m_PropertyIndicatorsRef", &WeaponImageHandler::m_PropertyIndicatorsRef);
    type.Field("m_SelectedProperty", &WeaponImageHandler::m_SelectedProperty);
    type.Field("m_WeaponImage", &WeaponImageHandler::m_WeaponImage);
    type.Field("m_WeaponProperties", &WeaponImageHandler::m_WeaponProperties);
}

void WeaponImageHandler::Awake() {
    // Subscribed for the object's whole life, so a choice made while the picture is hidden still counts.
    MessageManagerScript::RefreshAllUpgradeButtons.Subscribe(
        this, 1, [this](eUprgradableProps p) { SelectProperty(p); });
    if (m_SelectedProperty) m_SelectedProperty->gameObject()->SetActive(false);
}

// Must name the same owner and number as the Subscribe in Awake, whose callback captures this
// object.
void WeaponImageHandler::OnDestroy() {
    MessageManagerScript::RefreshAllUpgradeButtons.Unsubscribe(this, 1);
}

void WeaponImageHandler::SetWeapon(const std::string& weaponName, bool isBought) {
    const WeaponProperties* layout = nullptr;
    // Table order matters, because the search is for part of the path: "gun1" is also found in a
    // path ending in "gun10", and the earlier entry wins.
    for (const auto& entry : m_WeaponProperties)
        if (entry.m_WeaponName.find(weaponName) != std::string::npos) {
            layout = &entry;
            break;
        }
    if (!layout) {
        engine::Debug::LogError("Weapon not found " + weaponName);
        return;
    }
    m_SelectedWeaponProperty = *layout;
    if (m_WeaponImage) m_WeaponImage->sprite = engine::Resources::Load<engine::Sprite>(layout->m_WeaponName);
    transform()->SetLocalScale(layout->m_WeaponScale);
    transform()->SetLocalPosition(layout->m_WeaponPosition);
    gameObject()->SetName(layout->m_WeaponIdentifier);
    for (std::size_t i = 0; i < m_PropertyIndicatorsRef.size(); ++i) {
        auto* marker = m_PropertyIndicatorsRef[i].get();
        if (!marker) continue;
        marker->gameObject()->SetActive(isBought);
        if (m_SelectedProperty) m_SelectedProperty->gameObject()->SetActive(false);
        if (i >= layout->m_WeaponAttributes.size()) continue;
        marker->gameObject()->SetName(layout->m_WeaponAttributes[i].m_AttributeName);
        marker->SetLocalPosition(layout->m_WeaponAttributes[i].m_AttributePosition);
    }
}

void WeaponImageHandler::SelectProperty(eUprgradableProps property) {
    if (m_SelectedProperty) m_SelectedProperty->gameObject()->SetActive(true);
    const std::string name = WeaponUpgradeLoadout::PropName(static_cast<int>(property));
    const auto& attributes = m_SelectedWeaponProperty.m_WeaponAttributes;
    for (std::size_t i = 0; i < attributes.size() && i < m_PropertyIndicatorsRef.size(); ++i) {
        auto* marker = m_PropertyIndicatorsRef[i].get();
        if (!marker) continue;
        // An empty property name matches nothing, so it cannot pick an attribute that was left
        // unnamed.
        const bool chosen = !name.empty() && attributes[i].m_AttributeName == name;
        // The selected marker stands in for the chosen one by taking its local position, so both
        // need the same parent space to coincide.
        marker->gameObject()->SetActive(!chosen);
        if (chosen && m_SelectedProperty) m_SelectedProperty->SetLocalPosition(marker->localPosition());
    }
}
