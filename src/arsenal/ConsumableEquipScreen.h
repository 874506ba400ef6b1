#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/foundations/TypeInfoScript.h"
#include "core/shared/CinematicClipID.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/navigation/BaseUIController.h"

class CinematicController;
class ConsumableSelectController;

/// The last screen before a campaign mission: consumables are chosen up to the aircraft's capacity, packs
/// bought on the spot, and attack stores the choice, plays the take-off and loads the level.
class ConsumableEquipScreen : public BaseUIController {
public:
    using Consumable = TypeInfoScript::ConsumableType;

    bool m_isRecordingBtnOn = false;
    engine::Color m_recordBtnDisableColor = engine::Color::grey(),
                  m_recordBtnEnableColor = engine::Color::white();
    engine::Ref<engine::Button> m_recordButton;
    engine::Ref<engine::Text> m_recordBtnText;
    engine::Ref<engine::Image> m_recordBtnImage;
    engine::Ref<engine::GameObject> m_consumable, m_grid, m_textFTUE;
    engine::Ref<engine::GameObject> m_infoContainer;
    engine::Ref<engine::Text> m_infoHeading, m_infoBody;
    engine::Ref<engine::Text> m_capacityCount, m_vehicleName, m_threatRating, m_halaLabel,
        m_selectedConsumableCount;
    std::vector<engine::Ref<engine::GameObject>> m_activeList;
    std::vector<engine::Ref<ConsumableSelectController>> m_spawnedConsumables;
    int m_totalConsumableCount = 0;
    engine::Ref<engine::GameObject> m_AttackButton;
    engine::Ref<CinematicController> m_CinematicController;
    bool m_AttackPressed = false;
    bool m_TakingOff = false;
    bool m_ShouldRecordVideo = false;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetupConsumables();
    void Button(engine::GameObject* row);
    void OnAttack();
    void OnRecordButtonClick();
    void RecordButtonEnableDisable(bool enable);
    bool CanSelectAnother() const;
    static bool CheckConsumableCountZero(const ConsumableSelectController& row);
    void CheckForTBBConsumable(ConsumableSelectController& row) const;
    static std::string GetDescForConsumable(Consumable type);
    void CheckForSuggestivePopup();
    void CinematicEnded(cinematic::ClipID clip);
    /// The take-off on the host: waits for the clips, frees unused assets, plays TAKEOFF and one frame
    /// later switches the menu canvas camera off. Without a take-off clip `loadLevel` runs at once.
    static engine::Routine TakeOff(engine::Ref<engine::Behaviour> host,
                                   engine::Ref<CinematicController> cinematic,
                                   std::function<void()> loadLevel);
    static engine::Routine CleanUpAssets();

private:
    bool IsTryBeforeBuy() const;
    void RefreshRowLooks();
    bool m_levelLoaded = false;
};
