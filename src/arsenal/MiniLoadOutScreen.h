/*
 * Declares the controller that ties a list of weapons, the weapon in view, its prices and its
 * inline upgrade rows to their scene widgets. Click handlers, refresh steps and message handlers
 * are members working on this one set of fields, so moving to another weapon concerns the index,
 * the weapon data, the loadout and the row state together. Row widgets and row state sit in two
 * separate vectors. Work that runs over time is declared as routines, with coroutine handles among
 * the private fields.
 */
#pragma once
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/foundations/TypeInfoScript.h"
#include "core/persistence/CurrencyItem.h"
#include "core/shared/eUprgradableProps.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menu/navigation/BaseUIController.h"

// Forward declarations are enough here because these classes appear only inside Ref or shared_ptr
// members. Code that reaches into one of them needs its full header. CurrencyItem differs: it is
// held by value, so its header is included above.
class ButtonController;
class CurrencyContainer;
class OffertagHandler;
class MinoloadoutUpgradePurchaseController;
class StarRating;
class MiniloadoutWeaponUpgradeController;
class WeaponData;
class WeaponImageHandler;
class WeaponLoadout;

/// The pre-mission loadout: one weapon slot of the chosen aircraft. A carousel of the slot group's weapons,
/// the recommended one first in view; buys, unlocks and upgrades the weapon in view and equips it on Done.
class MiniLoadOutScreen : public BaseUIController {
public:
    using Group = TypeInfoScript::WeaponGroup;
    // The numbers are written out, so reordering the names leaves them unchanged. Any code that
    // converts a status to an int, or back, depends on them, so a new status should take a fresh
    // number.
    enum class WeaponStatus : int { OWNED = 0, NOTOWNED = 1, LOCKED = 2, EXCLUSIVE = 3 };

    /// The state of one inline upgrade row.
    struct clsUpgradeStats {
        eUprgradableProps Prop = eUprgradableProps::None;
        bool TimerActivated = false;
        // Starts empty, alongside a false TimerActivated and zero seconds. Flag, key and skip time
        // are independent fields, so code that moves a row to another weapon has to reset them
        // together, or the row keeps the earlier weapon's timer.
        std::string RegtimerKey;
        int SkipTimeInseconds = 0;
    };

    /// The widgets of one inline upgrade row.
    struct UpgradeContainerClass {
        // The skip-timer, gated, maxed and upgrade parts have separate root transforms. Nothing in
        // this struct makes them exclusive, so code that shows one of them also has to hide the
        // others.
        engine::Ref<engine::Transform> UpgradeObj, SkipTimerCont;
        engine::Ref<engine::Slider> UpgradeSlider;
        engine::Ref<engine::Text> txtSkipTimer, txtTimerValue, SkipCurrencyValue;
        engine::Ref<engine::Transform> GatedCont;
        engine::Ref<engine::Text> txtGated;
        engine::Ref<engine::Transform> MaxedCont;
        engine::Ref<engine::Text> txtMaxed;
        engine::Ref<engine::Transform> UpgradeCont;
        engine::Ref<engine::Text> AffectValue, txtUpgrade;
        engine::Ref<engine::Transform> UpgradeChangeContainer;
        engine::Ref<engine::Text> CrUvalue;
        engine::Ref<engine::Image> Symbol;
        engine::Ref<engine::Text> NextUValue, UpgradeName;
        engine::Ref<engine::TweenAnimation> m_WhiteCTA;
        engine::Ref<engine::GameObject> DisableImg;
        // The length is not fixed here, so a level number has to be checked against size() before
        // it is used as an index.
        std::vector<engine::Ref<engine::Image>> UpgradeLevelIndication;

        // Pairs a text name with a pointer to member for the widgets above, so generic code can
        // fill a row by name. The members have different types, hence a tuple instead of an array,
        // and a reader has to expand it at compile time. A widget added to the struct stays
        // invisible to such code until it gets an entry here; renaming a member leaves its quoted
        // name as it was.
        static auto ContentFields() {
            using U = UpgradeContainerClass;
            return std::make_tuple(
                std::pair{"UpgradeObj", &U::UpgradeObj}, std::pair{"SkipTimerCont", &U::SkipTimerCont},
                std::pair{"UpgradeSlider", &U::UpgradeSlider}, std::pair{"txtSkipTimer", &U::txtSkipTimer},
                std::pair{"txtTimerValue", &U::txtTimerValue},
                std::pair{"SkipCurrencyValue", &U::SkipCurrencyValue}, std::pair{"GatedCont", &U::GatedCont},
                std::pair{"txtGated", &U::txtGated}, std::pair{"MaxedCont", &U::MaxedCont},
                std::pair{"txtMaxed", &U::txtMaxed}, std::pair{"UpgradeCont", &U::UpgradeCont},
                std::pair{"AffectValue", &U::AffectValue}, std::pair{"txtUpgrade", &U::txtUpgrade},
                std::pair{"UpgradeChangeContainer", &U::UpgradeChangeContainer},
                std::pair{"CrUvalue", &U::CrUvalue}, std::pair{"Symbol", &U::Symbol},
                std::pair{"NextUValue", &U::NextUValue}, std::pair{"UpgradeName", &U::UpgradeName},
                std::pair{"m_WhiteCTA", &U::m_WhiteCTA}, std::pair{"DisableImg", &U::DisableImg},
                std::pair{"UpgradeLevelIndication", &U::UpgradeLevelIndication});
        }
    };

    // Plain text instead of an enum, so a comparison depends on exact spelling and case, and the
    // compiler cannot catch a mistyped value.
    std::string m_miniLoadOutOpenedVia;
    // These elements hold widgets only. They are unrelated to UpgradeContainer, the level data
    // that the upgrade panel's buttons work with, in spite of the similar name. Its length and
    // that of m_WeaponUpgradeStats are not tied together by the types, so an index valid for one
    // needs checking against the other.
    std::vector<UpgradeContainerClass> m_UpgradeContainer;
    std::string m_Weaponkey;
    std::vector<std::shared_ptr<WeaponData>> lst_Weaponkeys;
    // Zero is also the value before any list exists, so it is a usable subscript only while
    // lst_Weaponkeys has entries.
    int m_CurrentWeaponIndex = 0;
    // Shares ownership, so the weapon stays alive even after lst_Weaponkeys is cleared or
    // refilled. It can therefore differ from the entry at m_CurrentWeaponIndex until both are set
    // again.
    std::shared_ptr<WeaponData> m_CurrentWeaponData;
    std::shared_ptr<WeaponLoadout> m_SelectedWeaponLoadOut;
    std::vector<clsUpgradeStats> m_WeaponUpgradeStats;
    int m_playerCurrentLevel = 0;
    int m_VTRReached = 0;
    engine::Ref<WeaponImageHandler> m_WeaponImageHandler;

    // Widgets (set in the scene).
    engine::Ref<engine::Button> m_WeaponChangeLeftArrow, m_WeaponChangeRightArrow;
    engine::Ref<engine::Text> m_AltWeaponName, m_WeaponName, m_VehicleName, m_altitudeIncator;
    engine::Ref<engine::Text> m_WeaponMaxThreatRating;
    engine::Ref<engine::GameObject> m_LabelMaxed;
    engine::Ref<engine::Text> m_CurrentThreatRating, m_RequiredThreatRating;
    engine::Ref<engine::GameObject> m_arrowsSceneObject;
    engine::Ref<engine::TweenAnimation> m_CurrTRTweenAnimation;
    engine::Ref<engine::Text> m_weaponPowerTR, m_Power, m_lblCurrentPower;
    engine::Ref<StarRating> m_StarRating;
    engine::Ref<engine::Image> m_imgCurrentPowerBorder;
    std::vector<engine::Ref<engine::Image>> m_arrowsForCurrentPower;
    engine::Ref<engine::GameObject> m_RecommendObj;
    engine::Ref<engine::Text> m_RecommendTxt;
    engine::Ref<engine::GameObject> m_BuyContainer, m_LockedContainer, m_ExcusiveContainer, m_StatsContainer,
        m_LockIcon, m_ExculsiveIcon, m_PremiumWeaponContainer, m_trInfoContainer;
    engine::Ref<engine::GameObject> m_BuyBtn, m_discountContainer;
    engine::Ref<OffertagHandler> m_discountOfferTagHandler;
    engine::Ref<ButtonController> m_disctBtnController;
    engine::Ref<CurrencyContainer> m_BuyBtnCurencyContainer;
    engine::Ref<engine::Text> m_BuyWeaponDescMsg;
    engine::Ref<engine::GameObject> m_UnlockBtn;
    engine::Ref<CurrencyContainer> m_UnlockBtnCurencyContainer;
    engine::Ref<engine::Text> m_UnlockConditionMsg, m_UnlockWeaponDescMsg;
    engine::Ref<engine::Text> m_ExclusiveWeaponDescMsg, m_typeExclusive, m_atExclusive;
    engine::Ref<engine::GameObject> m_DoneBtn, m_UpgradeDoneBtn, m_DoneBtnAnimated;
    engine::Ref<engine::Text> m_DoneBtnText;
    engine::Ref<engine::TweenAnimation> m_DoneBtnWhiteCTA, m_EquippedbtnAnimatation, m_DoneBtnAnimatation;
    engine::Ref<engine::GameObject> m_btnSinglePlayer, m_pvpFTUEInfoContainer;
    engine::Ref<engine::GameObject> m_weaponUpgradeTemplate, m_weaponUpgradeTemplateParent;
    engine::Ref<engine::GameObject> m_weaponUpgradePurchasePanel, m_weaponUpgradePurchasePanelParent;
    engine::Ref<engine::GameObject> m_weaponPowerInfoPanelParent;
    engine::Ref<engine::GameObject> m_WeaponImageTemplate, m_WeaponImagePositionRef;
    engine::Ref<engine::GameObject> m_WeaponPurchaseParticleParentObj;
    engine::Ref<engine::ParticleSystem> m_WeaponPurchaseFX;
    /// The prices the buy and unlock widgets show and keep (from the buttons' currency priority lists;
    /// grind then premium, and premium, when they carry none); a press charges exactly these.
    CurrencyItem m_buyPrice, m_unlockPrice;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void AlgoWeaponRecommendation();
    void RefreshMiniLoadOut();
    void WeaponChangeArrowBtnClicked(bool next);
    void BuyBtnClicked();
    void UnlockedBtnClicked();
    void DoneBtnClicked();
    void UpgradeContainerClicked(int index);
    // Takes the gain as finished text, so sign and spacing are up to the caller.
    void PopulateMissionTrInfo(const std::string& gain);
    // The upgrade button's handler of the same name reads keys[0] as the weapon key and keys[1] as
    // the level key, and ignores lists shorter than two.
    void WeaponUpgradeCompleted(const std::vector<std::string>& keys);
    void OnTutorialProgression();
    void UpdateThreatRating(int current, int required);
    WeaponStatus CheckWeaponStatus();

    // Inline upgrade rows.
    void GetWeaponUpgradeStats();
    void SetUpgradeContainers();
    void VisibleUpgradeContainers(bool show);
    void UpdateTimer();
    int GetWeaponMaxUpgradesTR() const;

    /// Threat figures of the weapon in view (see the figures' names in the loadout's rules).
    int FigureE() const;
    int FigureL() const;
    int FigureR() const;
    int FigureQ() const;

private:
    void ToShowTRInfo();
    /// One log line for the weapon in view: its status and the threat figures.
    void LogView();
    void InitScreenDetails();
    void GetWeaponIndex();
    void GetValuesForScreen();
    void ShowPicture();
    void UpdateWeaponAndVehicleDetails();
    void UpdateArrows();
    void CheckRecommendationStatus();
    void UpdateWeaponStatusContainers();
    void ShowUpgradeSection(bool show);
    void SetBuyContainers();
    void SetLockedContainers();
    void SetExclusiveContainers();
    void Purchase(bool buy);
    void StopPurchasePopIn();
    bool OpenedFromPvp() const;
    Group SlotGroup() const;
    // The arguments are taken by value because a routine can outlive the call that starts it;
    // references to a caller's locals could dangle.
    engine::Routine CountThreatRating(int from, int to, float duration);
    engine::Routine AnimateWeaponPurchase();
    // The stats are passed by non-const reference, so the call can fill in the row's timer details
    // as well as answer yes or no, while const keeps it from assigning the screen's own fields.
    bool CheckForPendingUpgrade(clsUpgradeStats& stats) const;

    // Two handles, so the count and the pop-in can be tracked and stopped independently of each
    // other.
    engine::Coroutine m_counter, m_popIn;
    engine::Ref<MinoloadoutUpgradePurchaseController> m_purchasePanel;
    engine::Ref<MiniloadoutWeaponUpgradeController> m_upgradePanel;
    bool m_subscribed = false;
    bool m_tutorialAdvancedThisCount = false;
};
