/*
 * Keeps the retry callback from setup until the button needs it.
 */
#pragma once
#include <functional>

#include "core/foundations/PopUp.h"

/// The server-error popup ("ServerErrorPopUp"): retry or quit.
class ServerErrorPopup : public PopUp {
public:
    engine::Ref<engine::GameObject> loadingObj;
    std::function<void()> retryResponse;

    // An empty callback makes the retry button do nothing.
    void SetPopUpInformation(std::function<void()> retry) { retryResponse = std::move(retry); }
    void RetryBtnClick();
    void QuitBtnClick();
};
