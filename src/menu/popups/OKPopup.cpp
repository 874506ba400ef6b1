#include "menu/popups/OKPopup.h"

#include "audio/AudioController.h"
#include "core/foundations/LocalizationManager.h"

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
void Show(engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}
}  // namespace

void OKPopup::SetPopUpInformation(const std::string& inTitle, const std::string& inBody,
                                  std::function<void()> inOkResponse,
                                  const std::optional<std::string>& inOkLabel,
                                  const std::string& subtitlelabel) {
    titleString = inTitle;
    bodyString = inBody;
    subtitlestring = subtitlelabel;
    OkResponse = std::move(inOkResponse);
    okLabel = inOkLabel && !inOkLabel->empty() ? *inOkLabel : LocalizationManager::GetTranslation("key_ok");
    Show(title.get(), titleString);
    Show(bodyMessage.get(), bodyString);
    Show(subTitle.get(), subtitlestring);
    Show(OkayText.get(), okLabel);
}

void OKPopup::NoBtnClicked() {
    if (auto* audio = AudioController::Instance()) audio->PlayUISound("button_click", false);
    if (OkResponse) {
        auto response = OkResponse;  // the callback may close and destroy this popup
        response();
    }
}

void OKPopup::SetPopUpButtonText(const std::string& text, bool interaction) {
    if (OkayBtn) {
        OkayBtn->SetInteractable(interaction);
        OkayBtn->gameObject()->SetActive(interaction);
    }
    if (textwithoutbutton) {
        textwithoutbutton->SetText(text);
        textwithoutbutton->gameObject()->SetActive(!interaction);
    }
    okLabel = text;
    Show(OkayText.get(), text);
    SetLoading(!interaction);
    Show(bodyMessage.get(), bodyString);
}

void OKPopup::SetWaitMethodInvoke(std::function<void()> waitmethod, float seconds) {
    Show(bodyMessage.get(), "");
    invokecallBack = std::move(waitmethod);
    Invoke("invoked", seconds);
}

void OKPopup::invoked() {
    if (invokecallBack) {
        auto cb = invokecallBack;
        cb();
    }
}

void OKPopup::SetLoading(bool active) {
    if (loadingobj) loadingobj->SetActive(active);
}
