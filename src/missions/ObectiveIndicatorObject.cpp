/*
 * Puts one objective's tab into its shown or hidden state, with the two mission flags deciding
 * which marker follows the text.
 */
#include "missions/ObectiveIndicatorObject.h"

#include "core/foundations/ScreenControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "hud/framework/F_Animator.h"

namespace {
using controls::Show;
}  // namespace

void ObectiveIndicatorObject::HideProgress() {
    Show(progessBar.get(), false);
    Show(progress.get(), false);
}

void ObectiveIndicatorObject::ToggleInformation(bool shown) {
    Show(description.get(), shown);
    if (failedMission) {
        if (failed) failed->SetActive(shown);
        // With both flags set the code goes on to the completed branch, so both markers follow
        // shown.
        if (!completedMission) {
            HideProgress();
            return;
        }
    }
    if (completedMission) {
        if (completed) completed->SetActive(shown);
        if (shown && star) star->color = engine::Color::white();
        HideProgress();
    }
}
