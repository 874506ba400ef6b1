#pragma once
#include <string>

#include "core/foundations/TypeInfoScript.h"

class PackItem;

/// Adds one bought or won item to the player's inventory or wallet: the grant shared by packs, offers,
/// crates and redeem codes. Consumables are capped at 999 a type and intel at the vault.
class StoreItemGrant {
public:
    using ItemType = TypeInfoScript::eItemType;

    /// Weapon (equipped too when `equipWeapon`), aircraft, `count` consumables of the catalogue record's
    /// type, or `count` of the currency named by the key in any letter case; a taunt card grants nothing.
    /// Another kind, or a key the catalogue does not know, logs "Invalid Item Found : " and the key.
    static void Grant(ItemType type, const std::string& key, int count, bool equipWeapon);
    /// One item of a pack sold on the packs screen, for game currency or as a store product: "Pack_Reward"
    /// goes out first, then the item is granted with its weapon equipped.
    static void GrantStorePackItem(const PackItem& item);
    /// The kind's member name ("Weapon", "Vehicle", ...); the number for a value without a member.
    static std::string ItemTypeName(ItemType type);
};
