#pragma once
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/foundations/TypeInfoScript.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"

class ConsumablePvpScreen;
class ConsumableSelectController;
class VehicleData;

/// One aircraft's part of the PvP consumable loadout: its rows, its own capacity and its labels. A plain
/// record kept in the screen's template.
class ConsumableSection {
public:
    engine::Ref<engine::GameObject> m_consumable;
    engine::Ref<engine::GameObject> m_grid;
    engine::Ref<engine::GameObject> m_noConsumableMsg;
    engine::Ref<engine::Text> m_capacityCount;
    engine::Ref<engine::Text> m_vehicleName;
    engine::Ref<engine::Text> m_threatRating;
    engine::Ref<engine::Text> m_halaLabel;
    engine::Ref<engine::Text> m_consumableSelect;
    /// The selected rows, in selection order.
    std::vector<engine::Ref<engine::GameObject>> m_activeList;
    std::vector<engine::Ref<ConsumableSelectController>> m_spawnedConsumables;
    engine::Ref<ConsumablePvpScreen> m_consumableScreen;
    int m_totalConsumableCount = 0;

    void Init(ConsumablePvpScreen* screen);
    /// Lists every type of the aircraft's class, owned or not.
    void SetupScreen(const VehicleData& aircraft);
    void ShowEmptyScreen(const VehicleData& aircraft);
    bool CanSelectAnother() const;
    static std::string GetDescForConsumable(TypeInfoScript::ConsumableType type);
    /// A tap on one of the section's rows: deselects it, or selects it while stock and capacity allow.
    void Tap(engine::GameObject* rowObject);
    /// Destroys the rows at once and empties both lists.
    void OnDisable();
    /// The types of the selected rows, in selection order.
    std::vector<TypeInfoScript::ConsumableType> SelectedTypes() const;

    static auto ContentFields() {
        using S = ConsumableSection;
        return std::make_tuple(
            std::pair{"m_consumable", &S::m_consumable}, std::pair{"m_grid", &S::m_grid},
            std::pair{"m_noConsumableMsg", &S::m_noConsumableMsg},
            std::pair{"m_capacityCount", &S::m_capacityCount}, std::pair{"m_vehicleName", &S::m_vehicleName},
            std::pair{"m_threatRating", &S::m_threatRating}, std::pair{"m_halaLabel", &S::m_halaLabel},
            std::pair{"m_consumableSelect", &S::m_consumableSelect});
    }

private:
    void FillLabels(const VehicleData& aircraft, const std::string& power);
    void ShowCount();
    void RefreshRowLooks();
};
