/*
 * Builds a scroll view's buttons by cloning a template once per item. Start looks up the layout
 * components first, then sets the scroll direction on them, and fills the list last unless it is
 * marked dynamic. SetAxis works on the references Init has stored, so Init must come before it.
 */
#include "menu/popups/CreateScrollList.h"

#include "engine/ui/LayoutElement.h"
#include "menu/popups/UISampleBtnTemplate.h"

ENGINE_COMPONENT(CreateScrollList) {
    type.Field("scrollViewContentPanel", &CreateScrollList::scrollViewContentPanel);
    type.Field("horizontalScrollList", &CreateScrollList::horizontalScrollList);
    type.Field("verticalScrollList", &CreateScrollList::verticalScrollList);
    type.Field("sampleButton", &CreateScrollList::sampleButton);
    type.Field("itemList", &CreateScrollList::itemList);
    type.Field("prefferedWidth", &CreateScrollList::prefferedWidth);
    type.Field("prefferedHeight", &CreateScrollList::prefferedHeight);
    type.Field("spacing", &CreateScrollList::spacing);
    type.Field("IsDynamicList", &CreateScrollList::IsDynamicList);
}

void CreateScrollList::Start() {
    Init();
    // Horizontal needs its own flag set and the vertical one clear; both set or both clear gives a
    // vertical list.
    if (horizontalScrollList && !verticalScrollList)
        SetHorizontalScrollList();
    else
        SetVerticalScrollList();
    if (!IsDynamicList) PopulateList();
}

void CreateScrollList::Init() {
    if (!scrollViewContentPanel) {
        engine::Debug::LogError("CreateScrollList: no content panel");
        return;
    }
    auto* content = scrollViewContentPanel.get();
    // The scroll view is looked up on the direct parent alone, so no other object may sit between
    // it and the content.
    if (auto* parent = content->transform()->parent())
        globalScrollRect = parent->GetComponent<engine::ScrollRect>();
    contentPanelHoriLayoutGrp = content->GetComponent<engine::HorizontalLayoutGroup>();
    contentPanelVertiLayoutGrp = content->GetComponent<engine::VerticalLayoutGroup>();
    contentPanelContentSizeFitter = content->GetComponent<engine::ContentSizeFitter>();
    if (contentPanelHoriLayoutGrp) contentPanelHoriLayoutGrp->spacing = spacing;
    if (contentPanelVertiLayoutGrp) contentPanelVertiLayoutGrp->spacing = spacing;
}

void CreateScrollList::SetHorizontalScrollList() {
    SetAxis(true);
}

void CreateScrollList::SetVerticalScrollList() {
    SetAxis(false);
}

void CreateScrollList::SetAxis(bool horizontal) {
    if (globalScrollRect) {
        globalScrollRect->horizontal = horizontal;
        globalScrollRect->vertical = !horizontal;
    }
    // The content may carry both layout groups; one is switched off so that they don't both place
    // the same children.
    if (contentPanelHoriLayoutGrp) contentPanelHoriLayoutGrp->SetEnabled(horizontal);
    if (contentPanelVertiLayoutGrp) contentPanelVertiLayoutGrp->SetEnabled(!horizontal);
    if (contentPanelContentSizeFitter) {
        contentPanelContentSizeFitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
        contentPanelContentSizeFitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    }
}

// Appends copies and removes none: calling it twice with 5 items leaves 10 buttons, so an owner
// that refills the list has to empty the panel first.
void CreateScrollList::PopulateList() {
    if (!sampleButton || !scrollViewContentPanel) return;
    // Taken by reference, so that m_btnRef lands in the stored item, where the owner can reach its
    // button.
    for (auto& item : itemList) {
        auto* copy = engine::Instantiate(sampleButton.get());
        if (auto* parts = copy->GetComponent<UISampleBtnTemplate>()) {
            item.m_btnRef = parts->m_btnnref;
            if (parts->m_btnChildTextref) parts->m_btnChildTextref->SetText(item.m_btnChildText);
            if (parts->m_btnChildImageref) parts->m_btnChildImageref->sprite = item.m_btnChildImage;
            if (item.buttonClickMethod && parts->m_btnnref) {
                engine::Ref<engine::Button> button = parts->m_btnnref;
                // The callback is captured by value, so later changes to itemList don't reach
                // buttons already made. The object's name is read at the click, and therefore is
                // the one given by SetName below.
                parts->m_btnnref->onClick.AddListener([button, click = item.buttonClickMethod] {
                    if (button) click(button->gameObject()->name());
                });
            }
        }
        if (auto* element = copy->GetComponent<engine::LayoutElement>()) {
            element->SetPreferredWidth(prefferedWidth);
            element->SetPreferredHeight(prefferedHeight);
            // The click callback receives this name, so items need different texts to be told
            // apart, and the template needs a LayoutElement to be renamed at all.
            copy->SetName(item.m_btnChildText);
        }
        copy->transform()->SetParent(scrollViewContentPanel->transform(), false);
    }
}
