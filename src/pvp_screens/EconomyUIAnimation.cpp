/*
 * Drives the economy panel's three columns (vault capacity, intel limit and intel rate), each with
 * a left value, an arrow and a right value. EntryAnimation writes the values and plays the panel
 * in; ExitAnimation plays it back out. For an upgrade completed while the panel is shown,
 * EventAnimation counts the left values up, and once all three are done each column runs its arrow
 * and then either counts the right value up or slides it left. Tweens and coroutines call back
 * through this object, so it must outlive them.
 */
#include "pvp_screens/EconomyUIAnimation.h"

#include <cmath>
#include <utility>

#include "core/foundations/ScreenControls.h"
#include "core/foundations/TextHelpers.h"
#include "engine/tween/TweenShortcuts.h"
#include "pvp/BaseUpgradeLevels.h"
#include "pvp_screens/PlayerEconomyUpgradeData.h"

namespace {

using controls::Write;

void SetAlign(const engine::Ref<engine::Text>& t, engine::TextAnchor anchor) {
    if (auto* text = t.get()) text->alignment = anchor;
}

void SetAlpha(const engine::Ref<engine::Text>& t, float alpha) {
    if (auto* text = t.get()) text->color = EconomyUIAnimation::GetColor(alpha, text->color);
}

void ShowArrow(const engine::Ref<engine::TweenAnimation>& a, bool on) {
    if (auto* arrow = a.get()) arrow->gameObject()->SetActive(on);
}

void EnablePicture(const engine::Ref<engine::Image>& i, bool on) {
    if (auto* image = i.get()) image->SetEnabled(on);
}

engine::Vector3 LocalPosition(const engine::Ref<engine::Text>& t) {
    return t ? t->transform()->localPosition() : engine::Vector3::zero();
}

void Place(const engine::Ref<engine::Text>& t, const engine::Vector3& p) {
    if (auto* text = t.get()) text->transform()->SetLocalPosition(p);
}

// A zero vector stands for "not recorded yet", which is also what LocalPosition returns for a
// missing text.
bool Recorded(const engine::Vector3& p) {
    return !(p == engine::Vector3::zero());
}

}  // namespace

// Bundles a column's controls with its own follow-up methods, so that ArrowStep, NextValueStep and
// CompletionStep can serve all three columns.
EconomyUIAnimation::Column EconomyUIAnimation::Vault() {
    return {vaultValue1Text,
            vaultValue2Text,
            vaultArrow,
            fadeoutvaultArrow,
            tweenvaultValue2,
            &EconomyUIAnimation::ValutNextValueAnimation,
            &EconomyUIAnimation::tweenvaultValue2Complete};
}
EconomyUIAnimation::Column EconomyUIAnimation::Supply() {
    return {supplyValue1Text,
            supplyValue2Text,
            supplyArrow,
            fadeoutsupplyArrow,
            tweensupplyValue2,
            &EconomyUIAnimation::supplyNextValueAnimation,
            &EconomyUIAnimation::tweensupplyValue2Complete};
}
EconomyUIAnimation::Column EconomyUIAnimation::Intel() {
    return {intelperhourValue1Text,
            intelperhourValue2Text,
            intelArrow,
            fadeoutintelArrow,
            tweenintelperhourValue2,
            &EconomyUIAnimation::intelNextValueAnimation,
            &EconomyUIAnimation::tweenintelValue2Complete};
}

const EconomyProgressionData* EconomyUIAnimation::Current() const {
    return economydata ? economydata->currentUpgradedata : nullptr;
}
const EconomyProgressionData* EconomyUIAnimation::Next() const {
    return economydata ? economydata->nextUpgradedata : nullptr;
}

void EconomyUIAnimation::Init(const BasePvPUpgradeData* /*data*/) {
    // Recorded only once: SetInfo() later moves the right texts onto the left ones, and a second
    // Init must not take that for their home position.
    if (!Recorded(localpos_vaultValue2)) localpos_vaultValue2 = LocalPosition(vaultValue2Text);
    if (!Recorded(localpos_supplyValue2)) localpos_supplyValue2 = LocalPosition(supplyValue2Text);
    if (!Recorded(localpos_intelperhourValue2))
        localpos_intelperhourValue2 = LocalPosition(intelperhourValue2Text);
}

void EconomyUIAnimation::EntryAnimation(PlayerPVPUpgradeData* data,
                                        std::function<void(bool)> buttonsinteraction) {
    // Data of another kind gives null; the panel then still plays in, with its texts unchanged.
    economydata = dynamic_cast<PlayerEconomyUpgradeData*>(data);
    const auto* current = Current();
    if (current) {
        // Remembered so that EventAnimation can tell whether the upgrade changed while the panel
        // was shown.
        VaultCapacity = current->m_vaultCapacity;
        const auto* previous = economydata->previousUpgradedata;
        // With a previous level and no maxed-out upgrade the panel shows previous to current, for
        // example 100 and 200. A maxed-out upgrade or a missing next level shows the current value
        // alone, and the remaining case shows current to next.
        if (previous && !economydata->isMaxoutUpgrade())
            SetInfo(previous, current);
        else if (!Next() || economydata->isMaxoutUpgrade())
            SetInfo();
        else
            SetInfo(current, Next());
    }
    engine::Debug::LogError((current ? current->m_key : std::string()) + "EntryAnimation");
    AnimationCompleteCallback = std::move(buttonsinteraction);
    currentState = BaseUIAnimationState::ENTRY;
    auto* panel = intelAnimation.get();
    // Without a tween no completion would ever come, so the data and the buttons are enabled at
    // once.
    if (!panel || !panel->tween) {
        EnableData();
        return;
    }
    panel->tween->OnComplete([this] { EnableData(); });
    panel->PlayForward();
}

void EconomyUIAnimation::EnableData() {
    if (AnimationCompleteCallback) AnimationCompleteCallback(true);
    if (auto* c = dataContainer.get()) c->SetActive(true);
}

void EconomyUIAnimation::DisableData() {
    if (auto* c = dataContainer.get()) c->SetActive(false);
}

void EconomyUIAnimation::ExitAnimation(const BasePvPUpgradeData* /*data*/, std::function<void()> callback) {
    // Set before the panel moves, so an upgrade completed during the exit starts no count in
    // EventAnimation.
    currentState = BaseUIAnimationState::EXIT;
    auto* panel = intelAnimation.get();
    if (!panel || !panel->tween) {
        DisableData();
        if (callback) callback();
        return;
    }
    // Playing backwards ends in a rewind, so the callback is hung there and not on the completion
    // that EntryAnimation set. An empty callback leaves an earlier rewind handler in place.
    if (callback) panel->tween->OnRewind(std::move(callback));
    panel->tween->OnStepComplete([this] { DisableData(); });
    panel->PlayBackwards();
}

void EconomyUIAnimation::SetInfo(const EconomyProgressionData* previousdata,
                                 const EconomyProgressionData* currentdata) {
    if (!previousdata || !currentdata) return;
    // Undoes the right or centred alignment that an earlier upgrade animation may have left on
    // these texts.
    for (auto* t : {&vaultValue2Text, &supplyValue2Text, &intelperhourValue2Text})
        SetAlign(*t, engine::TextAnchor::MiddleLeft);
    Write(vaultValue1Text, std::to_string(previousdata->m_vaultCapacity));
    Write(vaultValue2Text, std::to_string(currentdata->m_vaultCapacity));
    Write(supplyValue1Text, std::to_string(previousdata->m_intellLimit));
    Write(supplyValue2Text, std::to_string(currentdata->m_intellLimit));
    Write(intelperhourValue1Text, TextHelpers::ShortestText(previousdata->m_rateOfIntelGeneration));
    Write(intelperhourValue2Text, TextHelpers::ShortestText(currentdata->m_rateOfIntelGeneration));
    ClubValues(true);
}

// Shows one value per column: the left texts are emptied and the right ones moved onto their
// places.
void EconomyUIAnimation::SetInfo() {
    const auto* current = Current();
    if (!current) return;
    for (auto* t : {&vaultValue1Text, &supplyValue1Text, &intelperhourValue1Text}) Write(*t, std::string());
    Write(vaultValue2Text, std::to_string(current->m_vaultCapacity));
    Write(supplyValue2Text, std::to_string(current->m_intellLimit));
    Write(intelperhourValue2Text, TextHelpers::ShortestText(current->m_rateOfIntelGeneration));
    Place(vaultValue2Text, LocalPosition(vaultValue1Text));
    Place(supplyValue2Text, LocalPosition(supplyValue1Text));
    Place(intelperhourValue2Text, LocalPosition(intelperhourValue1Text));
    ClubValues(false);
}

// With true, the arrows show and the right texts return to the places Init recorded. With false,
// the arrows and fades are hidden and the positions just set by SetInfo() stay.
void EconomyUIAnimation::ClubValues(bool dontclub) {
    for (auto* fade : {&fadeoutvaultArrow, &fadeoutsupplyArrow, &fadeoutintelArrow})
        EnablePicture(*fade, dontclub);
    for (auto* arrow : {&vaultArrow, &supplyArrow, &intelArrow}) ShowArrow(*arrow, dontclub);
    if (!dontclub) return;
    if (Recorded(localpos_vaultValue2)) Place(vaultValue2Text, localpos_vaultValue2);
    if (Recorded(localpos_supplyValue2)) Place(supplyValue2Text, localpos_supplyValue2);
    if (Recorded(localpos_intelperhourValue2)) Place(intelperhourValue2Text, localpos_intelperhourValue2);
}

void EconomyUIAnimation::EventAnimation(PlayerPVPUpgradeData* data, engine::Behaviour* host,
                                        std::function<void(bool)> callback) {
    // Data of another kind leaves the earlier economy data in use.
    if (auto* economy = dynamic_cast<PlayerEconomyUpgradeData*>(data)) economydata = economy;
    const auto* current = Current();
    // The vault capacity stands for the whole upgrade: entered at 100 and now at 200, the counts
    // start; at an unchanged 100 they do not.
    if (currentState == BaseUIAnimationState::ENTRY && current && VaultCapacity != current->m_vaultCapacity) {
        // Kept because NextValueStep starts further coroutines on the same host long after this
        // call has returned.
        behaviour = host;
        const auto* previous = economydata->previousUpgradedata;
        if (host && previous) {
            // Must come before the coroutines start, since it zeroes the counter that their
            // completions raise.
            ResetForValue1Animation();
            auto done = [this] { CheckAllValue1Changed(); };
            host->StartCoroutine(NumberAnimation(vaultValue1Text, current->m_vaultCapacity, 2.0f, done,
                                                 previous->m_vaultCapacity));
            host->StartCoroutine(NumberAnimation(supplyValue1Text, current->m_intellLimit, 2.0f, done,
                                                 previous->m_intellLimit));
            // The rate is counted in whole numbers: from 2.5 to 4.75 the text runs from 2 to 4.
            host->StartCoroutine(NumberAnimation(intelperhourValue1Text,
                                                 static_cast<int>(current->m_rateOfIntelGeneration), 2.0f,
                                                 done, static_cast<int>(previous->m_rateOfIntelGeneration)));
        }
        // Stored even when no count could start, so the same upgrade is not played again by the
        // next event.
        VaultCapacity = current->m_vaultCapacity;
    }
    // Runs right away and does not wait for the counts.
    if (callback) callback(true);
}

// With a next level the right texts are dimmed to 0.1 until NextValueStep restores them; without
// one they are aligned right, ready to slide left.
void EconomyUIAnimation::ResetForValue1Animation() {
    value1AnimationCount = 0;
    for (auto* arrow : {&vaultArrow, &supplyArrow, &intelArrow}) ShowArrow(*arrow, false);
    for (auto* t : {&vaultValue2Text, &supplyValue2Text, &intelperhourValue2Text}) {
        if (Next())
            SetAlpha(*t, 0.1f);
        else
            SetAlign(*t, engine::TextAnchor::MiddleRight);
    }
}

void EconomyUIAnimation::CheckAllValue1Changed() {
    ++value1AnimationCount;
    // Three counts report here; the first two return and the third starts the arrows, so no column
    // runs ahead of the others.
    if (value1AnimationCount <= 2) return;
    ValutArrowAnimation();
    supplyArrowAnimation();
    intelArrowAnimation();
}

void EconomyUIAnimation::ArrowStep(const Column& c) {
    auto* arrow = c.arrow.get();
    // Without a next level or an arrow there is nothing to point at, so the column goes straight
    // to its next step and the chain does not stall.
    if (!Next() || !arrow) {
        (this->*c.next)();
        return;
    }
    arrow->gameObject()->SetActive(true);
    // Every run starts from x = -90, wherever the last one left the arrow.
    arrow->transform()->SetLocalPosition(engine::Vector3(-90.0f, 0.0f, 0.0f));
    // A killed tween is made again first, so the completion set here is the one that runs.
    if (!arrow->tween || !arrow->tween->IsActive()) arrow->CreateTween();
    if (!arrow->tween) {
        (this->*c.next)();
        return;
    }
    // Copied out because the column is a temporary of the caller and is gone by the time the tween
    // completes.
    auto next = c.next;
    arrow->tween->OnComplete([this, next] { (this->*next)(); });
    arrow->Restart();
}

void EconomyUIAnimation::ValutArrowAnimation() {
    ArrowStep(Vault());
}
void EconomyUIAnimation::supplyArrowAnimation() {
    ArrowStep(Supply());
}
void EconomyUIAnimation::intelArrowAnimation() {
    ArrowStep(Intel());
}

void EconomyUIAnimation::NextValueStep(const Column& c, int currentValue, int nextValue) {
    // With a next level the right text counts on from the current value, for example from 200 to
    // 300. Without one it slides onto the left text's place as the final value.
    if (Next()) {
        SetAlpha(c.to, 1.0f);
        for (auto* fade : {&fadeoutvaultArrow, &fadeoutsupplyArrow, &fadeoutintelArrow})
            EnablePicture(*fade, true);
        ShowArrow(c.arrow, true);
        if (auto* host = behaviour.get())
            host->StartCoroutine(NumberAnimation(c.to, nextValue, 2.0f, {}, currentValue));
        return;
    }
    ShowArrow(c.arrow, false);
    EnablePicture(c.fade, false);
    auto* to = c.to.get();
    if (!to) {
        (this->*c.complete)();
        return;
    }
    // An earlier slide is stopped first, or two tweens would move the same text.
    if (c.slide) c.slide->Kill();
    c.slide = engine::TweenLocalMove(to->transform(), LocalPosition(c.from), 0.175f);
    // A curve without keys (missing from the scene) would hold the text in place.
    if (gatedTextcurve.length() > 0) c.slide->SetEase(gatedTextcurve);
    c.slide->SetDelay(0.35f);
    auto complete = c.complete;
    c.slide->OnComplete([this, complete] { (this->*complete)(); });
}

void EconomyUIAnimation::ValutNextValueAnimation() {
    const auto* current = Current();
    const auto* next = Next();
    NextValueStep(Vault(), current ? current->m_vaultCapacity : 0, next ? next->m_vaultCapacity : 0);
}
void EconomyUIAnimation::supplyNextValueAnimation() {
    const auto* current = Current();
    const auto* next = Next();
    NextValueStep(Supply(), current ? current->m_intellLimit : 0, next ? next->m_intellLimit : 0);
}
void EconomyUIAnimation::intelNextValueAnimation() {
    const auto* current = Current();
    const auto* next = Next();
    NextValueStep(Intel(), current ? static_cast<int>(current->m_rateOfIntelGeneration) : 0,
                  next ? static_cast<int>(next->m_rateOfIntelGeneration) : 0);
}

void EconomyUIAnimation::CompletionStep(const Column& c) {
    auto* to = c.to.get();
    if (!to) return;
    to->alignment = engine::TextAnchor::MiddleCenter;
    engine::PunchScale(to->transform(), engine::Vector3(0.3f, 0.3f, 0.3f), 0.3f, 10, 1.0f)->SetDelay(0.2f);
}

void EconomyUIAnimation::tweenvaultValue2Complete() {
    CompletionStep(Vault());
}
void EconomyUIAnimation::tweensupplyValue2Complete() {
    CompletionStep(Supply());
}
// Finishes for all columns: SetInfo() empties the left texts and sets the right ones exactly in
// place. The slides all take 0.35 + 0.175 = 0.525 seconds and intel starts last, so the others are
// not cut short.
void EconomyUIAnimation::tweenintelValue2Complete() {
    CompletionStep(Intel());
    SetInfo();
}

// A count from 0 moved to start at `value`: the difference is the whole amount.
engine::Routine EconomyUIAnimation::NumberAnimation(engine::Ref<engine::Text> text, int amount,
                                                    float duration, std::function<void()> completeCallback,
                                                    int value) {
    return NumberAnimation(std::move(text), value, amount, amount, duration, std::move(completeCallback));
}

// Counts up by one step per frame. From 100 to 200 with difference 200, 2 seconds and frames of
// 0.02 seconds, there are 100 frames, the step is 200 / 100 = 2, and the target is reached after
// 50 frames. Arguments are taken by value because the coroutine outlives the call that started it.
engine::Routine EconomyUIAnimation::NumberAnimation(engine::Ref<engine::Text> text, int startAmt, int amount,
                                                    int difference, float duration,
                                                    std::function<void()> completeCallback) {
    int value = startAmt;
    while (value < amount) {
        const float frame = engine::Time::deltaTime();
        // Recomputed each frame from the latest frame time; a frame time of 0 gives 0 frames and
        // avoids a division by zero.
        const long frames = frame > 0.0f ? std::lround(duration / frame) : 0;
        int step = frames > 0 ? static_cast<int>(difference / frames) : 0;
        // A step of at least 1 guarantees that the loop ends, even for small differences.
        if (step < 1) step = 1;
        value += step;
        if (auto* t = text.get()) t->SetText(std::to_string(value));
        co_await engine::NextFrame();
    }
    // Corrects a last step that went past the target. A start at or above the target skips the
    // loop but still lands here and reports, which CheckAllValue1Changed relies on.
    if (auto* t = text.get()) t->SetText(std::to_string(amount));
    if (completeCallback) completeCallback();
}

engine::Color EconomyUIAnimation::GetColor(float alpha, engine::Color colour) {
    colour.a = alpha;
    return colour;
}
