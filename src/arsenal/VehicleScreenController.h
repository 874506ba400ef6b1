#pragma once
#include <memory>
#include <string>

#include "arsenal/VehicleData.h"
#include "core/persistence/CurrencyItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "store/StoreUIController.h"

class InformationPanel;

/// The store's aircraft screen: every aircraft of the catalogue as tabs of the bottom bar, the selected
/// one with its model and power, bought with game currency and equipped in the slot of its class.
class VehicleScreenController : public StoreUIController {
public:
    std::shared_ptr<VehicleData> m_selectedVehicle;
    engine::Ref<InformationPanel> iPanel;
    engine::Ref<engine::Text> m_vehicleDesc;
    engine::Ref<engine::Text> m_threatRatingMax;
    /// The price the buy button shows; a press charges it (less a running discount, as shown).
    CurrencyItem m_shownPrice;

    void OnEnable() override;
    void OnDisable() override;
    void PopulateBottomBar() override;
    void OnDone() override { StoreUIController::OnDone(); }
    void OnBuy() override;

    /// Shows one aircraft; also the bar's press handler.
    void SetSelectedVehicle(const std::string& vehicleKey);
    void RefreshBottomBar();
    void OnEquipVehicle();
    void OnFullScreen();
    /// For weapon-slot buttons: the button's parent is named after a weapon group.
    void OnWeaponSelect(engine::Button* button);
    /// For weapon-slot buttons: the button's parent is named after a weapon key.
    void OnUpgrade(engine::Button* button);
    /// The screen builds no weapon-slot buttons of its own; the scene's buttons call the two above.
    void SetUpWeaponSlots() {}
    void ClearWeaponSlots() {}

private:
    void FillBar(bool refresh);
    engine::Routine LoadMesh(std::string modelName, int generation);
    void SendSubMenuEvent(const std::string& action);
    bool m_subscribed = false;
    int m_modelGeneration = 0;
};
