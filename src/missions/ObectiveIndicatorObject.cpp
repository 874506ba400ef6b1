#include "missions/ObectiveIndicatorObject.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

void SetShown(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

}  // namespace

void ObectiveIndicatorObject::HideProgress() {
    SetShown(progessBar.get(), false);
    SetShown(progress.get(), false);
}

void ObectiveIndicatorObject::ToggleInformation(bool shown) {
    SetShown(description.get(), shown);
    if (failedMission) {
        if (failed) failed->SetActive(shown);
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
