/*
 * Fills the store's bottom bar with one tab per catalogue aircraft and keeps the rest of the
 * screen in step with the selected one. A tab press, the initial fill and an equip all go through
 * SetSelectedVehicle, which replaces the button, the 3D model and the texts. Models load in a
 * coroutine, and m_modelGeneration decides whether a finished load still belongs to the current
 * selection. Buying adds the aircraft to the profile, equips it and then refreshes the tabs. The
 * selection is shared with the full-screen view through UIManager's m_selectedVehicle.
 */
#include "arsenal/VehicleScreenController.h"

#include <algorithm>

#include "arsenal/UI3DVehicle.h"
#include "arsenal/VehicleContainer.h"
#include "arsenal/VehicleDataManager.h"
#include "arsenal/WeaponDataManager.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/UtilityClass.h"
#include "core/persistence/DataPaths.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalAccessor.h"
#include "core/state/GlobalManager.h"
#include "core/state/LoadingManager.h"
#include "core/state/WarehouseData.h"
#include "engagement/KVAEvent.h"
#include "engine/ui/CanvasGroup.h"
#include "menu/navigation/HangarScreenNames.h"
#include "menu/popups/PopupController.h"
#include "menu/services/NotificationManager.h"
#include "menu/services/UIManager.h"
#include "menu/widgets/ColorManager.h"
#include "menu/widgets/InformationPanel.h"
#include "store/BottomBarController.h"
#include "store/ButtonInstigator.h"
#include "store/StoreNavigationController.h"

ENGINE_COMPONENT(VehicleScreenController) {
    using S = VehicleScreenController;
    type.Base<StoreUIController>();
    type.Field("iPanel", &S::iPanel)
        .Field("m_vehicleDesc", &S::m_vehicleDesc)
        .Field("m_threatRatingMax", &S::m_threatRatingMax);
    type.Method("OnEquipVehicle", &S::OnEquipVehicle);
    type.Method("OnFullScreen", &S::OnFullScreen);
}

namespace {

// Gives 0 without a profile or player data, so an aircraft that requires level 1 or more then
// counts as locked.
int VehicleScreenPlayerLevel(PlayerProfile* profile) {
    auto data = profile ? profile->PlayerData() : nullptr;
    return data ? data->Level() : 0;
}

bool OnOffer(const std::string& key) {
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_notificationManager) return false;
    const auto& list = gm->m_notificationManager->VehicleOnOffer();
    return std::find(list.begin(), list.end(), key) != list.end();
}

// Scene buttons carry their meaning in the name of their parent object. A missing button or parent
// gives an empty name, which the callers pass on like any other.
std::string ParentName(engine::Button* button) {
    auto* parent = button ? button->transform()->parent() : nullptr;
    return parent ? parent->gameObject()->name() : "";
}
}  // namespace

void VehicleScreenController::OnEnable() {
    StoreUIController::OnEnable();
    // The flag keeps a repeated enable from subscribing twice, which would run SetSelectedVehicle
    // twice for one press.
    if (m_bottomBarControllerRef && !m_subscribed) {
        m_bottomBarControllerRef->ButtonPressEvent.Subscribe(this,
                                                             &VehicleScreenController::SetSelectedVehicle);
        m_subscribed = true;
    }
    Profile();
}

void VehicleScreenController::OnDisable() {
    if (m_bottomBarControllerRef) {
        m_bottomBarControllerRef->Clear();
        m_bottomBarControllerRef->ButtonPressEvent.Unsubscribe(this,
                                                               &VehicleScreenController::SetSelectedVehicle);
    }
    // Reset so that the next OnEnable subscribes again.
    m_subscribed = false;
    ++m_modelGeneration;  // a model still loading is not placed
    StoreUIController::OnDisable();
}

void VehicleScreenController::PopulateBottomBar() {
    FillBar(false);
}

void VehicleScreenController::RefreshBottomBar() {
    FillBar(true);
}

// With refresh false the bar is built and the initial selection made; with refresh true the
// existing tabs are redrawn in place, leaving selection, placeholders and notifications alone.
void VehicleScreenController::FillBar(bool refresh) {
    auto* bar = m_bottomBarControllerRef.get();
    auto* catalogue = Global::Warehouse();
    auto* ui = UI();
    auto* profile = Profile();
    if (!bar || !catalogue) return;
    const auto& vehicles = catalogue->m_vehicleDataManager.AllVehicleData();
    const int n = static_cast<int>(vehicles.size());
    // The bar has at least four tabs: two aircraft give four tabs, the last two being
    // placeholders, while six aircraft give six.
    if (!refresh) bar->SetUpBottomBar("VehicleContainer", n < 4 ? 4 : n, 0, true, true);
    const auto tiles = bar->SpawnedObjects();
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
        auto* tab = tiles[i] ? tiles[i]->GetComponent<VehicleContainer>() : nullptr;
        if (!tab) continue;
        // Tab i belongs to catalogue entry i, so a null entry leaves a placeholder in its place
        // instead of shifting the later aircraft.
        if (i >= n || !vehicles[i]) {
            if (!refresh) tab->ShowPlaceholder(i);
            continue;
        }
        const auto& vehicle = *vehicles[i];
        tab->ShowVehicle(vehicle);
        // Only the first fill follows the stored selection. If no key matches it, no aircraft is
        // selected here and the screen waits for a press.
        if (!refresh && ui && vehicle.m_key == ui->m_selectedVehicle) {
            tab->SetToSelectState();
            SetSelectedVehicle(vehicle.m_key);
        }
        if (!refresh && OnOffer(vehicle.m_key)) AddNotificationOnButtons(tab, "VEHICLES");
        // The first fill skips the discount tag for aircraft already bought; a refresh updates it
        // for those too, since one may have been bought since the tab was built.
        if (refresh || !(profile && profile->IsVehicleBought(vehicle.m_key)))
            ShowDiscount(&vehicle, tab->m_offertag.get());
    }
}

// Safe to call again for the aircraft already shown: OnEquipVehicle does so to redraw the button.
// An unknown key removes the button but keeps the previous selection, model and texts.
void VehicleScreenController::SetSelectedVehicle(const std::string& vehicleKey) {
    auto* catalogue = Global::Warehouse();
    auto vehicle = catalogue ? catalogue->m_vehicleDataManager.GetVehicleForKey(vehicleKey) : nullptr;
    if (m_btnInstigator) m_btnInstigator->Clear();
    if (!vehicle) return;
    m_selectedVehicle = vehicle;
    if (m_modelAnchor && m_modelAnchor->transform()->childCount() > 0) {
        // Counts down because each immediate destroy shortens the child list. The destroy must be
        // immediate so that the old model no longer holds its assets when the unused ones are
        // unloaded below.
        for (int i = m_modelAnchor->transform()->childCount() - 1; i >= 0; --i)
            engine::Object::DestroyImmediate(m_modelAnchor->transform()->GetChild(i)->gameObject());
        engine::Resources::UnloadUnusedAssets();
    }
    // Raised even when the new aircraft has no model name, so that a load still running for the
    // previous aircraft is not placed under this one.
    ++m_modelGeneration;
    if (!vehicle->m_3dModelName.empty()) StartCoroutine(LoadMesh(vehicle->m_3dModelName, m_modelGeneration));
    auto* profile = Profile();
    if (profile && profile->IsVehicleBought(vehicle->m_key)) {
        if (m_btnInstigator) {
            m_btnInstigator->SpawnButton(ButtonInstigator::GOTOBUTTON);
            // The equipped aircraft keeps a button as a label with its action disabled; only the
            // other owned aircraft get the equip handler.
            if (profile->IsVehicleEquipped(vehicle->m_key)) {
                m_btnInstigator->SetButtonProps(Tr("key_equipped"), false);
                m_btnInstigator->DisableCtaOnBtn();
            } else {
                m_btnInstigator->SetButtonProps(Tr("key_Equip"), false);
                m_btnInstigator->ButtonPressEvent.Subscribe(this, &VehicleScreenController::OnEquipVehicle);
            }
        }
    } else {
        // For a player at level 3, an aircraft requiring level 5 gets no buy button with a premium
        // price of 0, but gets one with a premium price of 20.
        const CurrencyHolder cost = vehicle->Cost();
        // Below its level an aircraft sells only for its premium price; without one it is not for sale.
        if (VehicleScreenPlayerLevel(profile) >= vehicle->LevelRequired() || cost.m_premiumCurrency > 0) {
            // Kept because OnBuy computes its charge from this value and not from a fresh look at
            // the catalogue.
            m_shownPrice = cost.GetNonZeroCurrency();
            SetupBuyButton(m_shownPrice, *vehicle, false, 0.0f);
        }
    }
    // Any class other than HIGHALTITUDE is labelled low altitude, the same split OnEquipVehicle
    // uses to choose the slot.
    const bool high = vehicle->m_myType == eVehicleType::HIGHALTITUDE;
    if (iPanel) {
        iPanel->SetText("Altitude", Tr(high ? "key_highaltitude" : "key_lowaltitude"));
        iPanel->SetText("Title", Tr("key_vehicles"));
        iPanel->SetText("Name", Tr(vehicle->Name()));
        iPanel->SetText("Power", ColorManager::SetColor(
                                     ColorManager::WhiteColor(),
                                     Tr("key_power") + " " + std::to_string(vehicle->m_baseThreatRating)));
    }
    if (m_vehicleDesc) m_vehicleDesc->SetText(Tr(vehicle->m_vehicleDesc));
    if (m_threatRatingMax) m_threatRatingMax->SetText("");
}

// The name is taken by value because the coroutine outlives the call that starts it; a reference
// could dangle after the first wait.
engine::Routine VehicleScreenController::LoadMesh(std::string modelName, int generation) {
    auto* loading = LoadingManager::Get();
    if (loading) loading->ShowIndicator(transform(), {0.0f, -118.73f, 0.0f}, false);
    auto* group = ParentManager ? ParentManager->GetComponent<engine::CanvasGroup>() : nullptr;
    // Blocks input on the whole parent canvas group while the model loads.
    if (group) group->interactable = false;
    auto request = GeneralUtils::UtilityClass::LoadAsync(DataPaths::Model3DVehiclesPath + modelName,
                                                         engine::Resources::Kind::Template);
    while (request && !request->isDone()) co_await engine::NextFrame{};
    // Input and indicator are restored before the result is examined, so a failed or outdated load
    // does not leave the screen blocked.
    if (group) group->interactable = true;
    if (loading) loading->HideIndicator();
    auto* original = request ? dynamic_cast<engine::GameObject*>(request->asset) : nullptr;
    // A later selection replaced this model meanwhile.
    if (!original || !m_modelAnchor || generation != m_modelGeneration) co_return;
    auto* model = engine::Instantiate(original, m_modelAnchor->transform(), false);
    model->transform()->SetLocalPosition({0.0f, 1.2f, 22.0f});
    model->transform()->SetLocalEulerAngles({20.0f, 215.0f, 12.0f});
    model->SetActive(true);
    if (auto* shadows = model->GetComponentInChildren<UI3DVehicle>(true)) shadows->HideShadow(true);
}

// Also the retry path of the insufficient-currency popup. The menu event is sent before any check,
// so it records presses and not completed purchases.
void VehicleScreenController::OnBuy() {
    StoreUIController::OnBuy();
    SendSubMenuEvent("Buy");
    auto* profile = Profile();
    if (!m_selectedVehicle || !profile) return;
    // Holds its own reference, because OnEquipVehicle below assigns m_selectedVehicle again while
    // this aircraft is still needed for the log and the notifications.
    const auto vehicle = m_selectedVehicle;
    // Exactly what the buy button shows.
    const CurrencyItem price = ChargeForShown(m_shownPrice, *vehicle);
    if (!profile->CanBuy(price)) {
        if (auto* popups = PopupController::Instance())
            popups->ActivateInsufficientCurrencyPopup(
                price,
                [self = engine::Ref<VehicleScreenController>(this)] {
                    if (self) self->OnBuy();
                },
                false);
        return;
    }
    // Ownership is recorded before equipping, because OnEquipVehicle ends in SetSelectedVehicle,
    // which asks IsVehicleBought whether to show the buy button or the equipped state.
    profile->AddVehicleToInventory(*vehicle);
    OnEquipVehicle();
    profile->OnSuccessfulPurchase(price);
    engine::Debug::Log("store: bought " + vehicle->m_key + " for " + std::to_string(price.value));
    RefreshBottomBar();
    DisableNotifications(NotificationManager::Vehicles, vehicle->m_key);
}

void VehicleScreenController::OnEquipVehicle() {
    auto* profile = Profile();
    if (!m_selectedVehicle || !profile) return;
    // Copied, because SetSelectedVehicle takes the key by reference and replaces m_selectedVehicle
    // while using it.
    const std::string key = m_selectedVehicle->m_key;
    if (m_selectedVehicle->m_myType == eVehicleType::HIGHALTITUDE)
        profile->SetEquippedVehicleHA(key);
    else
        profile->SetEquippedVehicleLA(key);
    engine::Debug::Log("store: equipped " + key);
    SetSelectedVehicle(key);
}

void VehicleScreenController::OnFullScreen() {
    if (!m_selectedVehicle) return;
    // Written before the switch, since the full-screen view reads its aircraft from there. FillBar
    // uses the same field to choose the initial tab.
    if (auto* ui = UI()) ui->m_selectedVehicle = m_selectedVehicle->m_key;
    if (ParentManager) ParentManager->SwitchState(HangarScreenNames::VEHICLEFUllSCREEN, true, false, false);
}

void VehicleScreenController::OnWeaponSelect(engine::Button* button) {
    const std::string name = ParentName(button);
    auto* ui = UI();
    // A name that matches no weapon tab leaves the stored group as it was; the weapon screen opens
    // either way.
    for (const auto& [group, groupName] : StoreNavigationController::kWeaponTabs)
        if (name == groupName && ui) ui->m_WeaponGrpSelected = group;
    if (ParentManager) ParentManager->SwitchState(HangarScreenNames::WEAPONSCREEN, true, false, false);
    SendSubMenuEvent(name);
}

void VehicleScreenController::OnUpgrade(engine::Button* button) {
    const std::string key = ParentName(button);
    if (auto* ui = UI()) ui->m_selectedKey = key;
    if (ParentManager) ParentManager->SwitchState(HangarScreenNames::UPGRADESCREEN, true, false, false);
    auto* catalogue = Global::Warehouse();
    auto weapon = catalogue ? catalogue->m_weaponDataManager.GetWeaponForKey(key) : nullptr;
    // The event reports the weapon's group and not its key; it stays empty when the key is not in
    // the catalogue.
    std::string groupName;
    for (const auto& [group, name] : StoreNavigationController::kWeaponTabs)
        if (weapon && weapon->m_myType == group) groupName = name;
    SendSubMenuEvent(groupName);
}

void VehicleScreenController::SendSubMenuEvent(const std::string& action) {
    KVAEvent e;
    e.EventName = "Store_Vehicle_SubMenu";
    e.Param_0 = action;
    e.Param_1 = m_selectedVehicle ? m_selectedVehicle->m_key : "";
    // Depends on level alone: level 4 against a required 5 is Locked, level 5 is Unlocked, and an
    // aircraft bought early at its premium price still reports Locked. Without a selection it
    // reports Unlocked.
    e.Param_2 = m_selectedVehicle && VehicleScreenPlayerLevel(Profile()) < m_selectedVehicle->LevelRequired()
                    ? "Locked"
                    : "Unlocked";
    if (auto* profile = Profile()) {
        e.Param_7 = profile->LastPlayedBoss();
        e.Param_8 = profile->LastPlayedWinMission();
    }
    e.SendEvent();
}
