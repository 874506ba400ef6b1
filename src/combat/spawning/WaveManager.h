#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"

class WaveDataHandler;
class WaveSpawnerScript;

/// Builds the level's wave spawners from the wave set "GameData/" + `waveName`, as children of its object.
class WaveManager : public engine::Behaviour {
public:
    std::string waveName = "Cluster_1_Waves";
    engine::Ref<WaveDataHandler> m_WaveDataFromServer;
    std::vector<engine::Ref<WaveSpawnerScript>> m_WaveList;

    void Awake() override;
    engine::Routine LoadServerWaveData(std::string path);
    engine::Routine PopulateWaveData();
};
