#pragma once
#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Text.h"

/// A popup with a title and a content text about an achievement; nothing in the game opens it yet. Until
/// the menu shell's popup service lands, closing the top popup means hiding this one.
class AchievementPopup : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "AchievementPopup";

    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_content;
    /// The back-key callback, when one is set.
    std::function<void()> OnBackKey;

    /// The localised texts of the two keys.
    void SetPopupInfo(const std::string& titleKey, const std::string& contentKey);
    void SetPopupInfoWithString(const std::string& title, const std::string& content);
    void CloseCurrentPopup();
    void ClosePop(engine::Object* sender);
    void LogoutFromPlay() { CloseCurrentPopup(); }
    void ShowAchievements() {}

private:
    void Close();
};
