/*
 * Runs the row of objective tabs as coroutines that slide, wait and show results. Start prepares
 * the tabs, RegisterMissionInfo connects the progress feed, and the intro opens the active tabs in
 * turn, then closes those not kept open. Taps and results go through PlayMovementAnimation, which
 * pairs the sound, the slide and the hiding of the text. These coroutines share animatingTab and
 * previousTabMoved, which hold off taps and let OnEnable settle a slide that was cut short. The
 * end of the mission sets stayOpenMissionEnd and puts the tabs in their open pose.
 */
#include "missions/ObjectiveIndicator.h"

#include <charconv>
#include <exception>

#include "audio/AudioManagerScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/UtilityClass.h"
#include "core/foundations/stringExtension.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/rendering/Sprite.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/framework/F_Animator.h"
#include "menu/widgets/ColorManager.h"
#include "plugins/foundation/Debug.h"

using MM = MessageManagerScript;
using Diag = KVUtils::Diagnostics::Debug;

namespace {

// The whole text must be a number: "2" gives 2, while "2a" is refused although slot already holds
// 2, so slot counts only on a true result. A number such as -1 passes here and is left to Slot to
// refuse.
bool SlotNumber(const std::vector<std::string>& parameters, int& slot) {
    if (parameters.empty()) return false;
    const std::string& t = parameters.front();
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), slot);
    return ec == std::errc() && end == t.data() + t.size();
}

}  // namespace

// The pointer leads into the vector, so a coroutine should fetch it again after a wait instead of
// keeping it. Null stands for a slot outside the row.
ObectiveIndicatorObject* ObjectiveIndicator::Slot(int slot) {
    if (slot < 0 || slot >= static_cast<int>(objectiveObjects.size())) return nullptr;
    return &objectiveObjects[static_cast<std::size_t>(slot)];
}

void ObjectiveIndicator::Start() {
    if (engine::PlayerPrefs::HasKey("ForceOIOpen"))
        stayOpen = engine::PlayerPrefs::GetInt("ForceOIOpen") == 1;
    // One entry per tab, at first all to be closed after the intro; a tap during the intro clears
    // its entry.
    closeOnIntroFinish.assign(objectiveObjects.size(), true);
    for (std::size_t i = 0; i < objectiveObjects.size(); ++i)
        if (objectiveObjects[i].parent)
            objectiveObjects[i].parent->SetActive(static_cast<int>(i) < ObjectiveCount);
    MM::MissionEndEventList.Subscribe(this, &ObjectiveIndicator::OnMissionEnd);
    m_started = true;
}

// Flags still set here mean that a coroutine has not reached its last lines. An unfinished intro
// is replaced by its end pose, with no slide; a single tab has its animations reset and is toggled
// again, unless stayOpen holds the row open.
void ObjectiveIndicator::OnEnable() {
    if (!m_started) return;
    if (animatingTab && !finishedIntroAnim) {
        animatingTab = false;
        SetToFinalPosition(false);
        finishedIntroAnim = true;
    } else if (previousTabMoved != -1) {
        animatingTab = false;
        if (ObectiveIndicatorObject* o = Slot(previousTabMoved); o && o->slider) o->slider->ResetAnimations();
        if (!stayOpen) StartCoroutine(ToggleTab(previousTabMoved));
        previousTabMoved = -1;
    }
}

void ObjectiveIndicator::OnDestroy() {
    MM::MissionUpdateInfoList.Unsubscribe(this, &ObjectiveIndicator::UpdateMissionInfo);
    MM::MissionEndEventList.Unsubscribe(this, &ObjectiveIndicator::OnMissionEnd);
}

void ObjectiveIndicator::SetObjectives(const std::string& description, int slot,
                                       const engine::Color& textColor, const std::string& iconName, bool) {
    ObectiveIndicatorObject* o = Slot(slot);
    if (!o) return;
    try {
        if (o->parent) o->parent->SetActive(true);
        if (o->description) o->description->SetText(description);
        // Kept for UpdateMissionInfo, which tints the count with it; the description's own colour
        // is not changed here.
        o->textColor = textColor;
        if (!o->Icon) return;
        engine::Sprite* picture =
            iconName.empty()
                ? nullptr
                : GeneralUtils::UtilityClass::Load<engine::Sprite>("UIIcons/ObjectiveChevrons/" + iconName);
        o->Icon->sprite = picture;
        o->Icon->gameObject()->SetActive(picture != nullptr);
    } catch (const std::exception& e) {
        Diag::LogException("ObjectiveIndicator: objective " + std::to_string(slot) + ": " + e.what());
    }
}

void ObjectiveIndicator::RegisterMissionInfo() {
    if (m_registered) return;
    MM::MissionUpdateInfoList.Subscribe(this, &ObjectiveIndicator::UpdateMissionInfo);
    m_registered = true;
}

void ObjectiveIndicator::UpdateMissionInfo(const std::string& left, const std::string& total, int slot) {
    ObectiveIndicatorObject* o = Slot(slot);
    if (!o || !o->progress) return;
    // A total makes it a count: left "3" and total "10" give a tinted 3 followed by /10 at size
    // 22. Without a total, left is shown as it is, which suits a time.
    if (!total.empty()) {
        o->progress->SetText(ColorManager::SetColor(o->textColor, left) + "<size=22>/" + total + "</size>");
        return;
    }
    o->progress->SetText(left);
    // Matches 10 seconds exactly: "00:10" turns on the warning colour and the blinking, while
    // "00:11" and "00:09" change only the text.
    if (stringExtension::ToSeconds(left, "mm:ss") == 10.0) {
        o->progress->color = warningColor;
        if (o->animationManager) o->animationManager->SetEnabled(true);
    }
}

const F_Panel::FunctionTable& ObjectiveIndicator::PanelMembers() const {
    static const FunctionTable table = {
        {"ToggleObjectiveTab", Waits(&ObjectiveIndicator::ToggleObjectiveTab)},
    };
    return table;
}

// The next animation tells the state: a tab about to play "in" is closed. A tab without a slider
// or animations counts as open.
bool ObjectiveIndicator::IsClosed(const ObectiveIndicatorObject& o) const {
    return o.slider && !o.slider->animations.empty() && o.slider->GetNextAnimationName() == SLIDE_ANIM_IN;
}

// The name is taken by value so that the coroutine owns its copy, however long it is suspended.
engine::Routine ObjectiveIndicator::PlayMovementAnimation(int slot, std::string animationName) {
    ObectiveIndicatorObject* o = Slot(slot);
    if (!o) co_return;
    AudioManagerScript::PlayAudioClipByName(
        animationName == SLIDE_ANIM_IN ? "sfx_hud_slide_in" : "sfx_hud_slide_out", false, 0.4f, -1.0f);
    o->ToggleInformation(false);
    if (o->slider) {
        const int index = o->slider->GetIndexByName(animationName, -1);
        if (index >= 0) {
            engine::Coroutine play = o->slider->Play(index, false);
            co_await play;
        }
    }
    if ((o = Slot(slot))) o->ToggleInformation(true);
}

engine::Routine ObjectiveIndicator::PlayIntroAnimation() {
    animatingTab = true;
    if (animateIn && !animateIn->animations.empty()) {
        engine::Coroutine play = animateIn->Play(animateIn->GetNextAnimation(), false);
        co_await play;
    }
    for (int i = 0; i < static_cast<int>(objectiveObjects.size()); ++i) {
        const auto& parent = objectiveObjects[static_cast<std::size_t>(i)].parent;
        if (!parent || !parent->activeSelf()) continue;
        co_await PlayMovementAnimation(i, SLIDE_ANIM_IN);
        co_await engine::WaitForSeconds(waitBetweenOpens);
    }
    // Checked after the tabs have opened, so a mission that ends in that time keeps them open.
    if (!stayOpen && !stayOpenMissionEnd) {
        co_await engine::WaitForSeconds(waitBeforeClose);
        // Slot 0, the main objective, stays open.
        for (int i = 1; i < static_cast<int>(objectiveObjects.size()); ++i) {
            const auto& parent = objectiveObjects[static_cast<std::size_t>(i)].parent;
            // Read at the tab's own turn, so a tap counts until then: a tap on slot 2 clears entry
            // 2 and the loop passes over that tab. An index past the list closes.
            const bool close = i < static_cast<int>(closeOnIntroFinish.size()) ? closeOnIntroFinish[i] : true;
            if (!parent || !parent->activeSelf() || !close) continue;
            co_await PlayMovementAnimation(i, SLIDE_ANIM_OUT);
        }
    }
    animatingTab = false;
    finishedIntroAnim = true;
}

engine::Routine ObjectiveIndicator::ToggleObjectiveTab(Parameters parameters) {
    int slot = -1;
    if (!SlotNumber(parameters, slot) || !Slot(slot)) {
        Diag::Log("ObjectiveIndicator: no objective tab " + (parameters.empty() ? "" : parameters.front()));
        co_return;
    }
    if (animatingTab) {
        // During the intro a tapped tab stays open at its end.
        if (!finishedIntroAnim && slot < static_cast<int>(closeOnIntroFinish.size()))
            closeOnIntroFinish[static_cast<std::size_t>(slot)] = false;
        co_return;
    }
    co_await ToggleTab(slot);
}

void ObjectiveIndicator::ToggleObjectiveTab1(int slot) {
    StartCoroutine(ToggleObjectiveTab({std::to_string(slot)}));
}

// animatingTab turns taps away for the length of the slide, and previousTabMoved names the tab for
// OnEnable; both are cleared only after the slide.
engine::Routine ObjectiveIndicator::ToggleTab(int slot) {
    animatingTab = true;
    previousTabMoved = slot;
    if (ObectiveIndicatorObject* o = Slot(slot))
        co_await PlayMovementAnimation(slot, IsClosed(*o) ? SLIDE_ANIM_IN : SLIDE_ANIM_OUT);
    animatingTab = false;
    previousTabMoved = -1;
}

engine::Routine ObjectiveIndicator::PlaySuccessAnimation(int slot) {
    return PlayStateAnimation(slot, true);
}

engine::Routine ObjectiveIndicator::PlayFailAnimation(int slot) {
    return PlayStateAnimation(slot, false);
}

engine::Routine ObjectiveIndicator::PlayStateAnimation(int slot, bool succeeded) {
    ObectiveIndicatorObject* o = Slot(slot);
    if (!o) co_return;
    // Before the intro has finished only the markers, text and sound change, so moving the tab
    // stays with the intro.
    if (!finishedIntroAnim) {
        ShowState(*o, succeeded);
        co_return;
    }
    animatingTab = true;
    previousTabMoved = slot;
    if (IsClosed(*o)) {
        co_await PlayMovementAnimation(slot, SLIDE_ANIM_IN);
        co_await engine::WaitForSeconds(0.5f);
    }
    if ((o = Slot(slot))) ShowState(*o, succeeded);
    // The main objective holds its result for 5 seconds, the others for 3. The mission-end flag is
    // read after this hold, so a mission that ends meanwhile leaves the tab open.
    co_await engine::WaitForSeconds(slot == 0 ? 5.0f : 3.0f);
    if (!stayOpenMissionEnd) co_await PlayMovementAnimation(slot, SLIDE_ANIM_OUT);
    animatingTab = false;
    previousTabMoved = -1;
}

void ObjectiveIndicator::ShowState(ObectiveIndicatorObject& o, bool succeeded) {
    if (succeeded) {
        AudioManagerScript::PlayAudioClipByName("ui_objective_complete", false, 0.5f, -1.0f);
        if (o.star) o.star->color = engine::Color::white();
        o.HideProgress();
        if (o.completed) o.completed->SetActive(true);
    } else {
        AudioManagerScript::PlayAudioClipByName("ui_objective_failed", false, 0.5f, -1.0f);
        if (o.failed) o.failed->SetActive(true);
        if (o.description) o.description->color = o.fail;
        o.HideProgress();
    }
}

void ObjectiveIndicator::OnObjectiveComplete(const std::string&, int slot) {
    if (ObectiveIndicatorObject* o = Slot(slot); o && o->completed) o->completed->SetActive(true);
}

void ObjectiveIndicator::ToggleInformation(int slot, bool shown) {
    if (ObectiveIndicatorObject* o = Slot(slot)) o->ToggleInformation(shown);
}

// Jumps to the end poses without sliding. Slot 0 is open in every case, the others only with
// stayOpen or forceOpen, and the text follows the pose. An inactive panel is left as it is.
void ObjectiveIndicator::SetToFinalPosition(bool forceOpen) {
    if (!gameObject()->activeInHierarchy()) return;
    if (animateIn) animateIn->SetAnimationToTime("EndPosition", 1.0f);
    for (std::size_t i = 0; i < objectiveObjects.size(); ++i) {
        ObectiveIndicatorObject& o = objectiveObjects[i];
        const bool open = stayOpen || i == 0 || forceOpen;
        if (o.slider) o.slider->SetAnimationToTime(open ? SLIDE_ANIM_IN : SLIDE_ANIM_OUT, 1.0f);
        o.ToggleInformation(open);
    }
}

void ObjectiveIndicator::OnMissionEnd(MissionManagerScript::MissionState) {
    // Set before the poses, and also when the panel is inactive and SetToFinalPosition returns at
    // once, so that a result still on hold skips its closing slide.
    stayOpenMissionEnd = true;
    SetToFinalPosition(true);
}

ENGINE_COMPONENT(ObjectiveIndicator) {
    type.Base<F_Panel>()
        .Field("objectiveObjects", &ObjectiveIndicator::objectiveObjects)
        .Field("animateIn", &ObjectiveIndicator::animateIn)
        .Field("waitBeforeClose", &ObjectiveIndicator::waitBeforeClose)
        .Field("waitBetweenOpens", &ObjectiveIndicator::waitBetweenOpens)
        .Field("stayOpen", &ObjectiveIndicator::stayOpen)
        .Field("ObjectiveCount", &ObjectiveIndicator::ObjectiveCount)
        .Field("warningColor", &ObjectiveIndicator::warningColor)
        .Method("PlayIntroAnimation", &ObjectiveIndicator::PlayIntroAnimation)
        .Method("PlaySuccessAnimation", &ObjectiveIndicator::PlaySuccessAnimation)
        .Method("PlayFailAnimation", &ObjectiveIndicator::PlayFailAnimation)
        .Method("ToggleObjectiveTab1", &ObjectiveIndicator::ToggleObjectiveTab1);
}
