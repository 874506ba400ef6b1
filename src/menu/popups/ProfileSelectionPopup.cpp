/*
 * Fills a scroll list with one button per login and turns a press into a profile load by user
 * name. SetPopUpInformation only stores its arguments and Start copies them into the widgets, so
 * the data has to be set before Start runs. A later call changes the stored values but not what
 * the screen shows.
 */
#include "menu/popups/ProfileSelectionPopup.h"

#include "audio/AudioController.h"
#include "online/KV_Login.h"
#include "online/account/AsyncController.h"

ENGINE_COMPONENT(ProfileSelectionPopup) {
    using P = ProfileSelectionPopup;
    type.Base<PopUp>();
    type.Field("title", &P::title);
    type.Field("bodyMessage", &P::bodyMessage);
    type.Field("OkayText", &P::OkayText);
    type.Field("scrollList", &P::scrollList);
    type.Method("NoBtnClicked", &P::NoBtnClicked);
}

namespace {
void Click() {
    if (auto* audio = AudioController::Instance()) audio->PlayUISound("button_click", false);
}
}  // namespace

void ProfileSelectionPopup::Start() {
    if (title) title->SetText(titleString);
    if (bodyMessage) bodyMessage->SetText(bodyString);
    if (OkayText && !okLabel.empty()) OkayText->SetText(okLabel);
    auto* list = scrollList.get();
    if (!list) return;
    // The list is filled here, once: its own first frame must not fill it again.
    list->IsDynamicList = true;
    list->itemList.clear();
    for (const auto& login : items) {
        // Null logins are skipped, so the list can be shorter than items.
        if (!login) continue;
        TemplateBtnDynamicElements item;
        item.m_btnChildText = login->userName;
        // The name is copied into the closure and the string passed in by the button is ignored.
        // The closure also holds a plain pointer to this popup, so it must not run after the popup
        // is gone.
        item.buttonClickMethod = [this, name = login->userName](const std::string&) {
            ProfileSelected(name);
        };
        list->itemList.push_back(std::move(item));
    }
    list->Init();
    list->PopulateList();
}

void ProfileSelectionPopup::SetPopUpInformation(const std::string& inTitle, const std::string& inBody,
                                                std::vector<std::shared_ptr<KV_Async::KV_Login>> itemList,
                                                std::function<void()> inOkResponse,
                                                const std::string& inOkLabel) {
    titleString = inTitle;
    bodyString = inBody;
    items = std::move(itemList);
    OkResponse = std::move(inOkResponse);
    okLabel = inOkLabel;
}

void ProfileSelectionPopup::ProfileSelected(const std::string& username) {
    Click();
    AsyncController::Instance().LoadProfile(AsyncController::Login_Type::UserName, username);
}

// Does not close the popup; without an OkResponse the press only plays the sound.
void ProfileSelectionPopup::NoBtnClicked() {
    Click();
    if (OkResponse) OkResponse();
}
