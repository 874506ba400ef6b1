#pragma once
#include <memory>

#include "arsenal/VehicleData.h"
#include "engine/ui/Text.h"
#include "store/StoreUIController.h"

class InformationPanel;
class SwipeAndRotate;

/// The store's full-screen aircraft view: the aircraft of `UIManager.m_selectedVehicle` large, turned by
/// swiping, with its class, name, power and description.
class VehicleFullScreenController : public StoreUIController {
public:
    std::shared_ptr<VehicleData> m_selectedVehicle;
    engine::Ref<InformationPanel> iPanel;
    engine::Ref<engine::Text> m_vehicleDesc;
    engine::Ref<engine::Text> m_threatRatingMax;
    engine::Ref<engine::GameObject> m_laImage, m_haImage;
    engine::Ref<SwipeAndRotate> m_swipeRotate;

    void OnEnable() override;
    void OnDisable() override;
    void OnDone() override { StoreUIController::OnDone(); }

    void SetupScreen();

private:
    engine::Routine LoadMesh(std::string modelName);
};
