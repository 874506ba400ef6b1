#pragma once
#include <functional>
#include <string>

#include "core/foundations/PopUp.h"
#include "engine/ui/Text.h"

/// The tier content download's error popup, with a retry.
class AdditionalContentServerErrorPopup : public PopUp {
public:
    engine::Ref<engine::Text> m_Title, m_ErrorDesc;
    std::function<void()> retryResponse;

    void SetPopUpInformation(std::function<void()> retry, const std::string& title, const std::string& desc);
    void RetryBtnClick();
};
