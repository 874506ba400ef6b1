/*
 * Shows how far a tier is completed and what its reward is, then grants that reward on request.
 * SetTierInfo picks the reward item, sets progress and buttons, and draws the item according to
 * its type. ClaimReward works on the stored item, so SetTierInfo has to run first. A claim hands
 * the item to the player profile or the game manager, marks the tier's progress record as claimed,
 * sends an analytics event and closes the popup. The claimed flag in that record links the two
 * halves: it hides the claim button and stops a second grant.
 */
#include "campaign/TierRewardPopup.h"

#include <cctype>
#include <cmath>

#include "campaign/CampaignServices.h"
#include "core/foundations/ScreenControls.h"
#include "core/foundations/TextHelpers.h"
#include "core/foundations/UtilityClass.h"
#include "core/persistence/ConsumableLoadOut.h"
#include "core/persistence/CurrencyByType.h"
#include "core/persistence/MissionProgressData.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engagement/KVAEvent.h"
#include "engine/ui/RectTransform.h"
#include "menu/popups/PopupController.h"
#include "menu/services/UIManager.h"
#include "menu/widgets/ColorManager.h"
#include "missions/TierRewardManager.h"
#include "store/StoreItemGrant.h"

ENGINE_COMPONENT(TierRewardPopup) {
    using T = TierRewardPopup;
    type.Base<PopUp>();
    type.Field("m_mainImage", &T::m_mainImage);
    type.Field("m_perkBg", &T::m_perkBg);
    type.Field("m_perkRing", &T::m_perkRing);
    type.Field("m_header", &T::m_header);
    type.Field("m_tierDesc", &T::m_tierDesc);
    type.Field("m_itemName", &T::m_itemName);
    type.Field("m_itemDesc", &T::m_itemDesc);
    type.Field("m_tierProgressionText", &T::m_tierProgressionText);
    type.Field("m_tierProgress", &T::m_tierProgress);
    type.Field("m_claimBtn", &T::m_claimBtn);
    type.Field("m_doneBtn", &T::m_doneBtn);
    type.Method("ClaimReward", &T::ClaimReward);
    type.Method("CloseCurrentPopup", &T::CloseCurrentPopup);
}

namespace {

using Kind = TypeInfoScript::eItemType;

using controls::Write;

using controls::Show;

// A profile without a wallet counts as a balance of 0, so the analytics event can still be filled
// in.
int BalanceOf(PlayerProfile& profile, eCurrencyType type) {
    auto wallet = profile.Wallet();
    return wallet ? CurrencyByType::Balance(*wallet, type) : 0;
}

// A key other than "GRIND" or "INTEL" falls back to PREMIUM. The display and the claim both
// convert through here, so the currency and amount shown match those granted.
CurrencyItem CurrencyOf(const TierRewardItem& item) {
    eCurrencyType type = eCurrencyType::PREMIUM;
    if (item.m_itemKey == "GRIND") type = eCurrencyType::GRIND;
    if (item.m_itemKey == "INTEL") type = eCurrencyType::INTEL;
    return {type, item.m_itemCount};
}

// Callers must accept null, which they treat as not claimed.
std::shared_ptr<MissionProgressData> Progress(int tier) {
    auto* profile = campaign::Profile();
    return profile ? profile->GetTierDataOfPlayer(tier) : nullptr;
}

}  // namespace

// The perk background and ring belong to consumables, and SetTierInfo turns them on for that type.
// It therefore has to run after this method, or the two images would be hidden again.
void TierRewardPopup::OnEnable() {
    Show(m_perkBg, false);
    Show(m_perkRing, false);
}

void TierRewardPopup::SetTierInfo(float completion, int tierIndex) {
    m_tierIndex = tierIndex;
    auto* gm = campaign::Game();
    if (gm && gm->m_tierRewardMgr) {
        const auto rewards = gm->m_tierRewardMgr->GetRewardsForTier(tierIndex);
        // Just the first reward of the tier is shown and granted; further entries in the list are
        // ignored here.
        if (!rewards.empty()) m_rewardItem = rewards.front();
    }
    // The percentage is rounded up, so a started tier does not read 0%: a completion of 0.421
    // gives 42.1 and shows "43%", while 0 stays "0%".
    Write(m_tierProgressionText, std::to_string(static_cast<int>(std::ceil(completion * 100.0f))) + "%");
    if (m_tierProgress) m_tierProgress->SetValue(completion);
    auto progress = Progress(tierIndex);
    const bool claimed = progress && progress->m_isRewardClaimed;
    // A claimed reward shows its done state: offering the claim again would grant it twice.
    const bool claimable = completion == 1.0f && !claimed;
    // The two buttons are complementary: one of them is shown, and done also stands for a tier
    // still in progress.
    Show(m_claimBtn, claimable);
    Show(m_doneBtn, !claimable);
    // Header and description depend on completion alone, so a tier whose reward is already claimed
    // keeps the congratulation texts.
    Write(m_header, campaign::Localize(completion == 1.0f ? "key_congratulations" : "key_GetReward"));
    Write(m_tierDesc,
          campaign::Localize(completion == 1.0f ? "key_tier_100complete" : "key_tier_inprogress"));
    // Progress, buttons and headings are already set at this point, so they are right even for a
    // tier without a reward.
    if (!m_rewardItem) return;
    // Without a warehouse the lookups below yield null and the item's widgets stay as they are.
    // The currency case does not need it.
    auto* wh = gm && gm->m_dataWarehouse ? gm->m_dataWarehouse.get() : nullptr;
    // Weapon pictures ask for the sprite's native size; vehicle and consumable pictures keep the
    // size of the image.
    auto picture = [this](const std::string& path, bool nativeSize) {
        if (!m_mainImage) return;
        m_mainImage->sprite = GeneralUtils::UtilityClass::Load<engine::Sprite>(path);
        if (nativeSize) m_mainImage->SetNativeSize();
    };
    const auto white = ColorManager::WhiteColor();
    switch (m_rewardItem->m_itemTypeEnum) {
        case Kind::Weapon:
            if (auto w = wh ? wh->m_weaponDataManager.GetWeaponForKey(m_rewardItem->m_itemKey) : nullptr) {
                picture("UIIcons/WeaponsIconSideways/" + w->m_iconName + "_Sideways", true);
                Write(m_itemName, campaign::Localize(w->m_name));
                // The weapon's own rating is white and its total orange after a slash: ratings of
                // 40 and 90 read "40/90" behind the localised power label.
                Write(m_itemDesc,
                      campaign::Localize("key_power") +
                          ColorManager::SetColor(white, std::to_string(w->m_threatRating)) +
                          ColorManager::SetColor(ColorManager::OrangeColor(),
                                                 "/" + std::to_string(w->GetTotalThreatRatingForWeapon())));
            }
            break;
        case Kind::Vehicle:
            if (auto v = wh ? wh->m_vehicleDataManager.GetVehicleForKey(m_rewardItem->m_itemKey) : nullptr) {
                picture("UIIcons/VehiclesIcon/" + v->m_iconName, false);
                Write(m_itemName, campaign::Localize(v->m_name));
                Write(m_itemDesc, campaign::Localize("key_power") +
                                      ColorManager::SetColor(white, std::to_string(v->m_baseThreatRating)));
            }
            break;
        case Kind::Consumable:
            if (auto c =
                    wh ? wh->m_consumableDataManager.GetConsumableForKey(m_rewardItem->m_itemKey) : nullptr) {
                // The type name serves twice: as it stands in the text key, and in lower case in
                // the picture path. A type named Foo would use "key_consumable_Foo" and
                // "UIIcons/ConsumableIcon/foo".
                Write(m_itemName,
                      campaign::Localize("key_consumable_" + ConsumableLoadOut::TypeName(c->m_myType)));
                picture("UIIcons/ConsumableIcon/" +
                            TextHelpers::ToLower(ConsumableLoadOut::TypeName(c->m_myType)),
                        false);
                Write(m_itemDesc, "X " + std::to_string(m_rewardItem->m_itemCount));
                Show(m_perkBg, true);
                Show(m_perkRing, true);
                if (m_perkBg) m_perkBg->color = ColorManager::GetColorForConusmableType(c->m_myType);
                if (m_perkRing)
                    m_perkRing->color = ColorManager::GetColorForActiveConusmableType(c->m_myType);
            }
            break;
        case Kind::Currency: {
            const auto item = CurrencyOf(*m_rewardItem);
            const char* name = item.type == eCurrencyType::GRIND   ? "key_grind"
                               : item.type == eCurrencyType::INTEL ? "key_intel"
                                                                   : "key_premium";
            Write(m_itemName, campaign::Localize(name));
            Write(m_itemDesc, "X " + std::to_string(item.value));
            if (m_mainImage) {
                // The currency icon comes from the UIManager component, found through its object's
                // name. If either is absent the image keeps its sprite but is still resized below.
                auto* menu = engine::GameObject::Find("UIManager");
                auto* ui = menu ? menu->GetComponent<UIManager>() : nullptr;
                if (ui) m_mainImage->sprite = ui->GetCurrencyIcon(item.type);
                // The cast gives null when the transform is not a RectTransform, and the size is
                // then left alone.
                if (auto* rect = dynamic_cast<engine::RectTransform*>(m_mainImage->transform()))
                    rect->SetSizeDelta(engine::Vector2(345.0f, 210.0f));
            }
            break;
        }
        default:
            break;
    }
}

void TierRewardPopup::ClaimReward() {
    if (!m_rewardItem) {
        engine::Debug::Log("Reward doesnot exist");
        return;
    }
    // The claimed flag is read again at the moment of the claim, because the button state dates
    // from the last SetTierInfo call. A repeated click ends here with nothing granted.
    auto progress = Progress(campaign::SelectedTier());
    if (progress && progress->m_isRewardClaimed) {
        engine::Debug::LogWarning("tier reward already claimed");
        CloseCurrentPopup();
        return;
    }
    auto* gm = campaign::Game();
    auto* profile = campaign::Profile();
    auto* wh = gm && gm->m_dataWarehouse ? gm->m_dataWarehouse.get() : nullptr;
    // Leaving here grants nothing and sets no flag, so the claim can be made again later. The
    // popup stays open.
    if (!profile || !wh) return;
    // This is a reference into the reward item, and it is used up to the event below, so
    // m_rewardItem must not be replaced in between.
    const auto& key = m_rewardItem->m_itemKey;
    switch (m_rewardItem->m_itemTypeEnum) {
        case Kind::Weapon:
            if (auto w = wh->m_weaponDataManager.GetWeaponForKey(key)) {
                // A weapon already owned is not added a second time, but it is equipped in either
                // case.
                if (!profile->IsWeaponBought(key)) profile->AddWeaponToInventory(*w);
                profile->SetEquippedWeapon(key);
            }
            break;
        case Kind::Vehicle:
            if (auto v = wh->m_vehicleDataManager.GetVehicleForKey(key)) profile->AddVehicleToInventory(*v);
            break;
        case Kind::Consumable:
            // The record supplies the type, while the amount comes from the reward item.
            if (auto c = wh->m_consumableDataManager.GetConsumableForKey(key))
                profile->AddConsumables(c->m_myType, m_rewardItem->m_itemCount);
            break;
        case Kind::Currency:
            // No null check is needed for gm: wh is non-null here, and it can only come from an
            // existing game manager.
            gm->AddCurrencyItem(CurrencyOf(*m_rewardItem));
            break;
        case Kind::TauntCard:
            break;
        default:
            engine::Debug::Log("Invalid Item Found : " + key);
            break;
    }
    // Set before the popup closes, so that opening it again for this tier shows the done button.
    if (progress) progress->m_isRewardClaimed = true;
    KVAEvent e;
    e.EventName = "Tier_Completion_Reward_Collect";
    e.Param_0 = StoreItemGrant::ItemTypeName(m_rewardItem->m_itemTypeEnum);
    e.Param_1 = key;
    e.Param_2 = std::to_string(m_rewardItem->m_itemCount);
    e.Param_3 = std::to_string(campaign::SelectedTier());
    e.Param_6 = std::to_string(campaign::PlayerLevel());
    e.Param_7 = profile->LastPlayedBoss();
    e.Param_8 = profile->LastPlayedWinMission();
    e.Param_10 = "Source";
    // The currency fields are filled for currency rewards alone. The balance is read after
    // AddCurrencyItem was called, so this block must stay below the switch.
    if (m_rewardItem->m_itemTypeEnum == Kind::Currency) {
        const auto item = CurrencyOf(*m_rewardItem);
        e.currencyID = CurrencyByType::AnalyticsId(item.type);
        e.currencyAmount = std::to_string(item.value);
        e.accountBalance = std::to_string(BalanceOf(*profile, item.type));
    }
    e.SendEvent();
    CloseCurrentPopup();
}

void TierRewardPopup::CloseCurrentPopup() {
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
}
