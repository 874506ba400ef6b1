#pragma once
#include <functional>
#include <string>

#include "core/foundations/PopUp.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// The yes/no question ("SimpleYesNoPopup"). Openers close it from their callbacks.
class SimpleYesNoPopup : public PopUp {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Image> TitleImg;
    engine::Ref<engine::Text> bodyMessage, noResponseTxt, yesResponseTxt;
    std::function<void()> yesResponse, noResponse;
    bool isbackbuttonNoResponse = false;

    /// Title, body and labels are localisation keys.
    void SetPopUpInformation(const std::string& inTitle, const std::string& inBody,
                             std::function<void()> inYesResponse, std::function<void()> inNoResponse,
                             const std::string& inNoLabel, const std::string& inYesLabel);
    /// The texts as given; a close without an answer then counts as no.
    void SetPopUpInformationwithoutlocalize(const std::string& inTitle, const std::string& inBody,
                                            std::function<void()> inYesResponse,
                                            std::function<void()> inNoResponse, const std::string& inNoLabel,
                                            const std::string& inYesLabel);
    void YesBtnClicked();
    void NoBtnClicked();
    void Reset();
    void OnDestroy() override;

private:
    void Fill(const std::string& t, const std::string& body, const std::string& no, const std::string& yes);
};
