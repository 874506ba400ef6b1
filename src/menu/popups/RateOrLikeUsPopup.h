#pragma once
#include <functional>
#include <string>

#include "core/foundations/PopUp.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class CurrencyContainer;

/// The rating or like prompt ("RateOrLikeUsPopup"): pays the reward, opens the page and records the answer.
class RateOrLikeUsPopup : public PopUp {
public:
    engine::Ref<engine::GameObject> m_rateUsContainer, m_likeUsContainer;
    engine::Ref<engine::Text> title, bodyMessage, noResponseTxt, yesResponseTxt;
    engine::Ref<engine::GameObject> FaceBookbtnimage, Imgpremiumcurrency, freeReward;
    std::string titleString, bodyString, noLabel, yesLabel;
    std::string m_type;
    /// A confirmation question of the screen that opened the prompt: its answers take the buttons' place
    /// until the prompt is set up again.
    std::function<void()> m_yesAnswer, m_noAnswer;
    engine::Ref<CurrencyContainer> m_CurrContainer;
    /// The pages the answer opens (settings).
    std::string m_rateUrl = "http://127.0.0.1:8080/hovren/rate";
    std::string m_likeUrl = "http://127.0.0.1:8080/hovren/like";

    void SetPopUpInformation(const std::string& type, const std::string& inTitle, const std::string& inBody,
                             const std::string& inNoLabel, const std::string& inYesLabel);
    void YesBtnClicked();
    void NoBtnClicked();
    void SendKVAonRateOrLikeUs(const std::string& RorLeve, const std::string& sube, int item);
    void Update() override;

private:
    int m_reward = 0;
};
