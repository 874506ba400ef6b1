#pragma once
#include <functional>
#include <string>

#include "core/foundations/PopUp.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// Asks whether to download the next tier's content ("AdditionalContentPopup").
class AdditionalContentPopup : public PopUp {
public:
    engine::Ref<engine::Image> m_tierImage;
    engine::Ref<engine::Text> m_tierName;
    engine::Color m_tierNamePart1Color{1, 1, 1, 1};
    engine::Color m_tierNamePart2Color{1, 1, 1, 1};
    int m_noOfCharToSplitForTierName = 3;
    std::function<void()> yesResponse, noResponse;

    void Start() override;
    /// The tier's picture and its name in two colours.
    void SetPopUpInfo(int tierIndex);
    void SetPopUpInformation(std::function<void()> inYesResponse, std::function<void()> inNoResponse);
    void YesBtnClicked();
    void NoBtnClicked();
    void Reset();
};
