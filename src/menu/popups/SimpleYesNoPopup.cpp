/*
 * Shows a question and runs one of two callbacks for the answer. Both setup methods fill the texts
 * and store the callbacks; a button takes its own out, clears both and only then runs it, so one
 * setup gives at most one answer. OnDestroy relies on that clearing to tell an unanswered close
 * from an answered one.
 */
#include "menu/popups/SimpleYesNoPopup.h"

#include "core/foundations/LocalizationManager.h"

ENGINE_COMPONENT(SimpleYesNoPopup) {
    type.Base<PopUp>();
    type.Field("title", &SimpleYesNoPopup::title);
    type.Field("TitleImg", &SimpleYesNoPopup::TitleImg);
    type.Field("bodyMessage", &SimpleYesNoPopup::bodyMessage);
    type.Field("noResponseTxt", &SimpleYesNoPopup::noResponseTxt);
    type.Field("yesResponseTxt", &SimpleYesNoPopup::yesResponseTxt);
    type.Method("YesBtnClicked", &SimpleYesNoPopup::YesBtnClicked);
    type.Method("NoBtnClicked", &SimpleYesNoPopup::NoBtnClicked);
    type.Method("Reset", &SimpleYesNoPopup::Reset);
}

void SimpleYesNoPopup::Fill(const std::string& t, const std::string& body, const std::string& no,
                            const std::string& yes) {
    if (title) title->SetText(t);
    // The image stands in for the title: it shows only when the title text, after any translation,
    // is empty.
    if (TitleImg) TitleImg->gameObject()->SetActive(t.empty());
    if (bodyMessage) bodyMessage->SetText(body);
    if (noResponseTxt) noResponseTxt->SetText(no);
    if (yesResponseTxt) yesResponseTxt->SetText(yes);
}

void SimpleYesNoPopup::SetPopUpInformation(const std::string& inTitle, const std::string& inBody,
                                           std::function<void()> inYesResponse,
                                           std::function<void()> inNoResponse, const std::string& inNoLabel,
                                           const std::string& inYesLabel) {
    auto tr = [](const std::string& key) { return LocalizationManager::GetTranslation(key); };
    Fill(tr(inTitle), tr(inBody), tr(inNoLabel), tr(inYesLabel));
    yesResponse = std::move(inYesResponse);
    noResponse = std::move(inNoResponse);
}

void SimpleYesNoPopup::SetPopUpInformationwithoutlocalize(
    const std::string& inTitle, const std::string& inBody, std::function<void()> inYesResponse,
    std::function<void()> inNoResponse, const std::string& inNoLabel, const std::string& inYesLabel) {
    Fill(inTitle, inBody, inNoLabel, inYesLabel);
    yesResponse = std::move(inYesResponse);
    noResponse = std::move(inNoResponse);
    // From here on, OnDestroy runs the no callback if neither button was pressed.
    isbackbuttonNoResponse = true;
}

void SimpleYesNoPopup::YesBtnClicked() {
    // Taken out before Reset would drop it. With the members already empty, the callback can set
    // up a new question without having it wiped afterwards.
    auto yes = std::move(yesResponse);
    Reset();
    if (yes) yes();
}

void SimpleYesNoPopup::NoBtnClicked() {
    auto no = std::move(noResponse);
    Reset();
    if (no) no();
}

void SimpleYesNoPopup::Reset() {
    yesResponse = nullptr;
    noResponse = nullptr;
}

void SimpleYesNoPopup::OnDestroy() {
    if (isbackbuttonNoResponse && noResponse) {
        auto no = std::move(noResponse);
        // A moved-from std::function has an unspecified state, so it is emptied explicitly before
        // the callback runs.
        noResponse = nullptr;
        no();
    }
}
