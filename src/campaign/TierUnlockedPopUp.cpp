/*
 * Presents a finished or newly unlocked tier with picture, two-coloured name, info text, sound and
 * voice-over. Start chooses the tier from the mode flag and hands it to ShowTier. StartInfoFadeIn
 * then starts two things side by side: Update raises the opacity of the info container, and a
 * coroutine waits for the fade time before it enables tap-to-close. Every way of closing goes
 * through CloseCurrentPopup, which also stops the voice-over. The static picture and name helpers
 * depend on no instance and serve TierLockedPopUp as well.
 */
#include "campaign/TierUnlockedPopUp.h"

#include <algorithm>

#include "audio/AudioController.h"
#include "campaign/CampaignServices.h"
#include "campaign/MapScreenUIController.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/UtilityClass.h"
#include "core/state/GameDataManager.h"
#include "menu/navigation/PopupNames.h"
#include "menu/popups/PopupController.h"
#include "menu/widgets/ColorManager.h"
#include "missions/MissionDataManager.h"

// The registered names are plain strings, so the compiler does not notice when a renamed member
// and its string drift apart.
ENGINE_COMPONENT(TierUnlockedPopUp) {
    using T = TierUnlockedPopUp;
    type.Base<PopUp>();
    type.Field("m_isTierCompletePopUp", &T::m_isTierCompletePopUp);
    type.Field("m_tierImage", &T::m_tierImage);
    type.Field("m_tierName", &T::m_tierName);
    type.Field("m_tierInfo", &T::m_tierInfo);
    type.Field("m_noOfCharToSplitForTierName", &T::m_noOfCharToSplitForTierName);
    type.Field("m_tierNamePart1Color", &T::m_tierNamePart1Color);
    type.Field("m_tierNamePart2Color", &T::m_tierNamePart2Color);
    type.Field("m_tierInfoContainerCanvasGrp", &T::m_tierInfoContainerCanvasGrp);
    type.Field("m_tierInfoFadeTime", &T::m_tierInfoFadeTime);
    type.Field("m_tapToClose", &T::m_tapToClose);
    type.Field("m_tapToCloseDG", &T::m_tapToCloseDG);
    type.Field("m_diablePopUpDG", &T::m_diablePopUpDG);
    type.Method("StartInfoFadeIn", &T::StartInfoFadeIn);
    type.Method("CloseCurrentPopup", &T::CloseCurrentPopup);
    type.Method("GoToNextPopUpMode", &T::GoToNextPopUpMode);
    type.Method("EnableDisablePopUpDG", &T::EnableDisablePopUpDG);
    type.Method("OnTierIntroComplete", &T::OnTierIntroComplete);
    type.Method("UnlockContentClicked", &T::UnlockContentClicked);
}

std::string TierUnlockedPopUp::TwoColourTierName(int tier, int cut, const engine::Color& first,
                                                 const engine::Color& second) {
    auto* missions = campaign::Missions();
    auto record = missions ? missions->GetTierForIndex(tier) : nullptr;
    if (!record) return "";
    const std::string name = campaign::Localize(record->m_tierName);
    // A negative cut has to be refused here, since the loop below would not run and would treat it
    // like 0, which puts the whole name in the second colour.
    if (cut < 0) return "";
    // Cut after `cut` characters, not bytes: a translated name must not be split inside a character.
    std::size_t at = 0;
    // Each round steps over one lead byte and its UTF-8 continuation bytes, which have the form
    // 10xxxxxx. With cut 3, "Élan" moves through offsets 2, 3 and 4 and splits into "Éla" and "n".
    // "abc" is just long enough and leaves an empty second part, while "ab" runs out in the third
    // round and returns empty.
    for (int left = cut; left > 0; --left) {
        if (at >= name.size()) return "";
        ++at;
        while (at < name.size() && (static_cast<unsigned char>(name[at]) & 0xC0) == 0x80) ++at;
    }
    return ColorManager::SetColor(first, name.substr(0, at)) +
           ColorManager::SetColor(second, name.substr(at));
}

void TierUnlockedPopUp::ShowTierPicture(engine::Image* image, int tier, const std::string& suffix) {
    const std::string name = "Tier" + std::to_string(tier) + suffix;
    // The picture is loaded before the image is checked, so a missing picture is logged even when
    // the image is null.
    auto* sprite = GeneralUtils::UtilityClass::Load<engine::Sprite>("TierInfoRelatedImages/" + name);
    if (!sprite) {
        engine::Debug::Log("Image with name " + name +
                           " not found in \\Assets\\Resources\\TierInfoRelatedImages");
        return;
    }
    if (image) image->sprite = sprite;
}

void TierUnlockedPopUp::ShowTier(int n, const std::string& infoKey, const std::string& voice) {
    ShowTierPicture(m_tierImage.get(), n, "_Image");
    const auto name =
        TwoColourTierName(n, m_noOfCharToSplitForTierName, m_tierNamePart1Color, m_tierNamePart2Color);
    if (name.empty())
        engine::Debug::Log("Tier data for tier index " + std::to_string(n) + " not found");
    else if (m_tierName)
        m_tierName->SetText(name);
    if (m_tierInfo) m_tierInfo->SetText(campaign::Localize(infoKey + std::to_string(n)));
    if (n < 1 || n > 9) return;  // voice events exist for tiers 1 to 9
    // Intro events start at 23 and outro events at 32, so tiers 1 to 9 fill 23 to 31 and 32 to 40.
    // Tier 4 gives 23 + 4 - 1 = 26 for the intro and 35 for the outro. Changing the order of
    // VOEvent would break this arithmetic.
    const int first = voice == "TierIntro_" ? 23 : 32;
    engine::Debug::Log("Event : " + voice + std::to_string(n));
    if (auto* audio = AudioController::Instance())
        StartCoroutine(audio->NotifyVOEventRoutine(static_cast<AudioController::VOEvent>(first + n - 1)));
}

void TierUnlockedPopUp::Start() {
    campaign::PlayUISound("tier_levelup");
    const int s = campaign::SelectedTier();
    if (m_isTierCompletePopUp) {
        // Complete mode describes the tier before the selected one: with tier 3 selected it shows
        // tier 2. Below 2 there is no such tier, so just the sound plays.
        if (s < 2) return;
        ShowTier(s - 1, "key_tierCompleteInfo_", "TierOutro_");
    } else {
        ShowTier(s, "key_tierUnlockedInfo_", "TierIntro_");
    }
}

void TierUnlockedPopUp::StartInfoFadeIn() {
    m_infoStart = true;
    StartCoroutine(InfoFadeIn());
}

engine::Routine TierUnlockedPopUp::InfoFadeIn() {
    // The wait equals the fade time, so the button becomes usable at about the moment the text is
    // fully visible.
    co_await engine::WaitForSeconds(m_tierInfoFadeTime);
    if (m_tapToCloseDG) m_tapToCloseDG->Play();
    if (m_tapToClose) m_tapToClose->SetInteractable(true);
}

void TierUnlockedPopUp::Update() {
    if (!m_infoStart || !m_tierInfoContainerCanvasGrp || m_tierInfoContainerCanvasGrp->alpha >= 1.0f) return;
    // Progress is a fraction of the fade: at a fade time of 2 seconds, a frame of 0.5 seconds adds
    // 0.25. A time of zero or less is replaced by one second, which avoids dividing by zero.
    m_infoLerpTime += engine::Time::deltaTime() / (m_tierInfoFadeTime > 0.0f ? m_tierInfoFadeTime : 1.0f);
    m_tierInfoContainerCanvasGrp->alpha = std::clamp(m_infoLerpTime, 0.0f, 1.0f);
}

void TierUnlockedPopUp::CloseCurrentPopup() {
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
    if (auto* audio = AudioController::Instance()) audio->StopVO();
}

void TierUnlockedPopUp::OnTierIntroComplete() {
    CloseCurrentPopup();
}

void TierUnlockedPopUp::GoToNextPopUpMode() {
    // Closing comes first because it stops the voice-over; done later, it could cut off speech
    // started by the next popup.
    CloseCurrentPopup();
    auto* flags = campaign::Flags();
    const bool final = flags && flags->FinalTierBossCompleted();
    engine::Debug::Log(std::string("called check ") + (final ? "True" : "False"));
    if (!final) {
        engine::Debug::Log("called");
        if (auto* popups = PopupController::Instance())
            popups->ActivatePopup(PopupNames::TierUnlockedPopUp_2, nullptr, SlideFrom::RIGHTSIDE);
    } else {
        engine::Debug::Log("FinalTierBossCompleted false");
        // The flag is consumed here, so the next call opens the intro popup again. A true final
        // implies that flags is not null.
        flags->SetFinalTierBossCompleted(false);
    }
}

void TierUnlockedPopUp::EnableDisablePopUpDG() {
    if (m_diablePopUpDG) m_diablePopUpDG->PlayById("MoveOut");
}

void TierUnlockedPopUp::UnlockContentClicked() {
    auto* popups = PopupController::Instance();
    // The history is tested before this popup is closed, so the test sees the state at the time of
    // the click. The map's messages go out only when the history is empty and the map screen is
    // showing.
    if (popups && popups->popUpHistory.empty() && MapScreenUIController::m_isMapScreen) {
        MessageManagerScript::CheckAllMissionIconAnim();
        MessageManagerScript::OnNewTierIntroComplete();
    }
    CloseCurrentPopup();
}
