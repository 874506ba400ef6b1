/*
 * Connects the two buttons to a stored retry callback and to the application's quit.
 */
#include "menu/popups/ServerErrorPopup.h"

#include "engine/platform/Application.h"

ENGINE_COMPONENT(ServerErrorPopup) {
    type.Base<PopUp>();
    type.Field("loadingObj", &ServerErrorPopup::loadingObj);
    type.Method("RetryBtnClick", &ServerErrorPopup::RetryBtnClick);
    type.Method("QuitBtnClick", &ServerErrorPopup::QuitBtnClick);
}

void ServerErrorPopup::RetryBtnClick() {
    if (!retryResponse) return;
    if (loadingObj) loadingObj->SetActive(true);
    // A copy runs, so the callback may replace retryResponse while running.
    auto retry = retryResponse;
    retry();
}

void ServerErrorPopup::QuitBtnClick() {
    engine::Application::Quit();
}
