/*
 * Shows the aircraft selected in the UI manager on a full screen with its texts and a 3D model.
 * Each enable looks the selection up again, clears the old model and starts an asynchronous load,
 * while the texts are filled without waiting for it. When the load ends, the new model is placed
 * under the anchor and handed to the swipe control.
 */
#include "arsenal/VehicleFullScreenController.h"

#include "arsenal/UI3DVehicle.h"
#include "arsenal/VehicleDataManager.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/UtilityClass.h"
#include "core/persistence/DataPaths.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engine/ui/CanvasGroup.h"
#include "menu/input/SwipeAndRotate.h"
#include "menu/services/UIManager.h"
#include "menu/widgets/ColorManager.h"
#include "menu/widgets/InformationPanel.h"

ENGINE_COMPONENT(VehicleFullScreenController) {
    using S = VehicleFullScreenController;
    type.Base<StoreUIController>();
    type.Field("iPanel", &S::iPanel)
        .Field("m_vehicleDesc", &S::m_vehicleDesc)
        .Field("m_threatRatingMax", &S::m_threatRatingMax)
        .Field("m_laImage", &S::m_laImage)
        .Field("m_haImage", &S::m_haImage)
        .Field("m_swipeRotate", &S::m_swipeRotate);
}

void VehicleFullScreenController::OnEnable() {
    StoreUIController::OnEnable();
    SetupScreen();
}

void VehicleFullScreenController::OnDisable() {
    if (m_laImage) m_laImage->SetActive(true);
    if (m_haImage) m_haImage->SetActive(true);
    StoreUIController::OnDisable();
}

void VehicleFullScreenController::SetupScreen() {
    auto* ui = UI();
    auto* gm = GlobalManager::Get();
    // Without a selection or catalogue the screen keeps its earlier content.
    if (!ui || ui->m_selectedVehicle.empty() || !gm || !gm->m_dataWarehouse) return;
    m_selectedVehicle = gm->m_dataWarehouse->m_vehicleDataManager.GetVehicleForKey(ui->m_selectedVehicle);
    if (!m_selectedVehicle) return;
    if (m_modelAnchor && m_modelAnchor->transform()->childCount() > 0) {
        // Runs backwards because DestroyImmediate removes the child at once and would shift the
        // indices still to come. Assets are unloaded afterwards, when the old model no longer
        // refers to them.
        for (int i = m_modelAnchor->transform()->childCount() - 1; i >= 0; --i)
            engine::Object::DestroyImmediate(m_modelAnchor->transform()->GetChild(i)->gameObject());
        engine::Resources::UnloadUnusedAssets();
    }
    const auto& vehicle = *m_selectedVehicle;
    if (!vehicle.m_3dModelName.empty()) StartCoroutine(LoadMesh(vehicle.m_3dModelName));
    if (iPanel) {
        // This view's texts are not localised.
        iPanel->SetText("Altitude",
                        vehicle.m_myType == eVehicleType::HIGHALTITUDE ? "HIGH ALTITUDE" : "LOW ALTITUDE");
        iPanel->SetText("Title", LocalizationManager::GetTranslation("key_vehicles"));
        iPanel->SetText("Name", LocalizationManager::GetTranslation(vehicle.Name()));
        iPanel->SetText("Power",
                        ColorManager::SetColor(ColorManager::WhiteColor(),
                                               "Power " + std::to_string(vehicle.m_baseThreatRating)));
    }
    if (m_vehicleDesc) m_vehicleDesc->SetText(LocalizationManager::GetTranslation(vehicle.m_vehicleDesc));
    if (m_threatRatingMax) m_threatRatingMax->SetText("");
}

// The name is taken by value, since the coroutine goes on over later frames and a reference could
// be dangling by then.
engine::Routine VehicleFullScreenController::LoadMesh(std::string modelName) {
    auto* group = ParentManager ? ParentManager->GetComponent<engine::CanvasGroup>() : nullptr;
    // Input to the parent's canvas group is blocked while the model loads.
    if (group) group->interactable = false;
    auto request = GeneralUtils::UtilityClass::LoadAsync(DataPaths::Model3DVehiclesPath + modelName,
                                                         engine::Resources::Kind::Template);
    while (request && !request->isDone()) co_await engine::NextFrame{};
    // Restored before the result is checked, so a missing or failed model does not leave the group
    // blocked.
    if (group) group->interactable = true;
    auto* original = request ? dynamic_cast<engine::GameObject*>(request->asset) : nullptr;
    if (!original || !m_modelAnchor) co_return;
    // With false the model does not keep its world pose; the local position and angles set next
    // are relative to the anchor.
    auto* model = engine::Instantiate(original, m_modelAnchor->transform(), false);
    model->transform()->SetLocalPosition({0.0f, -1.0f, 20.0f});
    model->transform()->SetLocalEulerAngles({20.0f, 215.0f, 12.0f});
    model->SetActive(true);
    if (m_swipeRotate) m_swipeRotate->m_3DGOToRotate = model;
    // The search includes inactive children.
    if (auto* shadows = model->GetComponentInChildren<UI3DVehicle>(true)) shadows->HideShadow(true);
}
