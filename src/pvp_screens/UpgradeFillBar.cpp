#include "pvp_screens/UpgradeFillBar.h"

#include "engine/core/GameObject.h"
#include "online/AsyncController.h"

void UpgradeFillBar::UpdateSlider(const std::string& timerkey, int totaltime) {
    auto* slider = upgradingSlider.get();
    if (!slider) return;
    if (timerkey.empty()) {
        slider->gameObject()->SetActive(false);
        slider->SetValue(0.0f);
        return;
    }
    slider->gameObject()->SetActive(true);
    const auto& timers = AsyncController::Instance().m_timeManager;
    const float remaining = timers ? timers->GetTimeRemainingInSeconds(timerkey) : 0.0f;
    // A zero length would divide by zero; such an upgrade is as good as done.
    slider->SetValue(totaltime > 0 ? 1.0f - remaining / static_cast<float>(totaltime) : 1.0f);
}

void UpgradeFillBar::Reset() {
    for (auto& segment : fillImagecompList)
        if (auto* image = segment.get()) engine::Object::Destroy(image->gameObject());
    fillImagecompList.clear();
}
