#pragma once
#include <memory>
#include <string>

#include "engine/core/Event.h"

/// The player's energy (0 to 3, spent by PvP attacks and refilled by one persistent countdown while it
/// is 2 or less) and stocked energy (0 to 99, a reserve spent by hand). The values live in the player
/// profile, the countdown in the core's timer service, so a countdown started in one run completes in
/// the next.
class VavaverOrizurUdaravOvuvuri {
public:
    static constexpr int m_MaxPlayerEnergy = 3;
    static constexpr int m_MaxStockedEnergy = 99;
    static constexpr int kDefaultGenerationTime = 600;
    static constexpr const char* kRefillTimerVariable = "EnergyRefillTimer";

    int m_PlayerEnergy = 0;
    int m_PlayerStockedEnergy = 0;
    int m_EnergyGenerationTime = kDefaultGenerationTime;
    std::string m_TimerName;
    /// Listeners read the values from the manager; any user may add, remove or clear them.
    engine::Event<> OnPlayerEnergyAdded;
    engine::Event<> OnPlayerEnergyConsumeSuccess;
    engine::Event<> OnPlayerEnergyConsumeFailed;
    engine::Event<> OnTimerStarted;
    engine::Event<> OnTimerStopped;
    engine::Event<> OnStockedEnergyAdded;
    engine::Event<> OnStockedEnergyConsumeSuccess;
    engine::Event<> OnStockedEnergyConsumeFailed;
    bool bInitialised = false;

    VavaverOrizurUdaravOvuvuri();
    ~VavaverOrizurUdaravOvuvuri();
    VavaverOrizurUdaravOvuvuri(const VavaverOrizurUdaravOvuvuri&) = delete;
    VavaverOrizurUdaravOvuvuri& operator=(const VavaverOrizurUdaravOvuvuri&) = delete;

    int M_MaxPlayerEnergy() const { return m_MaxPlayerEnergy; }
    int M_MaxStockedEnergy() const { return m_MaxStockedEnergy; }
    int PlayerEnergy() const { return m_PlayerEnergy; }
    int StockedPlayerEnergy() const { return m_PlayerStockedEnergy; }

    /// Once: the values from the profile, the period from the game variable, the countdown checked.
    void Initialise();
    void LoadData();
    void CheckAndUpdateTimer();
    void StartTimer();
    void StopTimer();
    void SaveData();
    /// The countdown's completion, with the seconds since it was registered.
    void EnergyTimerOver(float elapsed);
    void AddPlayerEnergy(int energyToAdd);
    void SetPlayerEnergy(int energy);
    void ConsumePlayerEnergy(int energyToConsume);
    void AddPlayerStockedEnergy(int energyToAdd);
    void SetPlayerStockedEnergy(int energy);
    void ConsumePlayerStockedEnergy(int energyToConsume);
    bool IsTimerRunning() const;
    float GetRemainingTimeInSeconds() const;
    void EnptyEnergy() { m_PlayerEnergy = 0; }

private:
    /// Set while the manager lives; the countdown's callback tests it, as the timer service may outlive
    /// a manager dropped by a reset.
    std::shared_ptr<VavaverOrizurUdaravOvuvuri*> m_self;
};
