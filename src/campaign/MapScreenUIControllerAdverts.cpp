// The free consumables the campaign map offers for watching a rewarded advert.
#include <algorithm>
#include <cctype>

#include "campaign/CampaignServices.h"
#include "campaign/MapScreenUIController.h"
#include "campaign/RewarderDelegate.h"
#include "core/state/GlobalManager.h"
#include "engagement/KVAEvent.h"
#include "engine/math/Random.h"
#include "menu/PopupController.h"

namespace {

using C = TypeInfoScript::ConsumableType;

const char* DescriptionKey(C type) {
    const char* key = TypeInfoScript::ConsumableDescriptionKey(type);
    return *key ? key : "key_comingsoon";
}

std::shared_ptr<ConsumableData> Consumable(const std::string& key) {
    auto* gm = campaign::Game();
    return gm && gm->m_dataWarehouse ? gm->m_dataWarehouse->m_consumableDataManager.GetConsumableForKey(key)
                                     : nullptr;
}

}  // namespace

bool MapScreenUIController::ISActiveConusmableType(C type) {
    return type == C::LA_ROCKETDAMAGE || type == C::LA_MGDAMAGE || type == C::HA_MISSILEDAMAGE ||
           type == C::HA_RAPIDCANNON;
}

void MapScreenUIController::ToggleRewardPopup(engine::Ref<PopUp>& held, const char* name, bool state) {
    // A popup closed by other means reads as not held.
    if (state && !held) {
        if (auto* popups = PopupController::Instance())
            held = popups->ActivatePopup(name, nullptr, SlideFrom::RIGHTSIDE);
    } else if (held) {
        if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
        held = nullptr;
    }
}

void MapScreenUIController::OnPVERewardAvaliabilty(bool state) {
    ToggleRewardPopup(pverewardPopup, "PVEADRewardPopUp", state);
}

void MapScreenUIController::OnPVPRewardAvaliabilty(bool state) {
    ToggleRewardPopup(pvprewardPopup, "PVPADRewardPopUp", state);
}

void MapScreenUIController::OnConsumableReward(std::vector<std::shared_ptr<campaign::IReward>> rewards) {
    if (rewards.empty()) return;
    if (rewards.size() != 1) {
        const int pick = engine::Random::Range(0, static_cast<int>(rewards.size()));
        rewards = {rewards[static_cast<std::size_t>(pick)]};
    }
    consumableRewards = rewards;
    const auto& rule = consumableRewards.front();
    if (!rule) return;
    auto record = Consumable(rule->GetRewardType());
    const C type = record ? record->m_myType : C::NONE;
    const bool won = rule->placement == "won";
    dgTitle = campaign::Localize(won ? "key_con_wontitle" : "key_con_losttitle");
    dgSubTitle = campaign::Localize(won ? "key_con_wonsubtitle" : "key_con_lostsubtitle");
    rewardRingColor = ISActiveConusmableType(type) ? ActiveConsumableColor : PassiveConsumableColor;
    dgDescription = campaign::Localize(DescriptionKey(type));
    std::string name = ConsumableLoadOut::TypeName(type);
    dgRewardName = campaign::Localize("key_consumable_" + name);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    rewardImage = engine::Resources::Load<engine::Sprite>("UIIcons/ConsumableIcon/" + name);
}

void MapScreenUIController::OnConsumableReward(const std::string& key, int amount) {
    auto record = Consumable(key);
    auto* profile = campaign::Profile();
    if (!record) {
        engine::Debug::LogError("advert reward: no consumable " + key + " in the catalogue; nothing granted");
        return;
    }
    if (profile) profile->AddConsumables(record->m_myType, amount);
}

void MapScreenUIController::OnRewardDone() {
    auto* gm = campaign::Game();
    auto* profile = campaign::Profile();
    KVAEvent e;
    e.EventName = "Ad_Rewards";
    e.Param_0 = "Consumable";
    e.Param_1 = dgRewardName;
    e.Param_2 = !consumableRewards.empty() && consumableRewards.front()
                    ? std::to_string(consumableRewards.front()->GetAmount())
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
    campaign::RewarderDelegate::PlayVideoFor(consumableRewards, {});
}
