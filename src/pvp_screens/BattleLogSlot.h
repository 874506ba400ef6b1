#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

class BaseUIController;
class KV_Session;
class PlayerProfile;

/// One row of the battle log: an attack another player made on the player's base, with the result, the
/// intel lost and either a revenge button (once, when the attacker won) or a view of the attacker.
class BattleLogSlot : public engine::Behaviour {
public:
    static constexpr const char* kRevengeTag = "REVENGE TAG";
    static constexpr const char* kProfileTag = "BATTLELOGOPPPROFILE";

    /// The online calls of the battle log, reached through these hooks so tests can take them; by default
    /// they go to the account controller and the online layer.
    struct OnlineCalls {
        std::function<void(const std::string& userName, const std::string& tag)> GetUserProfile;
        std::function<void(const std::shared_ptr<KV_Session>&, const std::string& tag)> TakeRevenge;
    };
    static OnlineCalls DefaultOnlineCalls();
    static OnlineCalls& onlineCalls();

    engine::Color PVPlog_red{1, 0, 0, 1}, PVPlog_yellow{1, 0.92f, 0.016f, 1}, PVPlog_green{0, 1, 0, 1};
    engine::Ref<engine::Image> slotboarder, picboarder;
    engine::Ref<engine::RawImage> OppPic;
    engine::Ref<engine::Text> txtUsername, txtResult, txtIntel;
    engine::Ref<engine::GameObject> intelObj;
    engine::Ref<engine::Button> btnRevenge, btnView, btnTauntCard;
    std::shared_ptr<KV_Session> slotSession;
    std::shared_ptr<PlayerProfile> OppProfile;
    bool isPremiumweaponUsed = false, isPerfectWin = false;
    int intellost = 0;
    engine::Ref<BaseUIController> ParentManager;

    void Populate(const std::shared_ptr<KV_Session>& session, BaseUIController* parentref);
    void ButtonRevenge();
    void ButtonView();
    void ButtonTauntCard() {}

    /// The account controller's profile answer to the revenge request.
    void GetUserProfile(const std::shared_ptr<PlayerProfile>& profile, const std::string& tag);
    void TakeRevenge(const std::string& tag);
    /// The revenge match built by the online layer.
    void GotoMatch(const std::shared_ptr<KV_Session>& session, const std::shared_ptr<PlayerProfile>& opponent,
                   const std::string& tag);

    void OnDestroy() override;

    /// The player's side custom data, "premium_perfect[_intel]": both flags and the intel lost, or false,
    /// false and 0 (logged) when it is not in that form. Empty data is no data and is not logged.
    struct CustomData {
        bool premiumWeaponUsed = false, perfectWin = false;
        int intelLost = 0;
    };
    static CustomData ParseCustomData(const std::string& data);

private:
    std::string AttackerName() const;
    void SetColour(const engine::Color& colour);
};
