// The free consumables the campaign map offers for watching a rewarded advert.
#include <utility>

#include "arsenal/ConsumableData.h"
#include "campaign/CampaignServices.h"
#include "campaign/MapScreenUIController.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engagement/ADRewardPopup.h"
#include "engagement/KVAEvent.h"
#include "engine/math/Random.h"
#include "menu/popups/PopupController.h"
#include "menu/services/UIManager.h"
#include "menu/widgets/ColorManager.h"
#include "store/rewards/PVEConsumableReward.h"
#include "store/rewards/PVPConsumableReward.h"
#include "store/rewards/RewarderDelegate.h"

namespace {

using C = TypeInfoScript::ConsumableType;

// A type whose lookup gives an empty key falls back to the coming-soon text, so the caller can
// localize the result without testing it.
const char* DescriptionKey(C type) {
    const char* key = TypeInfoScript::ConsumableDescriptionKey(type);
    return *key ? key : "key_comingsoon";
}

// Null when there is no game, no data warehouse or no entry for the key, so callers must test the
// result.
std::shared_ptr<ConsumableData> Consumable(const std::string& key) {
    auto* gm = campaign::Game();
    return gm && gm->m_dataWarehouse ? gm->m_dataWarehouse->m_consumableDataManager.GetConsumableForKey(key)
                                     : nullptr;
}

/// Where a consumable rule was earned; other rule types carry no placement.
std::string Placement(const IReward* rule) {
    // Casting a null rule gives null in both branches, so a null rule ends up with the empty
    // placement rather than being dereferenced.
    if (auto* pve = dynamic_cast<const PVEConsumableReward*>(rule)) return pve->placement;
    if (auto* pvp = dynamic_cast<const PVPConsumableReward*>(rule)) return pvp->placement;
    return {};
}

// The amount holds either an int or a float. A float is cut toward zero, so 2.9 counts as 2.
int AmountOf(const IReward& rule) {
    const auto amount = rule.GetAmount();
    return std::holds_alternative<int>(amount) ? std::get<int>(amount)
                                               : static_cast<int>(std::get<float>(amount));
}

}  // namespace

// Meant to be called once per rewarder: each call adds two more listeners, and nothing here takes
// them off again.
void MapScreenUIController::ListenTo(Rewarder* rewarder,
                                     void (MapScreenUIController::*onAvailability)(bool)) {
    if (!rewarder) return;
    engine::Ref<MapScreenUIController> self(this);
    engine::Ref<Rewarder> source(rewarder);
    rewarder->RewardAvaliblity.AddListener([self, source, onAvailability](bool available) {
        // The rewarder can fire after this controller is gone, so both listeners test the
        // reference before using it.
        if (!self) return;
        (self.get()->*onAvailability)(available);
        // Claiming comes after the availability handler, so the popup has been toggled by the time
        // the rules are asked for. They come back through RewardDelivery, below.
        if (available && source) source->ClaimAvaliablity();
    });
    rewarder->RewardDelivery.AddListener([self](RewardFilter rules) {
        if (self) self->OnConsumableReward(rules.Rules());
    });
}

void MapScreenUIController::ReportMissionOutcome() {
    auto* gm = campaign::Game();
    if (!gm) return;
    // Campaign and PvP outcomes are kept apart, so one call may report either, both or neither.
    if (!gm->m_unreportedMissionOutcome.empty()) {
        // The stored outcome is emptied before Attempt runs. With "won" stored, the first call
        // reports it and a second finds an empty string and does nothing, even if it comes from
        // inside Attempt.
        const std::string outcome = std::exchange(gm->m_unreportedMissionOutcome, {});
        // The rules match the selected mission, which is still the one just played.
        if (m_pveRewarder) m_pveRewarder->Attempt(outcome);
        engine::Debug::Log("campaign map: mission outcome '" + outcome + "' reported to the rewarder");
    }
    if (!gm->m_unreportedPvpOutcome.empty()) {
        const std::string outcome = std::exchange(gm->m_unreportedPvpOutcome, {});
        if (m_pvpRewarder) m_pvpRewarder->Attempt(outcome);
        engine::Debug::Log("campaign map: pvp outcome '" + outcome + "' reported to the pvp rewarder");
    }
}

engine::Routine MapScreenUIController::ReportMissionOutcomeRoutine() {
    co_await engine::WaitForEndOfFrame();
    ReportMissionOutcome();
}

// Used here to choose the ring colour. Anything outside these four types, NONE included, counts as
// passive.
bool MapScreenUIController::ISActiveConusmableType(C type) {
    return type == C::LA_ROCKETDAMAGE || type == C::LA_MGDAMAGE || type == C::HA_MISSILEDAMAGE ||
           type == C::HA_RAPIDCANNON;
}

// The popup is held by reference, so the caller's own field records what was opened. Without a
// popup controller the field stays empty and a later availability signal tries again.
void MapScreenUIController::ToggleRewardPopup(engine::Ref<PopUp>& held, const char* name, bool state) {
    // A popup closed by other means reads as not held.
    if (state && !held) {
        if (auto* popups = PopupController::Instance())
            held = popups->ActivatePopup(name, nullptr, SlideFrom::RIGHTSIDE);
    } else if (held) {
        ADRewardPopup::CloseCurrentPopup();
        held = nullptr;
    }
}

void MapScreenUIController::OnPVERewardAvaliabilty(bool state) {
    ToggleRewardPopup(pverewardPopup, "PVEADRewardPopUp", state);
}

void MapScreenUIController::OnPVPRewardAvaliabilty(bool state) {
    ToggleRewardPopup(pvprewardPopup, "PVPADRewardPopUp", state);
}

// Reduces the delivered rules to one and prepares the texts, colours and image that describe it.
// Nothing is granted here; the overload taking a key and an amount does that.
void MapScreenUIController::OnConsumableReward(IReward::List rewards) {
    if (rewards.empty()) return;
    if (rewards.size() != 1) {
        // The pick relies on Range leaving out its upper bound: three rules must give 0, 1 or 2 to
        // stay inside the list.
        const int pick = engine::Random::Range(0, static_cast<int>(rewards.size()));
        rewards = {rewards[static_cast<std::size_t>(pick)]};
    }
    // Kept as a list of one because OnVideoClick passes it on and OnRewardDone reads the amount
    // from its front, so both work with the rule described to the player.
    consumableRewards = rewards;
    const auto& rule = consumableRewards.front();
    if (!rule) return;
    auto record = Consumable(rule->GetRewardType());
    // A key missing from the catalogue goes on as NONE instead of stopping, so the fields are
    // still overwritten and don't keep the previous reward's values.
    const C type = record ? record->m_myType : C::NONE;
    const bool won = Placement(rule.get()) == "won";
    dgTitle = campaign::Localize(won ? "key_con_wontitle" : "key_con_losttitle");
    dgSubTitle = campaign::Localize(won ? "key_con_wonsubtitle" : "key_con_lostsubtitle");
    rewardRingColor = ISActiveConusmableType(type) ? ActiveConsumableColor : PassiveConsumableColor;
    rewardBGColor = ColorManager::GetColorForConusmableType(type);
    dgDescription = campaign::Localize(DescriptionKey(type));
    // The scene is searched only when the held reference is empty. With no UI manager at all, the
    // image is cleared.
    auto* ui = m_uiManagerRef ? m_uiManagerRef.get() : engine::FindObjectOfType<UIManager>();
    rewardImage = ui ? ui->GetConsumableImage(type) : nullptr;
    dgRewardName = campaign::Localize("key_consumable_" + ConsumableLoadOut::TypeName(type));
}

// Adds the consumable to the player's profile. The catalogue record turns the key into the type
// the profile counts by, so an unknown key is logged and grants nothing; without a profile the
// call has no effect.
void MapScreenUIController::OnConsumableReward(const std::string& key, int amount) {
    auto record = Consumable(key);
    auto* profile = campaign::Profile();
    if (!record) {
        engine::Debug::LogError("advert reward: no consumable " + key + " in the catalogue; nothing granted");
        return;
    }
    if (profile) profile->AddConsumables(record->m_myType, amount);
}

// Sends the analytics event for a finished advert reward, built from the name and rule the last
// delivery left behind. It must run before another delivery replaces them. With no rule held, the
// amount is sent as "0".
void MapScreenUIController::OnRewardDone() {
    auto* gm = campaign::Game();
    auto* profile = campaign::Profile();
    KVAEvent e;
    e.EventName = "Ad_Rewards";
    e.Param_0 = "Consumable";
    e.Param_1 = dgRewardName;
    e.Param_2 = !consumableRewards.empty() && consumableRewards.front()
                    ? std::to_string(AmountOf(*consumableRewards.front()))
                    : "0";
    e.Param_4 = "Done";
    e.Param_5 = gm && gm->m_CurrentSelectedMission ? gm->m_CurrentSelectedMission->m_key : "";
    if (profile) {
        e.Param_6 = profile->LastMissionResult();
        e.Param_7 = profile->LastPlayedBoss();
        e.Param_8 = profile->LastPlayedWinMission();
    }
    e.Param_9 = "Map Screen";
    e.currencyID = "1";
    e.currencyAmount = "1";
    e.SendEvent();
}

void MapScreenUIController::OnVideoClick() {
    RewarderDelegate::PlayVideoFor(consumableRewards, {});
}
