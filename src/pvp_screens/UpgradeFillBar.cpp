/*
 * Draws a part's levels as a row of coloured segments and its running countdown as a slider. The
 * segments are copied from a template while the list is empty; later refreshes walk that list by
 * position, so entry i stands for level i + 1. Reset empties the list, which makes the next
 * refresh build the row anew. The slider half reads the shared timer manager at each call and
 * stores no time itself.
 */
#include "pvp_screens/UpgradeFillBar.h"

#include "engine/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/tween/TweenShortcuts.h"
#include "online/account/AsyncController.h"
#include "pvp_screens/PlayerPVPUpgradeData.h"

void UpgradeFillBar::CreateSlotes(int upgradeTotalLevel, int filledlevels) {
    auto* container = upgradeBarfillContainertransform.get();
    if (!container) return;
    engine::Transform* templete = container->Find("Templete");
    if (!templete) {
        if (upgradeTotalLevel > 0) engine::Debug::LogError("UpgradeFillBar: no \"Templete\" segment to copy");
        return;
    }
    for (int i = 0; i < upgradeTotalLevel; ++i) {
        auto* copy = engine::Instantiate(templete->gameObject(), container);
        auto* t = copy->transform();
        t->SetLocalScale(engine::Vector3::one());
        // Steps start at the template's position and use the copy's scale, just set to one: with
        // an offset of 30, copies 0, 1 and 2 stand 0, 30 and 60 to the right.
        engine::Vector3 at = templete->localPosition();
        at.x += t->localScale().x * fillBargapOffset * static_cast<float>(i);
        t->SetLocalPosition(at);
        auto* image = copy->GetComponent<engine::Image>();
        if (image) image->color = i < filledlevels ? fillColor : engine::Color::white();
        copy->SetActive(true);
        // A copy without an Image still takes its place, which keeps list positions in step with
        // level numbers.
        fillImagecompList.emplace_back(image);
    }
}

void UpgradeFillBar::UpdateFillBar(const PlayerPVPUpgradeData* part,
                                   std::function<void()> animationCallback) {
    if (!part) return;
    // The call that builds the row drops the callback, so nothing punches then.
    if (fillImagecompList.empty())
        CreateSlotes(part->maxUpgradelevel, part->playerUpgradelevel);
    else
        UpdateFillSlots(part->playerUpgradelevel, std::move(animationCallback));
}

void UpgradeFillBar::UpdateFillSlots(int filledlevels, std::function<void()> animationCallback) {
    engine::Image* lastFilled = nullptr;
    for (std::size_t k = 1; k <= fillImagecompList.size(); ++k) {
        auto* image = fillImagecompList[k - 1].get();
        if (!image) continue;
        const bool filled = static_cast<int>(k) <= filledlevels;
        image->color = filled ? fillColor : engine::Color::white();
        if (filled) lastFilled = image;
    }
    // With 3 of 5 filled, the third segment punches; with 0 filled, nothing does and the callback
    // does not run.
    if (lastFilled && animationCallback && animateSlot)
        FillAnimation(lastFilled, std::move(animationCallback));
}

void UpgradeFillBar::FillAnimation(engine::Image* segment, std::function<void()> animationCallback) {
    auto punch = engine::PunchScale(segment->transform(), engine::Vector3(1.5f, 1.5f, 1.5f), 0.35f, 4, 1.0f);
    punch->OnComplete([cb = std::move(animationCallback)] {
        if (cb) cb();
    });
}

void UpgradeFillBar::UpdateSlider(const std::string& timerkey, int totaltime) {
    UpdateSliderGetRemainingTime(timerkey, totaltime, nullptr);
}

float UpgradeFillBar::UpdateSliderGetRemainingTime(const std::string& timerkey, int totaltime,
                                                   engine::Slider* slider) {
    if (!slider) slider = upgradingSlider.get();
    if (timerkey.empty()) {
        if (slider) {
            slider->gameObject()->SetActive(false);
            slider->SetValue(0.0f);
        }
        return 0.0f;
    }
    const auto& timers = AsyncController::Instance().m_timeManager;
    // With no timer manager the remaining time counts as 0 and the slider shows full. For a total
    // of 200 with 50 left it shows 1 - 0.25 = 0.75.
    const float remaining = timers ? timers->GetTimeRemainingInSeconds(timerkey) : 0.0f;
    if (slider) {
        slider->gameObject()->SetActive(true);
        // A zero length would divide by zero; such an upgrade is as good as done.
        slider->SetValue(totaltime > 0 ? 1.0f - remaining / static_cast<float>(totaltime) : 1.0f);
    }
    return remaining;
}

void UpgradeFillBar::Reset() {
    for (auto& segment : fillImagecompList)
        if (auto* image = segment.get()) engine::Object::Destroy(image->gameObject());
    // UpdateFillBar builds segments only while this list is empty, so clearing it is what allows a
    // rebuild.
    fillImagecompList.clear();
}
