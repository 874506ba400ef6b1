// UIManager: icons, localised names and the store lists' filters.
#include <algorithm>
#include <cctype>

#include "arsenal/ExclusiveDataItem.h"
#include "arsenal/ExclusiveItemDataManager.h"
#include "core/foundations/TextHelpers.h"
#include "core/persistence/ConsumableLoadOut.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "hud/placement/AttachToParentScript.h"
#include "menu/services/UIManager.h"
#include "online/account/AsyncController.h"
#include "pvp/KV_League.h"
#include "pvp/PVPLeagueData.h"

namespace {
using Global::GM;
// Bounds-checked read of an icon list: an index past the end gives null, and so does an empty
// reference inside the list. The getters below can therefore use fixed indices even when a list
// was filled only partly.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, std::size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}
}  // namespace

// Index 0 is the general icon for a group without a case of its own. A list that is too short does
// not fall back to it: with three entries Group::Cannon asks for index 3 and gets null.
engine::Image* UIManager::GetWeaponClassIcon(Group group) const {
    switch (group) {
        case Group::Bomb:
            return At(m_arrWeaponClassIcon, 1);
        case Group::Machinegun:
            return At(m_arrWeaponClassIcon, 2);
        case Group::Cannon:
            return At(m_arrWeaponClassIcon, 3);
        case Group::Rocket:
            return At(m_arrWeaponClassIcon, 4);
        case Group::AMR:
            return At(m_arrWeaponClassIcon, 5);
        default:
            return At(m_arrWeaponClassIcon, 0);
    }
}

// Types other than the two altitudes have no icon and give null, so callers have to test the
// result.
engine::Image* UIManager::GetVehicleClassIcon(eVehicleType type) const {
    if (type == eVehicleType::HIGHALTITUDE) return At(m_arrVehicleClassIcon, 0);
    if (type == eVehicleType::LOWALITITUDE) return At(m_arrVehicleClassIcon, 1);
    return nullptr;
}

// Finds the picture by name rather than by index. Only the type's name is lowered, so a picture
// has to be named in lower case to match; with no match the first picture in the list stands in.
engine::Sprite* UIManager::GetConsumableImage(Consumable type) const {
    const std::string name = TextHelpers::ToLower(ConsumableLoadOut::TypeName(type));
    for (const auto& picture : m_consumableImages)
        if (picture && picture->name() == name) return picture.get();
    return At(m_consumableImages, 0);
}

// The switch has no default; a value outside the three currencies leaves it and reaches the null
// return.
engine::Sprite* UIManager::GetCurrencyIcon(eCurrencyType type) const {
    switch (type) {
        case eCurrencyType::GRIND:
            return At(m_currencyIcons, 0);
        case eCurrencyType::PREMIUM:
            return At(m_currencyIcons, 1);
        case eCurrencyType::INTEL:
            return At(m_currencyIcons, 2);
    }
    return nullptr;
}

// Boss tiers count from 1, so tier 0 and tiers above 3 give null.
engine::Sprite* UIManager::GetTierIconByTierIndex(int tier) const {
    switch (tier) {
        case 1:
            return m_bossTier1Icon.get();
        case 2:
            return m_bossTier2Icon.get();
        case 3:
            return m_bossTier3Icon.get();
        default:
            return nullptr;
    }
}

// Each extra argument matters to some categories only: tier picks the icon for bosses and mini
// bosses, trialGroup for Try_Before_Buy. The other categories ignore both.
engine::Sprite* UIManager::GetIconByMissionCategory(eMissionCategory category, Group trialGroup,
                                                    int tier) const {
    switch (category) {
        case eMissionCategory::Progression:
            return m_progressionIcon.get();
        case eMissionCategory::Boss:
        case eMissionCategory::Mini_Boss:
            return GetTierIconByTierIndex(tier);
        case eMissionCategory::Grind:
            return m_grindIcon.get();
        case eMissionCategory::Try_Before_Buy:
            // A trial with a weapon group borrows the sprite from that class's Image, which may be
            // missing; Group::None means that a consumable is on trial.
            if (trialGroup != Group::None) {
                auto* icon = GetWeaponClassIcon(trialGroup);
                return icon ? icon->sprite.get() : nullptr;
            }
            return m_tbbConsumableIcon.get();
        default:
            return nullptr;
    }
}

// The size comes from the first entry listed for the category, or is 50 by 50 when there is none.
// The lookup comes before the consumable case, so m_consumableTBBIconDimen is used only if
// Try_Before_Buy has an entry of its own.
engine::Vector2 UIManager::GetDimensionsForMissionIcon(eMissionCategory category, Group trialGroup) const {
    const auto entry =
        std::find_if(m_missionIconDimensions.begin(), m_missionIconDimensions.end(),
                     [&](const MissionIconDimensions& d) { return d.m_missionType == category; });
    if (entry == m_missionIconDimensions.end()) return {50, 50};
    if (category == eMissionCategory::Try_Before_Buy && trialGroup == Group::None)
        return m_consumableTBBIconDimen;
    return entry->m_iconDimensions;
}

// The first pair with the property wins, so a second entry for the same property has no effect.
engine::Sprite* UIManager::GetUpgradePopertyIcon(eUprgradableProps prop) const {
    for (const auto& pair : m_upgradePropAndIcons)
        if (pair.m_upgradeProperty == prop) return pair.m_upgradePropertyIcon.get();
    return nullptr;
}

// Tells whether the container that holds an exclusive item is on offer now. Packs and crates are
// looked up among those for the player's current tier, while an event counts only if it is the
// currently selected league. Without the manager, warehouse or profile nothing can be shown.
bool UIManager::CanShowExclusive(const ExclusiveDataItem& item) const {
    auto* gm = GM();
    if (!gm || !gm->m_dataWarehouse || !gm->m_playerProfile) return false;
    const int tier = gm->m_playerProfile->CurrentTierIndex();
    using T = ExclusiveItemDataManager::eExclusiveType;
    switch (item.m_exclusiveType) {
        case T::PACKS: {
            const auto packs = gm->m_dataWarehouse->GetPacksDataManager().GetPacksForTier(tier);
            return std::any_of(packs.begin(), packs.end(),
                               [&](const auto& p) { return p && p->m_key == item.m_containerKey; });
        }
        case T::GATCHA: {
            const auto crates = gm->m_dataWarehouse->GetGatchaDataManager().GetGatchaPacksForTier(tier);
            return std::any_of(crates.begin(), crates.end(),
                               [&](const auto& c) { return c && c->m_key == item.m_containerKey; });
        }
        case T::EVENTS: {
            // Neither the league data nor a selected league has to exist, so both are tested
            // before the ids are compared.
            const auto& league = AsyncController::Instance().Currentleaguedata();
            return league && league->currentSelectedleague &&
                   league->currentSelectedleague->id == item.m_containerKey;
        }
        default:
            return false;
    }
}

// True only for an item that has an exclusive record whose container is not on offer. An ordinary
// item has no record and is kept, as is every item while the exclusive manager is missing.
bool UIManager::DroppedAsExclusive(const std::string& key) const {
    auto* gm = GM();
    if (!gm || !gm->m_exclsvItemManager) return false;
    auto record = gm->m_exclsvItemManager->GetExclusiveItemData(key, TypeInfoScript::eItemType::None);
    return record && !CanShowExclusive(*record);
}

// Builds a new list in the same order and leaves the given one alone. The exclusive test comes
// first and so applies to owned weapons too; after it, ownership overrides both the tier and the
// store flag. For tier 2, an unowned weapon that unlocks at tier 3 is dropped and an owned one
// stays.
std::vector<std::shared_ptr<WeaponData>> UIManager::RemoveTierLockedWeapons(
    const std::vector<std::shared_ptr<WeaponData>>& list, int tier) const {
    auto* gm = GM();
    auto profile = gm ? gm->m_playerProfile : nullptr;
    std::vector<std::shared_ptr<WeaponData>> out;
    for (const auto& w : list) {
        if (!w || DroppedAsExclusive(w->m_key)) continue;
        const bool owned = profile && profile->IsWeaponBought(w->m_key);
        if (owned || (tier >= w->UnlockAtTier() && w->CanBeShownInStore())) out.push_back(w);
    }
    return out;
}

// Applies the rules of RemoveTierLockedWeapons to vehicles; a change to one filter usually belongs
// in the other as well.
std::vector<std::shared_ptr<VehicleData>> UIManager::RemoveTierLockedVehicles(
    const std::vector<std::shared_ptr<VehicleData>>& list, int tier) const {
    auto* gm = GM();
    auto profile = gm ? gm->m_playerProfile : nullptr;
    std::vector<std::shared_ptr<VehicleData>> out;
    for (const auto& v : list) {
        if (!v || DroppedAsExclusive(v->m_key)) continue;
        const bool owned = profile && profile->IsVehicleBought(v->m_key);
        if (owned || (tier >= v->UnlockAtTier() && v->CanBeShownInStore())) out.push_back(v);
    }
    return out;
}

// Returns the keys of weapons for which a discount still has a use: not owned, unlocked by tier,
// shown in the store and not yet buyable with grind currency.
std::vector<std::string> UIManager::RemoveWeaponsWithInvalidDiscount(
    const std::vector<std::shared_ptr<WeaponData>>& list, int tier) const {
    auto* gm = GM();
    auto profile = gm ? gm->m_playerProfile : nullptr;
    // Without a profile or player data the level counts as 0.
    const int level = profile && profile->PlayerData() ? profile->PlayerData()->Level() : 0;
    std::vector<std::string> out;
    for (const auto& w : list) {
        if (!w || DroppedAsExclusive(w->m_key)) continue;
        if (profile && profile->IsWeaponBought(w->m_key)) continue;
        if (tier < w->UnlockAtTier() || !w->CanBeShownInStore()) continue;
        // At level 5, a weapon that requires level 4 and costs 200 grind is left out, while one
        // that requires level 8 stays. A weapon without a grind price stays at any level.
        if (w->LevelRequired() <= level && w->Cost().GrindCurrency() > 0) continue;  // already buyable
        out.push_back(w->m_key);
    }
    return out;
}

// Replaces the object in held with a fresh copy of original. The old object is destroyed before
// the template is checked, so a null original leaves held empty.
void UIManager::Instantiate3DSceneObject(engine::Ref<engine::GameObject>& held, engine::GameObject* original,
                                         engine::GameObject* parent, const engine::Vector3& localPosition,
                                         const engine::Vector3& localRotation,
                                         const engine::Vector3& localScale, bool setAttachment) {
    if (held) engine::Object::Destroy(held.get());
    held = nullptr;
    if (!original) {
        engine::Debug::LogError("UIManager: no template to place");
        return;
    }
    auto* copy = engine::Instantiate(original);
    copy->SetName(original->name());
    // The parent is set before the local position and rotation, because those values are relative
    // to it.
    if (parent) copy->transform()->SetParent(parent->transform(), true);
    copy->transform()->SetLocalPosition(localPosition);
    copy->transform()->SetLocalEulerAngles(localRotation);
    // A zero scale means that the caller gives none, and the copy then keeps the scale it has.
    const bool scaled = localScale != engine::Vector3::zero();
    if (scaled) copy->transform()->SetLocalScale(localScale);
    // AttachToParentScript keeps placement values of its own, so it is given the same parent,
    // position and scale as the transform.
    if (setAttachment)
        if (auto* attach = copy->GetComponent<AttachToParentScript>()) {
            if (parent) attach->m_ParentRef = parent;
            attach->m_OverrideLocalPosition = localPosition;
            if (scaled) attach->m_overriddenScale = localScale;
        }
    held = copy;
}
