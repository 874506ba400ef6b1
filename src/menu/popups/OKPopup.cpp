/*
 * Fills a message popup and passes its button press to the caller's callback. The texts are kept
 * as strings beside the widgets, so the popup can switch between a ready state with a button and a
 * busy state with a loading object. SetPopUpInformation comes first: it stores the body that
 * SetPopUpButtonText rewrites and the callback that NoBtnClicked runs.
 */
#include "menu/popups/OKPopup.h"

#include "audio/AudioController.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/ScreenControls.h"

ENGINE_COMPONENT(OKPopup) {
    type.Base<PopUp>();
    type.Field("title", &OKPopup::title);
    type.Field("subTitle", &OKPopup::subTitle);
    type.Field("bodyMessage", &OKPopup::bodyMessage);
    type.Field("OkayText", &OKPopup::OkayText);
    type.Field("textwithoutbutton", &OKPopup::textwithoutbutton);
    type.Field("OkayBtn", &OKPopup::OkayBtn);
    type.Field("loadingobj", &OKPopup::loadingobj);
    type.Method("NoBtnClicked", &OKPopup::NoBtnClicked);
    type.Method("invoked", &OKPopup::invoked);
}

namespace {
using controls::Write;
}  // namespace

void OKPopup::SetPopUpInformation(const std::string& inTitle, const std::string& inBody,
                                  std::function<void()> inOkResponse,
                                  const std::optional<std::string>& inOkLabel,
                                  const std::string& subtitlelabel) {
    titleString = inTitle;
    bodyString = inBody;
    subtitlestring = subtitlelabel;
    OkResponse = std::move(inOkResponse);
    // No label, or an empty one, falls back to the translation of key_ok.
    okLabel = inOkLabel && !inOkLabel->empty() ? *inOkLabel : LocalizationManager::GetTranslation("key_ok");
    Write(title.get(), titleString);
    Write(bodyMessage.get(), bodyString);
    Write(subTitle.get(), subtitlestring);
    Write(OkayText.get(), okLabel);
}

void OKPopup::NoBtnClicked() {
    if (auto* audio = AudioController::Instance()) audio->PlayUISound("button_click", false);
    if (OkResponse) {
        auto response = OkResponse;  // the callback may close and destroy this popup
        response();
    }
}

void OKPopup::SetPopUpButtonText(const std::string& text, bool interaction) {
    // The interaction flag picks the state: true shows the button and hides the plain text and the
    // loading object, false does the reverse.
    if (OkayBtn) {
        OkayBtn->SetInteractable(interaction);
        OkayBtn->gameObject()->SetActive(interaction);
    }
    if (textwithoutbutton) {
        textwithoutbutton->SetText(text);
        textwithoutbutton->gameObject()->SetActive(!interaction);
    }
    okLabel = text;
    Write(OkayText.get(), text);
    SetLoading(!interaction);
    // Puts the stored body back, since SetWaitMethodInvoke overwrites the widget but not
    // bodyString.
    Write(bodyMessage.get(), bodyString);
}

void OKPopup::SetWaitMethodInvoke(std::function<void()> waitmethod, float seconds) {
    Write(bodyMessage.get(), "");
    invokecallBack = std::move(waitmethod);
    Invoke("invoked", seconds);
}

void OKPopup::invoked() {
    if (invokecallBack) {
        // Runs a copy, as NoBtnClicked does: the callback may destroy the popup or set a new wait
        // method while it is running.
        auto cb = invokecallBack;
        cb();
    }
}

void OKPopup::SetLoading(bool active) {
    if (loadingobj) loadingobj->SetActive(active);
}
