#pragma once
#include <functional>
#include <string>

#include "core/foundations/PopUp.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

/// The update question ("ForceUpdatePopup"); the back key cannot close it.
class ForceUpdatePopup : public PopUp {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Image> TitleImg;
    engine::Ref<engine::Text> bodyMessage;
    engine::Ref<engine::GameObject> m_forceUpdate, m_forceUpdateOptional;
    engine::Ref<engine::Button> m_btnUpdate, m_btnQuit;
    engine::Ref<engine::Toggle> m_ToggleBtn;
    /// The pressed button's word and the toggle's state.
    std::function<void(const std::string&, bool)> OnPopupBtnPress;

    void SetPopUpInformation(const std::string& inTitle, const std::string& inBody, bool isForceUpdate,
                             std::function<void(const std::string&, bool)> callfunc);
    /// A button passes its word: "key_update", "key_skip" or "key_quit".
    void PopupBtnsClicked(const std::string& str);
    void Update() override;
    void OnDestroy() override;
};
