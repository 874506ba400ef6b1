#pragma once
#include <vector>

#include "engine/rendering/Sprite.h"
#include "engine/ui/Image.h"
#include "menu/popups/DoneButtonPopup.h"
#include "menu/widgets/PipController.h"

/// A pager of help pictures: next and previous step through them, stopping at both ends.
class HelpPopUp : public DoneButtonPopup {
public:
    int m_currentImageIndex = 0;
    std::vector<engine::Ref<engine::Sprite>> m_helpSectionImages;
    engine::Ref<PipController> m_pipController;
    engine::Ref<engine::Image> m_helpPopUpImageRef;

    void OnEnable() override;
    void LoadNextImage();
    void LoadPreviousImage();

private:
    void ShowCurrent();
};
