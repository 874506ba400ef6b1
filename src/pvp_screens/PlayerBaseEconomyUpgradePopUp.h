#pragma once
#include <functional>
#include <string>

#include "core/foundations/PopUp.h"
#include "engine/Engine.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

class EconomyProgressionData;

/// Compares the economy row before and after a tier level-up: vault, supply limit and intel per hour.
class PlayerBaseEconomyUpgradePopUp : public PopUp {
public:
    engine::Ref<engine::Text> subHeadingText, vaultValue1Text, vaultValue2Text, supplyValue1Text,
        supplyValue2Text, diamondperhourValue1Text, diamondperhourValue2Text;
    std::function<void()> closecallback;

    /// A pair shows white when its two values differ and grey when they are equal.
    void SetInfo(int currentbaselevel, const EconomyProgressionData& previousdata,
                 const EconomyProgressionData& currentdata, std::function<void()> closecallback);
    void ClosePopUp();

    static std::string GetValueColoredText(int value1, int value2, const engine::Color& color);
    static std::string GetValueColoredText(float value1, float value2, const engine::Color& color);
    static std::string GetValueColoredText(float value, const engine::Color& color);
    /// A decimal number in its shortest form ("12.5", "40").
    static std::string Decimal(float value);
};
