/*
 * Sends a typed code to the redeem service and turns the answer into a reward popup and inventory
 * grants. RedeemButtonClick raises a loading popup and starts the request; OnReedemProcessResult
 * receives the answer, and ShowInvalidKey or PopulateReward replaces the loading popup. The
 * rewards are parsed into `m_rewardsContainer`, which must be filled before PopulateReward and
 * AddRewardToInventory read it. The popup presents the first reward, while the whole list is
 * granted.
 */
#include "store/RedeemController.h"

#include "core/foundations/LocalizationManager.h"
#include "core/foundations/ScreenControls.h"
#include "core/foundations/TextHelpers.h"
#include "core/foundations/UtilityClass.h"
#include "core/persistence/ConsumableLoadOut.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engagement/redeem/ReedemReward.h"
#include "engine/Debug.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "menu/navigation/PopupNames.h"
#include "menu/popups/DoneButtonPopup.h"
#include "menu/popups/PopupController.h"
#include "menu/services/UIManager.h"
#include "menu/widgets/ColorManager.h"
#include "plugins/PluginsManager.h"
#include "store/RedeemedPopupController.h"
#include "store/StoreItemGrant.h"

using ItemType = TypeInfoScript::eItemType;

ENGINE_COMPONENT(RedeemController) {
    using R = RedeemController;
    type.Base<PopUp>()
        .Field("m_gameURL", &R::m_gameURL)
        .Field("m_textInput", &R::m_textInput)
        .Field("m_redeemButton", &R::m_redeemButton)
        .Field("m_CTA", &R::m_CTA)
        .Method("RedeemButtonClick", &R::RedeemButtonClick)
        .Method("RedirectURLBtnClick", &R::RedirectURLBtnClick)
        .Method("CloseRedeemPopUp", &R::CloseRedeemPopUp);
}

namespace {

constexpr const char* kLoadingPopup = "RevengeLoading";

PopupController* RedeemPopups() {
    return PopupController::Instance();
}

// The match is exact and case-sensitive; any other name gives no value, and the reward is then
// shown without an icon.
std::optional<eCurrencyType> RedeemCurrencyByName(const std::string& name) {
    if (name == "PREMIUM") return eCurrencyType::PREMIUM;
    if (name == "INTEL") return eCurrencyType::INTEL;
    if (name == "GRIND") return eCurrencyType::GRIND;
    return std::nullopt;
}

using controls::Show;

}  // namespace

void RedeemController::Start() {
    if (auto url = PluginsManager::GetVariableValue("GameNameURL"); url && m_gameURL)
        m_gameURL->SetText(*url);
    PopUp::Start();
    m_rewardsContainer = RewardsContainer();
}

void RedeemController::Update() {
    // Checked every frame, so the button, its label colour and the animation follow the text field
    // without a change event.
    const bool typed = m_textInput && !m_textInput->text().empty();
    if (m_redeemButton) {
        m_redeemButton->SetInteractable(typed);
        if (auto* label = m_redeemButton->GetComponentInChildren<engine::Text>())
            label->color = typed ? ColorManager::GreenColor() : engine::Color::grey();
    }
    if (!m_CTA) return;
    if (typed)
        m_CTA->PlayForward();
    else
        m_CTA->Pause();
}

void RedeemController::RedeemButtonClick() {
    // Offline presses end before the loading popup goes up, as it is the answer's handler that
    // takes that popup down.
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) return;
    // Raised before the request is sent: the handler closes the current popup first, so an answer
    // arriving at once must already find the loading popup there.
    if (auto* popups = RedeemPopups()) popups->ActivatePopup(kLoadingPopup, nullptr, SlideFrom::RIGHTSIDE);
    // Taken before the field is cleared at the end of this method.
    const std::string code = m_textInput ? m_textInput->text() : std::string();
    // The answer may arrive after this popup is destroyed, so the callback holds a reference it
    // can test; a plain `this` could dangle.
    engine::Ref<RedeemController> self(this);
    auto done = [self](const Result* result) {
        if (self) self->OnReedemProcessResult(result);
    };
    // A client that has been set takes the place of the built-in service. It may report null for
    // no result, whereas the built-in path passes the address of a real record.
    if (RedeemClient)
        RedeemClient(code, done);
    else
        KVPlugins::ReedemRewardAPI::ReedemReward::Reedem(code, [done](const Result& r) { done(&r); });
    if (m_textInput) m_textInput->SetText("");
}

void RedeemController::RedirectURLBtnClick() {
    if (auto url = PluginsManager::GetVariableValue("GameRedirectURL"); url && !url->empty())
        engine::Application::OpenURL(*url);
}

void RedeemController::CloseRedeemPopUp() {
    if (auto* popups = RedeemPopups()) popups->DeactivatePopup();
}

void RedeemController::ShowInvalidKey() {
    auto* popups = RedeemPopups();
    if (!popups) return;
    // Takes down the loading popup first, so the error does not open on top of it.
    popups->DeactivatePopup();
    auto* popup = popups->ActivatePopup(PopupNames::DoneScreenPopUp, nullptr, SlideFrom::RIGHTSIDE);
    if (auto* done = popup ? popup->GetComponent<DoneButtonPopup>() : nullptr)
        done->SetUpTitleBody("Invalid Key", "Incorrect Redeem code / Invalid Key.");
}

void RedeemController::OnReedemProcessResult(const Result* result) {
    if (!result) {
        // Without a record the loading popup would stay up for good.
        m_redeemResult = "null";
        engine::Debug::LogError("RedeemController: the redeem service gave no result");
        ShowInvalidKey();
        return;
    }
    // A code already collected and a service error end in the same message.
    if (result->IsCollected() || result->IsError()) return ShowInvalidKey();
    std::string error;
    auto rewards = DataSaveUtility::Create<RewardsContainer>(result->DeveloperData().value_or(""), &error);
    // The test for an empty list is what allows PopulateReward to read the first item without
    // checking.
    if (!rewards || rewards->m_rewardItemList.empty()) {
        engine::Debug::LogError("RedeemController: the code's reward data is unreadable or empty " + error);
        return ShowInvalidKey();
    }
    m_rewardsContainer = *rewards;
    PopulateReward();
    // Runs whatever PopulateReward managed to show: its early returns skip the display only, and
    // the rewards are still granted.
    AddRewardToInventory();
}

// Precondition: the reward list has at least one item.
void RedeemController::PopulateReward() {
    auto* popups = RedeemPopups();
    if (!popups) return;
    popups->DeactivatePopup();
    auto* popup = popups->ActivatePopup(PopupNames::REDEEMED_POPUP, nullptr, SlideFrom::RIGHTSIDE);
    auto* shown = popup ? popup->GetComponent<RedeemedPopupController>() : nullptr;
    if (!shown) return;
    const RewardItem& item = m_rewardsContainer.m_rewardItemList.front();
    auto* gm = GlobalManager::Get();
    auto* warehouse = gm && gm->m_dataWarehouse ? gm->m_dataWarehouse.get() : nullptr;
    using GeneralUtils::UtilityClass;
    // Stays null when the lookup or the type yields nothing, and the assignment below then clears
    // the image's sprite.
    engine::Sprite* icon = nullptr;
    // Looked up ahead of the switch because the name and power texts further down need them as
    // well as the icon.
    std::shared_ptr<WeaponData> weapon;
    std::shared_ptr<VehicleData> vehicle;
    if (warehouse && item.m_itemType == ItemType::Weapon)
        weapon = warehouse->m_weaponDataManager.GetWeaponForKey(item.m_itemKey);
    if (warehouse && item.m_itemType == ItemType::Vehicle)
        vehicle = warehouse->m_vehicleDataManager.GetVehicleForKey(item.m_itemKey);
    switch (item.m_itemType) {
        case ItemType::Weapon:
            if (weapon)
                icon = UtilityClass::Load<engine::Sprite>("UIIcons/WeaponsIcon/" + weapon->m_iconName);
            break;
        case ItemType::Vehicle:
            if (vehicle)
                icon = UtilityClass::Load<engine::Sprite>("UIIcons/VehiclesIcon/" + vehicle->m_iconName);
            break;
        case ItemType::Consumable:
            if (auto c = warehouse ? warehouse->m_consumableDataManager.GetConsumableForKey(item.m_itemKey)
                                   : nullptr) {
                // The file name is the type name in lower case, so a type called "Flare" would
                // load "UIIcons/ConsumableIcon/flare".
                icon = UtilityClass::Load<engine::Sprite>(
                    "UIIcons/ConsumableIcon/" +
                    TextHelpers::ToLower(ConsumableLoadOut::TypeName(c->m_myType)));
            }
            break;
        case ItemType::Currency:
            if (auto type = RedeemCurrencyByName(item.m_itemKey))
                if (auto* go = engine::GameObject::Find("UIManager"))
                    if (auto* ui = go->GetComponent<UIManager>()) icon = ui->GetCurrencyIcon(*type);
            break;
        default:
            break;
    }
    if (shown->m_reward)
        if (auto* image = shown->m_reward->GetComponentInChildren<engine::Image>()) image->sprite = icon;
    // Weapons and vehicles show a name and power and hide the count; the other types do the
    // reverse.
    if (item.m_itemType == ItemType::Weapon || item.m_itemType == ItemType::Vehicle) {
        Show(shown->m_count.get(), false);
        // If neither record was found, the name is empty and the power reads 0.
        const std::string name = weapon ? weapon->m_name : vehicle ? vehicle->m_name : std::string();
        if (shown->m_name) shown->m_name->SetText(LocalizationManager::GetTranslation(name));
        if (shown->m_threat)
            shown->m_threat->SetText(
                weapon ? "Power: " + std::to_string(weapon->m_threatRating) + "/<color=#F36946FF>" +
                             std::to_string(weapon->GetTotalThreatRatingForWeapon()) + "</color>"
                       : "Power: " + std::to_string(vehicle ? vehicle->m_baseThreatRating : 0));
        return;
    }
    Show(shown->m_threat.get(), false);
    Show(shown->m_name.get(), false);
    if (!shown->m_count) return;
    // Relies on the order of the enum: a type placed after Currency is logged as invalid and shows
    // no count, even though AddRewardToInventory still passes it on.
    if (static_cast<int>(item.m_itemType) > static_cast<int>(ItemType::Currency)) {
        engine::Debug::LogError("Invalid Item Found : " + item.m_itemKey);
        shown->m_count->SetText("No count found");
    } else {
        shown->m_count->SetText(std::to_string(item.m_itemCount));
    }
}

// Walks the full list, so a code carrying three rewards shows one in the popup and passes all
// three to the grant.
void RedeemController::AddRewardToInventory() {
    for (const auto& item : m_rewardsContainer.m_rewardItemList)
        StoreItemGrant::Grant(item.m_itemType, item.m_itemKey, item.m_itemCount, false);
}
