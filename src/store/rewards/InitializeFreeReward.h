/*
 * Declares the popup component that turns one reward rule into a picture and a text.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class IReward;
class UIManager;

/// The free-reward popup's picture and amount.
class InitializeFreeReward : public engine::Behaviour {
public:
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Text> name;
    /// 0 premium, 1 energy, 2 multiplier.
    std::vector<engine::Ref<engine::Sprite>> sprites;

    // A null rule changes nothing; ui is used only for a consumable's picture.
    void InitReward(const IReward* rule, UIManager* ui);
};
