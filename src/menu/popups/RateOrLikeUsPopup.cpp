/*
 * Runs a prompt with two faces chosen by a type string: "Rate" shows the rating side, other values
 * the like side. SetPopUpInformation picks the face and the reward; a button then runs a one-time
 * answer if one is set, or else takes the default path, which reports the choice and closes. The
 * buttons read the type and reward stored by the setup, so it has to come first. Custom answers
 * have to be assigned after it, because it clears them.
 */
#include "menu/popups/RateOrLikeUsPopup.h"

#include <utility>

#include "core/foundations/LocalizationManager.h"
#include "core/foundations/ScreenControls.h"
#include "core/persistence/CurrencyByType.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "engagement/KVAEvent.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "menu/popups/AppRatingLikeUsManager.h"
#include "menu/popups/PopupController.h"
#include "store/CurrencyContainer.h"

ENGINE_COMPONENT(RateOrLikeUsPopup) {
    using R = RateOrLikeUsPopup;
    type.Base<PopUp>();
    type.Field("m_rateUsContainer", &R::m_rateUsContainer);
    type.Field("m_likeUsContainer", &R::m_likeUsContainer);
    type.Field("title", &R::title);
    type.Field("bodyMessage", &R::bodyMessage);
    type.Field("noResponseTxt", &R::noResponseTxt);
    type.Field("yesResponseTxt", &R::yesResponseTxt);
    type.Field("FaceBookbtnimage", &R::FaceBookbtnimage);
    type.Field("Imgpremiumcurrency", &R::Imgpremiumcurrency);
    type.Field("freeReward", &R::freeReward);
    type.Field("m_CurrContainer", &R::m_CurrContainer);
    type.Field("m_rateUrl", &R::m_rateUrl);
    type.Field("m_likeUrl", &R::m_likeUrl);
    type.Method("YesBtnClicked", &R::YesBtnClicked);
    type.Method("NoBtnClicked", &R::NoBtnClicked);
}

namespace {
using controls::Show;
void WriteRateText(engine::Text* t, const std::string& key) {
    if (t) t->SetText(LocalizationManager::GetTranslation(key));
}
// Closes the most recent popup, which is this prompt only while nothing was opened over it.
void CloseRateTop() {
    if (auto* p = PopupController::Instance()) p->DeactivatePopup();
}
// Any type other than "Rate" gets the like manager, so a caller that needs an exact type has to
// check it first, as YesBtnClicked does.
AppRatingLikeUsManager* Manager(const std::string& type) {
    auto* gm = GlobalManager::Get();
    if (!gm) return nullptr;
    return (type == "Rate" ? gm->m_AppRatingManager : gm->m_AppLikeUsManager).get();
}
}  // namespace

void RateOrLikeUsPopup::SetPopUpInformation(const std::string& type, const std::string& inTitle,
                                            const std::string& inBody, const std::string& inNoLabel,
                                            const std::string& inYesLabel) {
    m_type = type;
    m_yesAnswer = nullptr;
    m_noAnswer = nullptr;
    const bool rate = type == "Rate";
    Show(m_rateUsContainer.get(), rate);
    Show(m_likeUsContainer.get(), !rate);
    Show(FaceBookbtnimage.get(), !rate);
    if (!rate) {
        Show(Imgpremiumcurrency.get(), false);
        Show(freeReward.get(), false);
    }
    // The fallback of 3 applies only when the variable has no value; a configured 0 stays 0. The
    // like side has no reward.
    m_reward = rate ? AppRatingLikeUsManager::IntVariable("KEY_GAMEVAR_REWARD_RU").value_or(3) : 0;
    if (m_CurrContainer) {
        m_CurrContainer->ShowCurrency(eCurrencyType::PREMIUM, m_reward, true);
        m_CurrContainer->SetCurrencyItem(eCurrencyType::PREMIUM, m_reward);
    }
    WriteRateText(title.get(), inTitle);
    WriteRateText(bodyMessage.get(), inBody);
    WriteRateText(noResponseTxt.get(), inNoLabel);
    WriteRateText(yesResponseTxt.get(), inYesLabel);
}

void RateOrLikeUsPopup::YesBtnClicked() {
    if (m_yesAnswer) {
        // The answer may set the prompt up again, which clears the hook being run.
        auto answer = std::exchange(m_yesAnswer, nullptr);
        answer();
        return;
    }
    // The container's item wins over m_reward, so the amount paid is the one the container holds;
    // m_reward counts only when there is no container.
    const CurrencyItem reward =
        m_CurrContainer ? m_CurrContainer->GetCurrencyItem() : CurrencyItem(eCurrencyType::PREMIUM, m_reward);
    if (auto* gm = GlobalManager::Get()) gm->AddCurrencyItem(reward);
    // The reward is added for whatever type is set, but the page, the record and the event need
    // one of these two exact strings.
    if (m_type == "Rate" || m_type == "FacebookLike") {
        engine::Application::OpenURL(m_type == "Rate" ? m_rateUrl : m_likeUrl);
        if (auto* m = Manager(m_type)) m->SetAppAsRated();
        SendKVAonRateOrLikeUs(m_type, m_type == "Rate" ? "Rate_Us" : "FB_Like", reward.value);
    }
    CloseRateTop();
}

void RateOrLikeUsPopup::NoBtnClicked() {
    if (m_noAnswer) {
        // Emptied before it runs, as for yes, so the next press takes the default path unless the
        // answer sets a new one.
        auto answer = std::exchange(m_noAnswer, nullptr);
        answer();
        return;
    }
    if (auto* m = Manager(m_type)) m->AskedForSession();
    SendKVAonRateOrLikeUs(m_type, "RemindLater", 0);
    CloseRateTop();
}

// Escape runs neither answer, tells no manager and sends no event; it only closes.
void RateOrLikeUsPopup::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) CloseRateTop();
}

void RateOrLikeUsPopup::SendKVAonRateOrLikeUs(const std::string& RorLeve, const std::string& sube, int item) {
    KVAEvent e;
    e.EventName = RorLeve == "Rate" ? "Rate_Us_Popup" : "Like_Us_Popup";
    e.Param_0 = sube;
    auto* gm = GlobalManager::Get();
    if (gm && gm->m_playerProfile) e.FillLastPlayed(*gm->m_playerProfile);
    e.Param_10 = "Source";
    // RemindLater passes 0 and so leaves the currency fields out. For a paid reward the balance is
    // read after YesBtnClicked has called AddCurrencyItem.
    if (item > 0 && gm && gm->m_playerProfile && gm->m_playerProfile->Wallet()) {
        e.currencyID = CurrencyByType::AnalyticsId(eCurrencyType::PREMIUM);
        e.currencyAmount = std::to_string(item);
        e.accountBalance = std::to_string(gm->m_playerProfile->Wallet()->m_premiumCurrency);
    }
    e.SendEvent();
}
