#pragma once
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "arsenal/ConsumableData.h"
#include "core/persistence/BaseDataManager.h"

/// The catalogue's consumable offers.
class ConsumableDataManager : public BaseDataManager {
public:
    using Kind = TypeInfoScript::ConsumableType;
    using List = std::vector<std::shared_ptr<ConsumableData>>;

    List m_allConsumables;

    const List& AllConsumables() const { return m_allConsumables; }
    std::shared_ptr<ConsumableData> GetConsumableForKey(const std::string& key) const;
    /// The kind of the consumable with the key; NONE when there is none.
    Kind GetConsumableTypeForKey(const std::string& key) const;
    /// The consumables of the kind, only those the store shows when asked.
    List GetAllConsumablePacksForType(Kind kind, bool visibleOnly) const;
    std::vector<std::string> GetAllConsumablePackKeysForType(Kind kind, bool visibleOnly) const;
    std::vector<std::string> GetAllConsumablePackKeys(bool visibleOnly) const;
    void ResetData() { m_allConsumables = List(); }

    static auto JsonFields() {
        return std::make_tuple(JsonField("m_allConsumables", &ConsumableDataManager::m_allConsumables));
    }
};
