#pragma once
#include <memory>

#include "engine/ui/Text.h"
#include "store/StoreUIController.h"

class WeaponData;

class InformationPanel;
class SwipeAndRotate;

/// The store's full-screen weapon view: the selected weapon's model turning slowly (a drag turns it too),
/// its description, class and power, current over fully upgraded, and the maxed mark.
class FullScreenController : public StoreUIController {
public:
    engine::Ref<engine::Text> m_desc;
    engine::Ref<engine::Text> m_totalThreatRating;
    engine::Ref<engine::GameObject> m_haImage;
    engine::Ref<engine::GameObject> m_laImage;
    engine::Ref<engine::GameObject> m_maxThreatlabel;
    engine::Ref<engine::GameObject> m_maxedThreatlabel;
    engine::Ref<SwipeAndRotate> m_swipeScript;
    engine::Ref<InformationPanel> iPanel;
    std::shared_ptr<WeaponData> m_selectedWeapon;

    void OnEnable() override;
    void OnDisable() override;
    void OnDone() override { StoreUIController::OnDone(); }

    void SetupScreen();
    engine::Routine LoadMesh();

private:
    void SetParentInteractable(bool on);
};
