/*
 * Runs the store's front screen: a bottom bar of category tiles and a viewer for browsing, buying
 * and equipping vehicles. PopulateBottomBar names each tile after its node, and OnButtonPress
 * turns that name back into an index that opens either the premium shop popup or the navigation
 * state. On the vehicle side, SwitchToNextVehicle moves m_index through the key list and
 * SetSelctedVehicle rebuilds the panel, the button and the model, which LoadMesh brings in over
 * several frames. Buying and equipping act on m_selectedVehicle and then select it again to
 * refresh the view.
 */
#include "store/StoreDefaultScreen.h"

#include <algorithm>

#include "arsenal/VehicleData.h"
#include "campaign/PvpDisabledScreen.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/ScreenControls.h"
#include "core/foundations/UtilityClass.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalAccessor.h"
#include "core/state/GlobalManager.h"
#include "core/state/LoadingManager.h"
#include "core/state/WarehouseData.h"
#include "engagement/KVAdSupportManager.h"
#include "engine/ui/CanvasGroup.h"
#include "menu/navigation/HangarScreenNames.h"
#include "menu/popups/PopupController.h"
#include "menu/services/UIManager.h"
#include "menu/widgets/ColorManager.h"
#include "menu/widgets/InformationPanel.h"
#include "store/BottomBarController.h"
#include "store/ButtonInstigator.h"
#include "store/DedidaZeridov.h"
#include "store/SingleImageContainer.h"
#include "store/SmartIAPPopup.h"
#include "store/StoreNavigationController.h"

ENGINE_COMPONENT(StoreDefaultScreen) {
    type.Base<StoreUIController>();
    type.Field("m_listOfSprites", &StoreDefaultScreen::m_listOfSprites)
        .Field("m_laImage", &StoreDefaultScreen::m_laImage)
        .Field("m_haImage", &StoreDefaultScreen::m_haImage)
        .Field("m_vehicleDesc", &StoreDefaultScreen::m_vehicleDesc)
        .Field("iPanel", &StoreDefaultScreen::iPanel)
        .Field("nxtBtn", &StoreDefaultScreen::nxtBtn)
        .Field("preBtn", &StoreDefaultScreen::preBtn)
        .Field("m_NavigationBottomBar", &StoreDefaultScreen::m_NavigationBottomBar)
        .Field("m_index", &StoreDefaultScreen::m_index);
    type.Method("SwitchToNextVehicle", &StoreDefaultScreen::SwitchToNextVehicle);
    type.Method("OnBuyVehicle", &StoreDefaultScreen::OnBuyVehicle);
    type.Method("OnEquipVehicle", &StoreDefaultScreen::OnEquipVehicle);
    type.Method("OnButtonPress", &StoreDefaultScreen::OnButtonPress);
}

namespace {
std::string DefaultScreenLocalised(const std::string& key) {
    return LocalizationManager::GetTranslation(key);
}

using controls::Show;
}  // namespace

void StoreDefaultScreen::SetParentInteractable(bool on) {
    auto* parent = ParentManager.get();
    if (!parent) return;
    if (auto* group = parent->GetComponent<engine::CanvasGroup>()) group->interactable = on;
}

void StoreDefaultScreen::OnEnable() {
    StoreUIController::OnEnable();
    // m_subscribed pairs this with OnDisable, so enabling again does not add a second handler;
    // with two, one tile press would run OnButtonPress twice.
    if (m_bottomBarControllerRef && !m_subscribed) {
        m_bottomBarControllerRef->ButtonPressEvent.Subscribe(this, &StoreDefaultScreen::OnButtonPress);
        m_subscribed = true;
    }
    Profile();
    KVAdSupportManager::ShowInterstitialAd(KVAdSupportManager::STORE);
    if (PvpDisabledScreen::m_canShowStarterPack) {
        // Cleared before the popup is requested, so the pack is offered once each time the flag is
        // raised and not on every visit.
        PvpDisabledScreen::m_canShowStarterPack = false;
        if (auto* popups = PopupController::Instance())
            popups->ActivatePopup("PackPopup", nullptr, SlideFrom::RIGHTSIDE);
    }
    auto* ui = UI();
    // An index of -1 means no tile was chosen. The range check covers a bar that holds fewer tiles
    // than the stored index expects, for example before it is filled.
    if (ui && ui->m_selectedIndex != -1 && m_bottomBarControllerRef) {
        const auto& tiles = m_bottomBarControllerRef->SpawnedObjects();
        if (ui->m_selectedIndex >= 0 && ui->m_selectedIndex < static_cast<int>(tiles.size()) &&
            tiles[ui->m_selectedIndex])
            if (auto* tile = tiles[ui->m_selectedIndex]->GetComponent<ItemContainer>())
                tile->SetToSelectState();
    }
}

void StoreDefaultScreen::OnDisable() {
    // LoadMesh locks the parent's canvas group while it waits; unlocking here keeps the parent
    // usable if this screen closes in the middle of a load.
    SetParentInteractable(true);
    if (m_bottomBarControllerRef && m_subscribed)
        m_bottomBarControllerRef->ButtonPressEvent.Unsubscribe(this, &StoreDefaultScreen::OnButtonPress);
    m_subscribed = false;
    Show(m_laImage.get(), true);
    Show(m_haImage.get(), true);
    m_selectedVehicle.reset();
    StoreUIController::OnDisable();
}

void StoreDefaultScreen::PopulateBottomBar() {
    Profile();
    if (!m_vehicleKeys) {
        m_vehicleKeys.emplace();
        if (auto* catalogue = Global::Warehouse())
            for (const auto& vehicle : catalogue->m_vehicleDataManager.AllVehicleData())
                if (vehicle) m_vehicleKeys->push_back(vehicle->m_key);
    }
    auto* bar = m_bottomBarControllerRef.get();
    if (!bar) return;
    auto* ui = UI();
    const int selected = ui ? ui->m_selectedIndex : -1;
    bar->Clear();
    bar->SetUpBottomBar("SingleText2", static_cast<int>(m_nodesToDisplay.size()), 1, selected == -1, false);
    const auto& tiles = bar->SpawnedObjects();
    for (int i = 0; i < static_cast<int>(tiles.size()) && i < static_cast<int>(m_nodesToDisplay.size());
         ++i) {
        if (!tiles[i]) continue;
        // OnButtonPress looks a tile's name up in m_nodesToDisplay, so the tile must carry exactly
        // the node's string and not its translation.
        tiles[i]->SetName(m_nodesToDisplay[i]);
        auto* tile = tiles[i]->GetComponent<SingleImageContainer>();
        if (!tile) continue;
        if (tile->m_mainImage) {
            tile->m_mainImage->sprite = i < static_cast<int>(m_listOfSprites.size())
                                            ? m_listOfSprites[i]
                                            : engine::Ref<engine::Sprite>();
            tile->m_mainImage->SetNativeSize();
        }
        if (tile->m_headingText) tile->m_headingText->SetText(DefaultScreenLocalised(m_nodesToDisplay[i]));
        if (tile->m_btnText) tile->m_btnText->SetText("");
        tile->m_isUnloadRequired = false;
        if (i == selected) tile->SetToSelectState();
        AddNotificationOnButtons(tile, m_nodesToDisplay[i]);
        SetupOfferTags(i, tile->m_offertag.get());
    }
}

void StoreDefaultScreen::SetupOfferTags(int index, OffertagHandler* tag) {
    auto* catalogue = Global::Warehouse();
    auto* profile = Profile();
    auto* ui = UI();
    if (!catalogue) return;
    const int tier = profile ? profile->GetLastUnclockedTier() : 1;
    // The cases are positions in m_nodesToDisplay: 1 weapons, 2 consumables, 3 packs, 4 gatcha.
    // Reordering that list means changing these numbers too; a tile at another position gets no
    // sale tag from here.
    switch (index) {
        case 1:
            if (ui)
                ShowSaleTag(
                    ui->RemoveWeaponsWithInvalidDiscount(catalogue->m_weaponDataManager.AllWeapons(), tier),
                    tag);
            break;
        case 2:
            ShowSaleTag(catalogue->m_consumableDataManager.GetAllConsumablePackKeys(true), tag);
            break;
        case 3:
            ShowSaleTag(catalogue->m_packsDataManager.GetPackKeysForTier(tier), tag);
            break;
        case 4:
            ShowSaleTag(catalogue->m_gatchaDataManager.GetGatchaPackKeysForTier(tier), tag);
            break;
        default:
            break;
    }
}

void StoreDefaultScreen::OnButtonPress(const std::string& tileName) {
    PlaySound("button_click");
    // A name that is not in the list gives -1, which takes neither branch below; the navigation
    // bar can still be switched on for it at the end.
    const auto at = std::find(m_nodesToDisplay.begin(), m_nodesToDisplay.end(), tileName);
    const int index = at == m_nodesToDisplay.end() ? -1 : static_cast<int>(at - m_nodesToDisplay.begin());
    if (index == kPremiumTile) {
        auto* gm = GlobalManager::Get();
        DedidaZeridov::UvovADARORUzoro(gm ? gm->EntryScreenforIapKVA : "");
        // The popup opens over this screen, so m_selectedIndex and the screen state stay as they
        // are. Passing no price replaces one kept from an earlier shortage, so the plain shop
        // opens. The cast gives null when the popup returned is not the shop.
        if (auto* popups = PopupController::Instance())
            if (auto* shop = dynamic_cast<SmartIAPPopup*>(
                    popups->ActivatePopup("SmartIAPPopup", nullptr, SlideFrom::RIGHTSIDE)))
                shop->SetPopupInfo(std::nullopt);
    } else if (index >= 0) {
        // Stored before the state change, so the choice is in place when the next screen opens;
        // OnEnable and PopulateBottomBar use it to highlight the same tile.
        if (auto* ui = UI()) ui->m_selectedIndex = index;
        if (ParentManager) ParentManager->SwitchState(HangarScreenNames::NAVIGATION, false, false, false);
    }
    if (m_NavigationBottomBar && !m_NavigationBottomBar->activeInHierarchy() && index != kPremiumTile)
        m_NavigationBottomBar->SetActive(true);
}

void StoreDefaultScreen::UpdateArrowBtnVisibility() {
    const int count = m_vehicleKeys ? static_cast<int>(m_vehicleKeys->size()) : 0;
    if (preBtn) preBtn->SetActive(m_index > 0);
    // With 5 vehicles the next arrow shows for indices 0 to 3 and hides at 4. Without a key list
    // the count is 0, so it is hidden at index 0 as well.
    if (nxtBtn) nxtBtn->SetActive(m_index < count - 1);
}

void StoreDefaultScreen::SwitchToNextVehicle(int direction) {
    PlaySound("button_click");
    const int count = m_vehicleKeys ? static_cast<int>(m_vehicleKeys->size()) : 0;
    // Only 1 moves forward; any other value moves back. There is no wrapping: on the last of 3
    // vehicles the index stays 2, and that vehicle is simply selected and loaded again.
    if (direction == 1) {
        if (m_index < count - 1) ++m_index;
    } else if (m_index > 0) {
        --m_index;
    }
    UpdateArrowBtnVisibility();
    if (m_index >= 0 && m_index < count) SetSelctedVehicle((*m_vehicleKeys)[m_index]);
}

void StoreDefaultScreen::SetSelctedVehicle(const std::string& key) {
    if (key.empty()) return;
    auto* catalogue = Global::Warehouse();
    auto vehicle = catalogue ? catalogue->m_vehicleDataManager.GetVehicleForKey(key) : nullptr;
    Show(m_laImage.get(), true);
    Show(m_haImage.get(), true);
    // An unknown key leaves the previous selection, model and button in place; only the two images
    // above have been switched on.
    if (!vehicle) return;
    // Must be set before LoadMesh starts, since the coroutine takes its vehicle from here, as do
    // the buy and equip handlers.
    m_selectedVehicle = vehicle;
    if (m_btnInstigator) m_btnInstigator->Clear();
    // The current model is the anchor's first child. It goes before the new load starts, so the
    // old vehicle is not seen beside the new one's name and price.
    if (m_modelAnchor && m_modelAnchor->transform()->childCount() > 0) {
        engine::Object::Destroy(m_modelAnchor->transform()->GetChild(0)->gameObject());
        engine::Resources::UnloadUnusedAssets();
    }
    if (!vehicle->m_3dModelName.empty()) StartCoroutine(LoadMesh());
    auto* profile = Profile();
    if (m_btnInstigator && profile) {
        // The button has three states: an equipped vehicle gets a disabled button with no handler,
        // an owned one gets equip, and any other shows its price and gets buy.
        if (profile->IsVehicleBought(vehicle->m_key)) {
            m_btnInstigator->SpawnButton(ButtonInstigator::GOTOBUTTON);
            if (profile->IsVehicleEquipped(vehicle->m_key)) {
                m_btnInstigator->SetButtonProps(DefaultScreenLocalised("key_equipped"), false);
                m_btnInstigator->DisableCtaOnBtn();
            } else {
                m_btnInstigator->SetButtonProps(DefaultScreenLocalised("key_Equip"), false);
                m_btnInstigator->ButtonPressEvent.Subscribe(this, &StoreDefaultScreen::OnEquipVehicle);
            }
        } else {
            m_btnInstigator->SpawnButton(ButtonInstigator::BUYBUTTON);
            m_btnInstigator->SetButtonProps(vehicle->Cost().GetNonZeroCurrency());
            m_btnInstigator->ButtonPressEvent.Subscribe(this, &StoreDefaultScreen::OnBuyVehicle);
        }
    }
    const bool high = vehicle->m_myType == eVehicleType::HIGHALTITUDE;
    if (iPanel) {
        iPanel->SetText("Altitude", DefaultScreenLocalised(high ? "key_highaltitude" : "key_lowaltitude"));
        iPanel->SetText("Title", DefaultScreenLocalised("key_vehicles"));
        iPanel->SetText("Name", DefaultScreenLocalised(vehicle->Name()));
        iPanel->SetText("Power", ColorManager::SetColor(ColorManager::Palette().White_Color,
                                                        DefaultScreenLocalised("key_power") + " " +
                                                            std::to_string(vehicle->m_baseThreatRating)));
    }
    if (m_vehicleDesc) m_vehicleDesc->SetText(DefaultScreenLocalised(vehicle->m_vehicleDesc));
}

engine::Routine StoreDefaultScreen::LoadMesh() {
    // The local copy keeps the vehicle valid across frames, because OnDisable or another selection
    // may change m_selectedVehicle during the wait.
    auto vehicle = m_selectedVehicle;
    if (!vehicle) co_return;
    auto* indicator = LoadingManager::Get();
    if (indicator) indicator->ShowIndicator(transform(), engine::Vector3::zero(), true);
    SetParentInteractable(false);
    auto request = GeneralUtils::UtilityClass::LoadAsync(
        "Prefabs/GameObjects/UI/Vehicles/" + vehicle->m_3dModelName, engine::Resources::Kind::Template);
    while (request && !request->isDone()) co_await engine::NextFrame{};
    // Unlocked before the asset is checked, so a failed load cannot leave the parent locked. The
    // anchor is tested only after the wait, as it may be gone by then.
    SetParentInteractable(true);
    if (indicator) indicator->HideIndicator();
    auto* original = request ? dynamic_cast<engine::GameObject*>(request->asset) : nullptr;
    if (!original || !m_modelAnchor) co_return;
    // Created under the anchor, where SetSelctedVehicle finds and destroys it on the next
    // selection.
    auto* model = engine::Instantiate(original, m_modelAnchor->transform(), false);
    model->transform()->SetLocalPosition({0.0f, 1.2f, 22.0f});
    model->transform()->SetLocalEulerAngles({20.0f, 215.0f, 12.0f});
    model->SetActive(true);
    // The aircraft model's own component hides its shadows.
    model->SendMessage("HideShadow", true);
}

void StoreDefaultScreen::OnBuyVehicle() {
    auto vehicle = m_selectedVehicle;
    auto* profile = Profile();
    if (!vehicle || !profile) return;
    const CurrencyItem price = vehicle->Cost().GetNonZeroCurrency();
    if (profile->CanBuy(price)) {
        profile->AddVehicleToInventory(*vehicle);
        profile->OnSuccessfulPurchase(price);
        // Selecting the same vehicle again makes the button follow the new ownership, replacing
        // buy with equip.
        SetSelctedVehicle(vehicle->m_key);
    } else if (auto* popups = PopupController::Instance()) {
        // The callback runs the whole method again, so the balance is checked anew and the vehicle
        // is whichever is selected at that time. After OnDisable there is none, and nothing is
        // bought.
        engine::Ref<StoreDefaultScreen> self(this);
        popups->ActivateInsufficientCurrencyPopup(
            price,
            [self] {
                if (self) self->OnBuyVehicle();
            },
            false);
    }
}

void StoreDefaultScreen::OnEquipVehicle() {
    auto vehicle = m_selectedVehicle;
    auto* gm = GlobalManager::Get();
    if (!vehicle || !gm || !gm->m_playerProfile) return;
    // Each altitude class has its own setter, so the vehicle's type decides which equipped entry
    // is written.
    if (vehicle->m_myType == eVehicleType::HIGHALTITUDE)
        gm->m_playerProfile->SetEquippedVehicleHA(vehicle->m_key);
    else
        gm->m_playerProfile->SetEquippedVehicleLA(vehicle->m_key);
    SetSelctedVehicle(vehicle->m_key);
}

void StoreDefaultScreen::OnUpgrade(engine::Button* button) {
    PlaySound("button_click");
    auto* parent =
        button && button->transform()->parent() ? button->transform()->parent()->gameObject() : nullptr;
    // The key is the name of the button's parent object, so the button must sit directly under an
    // object named after the item. With no parent the earlier key stays, and the screen still
    // switches.
    if (auto* ui = UI(); ui && parent) ui->m_selectedKey = parent->name();
    if (ParentManager) ParentManager->SwitchState(HangarScreenNames::UPGRADESCREEN, true, false, false);
}

void StoreDefaultScreen::OnWeaponSelect(engine::Button* button) {
    PlaySound("button_click");
    auto* parent =
        button && button->transform()->parent() ? button->transform()->parent()->gameObject() : nullptr;
    // The parent's name must equal a tab name in kWeaponTabs; without a match the group selected
    // earlier stays.
    if (auto* ui = UI(); ui && parent)
        for (const auto& [group, name] : StoreNavigationController::kWeaponTabs)
            if (parent->name() == name) ui->m_WeaponGrpSelected = group;
    if (ParentManager) ParentManager->SwitchState(HangarScreenNames::WEAPONSCREEN, true, false, false);
}
