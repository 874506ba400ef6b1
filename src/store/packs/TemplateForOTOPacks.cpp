/*
 * Turns pack items into the texts and pictures of a content layout. FillSlot is the main entry: it
 * picks the slot by index and takes its picture, name, and power or count from the helpers, which
 * branch on the item type and look records up in the warehouse by item key. Nothing is cached
 * here, so each call does its lookups afresh. A missing record gives an empty name or a null
 * picture and does not stop the rest of the slot from being filled. PlaceConsumableBackground is a
 * separate step for the caller, because it creates an object that someone has to keep and destroy.
 */
#include "store/packs/TemplateForOTOPacks.h"

#include "arsenal/ConsumableData.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/TextHelpers.h"
#include "core/foundations/UtilityClass.h"
#include "core/persistence/ConsumableLoadOut.h"
#include "core/state/GlobalAccessor.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engine/Debug.h"
#include "engine/ui/RectTransform.h"
#include "menu/services/UIManager.h"
#include "menu/widgets/ColorManager.h"
#include "menu/widgets/StarRating.h"

namespace {

using ItemType = TypeInfoScript::eItemType;

// Returns null without a warehouse, as the two lookups below do, so a caller's single null test
// covers both a missing warehouse and a missing record.
std::shared_ptr<WeaponData> PackWeapon(const std::string& key) {
    auto* w = Global::Warehouse();
    return w ? w->m_weaponDataManager.GetWeaponForKey(key) : nullptr;
}

std::shared_ptr<VehicleData> PackVehicle(const std::string& key) {
    auto* w = Global::Warehouse();
    return w ? w->m_vehicleDataManager.GetVehicleForKey(key) : nullptr;
}

std::shared_ptr<ConsumableData> PackConsumable(const std::string& key) {
    auto* w = Global::Warehouse();
    return w ? w->m_consumableDataManager.GetConsumableForKey(key) : nullptr;
}

// Logs the item's key and returns the text shown in place of a power or count. SetItemImages calls
// it for the log alone.
std::string PackInvalid(const PackItem& item) {
    engine::Debug::LogError("Invalid Item Found : " + item.m_itemKey);
    return "No count found";
}

// Searches by the scene object's name on each call, so renaming that object would leave
// consumables and currencies without pictures.
UIManager* PackMenuServices() {
    auto* go = engine::GameObject::Find("UIManager");
    return go ? go->GetComponent<UIManager>() : nullptr;
}

// The match is exact and in capitals: "GRIND" is found, while "grind" gives nullopt and so no
// icon.
std::optional<eCurrencyType> PackCurrencyByName(const std::string& name) {
    if (name == "PREMIUM") return eCurrencyType::PREMIUM;
    if (name == "INTEL") return eCurrencyType::INTEL;
    if (name == "GRIND") return eCurrencyType::GRIND;
    return std::nullopt;
}

}  // namespace

std::string TemplateForOTOPacks::GetName(const PackItem& item) {
    switch (item.m_itemType) {
        case ItemType::Weapon: {
            auto w = PackWeapon(item.m_itemKey);
            return w ? LocalizationManager::GetTranslation(w->m_name) : std::string();
        }
        case ItemType::Vehicle: {
            engine::Debug::Log("Setting vehicle sprite");
            auto v = PackVehicle(item.m_itemKey);
            return v ? LocalizationManager::GetTranslation(v->m_name) : std::string();
        }
        case ItemType::Consumable: {
            // The text key is built from the consumable's type and not from its item key, so two
            // records of one type share a name.
            auto c = PackConsumable(item.m_itemKey);
            return c ? LocalizationManager::GetTranslation("key_consumable_" +
                                                           ConsumableLoadOut::TypeName(c->m_myType))
                     : std::string();
        }
        case ItemType::Currency: {
            // Lower-casing lets "PREMIUM" and "premium" name the same currency. Other keys,
            // "INTEL" included, fall through to the warning and the intel text.
            const std::string key = TextHelpers::ToLower(item.m_itemKey);
            if (key == "premium") return LocalizationManager::GetTranslation("key_premium");
            if (key == "grind") return LocalizationManager::GetTranslation("key_grind");
            engine::Debug::LogWarning("Default pack fetched as intel");
            return LocalizationManager::GetTranslation("KEY_intel");
        }
        default:
            return PackInvalid(item);
    }
}

std::string TemplateForOTOPacks::GetCountOrPower(const PackItem& item) {
    switch (item.m_itemType) {
        case ItemType::Weapon: {
            auto w = PackWeapon(item.m_itemKey);
            // A missing record is logged as invalid here, whereas GetName returns an empty string
            // without a log entry.
            if (!w) return PackInvalid(item);
            const auto white = ColorManager::WhiteColor();
            const auto orange = ColorManager::OrangeColor();
            // Each piece is coloured on its own, the label and current rating white, the slash and
            // total orange. A rating of 3 out of 5 reads as the label followed directly by "3/5".
            return ColorManager::SetColor(white, LocalizationManager::GetTranslation("key_power")) +
                   ColorManager::SetColor(white, std::to_string(w->m_threatRating)) +
                   ColorManager::SetColor(orange, "/") +
                   ColorManager::SetColor(orange, std::to_string(w->GetTotalThreatRatingForWeapon()));
        }
        case ItemType::Vehicle: {
            auto v = PackVehicle(item.m_itemKey);
            if (!v) return PackInvalid(item);
            return LocalizationManager::GetTranslation("key_power") + " " +
                   std::to_string(v->m_baseThreatRating);
        }
        case ItemType::Consumable:
        case ItemType::Currency:
            // Needs no record, so a consumable or currency with an unknown key still shows its
            // count.
            return std::to_string(item.m_itemCount);
        default:
            return PackInvalid(item);
    }
}

engine::Sprite* TemplateForOTOPacks::SetItemImages(const PackItem& item) {
    engine::Debug::Log("setting an image as per type");
    using GeneralUtils::UtilityClass;
    switch (item.m_itemType) {
        case ItemType::Weapon: {
            auto w = PackWeapon(item.m_itemKey);
            return w ? UtilityClass::Load<engine::Sprite>("UIIcons/WeaponsIconSideways/" + w->m_iconName +
                                                          "_Sideways")
                     : nullptr;
        }
        case ItemType::Vehicle: {
            engine::Debug::Log("Setting vehicle sprite");
            auto v = PackVehicle(item.m_itemKey);
            return v ? UtilityClass::Load<engine::Sprite>("UIIcons/VehiclesIcon/" + v->m_iconName) : nullptr;
        }
        case ItemType::Consumable: {
            auto c = PackConsumable(item.m_itemKey);
            auto* ui = PackMenuServices();
            return c && ui ? ui->GetConsumableImage(c->m_myType) : nullptr;
        }
        case ItemType::Currency: {
            // Both the currency type and the UI manager are needed; an unrecognised name gives a
            // null picture without a log entry here.
            auto type = PackCurrencyByName(item.m_itemKey);
            auto* ui = PackMenuServices();
            return type && ui ? ui->GetCurrencyIcon(*type) : nullptr;
        }
        default:
            PackInvalid(item);
            return nullptr;
    }
}

// A positive font size is applied to the "x " alone, so the number keeps the text's own size. Zero
// or less gives plain text such as "x 5".
std::string TemplateForOTOPacks::CountText(const PackItem& item, float fontSize) {
    if (fontSize > 0.0f) {
        char size[32];
        // The %g format drops trailing zeros, so 24.0 is written as "24" and 24.5 as "24.5". Its
        // longest output for a float fits easily in the 32 bytes.
        std::snprintf(size, sizeof size, "%g", static_cast<double>(fontSize));
        return "<size=" + std::string(size) + ">x </size>" + GetCountOrPower(item);
    }
    return "x " + GetCountOrPower(item);
}

// The two threat arguments are running sums: the caller starts them at zero and passes them on for
// each item of a pack. An index beyond the slots changes nothing, the sums included.
void TemplateForOTOPacks::FillSlot(std::size_t index, const PackItem& item, float fontSize, int& threat,
                                   int& maxThreat) const {
    if (index >= m_allItemsInTemplate.size()) return;
    const auto& slot = m_allItemsInTemplate[index];
    if (slot.m_imgItem) slot.m_imgItem->sprite = SetItemImages(item);
    if (slot.m_txtItemName) slot.m_txtItemName->SetText(GetName(item));
    const bool powered = item.m_itemType == ItemType::Weapon || item.m_itemType == ItemType::Vehicle;
    if (slot.m_txtItemPower) {
        // The active state is set in both directions because slots are reused: one that held a
        // weapon may next hold a consumable, and its power text must then give way to the count.
        slot.m_txtItemPower->gameObject()->SetActive(powered);
        if (powered) slot.m_txtItemPower->SetText(GetCountOrPower(item));
    }
    if (slot.m_txtItemCount) {
        slot.m_txtItemCount->gameObject()->SetActive(!powered);
        if (!powered) slot.m_txtItemCount->SetText(CountText(item, fontSize));
    }
    if (slot.m_StarRating) slot.m_StarRating->gameObject()->SetActive(powered);
    // Vehicles stop here although they show a power text, so the pack's sums count weapons alone.
    if (item.m_itemType != ItemType::Weapon) return;
    if (auto w = PackWeapon(item.m_itemKey)) {
        if (slot.m_StarRating) slot.m_StarRating->SetRating(w->m_threatRating);
        threat += w->m_threatRating;
        maxThreat += w->GetTotalThreatRatingForWeapon();
    }
}

// Returns a new object that the caller must destroy, or null when the item is not a consumable
// with a record, or the background or the slot's picture is missing.
engine::GameObject* TemplateForOTOPacks::PlaceConsumableBackground(const ItemsOfOTOPack& slot,
                                                                   const PackItem& item,
                                                                   engine::GameObject* background,
                                                                   engine::Image* circle,
                                                                   engine::Image* hollowCircle) {
    auto record = item.m_itemType == ItemType::Consumable ? PackConsumable(item.m_itemKey) : nullptr;
    auto* image = slot.m_imgItem.get();
    if (!record || !background || !image) return nullptr;
    auto* picture = dynamic_cast<engine::RectTransform*>(image->transform());
    // The picture's height serves as both width and height of the circles, which keeps them square
    // even behind a wide picture.
    const float side = picture ? picture->rect().height : 0.0f;
    const std::pair<engine::Image*, engine::Color> circles[] = {
        {circle, ColorManager::GetColorForConusmableType(record->m_myType)},
        {hollowCircle, ColorManager::GetColorForActiveConusmableType(record->m_myType)}};
    // Both images are shared by the pack's consumables, so they are recoloured and resized before
    // the background is copied. Where they are part of it, a copy made earlier would carry the
    // previous item's colours.
    for (const auto& [c, colour] : circles) {
        if (!c) continue;
        c->color = colour;
        c->gameObject()->SetActive(true);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(c->transform()))
            rect->SetSizeDelta(engine::Vector2(side, side));
    }
    auto* copy = engine::Instantiate(background);
    copy->transform()->SetPosition(image->transform()->position());
    copy->SetActive(true);
    copy->transform()->SetParent(image->transform()->parent(), true);
    // Sibling indexes count among the parent's children, so this has to follow SetParent. The
    // scale is set after both, overriding whatever reparenting did to it.
    copy->transform()->SetSiblingIndex(1);
    copy->transform()->SetLocalScale(engine::Vector3::one());
    return copy;
}

// Not permanent: PlaceConsumableBackground activates the circles again for the next consumable.
// Either image may be null.
void TemplateForOTOPacks::HideConsumableCircles(engine::Image* circle, engine::Image* hollowCircle) {
    for (auto* c : {circle, hollowCircle})
        if (c) c->gameObject()->SetActive(false);
}
