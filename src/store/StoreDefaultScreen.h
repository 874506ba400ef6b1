#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/rendering/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/StoreUIController.h"

class VehicleData;

class InformationPanel;
class OffertagHandler;

/// The store's landing screen: six large tiles (the five tabs and the premium shop), the starter-pack
/// popup when the tier list sent the player here for it, and a showcase of every aircraft with its model
/// and a buy, equip or equipped button.
class StoreDefaultScreen : public StoreUIController {
public:
    static constexpr int kPremiumTile = 5;

    std::vector<std::string> m_nodesToDisplay{"key_store_vehicles",    "key_store_weapons",
                                              "key_store_consumables", "key_store_packs",
                                              "key_store_gacha",       "key_premium"};
    std::vector<engine::Ref<engine::Sprite>> m_listOfSprites;
    std::shared_ptr<VehicleData> m_selectedVehicle;
    engine::Ref<engine::Image> m_laImage;
    engine::Ref<engine::Image> m_haImage;
    engine::Ref<engine::Text> m_vehicleDesc;
    engine::Ref<InformationPanel> iPanel;
    engine::Ref<engine::GameObject> nxtBtn;
    engine::Ref<engine::GameObject> preBtn;
    engine::Ref<engine::GameObject> m_NavigationBottomBar;
    std::optional<std::vector<std::string>> m_vehicleKeys;
    int m_index = 0;

    void OnEnable() override;
    void OnDisable() override;
    /// Take the place of the base's steps: this screen never becomes current and leaves the back key to
    /// the store.
    void Start() override {}
    void Update() override {}
    void PopulateBottomBar() override;

    void OnButtonPress(const std::string& tileName);
    void SetupOfferTags(int index, OffertagHandler* tag);
    void SwitchToNextVehicle(int direction);
    void SetSelctedVehicle(const std::string& key);
    void UpdateArrowBtnVisibility();
    engine::Routine LoadMesh();
    void OnBuyVehicle();
    void OnEquipVehicle();
    void OnUpgrade(engine::Button* button);
    void OnWeaponSelect(engine::Button* button);
    void SetUpWeaponSlots() {}
    void ClearWeaponSlots() {}

private:
    void SetParentInteractable(bool on);
    bool m_subscribed = false;
};
