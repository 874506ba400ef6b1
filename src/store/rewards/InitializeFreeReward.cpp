/*
 * Fills the free-reward popup from one rule. The rule's concrete type picks the path: gold, energy
 * and multiplier rules show a fixed sprite and an "x" amount with the background hidden, while
 * other rules are looked up as consumables and show their own picture and translated name.
 */
#include "store/rewards/InitializeFreeReward.h"

#include "core/foundations/LocalizationManager.h"
#include "core/foundations/TextHelpers.h"
#include "core/persistence/ConsumableLoadOut.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "menu/services/UIManager.h"
#include "store/rewards/EnergyReward.h"
#include "store/rewards/GoldReward.h"
#include "store/rewards/MultiplierReward.h"

ENGINE_COMPONENT(InitializeFreeReward) {
    type.Field("Icon", &InitializeFreeReward::Icon)
        .Field("background", &InitializeFreeReward::background)
        .Field("name", &InitializeFreeReward::name)
        .Field("sprites", &InitializeFreeReward::sprites);
}

void InitializeFreeReward::InitReward(const IReward* rule, UIManager* ui) {
    if (!rule) return;
    // Stays -1 unless one of the three casts succeeds, which sends the rule to the consumable path
    // below.
    int index = -1;
    std::string label;
    if (auto* gold = dynamic_cast<const GoldReward*>(rule)) {
        index = 0;
        label = "x " + std::to_string(gold->amount);
    } else if (auto* energy = dynamic_cast<const EnergyReward*>(rule)) {
        index = 1;
        label = "x " + std::to_string(energy->amount);
    } else if (auto* multiplier = dynamic_cast<const MultiplierReward*>(rule)) {
        index = 2;
        label = "x " + TextHelpers::ShortestText(multiplier->amount);
    }
    if (index >= 0) {
        // A sprite list that is too short leaves the icon as it was; the label is still set.
        if (Icon && index < static_cast<int>(sprites.size())) Icon->sprite = sprites[index];
        if (background) background->gameObject()->SetActive(false);
        if (name) name->SetText(label);
        return;
    }
    // A consumable rule: the consumable kind's name on the shown background.
    auto* gm = GlobalManager::Get();
    // Ends up null when the manager or warehouse is missing; the picture and name are then left
    // unchanged.
    auto consumable =
        gm && gm->m_dataWarehouse
            ? gm->m_dataWarehouse->m_consumableDataManager.GetConsumableForKey(rule->GetRewardType())
            : nullptr;
    if (background) background->gameObject()->SetActive(true);
    if (Icon && ui && consumable) Icon->sprite = ui->GetConsumableImage(consumable->m_myType);
    if (name && consumable)
        name->SetText(LocalizationManager::GetTranslation("key_consumable_" +
                                                          ConsumableLoadOut::TypeName(consumable->m_myType)));
}
