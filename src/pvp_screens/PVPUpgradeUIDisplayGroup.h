#pragma once
#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "core/foundations/BASECURRENTUPGRADE.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "pvp_screens/UpgradeFillBar.h"

class BaseMenuServices;
class LevelUpUIAnimation;
class PlayerPVPUpgradeData;
class UserCurrentTierData;
namespace engine {
class Behaviour;
}

/// The details panel of the selected part or of the tier level-up (scene data), on the base screen and
/// inside the upgrade popup.
class PVPUpgradeUIDisplayGroup : public UpgradeFillBar {
public:
    PVPUpgradeUIDisplayGroup() = default;
    /// Copies carry the scene data only, never subscriptions, routines or bindings.
    PVPUpgradeUIDisplayGroup(const PVPUpgradeUIDisplayGroup& other) { CopyContentFields(*this, other); }
    PVPUpgradeUIDisplayGroup& operator=(const PVPUpgradeUIDisplayGroup& other) {
        if (this != &other) CopyContentFields(*this, other);
        return *this;
    }
    ~PVPUpgradeUIDisplayGroup() override;

    engine::Ref<engine::GameObject> groupObject;
    engine::Ref<engine::Text> upgradeNametxt, upgradevalue1txt, upgradevalue2txt, upgradeMsgtxt;
    engine::Ref<engine::GameObject> arrowimage;
    engine::Ref<engine::GameObject> upgradeButton;
    engine::Ref<engine::Button> upgradeButtoncomponent;
    engine::Ref<engine::Text> upgradeButtontxt, lockedText;
    /// Optional: the next threat-rating step.
    engine::Ref<engine::Text> nextUpgradeValue;
    /// Holds the skip price of a running upgrade.
    engine::Ref<engine::Transform> SkipRightCurrContainer;
    /// The price text under `SkipRightCurrContainer`, found at `Init`.
    engine::Ref<engine::Text> skipContainer;
    engine::Ref<engine::GameObject> buttonInactiveImage, lockedImage;
    /// At a part's top level: the lock image rather than a grey text.
    bool useLockimage = false;
    /// The level-up panel; assigned by the tier state.
    LevelUpUIAnimation* levelUpanimationObj = nullptr;
    /// Timer key and full length of a running tier level-up.
    std::string pendingUpgradetimestring;
    int totaltime = 0;
    BaseMenuServices* m_Uimanager_ref = nullptr;
    /// The part shown; none in the level-up and maxed views.
    PlayerPVPUpgradeData* selectedUpgradeData = nullptr;

    void Init(BaseMenuServices* m_UImanager_ref);
    void SetUpgradeButtonInteraction(bool interaction);
    void SetSeletedPvPUpgradeData(PlayerPVPUpgradeData* part) { selectedUpgradeData = part; }
    /// Shows the part when it is the selection; nothing otherwise.
    virtual void Update(PlayerPVPUpgradeData* part);
    static std::string LocalizedUpgradeDesc(BASECURRENTUPGRADE type);
    /// The level-up view below the last tier, else the maxed view; the view shown.
    BASECURRENTUPGRADE SetLevelUp(int level, int levelcount);
    void SetLevelMaxed(int level);

    /// Holds a running tier level-up and registers its countdown.
    void SetPendingUpgradeTimer(const std::string& timerKey, int m_totaltime,
                                std::function<void()> upgradeCompleteCallback);
    void RemovePendingUpgrade();
    void StartPendingUpgradeRoutines(engine::Behaviour* host);
    void StopPendingUpgradeRoutine();
    bool IsSliderRoutineRunning() const { return m_routineRunning; }
    /// The slider and skip price of the part, or of the panel's level-up when none.
    void UpdateUISlider(const PlayerPVPUpgradeData* currentselecteddata);

    /// Popup views: whether a next row exists / whether the level-up is offered / the container mode.
    bool UpdatePopUp(PlayerPVPUpgradeData* part, std::function<void()> animationCallback);
    bool SetPopUpLevelUp(int level, int levelscount);
    int SetPopUpLevelUp(const UserCurrentTierData& tierState);
    void SetPopUpLevelMaxed(int level);

    static std::string GetUpgradeText(const std::string& name, const std::string& value1,
                                      const std::string& value2, bool newline);
    static std::string GetUpgradeText(const std::string& name, const std::string& value1,
                                      const std::string& value2, int size1, int size2, bool newline);

    static auto ContentFields() {
        using D = PVPUpgradeUIDisplayGroup;
        return std::tuple_cat(
            UpgradeFillBar::ContentFields(),
            std::make_tuple(
                std::pair{"groupObject", &D::groupObject}, std::pair{"upgradeNametxt", &D::upgradeNametxt},
                std::pair{"upgradevalue1txt", &D::upgradevalue1txt},
                std::pair{"upgradevalue2txt", &D::upgradevalue2txt},
                std::pair{"upgradeMsgtxt", &D::upgradeMsgtxt}, std::pair{"arrowimage", &D::arrowimage},
                std::pair{"upgradeButton", &D::upgradeButton},
                std::pair{"upgradeButtoncomponent", &D::upgradeButtoncomponent},
                std::pair{"upgradeButtontxt", &D::upgradeButtontxt}, std::pair{"lockedText", &D::lockedText},
                std::pair{"nextUpgradeValue", &D::nextUpgradeValue},
                std::pair{"SkipRightCurrContainer", &D::SkipRightCurrContainer},
                std::pair{"buttonInactiveImage", &D::buttonInactiveImage},
                std::pair{"lockedImage", &D::lockedImage}, std::pair{"useLockimage", &D::useLockimage}));
    }

private:
    engine::Routine RoutineUISlider();
    void StartSliderRoutine(engine::Behaviour* host);

    engine::Ref<engine::Behaviour> m_routineHost;
    engine::Coroutine m_routine;
    bool m_routineRunning = false;
};
