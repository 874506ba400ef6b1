/*
 * Fills the starter-pack popup when it is enabled, then polls every frame. Buying only passes a
 * request to the store; the outcome comes back through the shared `m_showStarterPack` setting,
 * which Update watches. `m_item` holds the product and also marks that an offer was really shown,
 * so the closing check depends on it.
 */
#include "store/PackPopUp.h"

#include <cmath>

#include "arsenal/PacksData.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/StringOperations.h"
#include "core/foundations/Strings.h"
#include "core/persistence/TimerManager.h"
#include "core/state/GameDataManager.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "menu/navigation/Mainscript.h"
#include "online/account/AsyncController.h"
#include "plugins/PluginsManager.h"
#include "store/StoreIAPManager.h"

ENGINE_COMPONENT(PackPopUp) {
    type.Base<DoneButtonPopup>();
    type.Field("m_currency", &PackPopUp::m_currency)
        .Field("m_discount", &PackPopUp::m_discount)
        .Field("m_timer", &PackPopUp::m_timer)
        .Field("m_loadingIndicator", &PackPopUp::m_loadingIndicator);
    type.Method("BuyButton", &PackPopUp::BuyButton);
    type.Method("OnStarterPackClicked", &PackPopUp::OnStarterPackClicked);
    type.Method("StartPackTimerOver", &PackPopUp::StartPackTimerOver);
}

namespace {
GameDataManager* Settings() {
    auto* gm = GlobalManager::Get();
    return gm ? gm->m_gameData.get() : nullptr;
}
}  // namespace

void PackPopUp::OnEnable() {
    DoneButtonPopup::OnEnable();
    OnInit();
}

void PackPopUp::OnInit() {
    auto* store = StoreIAPManager::Instance();
    const auto* product = store ? store->GetItemForKey(Strings::StarterPack) : nullptr;
    auto* settings = Settings();
    // Returning here leaves `m_item` as it was, empty on a first opening, and Update then does not
    // take a hidden offer for a finished purchase.
    if (!product || !settings || !settings->m_showStarterPack) return;
    // A copy is kept, so later frames do not depend on the store's pointer staying valid.
    m_item = *product;
    auto* gm = GlobalManager::Get();
    m_selectedPack = gm && gm->m_dataWarehouse
                         ? gm->m_dataWarehouse->m_packsDataManager.GetPackForKey(Strings::StarterPack)
                         : nullptr;
    if (m_currency)
        m_currency->SetText(m_item->priceText.empty() ? LocalizationManager::GetTranslation("key_getWeapon")
                                                      : m_item->priceText);
    // A value of "50" shows "50%"; an unset or empty variable shows "70%".
    const auto discount = PluginsManager::GetVariableValue(kDiscountVariable);
    if (m_discount) m_discount->SetText(discount && !discount->empty() ? *discount + "%" : "70%");
}

void PackPopUp::Update() {
    DoneButtonPopup::Update();
    auto timers = AsyncController::Instance().m_timeManager;
    // Without a timer manager the time left counts as 0. Below, negative values are raised to 0
    // and the fraction is dropped, so 59.8 shows as 59 seconds.
    const float left = timers ? timers->GetTimeRemainingInSeconds(Strings::StarterPack) : 0.0f;
    if (m_timer)
        m_timer->SetText(
            GeneralUtils::StringOperations::ConvertToTimeString(std::trunc(std::max(left, 0.0f)), 0));
    // The store's delivery grants the pack and ends the offer; the popup closes on seeing it.
    auto* settings = Settings();
    if (m_item && settings && !settings->m_showStarterPack) PurchaseSuccessful();
}

void PackPopUp::OnDestroy() {
    // The override is static and outlasts the popup, so it is released here.
    Mainscript::OverrideBackKey = false;
}

void PackPopUp::BuyButton() {
    if (auto* store = StoreIAPManager::Instance()) store->BuyProduct(Strings::StarterPack);
}

void PackPopUp::PurchaseSuccessful() {
    if (auto* settings = Settings()) settings->m_showStarterPack = false;
    // Clearing the product before closing makes the test in Update fail from now on, so the popup
    // is closed only once.
    m_item.reset();
    CloseCurrentPopup();
}

// Only ends the offer. If a product is still held, the next Update sees the cleared setting and
// closes the popup by the same path as a delivery.
void PackPopUp::StartPackTimerOver() {
    if (auto* settings = Settings()) settings->m_showStarterPack = false;
}
