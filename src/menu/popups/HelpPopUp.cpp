/*
 * Keeps an index into the list of help sprites and pushes it to the image and the pip row.
 * Enabling the popup returns to the first picture, and both step methods hold the index within the
 * list before ShowCurrent redraws.
 */
#include "menu/popups/HelpPopUp.h"

ENGINE_COMPONENT(HelpPopUp) {
    type.Base<DoneButtonPopup>();
    type.Field("m_helpSectionImages", &HelpPopUp::m_helpSectionImages);
    type.Field("m_pipController", &HelpPopUp::m_pipController);
    type.Field("m_helpPopUpImageRef", &HelpPopUp::m_helpPopUpImageRef);
    type.Method("LoadNextImage", &HelpPopUp::LoadNextImage);
    type.Method("LoadPreviousImage", &HelpPopUp::LoadPreviousImage);
}

void HelpPopUp::OnEnable() {
    m_currentImageIndex = 0;
    if (m_helpSectionImages.empty()) return;
    if (m_pipController) m_pipController->SetUpPips(static_cast<int>(m_helpSectionImages.size()));
    ShowCurrent();
}

void HelpPopUp::LoadNextImage() {
    // The cast to int matters: an unsigned size of 0 minus 1 would wrap to a huge bound, whereas
    // here an empty list gives -1 and the index stays 0.
    if (m_currentImageIndex < static_cast<int>(m_helpSectionImages.size()) - 1) ++m_currentImageIndex;
    ShowCurrent();
}

void HelpPopUp::LoadPreviousImage() {
    if (m_currentImageIndex > 0) --m_currentImageIndex;
    ShowCurrent();
}

void HelpPopUp::ShowCurrent() {
    if (m_helpSectionImages.empty()) return;
    if (m_helpPopUpImageRef)
        m_helpPopUpImageRef->sprite = m_helpSectionImages[static_cast<std::size_t>(m_currentImageIndex)];
    if (m_pipController) m_pipController->SetCurrentIndex(m_currentImageIndex);
}
