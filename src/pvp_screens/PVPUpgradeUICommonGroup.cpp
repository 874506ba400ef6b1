/*
 * Writes the tier numbers, base power and progress slider from the tier state, and runs the
 * level-up sequence when that state has a pending event. The sequence is a chain of callbacks: the
 * slider runs to zero, the level text changes, the index tween plays, and then the level-up panel
 * takes over. Where a scene object on that path is missing, its step is skipped so that the chain
 * still goes on. The text moves and parent changes form a separate path, which ends in a callback
 * that runs once.
 */
#include "pvp_screens/PVPUpgradeUICommonGroup.h"

#include <algorithm>

#include "core/foundations/Extensions.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/ScreenControls.h"
#include "engine/Debug.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "pvp_screens/BaseTextColors.h"
#include "pvp_screens/BaseUIAnimationData.h"
#include "pvp_screens/LevelUpUIAnimation.h"
#include "pvp_screens/UserCurrentTierData.h"

namespace {

using controls::Write;

// Rich text for the large tier number: 3 becomes "<size=250>3</size>".
std::string Big(int value) {
    return "<size=250>" + std::to_string(value) + "</size>";
}

}  // namespace

void PVPUpgradeUICommonGroup::TierText::setText(const std::string& text) {
    Write(txt, text);
    Write(shadowtxt, text);
}

PVPUpgradeUICommonGroup::~PVPUpgradeUICommonGroup() {
    // The sequence calls back into this panel.
    if (m_fillTween) m_fillTween->Kill();
}

void PVPUpgradeUICommonGroup::Update(UserCurrentTierData& tierState) {
    const int tier = tierState.playerTierindex;
    const int count = tierState.totalTiercount;
    playercurrentTierObj.setText(Big(tier));
    playerPreviousTierObj.setText(Big(tier - 1));
    totalTierObj.setText(std::string("/").append(std::to_string(count)));
    Write(playerTotaltrtxt, basetext::Orange(LocalizationManager::GetTranslation("key_BasePower")) +
                                "  <size=50>" + Extensions::ToUnit(tierState.totalTierplayerthreatrating, 2) +
                                "</size>");
    Write(levelTxt, std::to_string(tier) + "/" + std::to_string(count));
    // A negative ratio counts as an empty bar; there is no upper clamp here.
    ratioLimit = std::max(0.0f, tierState.GetPlayerCurrentUpgradeLevelRatio());
    cubeEmtyspeed = 1.0f;
    // No level-up is pending, so the slider jumps to its value without a tween.
    if (tierState.newLevelEventTrigger.empty()) {
        if (auto* s = levelSlider.get()) s->SetValue(ratioLimit);
        return;
    }
    LevelUpUIAnimation* panel =
        tierState.UIanimationData ? &tierState.UIanimationData->levelUpUIanimationdata : nullptr;
    levelupanimationEvent = [panel] {
        if (panel) {
            panel->LevelUpAnimation();
        } else {
            // Without a panel the closing callback is called directly, so the sequence still
            // reaches its end.
            engine::Debug::LogError("PVPUpgradeUICommonGroup: no level-up panel to play");
            LevelUpUIAnimation::LevelUpEventCallBack();
        }
    };
    // The screen may drop the tier state before the sequence ends; a shared one is held only weakly.
    if (auto shared = tierState.weak_from_this().lock()) {
        LevelUpUIAnimation::LevelUpEvent = [weak = tierState.weak_from_this()] {
            if (auto state = weak.lock()) state->LevelUpChanged();
        };
    } else {
        // A state that no shared_ptr owns cannot be watched, so it must outlive the sequence.
        LevelUpUIAnimation::LevelUpEvent = [state = &tierState] { state->LevelUpChanged(); };
    }
    // Kept for AfterfillAnimation, so the old level stays on screen while the slider moves. With a
    // next tier of 4 out of 10 it reads "4/10".
    nextupgradelevelindex = std::to_string(tierState.NextPossibleTierIndex()) + "/" + std::to_string(count);
    ratioLimit = 0.0f;
    if (auto* a = glowAnimation.get()) a->Rewind();
    if (auto* a = levelindexAnimation.get()) a->Rewind();
    FillTweenAnimation();
}

// Kills a tween still running first, so that two never drive the slider together. Without a slider
// a pending level-up goes straight to its next step.
void PVPUpgradeUICommonGroup::FillTweenAnimation() {
    auto* slider = levelSlider.get();
    if (m_fillTween) m_fillTween->Kill();
    m_fillTween.reset();
    if (!slider) {
        if (LevelUpUIAnimation::LevelUpEvent) AfterfillAnimation();
        return;
    }
    engine::Ref<engine::Slider> target = slider;
    // The tween holds its own reference to the slider and tests it at each step, so losing the
    // slider midway is harmless to it.
    auto tween = engine::Tweens::To([target] { return target ? target->value() : 0.0f; },
                                    [target](const float& v) {
                                        if (target) target->SetValue(v);
                                    },
                                    ratioLimit, 0.5f);
    tween->OnComplete([this] {
        m_fillTween.reset();
        if (LevelUpUIAnimation::LevelUpEvent) AfterfillAnimation();
    });
    m_fillTween = tween;
}

void PVPUpgradeUICommonGroup::AfterfillAnimation() {
    Write(levelTxt, nextupgradelevelindex);
    auto* index = levelindexAnimation.get();
    if (!index || !index->tween) {
        // Nothing to wait for: the level-up must still reach its end.
        if (levelupanimationEvent) levelupanimationEvent();
        return;
    }
    // Captures a copy of the event instead of this panel, so the callback does not depend on the
    // panel's lifetime.
    index->tween->OnComplete([event = levelupanimationEvent] {
        if (event) event();
    });
    index->Play();
}

// Moves the current and the previous number together, but only the current one's tween reports the
// end, through CallBackCallOnce.
void PVPUpgradeUICommonGroup::TextMoveAnimation() {
    auto* current = playercurrentTierObj.txt.get();
    auto* previous = playerPreviousTierObj.txt.get();
    if (current && currentpoint) {
        auto move = engine::TweenMove(current->transform(), currentpoint->position(), TextAnimationduration);
        move->SetEase(engine::Ease::OutBounce);
        move->OnComplete([this] { CallBackCallOnce(); });
    }
    if (previous && endpoint)
        engine::TweenMove(previous->transform(), endpoint->position(), TextAnimationduration)
            ->SetEase(engine::Ease::OutBounce);
}

void PVPUpgradeUICommonGroup::OnAnimationChangeParents() {
    auto* angled = AngledObjContainer.get();
    if (!angled) return;
    if (auto* t = totalTierObj.txt.get()) t->transform()->SetParent(angled);
    if (auto* t = totalTierObj.shadowtxt.get()) t->transform()->SetParent(angled);
    if (auto* t = levelTxtObj.get()) t->SetParent(angled);
}

// Hangs the total and the level text under the current number, and the total's shadow under that
// number's shadow, so that they follow it from then on.
void PVPUpgradeUICommonGroup::AfterAnimationChangeParents() {
    if (auto* current = playercurrentTierObj.txt.get()) {
        if (auto* t = totalTierObj.txt.get()) t->transform()->SetParent(current->transform());
        if (auto* t = levelTxtObj.get()) t->SetParent(current->transform());
    }
    if (auto* shadow = playercurrentTierObj.shadowtxt.get())
        if (auto* t = totalTierObj.shadowtxt.get()) t->transform()->SetParent(shadow->transform());
}

void PVPUpgradeUICommonGroup::CallBackCallOnce() {
    if (!cubeFillchangeEvent) return;
    AfterAnimationChangeParents();
    // The member is emptied before the call, so a nested call finds nothing to run and an event
    // set by the callback is kept. The explicit null is needed because a moved-from std::function
    // has no specified content.
    auto event = std::move(cubeFillchangeEvent);
    cubeFillchangeEvent = nullptr;
    event();
}

// Only stores the target; the slider moves at the next FillTweenAnimation. A ratio of -0.2 is
// stored as 0.
void PVPUpgradeUICommonGroup::FillUpgradeCube(float ratio, float /*multiplier*/) {
    ratioLimit = std::max(0.0f, ratio);
}
