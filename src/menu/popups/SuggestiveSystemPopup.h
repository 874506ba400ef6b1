#pragma once
#include "core/foundations/PopUp.h"
#include "core/foundations/TypeInfoScript.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// The recommendation after repeated mission losses: upgrade the weapons, or take an AMR or a bomb.
class SuggestiveSystemPopup : public PopUp {
public:
    engine::Ref<engine::GameObject> m_UpgradeContainer, m_WeaponContainer;
    engine::Ref<engine::Image> m_WeaponBombImage, m_WeaponAMRImage;
    engine::Ref<engine::Text> m_WeaponName, m_contentForPopup;

    void SetPopupInfo(bool isUpgradeWarning, TypeInfoScript::WeaponGroup type);
    void CloseCurrentPopup();
    void ClosePop(engine::GameObject* obj);
};
