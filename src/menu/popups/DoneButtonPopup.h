#pragma once
#include "core/foundations/PopUp.h"
#include "engine/ui/Text.h"

/// The one-button information popup: a title, a content text and a done button that closes it.
class DoneButtonPopup : public PopUp {
public:
    engine::Ref<engine::Text> m_titleForPopup, m_contentForPopup;

    void SetUpTitleBody(const std::string& title, const std::string& body);
    /// Title and content from their localisation keys.
    void SetPopupInfo(const std::string& titleTextKey, const std::string& contentTextKey);
    /// Title and content as given.
    void SetPopupInfoWithString(const std::string& titleText, const std::string& contentText);
    /// Plays "close" and closes the top popup.
    void CloseCurrentPopup();
    /// Runs `OnBackKey` when set, then `PopUp.Close`.
    void ClosePop(engine::GameObject* obj);
};
