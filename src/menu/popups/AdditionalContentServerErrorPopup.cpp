/*
 * Fills an error popup's two texts and keeps the caller's retry callback until the button, bound
 * by name in the registration, runs it.
 */
#include "menu/popups/AdditionalContentServerErrorPopup.h"

ENGINE_COMPONENT(AdditionalContentServerErrorPopup) {
    type.Base<PopUp>();
    type.Field("m_Title", &AdditionalContentServerErrorPopup::m_Title);
    type.Field("m_ErrorDesc", &AdditionalContentServerErrorPopup::m_ErrorDesc);
    type.Method("RetryBtnClick", &AdditionalContentServerErrorPopup::RetryBtnClick);
}

void AdditionalContentServerErrorPopup::SetPopUpInformation(std::function<void()> retry,
                                                            const std::string& title,
                                                            const std::string& desc) {
    retryResponse = std::move(retry);
    if (m_Title) m_Title->SetText(title);
    if (m_ErrorDesc) m_ErrorDesc->SetText(desc);
}

void AdditionalContentServerErrorPopup::RetryBtnClick() {
    if (!retryResponse) return;
    // Runs a copy, because the callback may set a new retryResponse, which would destroy the
    // stored function in mid-call.
    auto retry = retryResponse;
    retry();
}
