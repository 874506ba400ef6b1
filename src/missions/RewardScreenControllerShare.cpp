// The reward screen's quit question, wallet getters, video-share button and text routines.
#include <charconv>
#include <string>

#include "core/persistence/CurrencyHolder.h"
#include "core/persistence/CurrentProfile.h"
#include "core/persistence/PlayerProfile.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/navigation/PopupNames.h"
#include "menu/popups/PopupController.h"
#include "menu/popups/SimpleYesNoPopup.h"
#include "missions/RewardScreenController.h"

namespace {

// Returns a null pointer when there is no current profile, so each getter below tests it before
// reading a balance.
std::shared_ptr<CurrencyHolder> PlayerWallet() {
    auto profile = CurrentProfile::Get();
    return profile ? profile->Wallet() : nullptr;
}

void Write(const engine::Ref<engine::Text>& label, int value) {
    if (label) label->SetText(std::to_string(value));
}

// Reads the number at the start of the label. "120 XP" gives 120, "1,200" gives 1, and text that
// doesn't start with a digit or a minus sign gives 0, because from_chars then leaves `value`
// untouched.
int ShownNumber(const engine::Text& label) {
    const std::string& text = label.text();
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

void RewardScreenController::CallQuitPopup() {
    auto* popups = PopupController::Instance();
    auto* popup = popups ? popups->ActivatePopup(PopupNames::SIMPLEYESNO_POPUP, nullptr, SlideFrom::RIGHTSIDE)
                         : nullptr;
    auto* question = popup ? popup->GetComponent<SimpleYesNoPopup>() : nullptr;
    if (!question) return;
    // The answers are called later, when the player taps. Holding a Ref and testing it in each
    // callback lets a tap do nothing if the screen has gone by then.
    engine::Ref<RewardScreenController> self(this);
    question->SetPopUpInformation(
        "key_quitconfirmation", "key_quitmsg",
        [self] {
            if (self) self->YesResponse();
        },
        [self] {
            if (self) self->NoResponse();
        },
        "key_nolabel", "key_yeslabel");
}

void RewardScreenController::YesResponse() {
    engine::Application::Quit();
}

void RewardScreenController::NoResponse() {
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
}

// A missing wallet reads as 0, so a caller can't tell it from an empty balance.
int RewardScreenController::GetPlayerGrindCurrency() const {
    auto wallet = PlayerWallet();
    return wallet ? wallet->m_grindCurrency : 0;
}

int RewardScreenController::GetPlayerPremiumCurrency() const {
    auto wallet = PlayerWallet();
    return wallet ? wallet->m_premiumCurrency : 0;
}

int RewardScreenController::GetPlayerIntel() const {
    auto wallet = PlayerWallet();
    return wallet ? wallet->m_intelCurrency : 0;
}

// ---- video share ----

void RewardScreenController::CheckForRecordedVideoShare() {
    if (videoshareBtn) videoshareBtn->SetActive(false);
    m_isRecordingBtnOn = false;
}

// Changes colours only. Whether the button accepts taps is set separately, as
// VideoShareButtonClicked does after calling this.
void RewardScreenController::RecordButtonEnableDisable(bool enable) {
    const engine::Color& colour = enable ? videoshareBtnEnableColor : videoshareBtnDisableColor;
    if (videoshareBtnText) videoshareBtnText->color = colour;
    auto* button = videoshareBtn ? videoshareBtn->GetComponent<engine::Button>() : nullptr;
    if (button && button->targetGraphic) button->targetGraphic->color = colour;
}

void RewardScreenController::VideoShareButtonClicked() {
    RecordButtonEnableDisable(true);
    if (auto* button = videoshareBtn ? videoshareBtn->GetComponent<engine::Button>() : nullptr)
        button->SetInteractable(false);
}

// ---- fading a subtree and text routines ----

void RewardScreenController::FadeinAnimation4AllChild(engine::GameObject* root, bool interactable,
                                                      bool show) {
    if (!root) return;
    root->SetActive(show);
    // When hiding, the subtree is left as it was; alphas and button states are set again the next
    // time it is shown.
    if (!show) return;
    const float alpha = interactable ? 1.0f : 0.5f;
    auto apply = [&](engine::GameObject* go) {
        // The chain stops at the first match: an object with a Button gets its interactable flag
        // changed, while an Image on that same object keeps its alpha. Pictures and texts on its
        // children are still reached through the descent.
        if (auto* button = go->GetComponent<engine::Button>()) {
            button->SetInteractable(interactable);
        } else if (auto* image = go->GetComponent<engine::Image>()) {
            image->color.a = alpha;
        } else if (auto* text = go->GetComponent<engine::Text>()) {
            text->color.a = alpha;
        }
    };
    // A lambda has no name inside its own body, so it receives itself as `self` in order to
    // recurse.
    auto descend = [&](auto& self, engine::Transform* t) -> void {
        for (int i = 0; i < t->childCount(); ++i) {
            auto* child = t->GetChild(i);
            apply(child->gameObject());
            if (child->childCount() > 0) self(self, child);
        }
    };
    apply(root);
    descend(descend, root->transform());
}

engine::Routine RewardScreenController::TextAnimation(engine::Ref<engine::Text> label, int value,
                                                      float delay) {
    // Starts at 1, so a value of 0 or less writes nothing and leaves the label's old text in
    // place.
    return TextAnimation(std::move(label), 1, value, delay);
}

engine::Routine RewardScreenController::TextAnimation(engine::Ref<engine::Text> label, int start, int end,
                                                      float delay) {
    // Counts the text counters in progress, so overlapping ones add up. From 3 to 5 it writes 3, 4
    // and 5 and waits after each, so the counter drops one delay after the 5 appears.
    ++countAudioPoll;
    for (int v = start; v <= end; ++v) {
        Write(label, v);
        co_await engine::WaitForSeconds(delay);
    }
    --countAudioPoll;
}

engine::Routine RewardScreenController::TextAnimation1(engine::Ref<engine::Text> label, int amount,
                                                       float duration) {
    float timer = 0.0f;
    // The count begins at the number the label already displays, so the text must hold a plain
    // number for the ease to start from the right place.
    int shown = label ? ShownNumber(*label) : 0;
    for (;;) {
        timer += engine::Time::deltaTime();
        if (timer >= duration) break;
        // Each frame eases from the number last shown, not from the first one, so the count runs
        // ahead of a straight line. From 0 to 100 over 1 second in quarter-second frames it shows
        // 25, 62 and 90.
        shown = static_cast<int>(
            engine::Mathf::Lerp(static_cast<float>(shown), static_cast<float>(amount), timer / duration));
        Write(label, shown);
        co_await engine::NextFrame{};
    }
    // Truncation to int can leave the eased number short, so the exact amount is written last.
    // With a duration of 0 the loop ends on its first pass and this is the only write.
    Write(label, amount);
}
