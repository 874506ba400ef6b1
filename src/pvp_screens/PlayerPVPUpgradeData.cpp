/*
 * Keeps one base part's level, rating and pending countdown in step with its button and the detail
 * panel. SetPendingUpgradeTimer stores the key, registers the timer and starts a routine on the
 * base screen that updates the slider once a second. The routine ends when RemovePendingUpgrade
 * has emptied the key or the part is gone. An empty pendingUpgradetimestring means no countdown.
 * Button and panel are optional and are tested before use.
 */
#include "pvp_screens/PlayerPVPUpgradeData.h"

#include "core/foundations/Extensions.h"
#include "core/foundations/LocalizationManager.h"
#include "core/persistence/CurrentProfile.h"
#include "core/persistence/PlayerProfile.h"
#include "engagement/LocalPushNotificationManager.h"
#include "engine/Engine.h"
#include "online/account/AsyncController.h"
#include "pvp/BaseTimerKey.h"
#include "pvp/BaseUpgradeLevels.h"
#include "pvp_screens/PVPUpgradeUIButton.h"
#include "pvp_screens/PVPUpgradeUIDisplayGroup.h"
#include "pvp_screens/PlayerBaseUIController.h"

PlayerPVPUpgradeData::~PlayerPVPUpgradeData() {
    if (objUIbutton)
        PVPUpgradeUIButton::SetButtonInteractionEvent.Unsubscribe(objUIbutton,
                                                                  &PVPUpgradeUIButton::SetButtonInteraction);
    // The panel outlives the tier state that owns the parts.
    if (objUIdisplaygroup && objUIdisplaygroup->selectedUpgradeData == this)
        objUIdisplaygroup->selectedUpgradeData = nullptr;
    // The routine runs on the base screen, not on this part, so it has to be stopped there,
    // provided the screen still exists.
    if (auto* host = m_routineHost.get(); host && m_routine) host->StopCoroutine(m_routine);
}

std::string PlayerPVPUpgradeData::threatRatingstringRatio() const {
    // A maxed part shows a translated word in place of the ratio.
    if (isMaxoutUpgrade()) return LocalizationManager::GetTranslation("key_gated");
    return Extensions::ToUnit(playerthreatrating, 2) + "/" + Extensions::ToUnit(totalthreatrating, 2);
}

void PlayerPVPUpgradeData::InitUI(bool interactable) {
    if (!objUIbutton) return;
    objUIbutton->Reset();
    objUIbutton->Update(this, interactable);
    // One subscription per button, however often the part is bound.
    auto& event = PVPUpgradeUIButton::SetButtonInteractionEvent;
    event.Unsubscribe(objUIbutton, &PVPUpgradeUIButton::SetButtonInteraction);
    event.Subscribe(objUIbutton, &PVPUpgradeUIButton::SetButtonInteraction);
    objUIbutton->Init(currentBasePVPupgradedata);
}

std::string PlayerPVPUpgradeData::UpdateUI() {
    if (objUIbutton) objUIbutton->Update(this, true);
    if (objUIdisplaygroup) {
        // The panel keeps a raw pointer to this part, which the destructor clears again.
        objUIdisplaygroup->selectedUpgradeData = this;
        objUIdisplaygroup->Update(this);
    }
    // An empty result tells the caller that no countdown is pending.
    return pendingUpgradetimestring;
}

void PlayerPVPUpgradeData::EntryAnimation() {
    engine::Debug::Log("VirtualCalled" + key);
    if (objUIbutton) objUIbutton->EntryAnimation(this);
}

void PlayerPVPUpgradeData::Update(const PlayerPVPUpgradeData* other) {
    // Only the part passed in selects its button, so the same argument can be given to each part
    // in turn.
    if (other != this || !objUIbutton) return;
    if (auto* b = objUIbutton->button.get()) b->Select();
}

void PlayerPVPUpgradeData::Update() {
    RemovePendingUpgrade();
}

void PlayerPVPUpgradeData::SetPendingUpgradeTimer(const std::string& timerKey, int m_totaltime,
                                                  CompletionCallback upgradeCompleteCallback) {
    pendingUpgradetimestring = timerKey;
    totaltime = m_totaltime;
    if (!timerKey.empty()) {
        if (const auto& timers = AsyncController::Instance().m_timeManager) {
            // Without override: a countdown already running keeps its remaining time.
            timers->RegisterTimeEvent(timerKey, std::move(upgradeCompleteCallback),
                                      TimerManager::eUnitType::SECONDS, static_cast<float>(m_totaltime),
                                      false);
        } else {
            engine::Debug::LogError("PlayerPVPUpgradeData: no timers to run " + timerKey);
        }
        // Not forced, so a slider routine already running goes on and picks up the new key and
        // total at its next step.
        UpdateUpgradeTimer(PlayerBaseUIController::Instance(), false);
    }
    if (objUIdisplaygroup) objUIdisplaygroup->Update(this);
}

void PlayerPVPUpgradeData::RemovePendingUpgrade() {
    pendingUpgradetimestring.clear();
    engine::Debug::LogError("RemovePendingUpgrade " + key);
    // The routine is not stopped here. It finds the key empty at its next step, up to a second
    // later, and ends itself.
    totaltime = 0;
    if (objUIbutton) objUIbutton->UpdateSlider(std::string(), 0);
    if (objUIdisplaygroup) objUIdisplaygroup->Update(this);
}

void PlayerPVPUpgradeData::UpdatePlayerDataAndUI(const BasePvPUpgradeData* row) {
    currentBasePVPupgradedata = row;
    if (row) {
        playerUpgradelevel = row->UpgradeLevel();
        // The rating is added to a running sum, so applying the same row twice counts it twice. A
        // null row leaves level and rating as they were.
        playerthreatrating += row->ThreatRating();
    }
    if (objUIbutton) objUIbutton->Update(this, true);
}

void PlayerPVPUpgradeData::UpdatePlayerDataAndUI(const BasePvPUpgradeData* row,
                                                 const BasePvPUpgradeData* nextRow) {
    UpdatePlayerDataAndUI(row);
    nextBasePVPupgradedata = nextRow;
}

void PlayerPVPUpgradeData::UpdateUpgradeTimer(engine::Behaviour* host, bool forceStart) {
    engine::Debug::LogError("UpdateUpgradeTimer " + key + " running " + (isRoutineRuning ? "true" : "false"));
    if (isRoutineRuning && !forceStart) return;
    // The first step runs at once; without a button or a key it ends there and needs no host.
    if (!RoutineStep()) return;
    if (!host) {
        engine::Debug::LogError("UpdateUpgradeTimer " + key + ": no base screen to host the timer");
        isRoutineRuning = false;
        return;
    }
    // A forced start replaces the old routine, so two do not drive the slider at once.
    if (auto* old = m_routineHost.get(); old && m_routine) old->StopCoroutine(m_routine);
    m_routineHost = host;
    m_routine = host->StartCoroutine(RoutineUpgradeTimer());
    // RoutineStep has already set the flag. Without a routine it must be cleared, or later
    // unforced calls would return early.
    if (!m_routine) isRoutineRuning = false;
}

// Returns whether the routine should go on, and keeps isRoutineRuning in line with that answer.
bool PlayerPVPUpgradeData::RoutineStep() {
    if (!objUIbutton || pendingUpgradetimestring.empty()) {
        engine::Debug::LogError("RoutineUpgradeTimer " + key + " ends");
        isRoutineRuning = false;
        return false;
    }
    isRoutineRuning = true;
    UpdateUISlider();
    return true;
}

engine::Routine PlayerPVPUpgradeData::RoutineUpgradeTimer() {
    // Only a weak hold across the waits: the tier state may drop this part while the screen lives on.
    const std::weak_ptr<PlayerPVPUpgradeData> weak = weak_from_this();
    if (weak.expired()) {
        engine::Debug::LogError("RoutineUpgradeTimer " + key + ": the part is not shared, the timer stops");
        isRoutineRuning = false;
        co_return;
    }
    for (;;) {
        co_await engine::WaitForSeconds(1.0f);
        // The lock lasts for one pass only and is released before the next wait, so the routine
        // does not keep the part alive.
        auto self = weak.lock();
        if (!self || !self->RoutineStep()) co_return;
    }
}

void PlayerPVPUpgradeData::UpdateUISlider() {
    if (objUIbutton) objUIbutton->UpdateSlider(pendingUpgradetimestring, totaltime);
}

// Gives 0 for an empty key; otherwise the length is read from the key after GetKeyRemovingLPNtype
// has processed it.
int PlayerPVPUpgradeData::GetPendingTotalTime(const std::string& key) {
    if (key.empty()) return 0;
    return BaseTimerKey::Seconds(LocalPushNotificationManager::GetKeyRemovingLPNtype(key));
}

void PlayerPVPUpgradeData::SavePvpProfile() {
    if (auto profile = CurrentProfile::Get()) profile->SavePvpData();
}
