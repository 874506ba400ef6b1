/*
 * Sets the two texts of an achievement popup and hides it again. CloseCurrentPopup plays a sound
 * on closing, while ClosePop runs the OnBackKey callback instead; both end in Close.
 */
#include "engagement/achievements/AchievementPopup.h"

#include "audio/AudioController.h"
#include "core/foundations/LocalizationManager.h"

ENGINE_COMPONENT(AchievementPopup) {
    type.Field("m_title", &AchievementPopup::m_title)
        .Field("m_content", &AchievementPopup::m_content)
        .Method("CloseCurrentPopup", &AchievementPopup::CloseCurrentPopup)
        .Method("LogoutFromPlay", &AchievementPopup::LogoutFromPlay)
        .Method("ShowAchievements", &AchievementPopup::ShowAchievements);
}

void AchievementPopup::SetPopupInfo(const std::string& titleKey, const std::string& contentKey) {
    SetPopupInfoWithString(LocalizationManager::GetTranslation(titleKey),
                           LocalizationManager::GetTranslation(contentKey));
}

void AchievementPopup::SetPopupInfoWithString(const std::string& title, const std::string& content) {
    // Either text may be unset, in which case the other is still filled.
    if (m_title) m_title->SetText(title);
    if (m_content) m_content->SetText(content);
}

void AchievementPopup::CloseCurrentPopup() {
    if (auto* audio = AudioController::Instance()) audio->PlayUISound("close", false);
    Close();
}

void AchievementPopup::ClosePop(engine::Object*) {
    // Tested first because calling an empty std::function throws.
    if (OnBackKey) OnBackKey();
    Close();
}

void AchievementPopup::Close() {
    // The object is only deactivated, so its callback stays set for the next time it is shown.
    gameObject()->SetActive(false);
}
