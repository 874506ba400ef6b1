#pragma once
#include <functional>
#include <string>

#include "core/foundations/PopUp.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"

/// Shown when a timed base upgrade ends.
class PlayerBaseUpgradeCompletePopup : public PopUp {
public:
    engine::Ref<engine::Text> m_txtPopupHeader, m_txtPopupMsg;
    /// Run when the popup is destroyed.
    std::function<void()> CloseCallBack;

    /// Names the part (empty for a level-up) and the base; keeps a close callback already set.
    void SetPopupInfo(const std::string& upgradetype, const std::string& prop, std::function<void()> action);
    void SetCloseCallBack(std::function<void()> closeAction) { CloseCallBack = std::move(closeAction); }
    void CloseCurrentPopup();
    /// The close button: the back-key callback when set, then the close.
    void ClosePop(engine::GameObject* obj);
    void OnDestroy() override;
    /// Open and not being closed.
    bool IsShown() const { return !m_closing && isActiveAndEnabled(); }

private:
    bool m_closing = false;
};
