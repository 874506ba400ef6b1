/*
 * Declares a popup with one button, driven from outside: the caller supplies texts and callbacks,
 * and may swap the button for a waiting display.
 */
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "core/foundations/PopUp.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

/// The one-button message popup ("OkPopup"). It does not close itself: the OK callback does.
class OKPopup : public PopUp {
public:
    engine::Ref<engine::Text> title, subTitle, bodyMessage, OkayText, textwithoutbutton;
    engine::Ref<engine::Button> OkayBtn;
    engine::Ref<engine::GameObject> loadingobj;
    std::function<void()> OkResponse;
    // The last texts set, kept apart from the widgets so that the body can be restored after a
    // wait.
    std::string titleString, subtitlestring, bodyString, okLabel;
    // Run by invoked once the delay given to SetWaitMethodInvoke has passed; it is not cleared
    // afterwards.
    std::function<void()> invokecallBack;

    void SetPopUpInformation(const std::string& inTitle, const std::string& inBody,
                             std::function<void()> inOkResponse, const std::optional<std::string>& inOkLabel,
                             const std::string& subtitlelabel);
    /// The OK button.
    void NoBtnClicked();
    void SetPopUpButtonText(const std::string& text, bool interaction);
    void SetWaitMethodInvoke(std::function<void()> waitmethod, float seconds);
    void invoked();
    void SetLoading(bool active);
};
