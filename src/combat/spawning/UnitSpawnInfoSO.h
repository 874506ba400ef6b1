/*
 * Content asset holding pairs of object references, one template and one spawn point each. It has
 * no behaviour of its own; readers walk the list.
 */
#pragma once
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/content/DataAsset.h"

/// A list of templates with their spawn points, kept as content.
class UnitSpawnInfoSO : public engine::DataAsset {
public:
    struct SpawnUnitInfo {
        engine::Ref<engine::GameObject> m_SpawnUnitName;
        engine::Ref<engine::GameObject> m_SpawnPointName;

        // Pairs each content name with its member; a field left out here is not listed as content.
        static auto ContentFields() {
            return std::make_tuple(std::pair{"m_SpawnUnitName", &SpawnUnitInfo::m_SpawnUnitName},
                                   std::pair{"m_SpawnPointName", &SpawnUnitInfo::m_SpawnPointName});
        }
    };

    std::vector<SpawnUnitInfo> m_SpawnUnitInfo;
};
