#pragma once
#include <string>

#include "arsenal/ConsumableSection.h"
#include "core/foundations/TypeInfoScript.h"
#include "core/shared/CinematicClipID.h"
#include "core/shared/eVehicleType.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/navigation/BaseUIController.h"

class CinematicController;

/// The consumable loadout before a PvP attack: one section per equipped aircraft, each with its own
/// capacity. Attack (also the back key) stores both sections' choices, plays the take-off and loads the
/// PvP mission's scene.
class ConsumablePvpScreen : public BaseUIController {
public:
    using Consumable = TypeInfoScript::ConsumableType;

    bool m_isRecordingBtnOn = false;
    engine::Color m_recordBtnDisableColor = engine::Color::grey(),
                  m_recordBtnEnableColor = engine::Color::white();
    engine::Ref<engine::Button> m_recordButton;
    engine::Ref<engine::Text> m_recordBtnText;
    engine::Ref<engine::Image> m_recordBtnImage;
    engine::Ref<engine::GameObject> m_infoContainer;
    engine::Ref<engine::Text> m_infoHeading, m_infoBody;
    ConsumableSection m_laSection, m_haSection;
    bool m_TakingOff = false;
    engine::Ref<CinematicController> m_CinematicController;
    bool m_ShouldRecordVideo = false;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetupScreen();
    void SelectButtonLA(engine::GameObject* row);
    void SelectButtonHA(engine::GameObject* row);
    void OnAttack();
    void ShowInfo(Consumable type);
    void OnRecordButtonClick() {}
    void RecordButtonEnableDisable(bool enable);
    static bool CheckConsumableCountZero(const ConsumableSelectController& row);
    static std::string GetDescForConsumable(Consumable type);
    /// Whether the player owns any consumable of the class.
    bool ShowConsumableScreen(eVehicleType type) const;
    void CinematicEnded(cinematic::ClipID clip);

private:
    void Select(ConsumableSection& section, engine::GameObject* row);
    bool m_subscribed = false;
    bool m_levelLoaded = false;
};
