#pragma once
#include <string>

#include "core/foundations/PopUp.h"
#include "engine/Engine.h"

namespace engine {
class GraphicRaycaster;
class Text;
}  // namespace engine
class BaseUIController;

/// The tutorial's reward popup ("FTUERewardScreen(New)"): shows the aircraft (or consumables) just earned;
/// a tap ends the descriptions and offers continue, which pays the tutorial reward and moves the player on.
class FTUERewardScreen : public PopUp {
public:
    engine::Ref<BaseUIController> parentManager;
    engine::Ref<engine::GraphicRaycaster> canvasRaycast;
    engine::Ref<engine::GameObject> m_VehicleRewards;
    engine::Ref<engine::GameObject> m_ConsumableRewards;
    engine::Ref<engine::Text> m_HeaderText;
    engine::Ref<engine::GameObject> m_ContinueButton;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// The continue button; it passes the popup's own object.
    void ButtonClickContinue(engine::GameObject* objectToDestroy);
    /// The button's by-name form: the popup's own object goes.
    void ContinueFromButton() { ButtonClickContinue(gameObject()); }
    /// The fixed tutorial reward: 250 grind, then 5 XP.
    void GiveReward();
    void GiveRewardbyCurrentMission();
    void SetHeader(const std::string& key);

private:
    void Settle();
};
