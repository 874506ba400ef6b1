#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/foundations/PopUp.h"
#include "engine/ui/Text.h"
#include "menu/popups/CreateScrollList.h"

namespace KV_Async {
class KV_Login;
}

/// Lists several login profiles by user name and logs in to the one picked.
class ProfileSelectionPopup : public PopUp {
public:
    engine::Ref<engine::Text> title, bodyMessage, OkayText;
    engine::Ref<CreateScrollList> scrollList;
    /// Run by the no button.
    std::function<void()> OkResponse;
    std::string titleString, bodyString, okLabel;
    std::vector<std::shared_ptr<KV_Async::KV_Login>> items;

    void Start() override;
    void SetPopUpInformation(const std::string& inTitle, const std::string& inBody,
                             std::vector<std::shared_ptr<KV_Async::KV_Login>> itemList,
                             std::function<void()> inOkResponse, const std::string& inOkLabel);
    void ProfileSelected(const std::string& username);
    void NoBtnClicked();
};
