#pragma once
#include <memory>
#include <string>

#include "core/foundations/PopUp.h"
#include "engine/Engine.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

class PlayerProfile;

/// "BattleLogPopup": the attacker of a battle-log row, filled from the attacker's saved game data.
class BattleLogPopup : public PopUp {
public:
    engine::Ref<engine::Text> oppUsername, oppLevel, oppBaselevel, oppBasepower, oppWeaponused, oppVp,
        oppRank;
    engine::Ref<engine::GameObject> oppProfileDetailsObj, loadingObj;
    bool ispremiumused = false;

    /// Shows the name and the loading marker and asks for the attacker's saved game data.
    void SetInfo(const std::string& oppname, engine::RawImage* image, bool ispremiumused);
    /// The first profile delivered while the popup is enabled fills it; an event without a profile leaves
    /// the popup loading.
    void SetInfo(const std::shared_ptr<PlayerProfile>& oppprofile, const std::string& tag);
    void CloseCurrentPopup();
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
};
