#pragma once
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "menu/popups/TemplateBtnDynamicElements.h"

/// Fills a scroll view with buttons made from a template, one per item.
class CreateScrollList : public engine::Behaviour {
public:
    /// The scroll view's content; its parent carries the scroll view.
    engine::Ref<engine::GameObject> scrollViewContentPanel;
    bool horizontalScrollList = false;
    bool verticalScrollList = false;
    engine::Ref<engine::GameObject> sampleButton;
    std::vector<TemplateBtnDynamicElements> itemList;
    float prefferedWidth = 0.0f;
    float prefferedHeight = 0.0f;
    float spacing = 0.0f;
    /// The owner fills the list itself later.
    bool IsDynamicList = false;
    engine::Ref<engine::ScrollRect> globalScrollRect;
    engine::Ref<engine::HorizontalLayoutGroup> contentPanelHoriLayoutGrp;
    engine::Ref<engine::VerticalLayoutGroup> contentPanelVertiLayoutGrp;
    engine::Ref<engine::ContentSizeFitter> contentPanelContentSizeFitter;

    void Start() override;
    void Init();
    void SetHorizontalScrollList();
    void SetVerticalScrollList();
    void PopulateList();

private:
    void SetAxis(bool horizontal);
};
