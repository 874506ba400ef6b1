#pragma once
#include <functional>
#include <string>

#include "engine/Engine.h"

/// The side a popup slides in from and out to.
enum class SlideFrom { NONE = 0, LEFTSIDE = 1, RIGHTSIDE = 2 };

/// The base of every popup. Opened and closed through the popup service; `OnClosed` runs once, at the close.
class PopUp : public engine::Behaviour {
public:
    /// Run by the popup's own close button before it closes; cleared by Close.
    std::function<void()> OnBackKey;
    /// Run once when the popup is closed, then cleared; set by whoever opened the popup.
    std::function<void()> OnClosed;
    SlideFrom m_IntialSlideFrom = SlideFrom::RIGHTSIDE;
    bool m_bShowWallet = false;
    std::string m_popUpId;
    bool m_isIngamePause = false;

    const std::string& PopUpID() const { return m_popUpId; }
    void SetPopUpID(const std::string& id) { m_popUpId = id; }
    bool IsIngamePause() const { return m_isIngamePause; }
    void SetIsIngamePause(bool v) { m_isIngamePause = v; }

    /// Runs `OnClosed` once and clears it; clears `OnBackKey`.
    void Close();
    /// Close buttons: `PopUp.Close` (the object is not read).
    void ClosePop(engine::GameObject* obj);
    virtual void OnReset() {}
    virtual void SetClosPopUpOnTap() {}
    virtual void RemoveClosPopUpOnTap() {}
};
