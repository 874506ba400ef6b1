#pragma once
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"
#include "menu/navigation/BaseUIController.h"

/// "UGUIBattleLogScreen": one row per attack other players made on the player's base, in the order of the
/// online layer's session history; filled each time it is shown.
class BattleLogScreen : public BaseUIController {
public:
    static constexpr const char* kDummyBot = "dummy_bot";

    engine::Ref<engine::Transform> Container;
    engine::Ref<engine::GameObject> battleLogslotTemplate;
    engine::Ref<engine::RectTransform> scrollViewTransform;
    std::vector<engine::Ref<engine::GameObject>> sessionslotList;

    void OnEnable() override;
    void OnDisable() override { BaseUIController::OnDisable(); }
    void Start() override { BaseUIController::Start(); }

private:
    void Fill();
};
