/*
 * Forwards the base panels' requests to the scene's UIManager and popup controller. Both are
 * looked up on each call and nothing is kept between calls, so a scene without them still gets a
 * price or a plain return.
 */
#include "pvp_screens/BaseMenuServices.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "menu/popups/OKPopup.h"
#include "menu/popups/PopupController.h"
#include "menu/services/UIManager.h"

int BaseMenuServices::GetSkipTimerCost(float seconds) const {
    if (auto* ui = engine::FindObjectOfType<UIManager>()) return ui->GetSkipTimerCost(seconds);
    return UIManager::SkipTimerCost(seconds, UIManager::kSkipXLess3600, UIManager::kSkipYLess3600,
                                    UIManager::kSkipXMore3600, UIManager::kSkipYMore3600);
}

void BaseMenuServices::ShowOkPopup(const std::string& title, const std::string& body,
                                   std::function<void()> okAction, const std::string& okLabel,
                                   const std::string& subtitle) {
    auto* popups = PopupController::Instance();
    auto* popup =
        popups ? dynamic_cast<OKPopup*>(popups->ActivatePopup("OkPopup", nullptr, SlideFrom::RIGHTSIDE))
               : nullptr;
    // A missing controller and a popup that is not an OKPopup both end here. okAction is then
    // dropped without being run, so callers cannot count on it.
    if (!popup) {
        engine::Debug::LogError("BaseMenuServices: no popup controller to open \"OkPopup\" (" + title + ")");
        return;
    }
    popup->SetPopUpInformation(title, body, std::move(okAction), okLabel, subtitle);
}

void BaseMenuServices::DeactivatePopup() {
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
}
