/*
 * Keeps two counters, the energy and a stocked reserve, in step with the player profile and one
 * named countdown. Initialise loads both values and then decides whether the countdown is needed.
 * Later changes through the Add, Set and Consume methods are announced by events and saved to the
 * profile. When the countdown completes, the timer service calls EnergyTimerOver, which turns the
 * elapsed seconds into energy and passes it to AddPlayerEnergy, where the next countdown is
 * started or the old one removed.
 */
#include "store/VavaverOrizurUdaravOvuvuri.h"

#include <cmath>

#include "core/persistence/CurrentProfile.h"
#include "core/persistence/PlayerProfile.h"
#include "online/account/AsyncController.h"
#include "plugins/PluginsManager.h"
#include "plugins/foundation/Debug.h"

using Log = KVUtils::Diagnostics::Debug;

namespace {

std::shared_ptr<TimerManager> Timers() {
    return AsyncController::Instance().m_timeManager;
}

}  // namespace

VavaverOrizurUdaravOvuvuri::VavaverOrizurUdaravOvuvuri()
    // The reminder service reads the part before "|" as its kind: here `Type::EnergyRefill`.
    : m_TimerName("EnergyRefill|PLAYER_ENERGY_TIMER"),
      m_self(std::make_shared<VavaverOrizurUdaravOvuvuri*>(this)) {}

// Empties the shared cell, so a countdown callback that still reaches it finds no manager and does
// nothing.
VavaverOrizurUdaravOvuvuri::~VavaverOrizurUdaravOvuvuri() {
    *m_self = nullptr;
}

// Loading comes first because the countdown check depends on the loaded energy and period. The
// flag is set last, so SaveData stays blocked until the fields hold loaded values instead of their
// zero defaults.
void VavaverOrizurUdaravOvuvuri::Initialise() {
    if (bInitialised) return;
    LoadData();
    CheckAndUpdateTimer();
    bInitialised = true;
}

void VavaverOrizurUdaravOvuvuri::LoadData() {
    if (auto profile = CurrentProfile::Get()) {
        m_PlayerEnergy = profile->m_PlayerEnergy;
        m_PlayerStockedEnergy = profile->m_PlayerStockedEnergy;
    }
    const auto seconds =
        PluginsManager::ReadVariable<int>(kRefillTimerVariable, "VavaverOrizurUdaravOvuvuri");
    if (!seconds) return;
    // The period is the divisor in EnergyTimerOver, so 0 or a negative number is refused and the
    // previous period stays.
    if (*seconds < 1) {
        Log::Log("VavaverOrizurUdaravOvuvuri: EnergyRefillTimer " + std::to_string(*seconds) +
                 " is not a period; keeping " + std::to_string(m_EnergyGenerationTime));
        return;
    }
    m_EnergyGenerationTime = *seconds;
}

void VavaverOrizurUdaravOvuvuri::CheckAndUpdateTimer() {
    if (m_PlayerEnergy > 2)
        StopTimer();
    else
        StartTimer();
}

void VavaverOrizurUdaravOvuvuri::StartTimer() {
    if (auto timers = Timers()) {
        // The callback captures the cell weakly instead of `this`, which would dangle if the
        // service fired after the manager was destroyed.
        std::weak_ptr<VavaverOrizurUdaravOvuvuri*> self = m_self;
        timers->RegisterTimeEvent(
            m_TimerName,
            [self](float elapsed) {
                if (auto p = self.lock(); p && *p) (*p)->EnergyTimerOver(elapsed);
            },
            TimerManager::eUnitType::SECONDS, static_cast<float>(m_EnergyGenerationTime), false, 0.0f);
    } else {
        Log::Log("VavaverOrizurUdaravOvuvuri: no timer service; the refill countdown waits");
    }
    if (!OnTimerStarted.empty()) OnTimerStarted.Raise();
}

void VavaverOrizurUdaravOvuvuri::StopTimer() {
    if (auto timers = Timers()) timers->RemoveTimerForKey(m_TimerName);
    if (!OnTimerStopped.empty()) OnTimerStopped.Raise();
}

void VavaverOrizurUdaravOvuvuri::SaveData() {
    if (!bInitialised) return;
    auto profile = CurrentProfile::Get();
    if (!profile) return;
    profile->m_PlayerEnergy = m_PlayerEnergy;
    profile->m_PlayerStockedEnergy = m_PlayerStockedEnergy;
    profile->SavePvpData();
}

// Pays out one energy per whole period elapsed, up to the maximum. With a period of 600 and 1
// energy, 1300 seconds give floor(2.17) = 2 and fill up to 3; 5000 seconds give 8, and as 1 + 8 is
// at least 4, n is cut to 3 - 1 = 2.
void VavaverOrizurUdaravOvuvuri::EnergyTimerOver(float elapsed) {
    if (m_PlayerEnergy > 2) return;
    int n = static_cast<int>(std::floor(elapsed / static_cast<float>(m_EnergyGenerationTime)));
    if (n == 0) n = 1;  // the timer's whole-second clock can fall just short of the period
    if (m_PlayerEnergy + n >= 4) n = m_MaxPlayerEnergy - m_PlayerEnergy;
    AddPlayerEnergy(n);
}

void VavaverOrizurUdaravOvuvuri::AddPlayerEnergy(int energyToAdd) {
    m_PlayerEnergy = std::min(m_PlayerEnergy + energyToAdd, m_MaxPlayerEnergy);
    if (OnPlayerEnergyAdded.empty())
        Log::Log("Callback OnPlayerEnergyAdded is null");
    else
        OnPlayerEnergyAdded.Raise();
    // Below the maximum this registers the next countdown, which is how refilling goes on one
    // period after another; at 3 it removes the countdown.
    CheckAndUpdateTimer();
    SaveData();
}

void VavaverOrizurUdaravOvuvuri::SetPlayerEnergy(int energy) {
    if (energy >= 0) m_PlayerEnergy = std::min(energy, m_MaxPlayerEnergy);
    if (!OnPlayerEnergyAdded.empty()) OnPlayerEnergyAdded.Raise();
    CheckAndUpdateTimer();
    SaveData();
}

// Spending is all or nothing: with 2 energy, a request for 3 raises the failure event and leaves
// the 2 untouched, as does a request for 0 or less.
void VavaverOrizurUdaravOvuvuri::ConsumePlayerEnergy(int energyToConsume) {
    if (energyToConsume > 0 && m_PlayerEnergy >= energyToConsume) {
        m_PlayerEnergy -= energyToConsume;
        if (!OnPlayerEnergyConsumeSuccess.empty()) OnPlayerEnergyConsumeSuccess.Raise();
    } else if (!OnPlayerEnergyConsumeFailed.empty()) {
        OnPlayerEnergyConsumeFailed.Raise();
    }
    SaveData();
    CheckAndUpdateTimer();
}

void VavaverOrizurUdaravOvuvuri::AddPlayerStockedEnergy(int energyToAdd) {
    m_PlayerStockedEnergy = std::min(m_PlayerStockedEnergy + energyToAdd, m_MaxStockedEnergy);
    if (!OnStockedEnergyAdded.empty()) OnStockedEnergyAdded.Raise();
    SaveData();
}

void VavaverOrizurUdaravOvuvuri::SetPlayerStockedEnergy(int energy) {
    if (energy >= 1) m_PlayerStockedEnergy = std::min(energy, m_MaxStockedEnergy);
    if (!OnStockedEnergyAdded.empty()) OnStockedEnergyAdded.Raise();
    SaveData();
}

void VavaverOrizurUdaravOvuvuri::ConsumePlayerStockedEnergy(int energyToConsume) {
    if (energyToConsume > 0 && m_PlayerStockedEnergy >= energyToConsume) {
        m_PlayerStockedEnergy -= energyToConsume;
        if (!OnStockedEnergyConsumeSuccess.empty()) OnStockedEnergyConsumeSuccess.Raise();
    } else if (!OnStockedEnergyConsumeFailed.empty()) {
        OnStockedEnergyConsumeFailed.Raise();
    }
    SaveData();
    CheckAndUpdateTimer();
}

bool VavaverOrizurUdaravOvuvuri::IsTimerRunning() const {
    auto timers = Timers();
    // A completed countdown whose key is still registered does not count as running.
    return timers && timers->IsKeyExist(m_TimerName) && !timers->IsTimeOver(m_TimerName);
}

float VavaverOrizurUdaravOvuvuri::GetRemainingTimeInSeconds() const {
    return IsTimerRunning() ? Timers()->GetTimeRemainingInSeconds(m_TimerName) : 0.0f;
}
