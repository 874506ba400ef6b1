/*
 * Opens the menu's first screen and turns each release of the back key into one outcome. Start
 * shows the screen named in RawDataHandler's ForceState, or the home screen when none is set.
 * Update then tries the outcomes in a fixed order: tutorial block, closing a popup, opening the
 * side menu, going back. The result is left in the static HandleBackKey for BackKeyStep and the
 * screen tree.
 */
#include "menu/navigation/Mainscript.h"

#include "core/foundations/LocalizationManager.h"
#include "core/shared/TutorialStateName.h"
#include "core/state/RawDataHandler.h"
#include "engine/platform/Input.h"
#include "menu/navigation/MenuScreenNames.h"
#include "menu/navigation/PopupNames.h"
#include "menu/popups/PopupController.h"
#include "missions/TutorialManager.h"
#include "plugins/foundation/AndroidUtil.h"

ENGINE_COMPONENT(Mainscript) {
    type.Base<BaseUIController>();
    type.ExecutionOrder(-100);
}

void Mainscript::Start() {
    BaseUIController::Start();
    auto* raw = RawDataHandler::Instance();
    if (!raw || raw->ForceState.empty()) {
        SwitchState(MenuScreenNames::HOMESCREEN, false, false, false);
        return;
    }
    SwitchState(raw->ForceState, true, false, false);
    // The request counts once: cleared after the switch has used the name, it does not force the
    // same screen at the next Start.
    raw->ForceState.clear();
}

void Mainscript::Update() {
    // Leaves HandleBackKey at its last value and also skips BackKeyStep below.
    if (OverrideBackKey) return;
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) {
        auto* tutorial = TutorialManager::Get();
        auto* popups = PopupController::Instance();
        // Tested before the popup history, so in these early tutorial states the key shows a toast
        // and does not close an open popup.
        if (tutorial && tutorial->CurrentState() < TutorialManager::S5_REWARDS_5) {
            engine::Debug::LogError("#### trying to start google native popup" +
                                    tutorial::TutorialStateName(tutorial->CurrentState()));
            KVPlugins::AndroidUtil::ShowToast(LocalizationManager::GetTranslation("key_backkey_block"),
                                              KVPlugins::AndroidUtil::ToastDuration::LENGTH_SHORT,
                                              KVPlugins::AndroidUtil::ToastPosition::CENTER_BOTTOM);
            HandleBackKey = false;
        } else if (popups && !popups->popUpHistory.empty()) {
            popups->DeactivatePopup();
            HandleBackKey = false;
        } else if (UIconstantTemplate) {
            if (popups)
                popups->ActivatePopup(PopupNames::GLOBALNAVIGATION_POPUP, nullptr, SlideFrom::RIGHTSIDE);
            HandleBackKey = false;
        } else {
            if (tutorial)
                engine::Debug::Log("#### back key enabled : " +
                                   tutorial::TutorialStateName(tutorial->CurrentState()));
            HandleBackKey = true;
        }
    }
    BackKeyStep();
}
