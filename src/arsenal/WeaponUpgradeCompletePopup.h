#pragma once
#include <string>

#include "core/foundations/PopUp.h"
#include "core/shared/eUprgradableProps.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// Announces that a weapon's upgrade countdown has ended: the weapon's side picture, its name and the
/// property upgraded.
class WeaponUpgradeCompletePopup : public PopUp {
public:
    engine::Ref<engine::Image> m_weaponImage;
    engine::Ref<engine::Text> m_weaponName, m_message;

    void SetPopupInfo(const std::string& weaponKey, eUprgradableProps prop);
    void CloseCurrentPopup();
    void ClosePop(engine::GameObject* obj);
};
