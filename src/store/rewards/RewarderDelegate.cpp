/*
 * Carries a rewarded advert from request to payout through one shared instance. PlayVideoFor parks
 * the rules and the callback on it, and the ad manager's later result, which brings neither, picks
 * them up again. A full success runs DelegateTask, which pays, sends the Ad_Rewards event and then
 * calls back; the popup comes last. Delivery covers the whole list, while the event and the popup
 * describe just its first rule.
 */
#include "store/rewards/RewarderDelegate.h"

#include "core/foundations/LocalizationManager.h"
#include "core/foundations/TextHelpers.h"
#include "core/persistence/ConsumableLoadOut.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engagement/KVAEvent.h"
#include "engagement/KVAdSupportManager.h"
#include "menu/popups/OKPopup.h"
#include "menu/popups/PopupController.h"
#include "menu/services/UIManager.h"
#include "menu/widgets/ColorManager.h"
#include "plugins/foundation/Debug.h"
#include "store/rewards/EnergyReward.h"
#include "store/rewards/GoldReward.h"
#include "store/rewards/InitializeFreeReward.h"
#include "store/rewards/MultiplierReward.h"
#include "store/rewards/PVEConsumableReward.h"
#include "store/rewards/PVPConsumableReward.h"

namespace {

// An int 50 becomes "50". Whatever is not an int is read as a float, so a further alternative in
// Amount would need its own branch here, or std::get would throw.
std::string AmountText(const IReward::Amount& a) {
    return std::holds_alternative<int>(a) ? std::to_string(std::get<int>(a))
                                          : TextHelpers::ShortestText(std::get<float>(a));
}

}  // namespace

ENGINE_COMPONENT(RewarderDelegate) {
    type.Field("m_UIManagerRef", &RewarderDelegate::m_UIManagerRef)
        .Method("DelegateTask", &RewarderDelegate::DelegateTask)
        .Method("DeactivatePopup", &RewarderDelegate::DeactivatePopup);
}

void RewarderDelegate::PlayVideoFor(const IReward::List& rules, std::function<void()> callback) {
    auto* self = instance.get();
    if (!self) {
        KVUtils::Diagnostics::Debug::Log("RewarderDelegate: no instance; no video");
        return;
    }
    // Both are stored before the video is asked for, because OnVideoResult is handed only the
    // request's info and reads them back from the instance.
    self->rewards = rules;
    self->callBack = std::move(callback);
    // True while a result is being handled, so a call made from inside that handling, such as from
    // the callback, starts no second video.
    if (inrequest) return;
    KVAdSupportManager::ShowVideoRewardAd(kPlacement, &RewarderDelegate::OnVideoResult);
}

void RewarderDelegate::OnVideoResult(const KVPlugins::AdMediation::AdRequestInfo& info) {
    // Looked up afresh, since the instance may have gone between the request and its result; in
    // that case nothing is paid.
    auto* self = instance.get();
    if (!self) return;
    inrequest = true;
    // Both flags must hold: a request that succeeded without releasing the reward delivers nothing
    // and runs neither the callback nor the popup.
    if (info.isRequestSuccessfull && info.shouldReleaseReward) {
        self->DelegateTask();
        self->ShowOKPopUp(LocalizationManager::GetTranslation("key_freereward_title"),
                          LocalizationManager::GetTranslation("key_freereward_msg"), nullptr);
    }
    inrequest = false;
}

void RewarderDelegate::DelegateTask() {
    KVUtils::Diagnostics::Debug::Log(
        ColorManager::SetColor(ColorManager::GreenColor(), "rewards =" + std::to_string(rewards.size())));
    // The loop walks a copy, so a Deliver that ends up assigning the member list cannot invalidate
    // it. Null entries are skipped.
    const auto rules = rewards;
    for (const auto& r : rules)
        if (r) r->Deliver();
    // Sent before the callback, which may call PlayVideoFor and so replace the list that SendKVA
    // reads.
    SendKVA();
    if (callBack) {
        // A std::exception from the caller's code ends here, so OnVideoResult still reaches the
        // popup and clears inrequest.
        try {
            callBack();
        } catch (const std::exception& e) {
            KVUtils::Diagnostics::Debug::LogException(e);
        }
    }
}

std::string RewarderDelegate::GetName(const IReward* rule) {
    if (!rule) return {};
    if (dynamic_cast<const GoldReward*>(rule)) return "Premium";
    if (dynamic_cast<const EnergyReward*>(rule)) return "Energy";
    if (dynamic_cast<const MultiplierReward*>(rule)) return "Multiplier";
    // A rule of none of the three types above is taken for a consumable and looked up by its
    // reward type. Without a manager, a warehouse or a match the name stays empty.
    auto* gm = GlobalManager::Get();
    auto consumable =
        gm && gm->m_dataWarehouse
            ? gm->m_dataWarehouse->m_consumableDataManager.GetConsumableForKey(rule->GetRewardType())
            : nullptr;
    if (!consumable) return {};
    return LocalizationManager::GetTranslation("key_consumable_" +
                                               ConsumableLoadOut::TypeName(consumable->m_myType));
}

void RewarderDelegate::SendKVA() {
    // Without a first rule there is nothing to describe, so no event goes out.
    if (rewards.empty() || !rewards.front()) return;
    const IReward* rule = rewards.front().get();
    auto* gm = GlobalManager::Get();
    auto profile = gm ? gm->m_playerProfile : nullptr;
    KVAEvent e;
    e.EventName = "Ad_Rewards";
    if (dynamic_cast<const GoldReward*>(rule))
        e.Param_0 = " Free_Gold";
    else if (dynamic_cast<const EnergyReward*>(rule))
        e.Param_0 = "Energy";
    else if (dynamic_cast<const MultiplierReward*>(rule))
        e.Param_0 = "Reward_Doubler";
    else
        e.Param_0 = "Consumable";
    e.Param_1 = GetName(rule);
    e.Param_2 = AmountText(rule->GetAmount());
    e.Param_4 = "Watch_Ad";
    e.Param_5 = gm && gm->m_CurrentSelectedMission ? gm->m_CurrentSelectedMission->m_key : "";
    if (profile) {
        e.Param_6 = profile->LastMissionResult();
        e.Param_7 = profile->LastPlayedBoss();
        e.Param_8 = profile->LastPlayedWinMission();
    }
    e.Param_9 = "Home";
    auto wallet = profile ? profile->Wallet() : nullptr;
    // Only gold and multiplier rules fill the currency fields; a missing wallet counts as a
    // balance of 0.
    if (auto* gold = dynamic_cast<const GoldReward*>(rule)) {
        e.currencyID = "3";
        e.currencyAmount = std::to_string(gold->amount);
        e.accountBalance = std::to_string(wallet ? wallet->PremiumCurrecny() : 0);
    } else if (auto* multiplier = dynamic_cast<const MultiplierReward*>(rule)) {
        // An amount of 2 on a baseGrind of 150 gives 300; with 500 grind in the wallet the balance
        // is reported as 800.
        const float grind = multiplier->amount * multiplier->baseGrind;
        e.currencyID = "1";
        e.currencyAmount = TextHelpers::ShortestText(grind);
        e.accountBalance =
            TextHelpers::ShortestText(grind + static_cast<float>(wallet ? wallet->GrindCurrency() : 0));
    }
    e.SendEvent();
}

void RewarderDelegate::ShowOKPopUp(const std::string& title, const std::string& message,
                                   std::function<void()> ok) {
    auto* popups = PopupController::Instance();
    auto* popup = popups ? popups->ActivatePopup(kPopup, nullptr, SlideFrom::RIGHTSIDE) : nullptr;
    if (!popup) return;
    if (auto* okPopup = popup->GetComponent<OKPopup>()) {
        // OnVideoResult passes no handler, so its OK button just closes the popup.
        if (!ok) ok = [this] { DeactivatePopup(); };
        okPopup->SetPopUpInformation(title, message, std::move(ok), "", "");
    }
    // InitReward gets a raw pointer to a rule that the rewards list owns, or null when the list is
    // empty.
    if (auto* init = popup->GetComponent<InitializeFreeReward>())
        init->InitReward(rewards.empty() ? nullptr : rewards.front().get(), m_UIManagerRef.get());
}

void RewarderDelegate::DeactivatePopup() {
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
}
