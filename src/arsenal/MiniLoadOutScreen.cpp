/*
 * Drives a carousel of the weapons that fit one slot, where the shown weapon can be bought,
 * unlocked, upgraded or equipped. OnEnable builds the list, picks a start position and loads that
 * weapon's record and owned loadout; the arrows repeat the last step for a neighbour. From these
 * two members the rating figures, the status layout and the upgrade rows are derived again after a
 * change. UpdateWeaponAndVehicleDetails has to run before UpdateWeaponStatusContainers, because it
 * fills the row list that the status layout reads. The rating display also drives the tutorial:
 * reaching the mission's requirement can move it one step on. Slot group, start key and aircraft
 * come from UIManager and are cleared there on closing.
 */
#include "arsenal/MiniLoadOutScreen.h"

#include <cmath>
#include <cstdio>

#include "arsenal/ExclusiveDataItem.h"
#include "arsenal/MiniloadoutWeaponUpgradeController.h"
#include "arsenal/MinoloadoutUpgradePurchaseController.h"
#include "arsenal/PriceWidgets.h"
#include "arsenal/WeaponData.h"
#include "arsenal/WeaponImageHandler.h"
#include "arsenal/WeaponUpgradePopup.h"
#include "arsenal/WeaponUpgradePurchase.h"
#include "audio/AudioController.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/Extensions.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/ScreenControls.h"
#include "core/foundations/UtilityClass.h"
#include "core/persistence/CurrencyByType.h"
#include "core/persistence/PlayerProfile.h"
#include "core/persistence/TimerManager.h"
#include "core/persistence/WeaponLoadout.h"
#include "core/state/GameKeys.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engagement/KVAEvent.h"
#include "engine/platform/PlayerPrefs.h"
#include "menu/navigation/PopupNames.h"
#include "menu/popups/PopupController.h"
#include "menu/services/UIManager.h"
#include "menu/widgets/ColorManager.h"
#include "menu/widgets/StarRating.h"
#include "missions/TutorialManager.h"
#include "online/account/AsyncController.h"
#include "store/ButtonController.h"
#include "store/CurrencyContainer.h"
#include "store/CurrencyPriority.h"
#include "store/OffertagHandler.h"
#include "store/pricing/PricingPlugin.h"

// Registers the base class, the fields and the button handlers under string names equal to the
// member names. The compiler checks the member pointers but not the strings, so a rename has to
// change both.
ENGINE_COMPONENT(MiniLoadOutScreen) {
    using M = MiniLoadOutScreen;
    type.Base<BaseUIController>();
    type.Field("m_UpgradeContainer", &M::m_UpgradeContainer);
    type.Field("m_WeaponChangeLeftArrow", &M::m_WeaponChangeLeftArrow);
    type.Field("m_WeaponChangeRightArrow", &M::m_WeaponChangeRightArrow);
    type.Field("m_AltWeaponName", &M::m_AltWeaponName);
    type.Field("m_WeaponName", &M::m_WeaponName);
    type.Field("m_VehicleName", &M::m_VehicleName);
    type.Field("m_altitudeIncator", &M::m_altitudeIncator);
    type.Field("m_WeaponMaxThreatRating", &M::m_WeaponMaxThreatRating);
    type.Field("m_LabelMaxed", &M::m_LabelMaxed);
    type.Field("m_CurrentThreatRating", &M::m_CurrentThreatRating);
    type.Field("m_RequiredThreatRating", &M::m_RequiredThreatRating);
    type.Field("m_arrowsSceneObject", &M::m_arrowsSceneObject);
    type.Field("m_CurrTRTweenAnimation", &M::m_CurrTRTweenAnimation);
    type.Field("m_weaponPowerTR", &M::m_weaponPowerTR);
    type.Field("m_Power", &M::m_Power);
    type.Field("m_StarRating", &M::m_StarRating);
    type.Field("m_lblCurrentPower", &M::m_lblCurrentPower);
    type.Field("m_imgCurrentPowerBorder", &M::m_imgCurrentPowerBorder);
    type.Field("m_arrowsForCurrentPower", &M::m_arrowsForCurrentPower);
    type.Field("m_RecommendObj", &M::m_RecommendObj);
    type.Field("m_RecommendTxt", &M::m_RecommendTxt);
    type.Field("m_BuyContainer", &M::m_BuyContainer);
    type.Field("m_LockedContainer", &M::m_LockedContainer);
    type.Field("m_ExcusiveContainer", &M::m_ExcusiveContainer);
    type.Field("m_StatsContainer", &M::m_StatsContainer);
    type.Field("m_LockIcon", &M::m_LockIcon);
    type.Field("m_ExculsiveIcon", &M::m_ExculsiveIcon);
    type.Field("m_PremiumWeaponContainer", &M::m_PremiumWeaponContainer);
    type.Field("m_trInfoContainer", &M::m_trInfoContainer);
    type.Field("m_BuyBtn", &M::m_BuyBtn);
    type.Field("m_discountContainer", &M::m_discountContainer);
    type.Field("m_discountOfferTagHandler", &M::m_discountOfferTagHandler);
    type.Field("m_disctBtnController", &M::m_disctBtnController);
    type.Field("m_BuyBtnCurencyContainer", &M::m_BuyBtnCurencyContainer);
    type.Field("m_BuyWeaponDescMsg", &M::m_BuyWeaponDescMsg);
    type.Field("m_UnlockBtn", &M::m_UnlockBtn);
    type.Field("m_UnlockBtnCurencyContainer", &M::m_UnlockBtnCurencyContainer);
    type.Field("m_UnlockConditionMsg", &M::m_UnlockConditionMsg);
    type.Field("m_UnlockWeaponDescMsg", &M::m_UnlockWeaponDescMsg);
    type.Field("m_ExclusiveWeaponDescMsg", &M::m_ExclusiveWeaponDescMsg);
    type.Field("m_typeExclusive", &M::m_typeExclusive);
    type.Field("m_atExclusive", &M::m_atExclusive);
    type.Field("m_DoneBtn", &M::m_DoneBtn);
    type.Field("m_UpgradeDoneBtn", &M::m_UpgradeDoneBtn);
    type.Field("m_DoneBtnAnimated", &M::m_DoneBtnAnimated);
    type.Field("m_DoneBtnText", &M::m_DoneBtnText);
    type.Field("m_DoneBtnWhiteCTA", &M::m_DoneBtnWhiteCTA);
    type.Field("m_EquippedbtnAnimatation", &M::m_EquippedbtnAnimatation);
    type.Field("m_DoneBtnAnimatation", &M::m_DoneBtnAnimatation);
    type.Field("m_btnSinglePlayer", &M::m_btnSinglePlayer);
    type.Field("m_pvpFTUEInfoContainer", &M::m_pvpFTUEInfoContainer);
    type.Field("m_weaponUpgradeTemplate", &M::m_weaponUpgradeTemplate);
    type.Field("m_weaponUpgradeTemplateParent", &M::m_weaponUpgradeTemplateParent);
    type.Field("m_weaponUpgradePurchasePanel", &M::m_weaponUpgradePurchasePanel);
    type.Field("m_weaponUpgradePurchasePanelParent", &M::m_weaponUpgradePurchasePanelParent);
    type.Field("m_weaponPowerInfoPanelParent", &M::m_weaponPowerInfoPanelParent);
    type.Field("m_WeaponImageTemplate", &M::m_WeaponImageTemplate);
    type.Field("m_WeaponImagePositionRef", &M::m_WeaponImagePositionRef);
    type.Field("m_WeaponPurchaseParticleParentObj", &M::m_WeaponPurchaseParticleParentObj);
    type.Field("m_WeaponPurchaseFX", &M::m_WeaponPurchaseFX);
    type.Method("WeaponChangeArrowBtnClicked", &M::WeaponChangeArrowBtnClicked);
    type.Method("BuyBtnClicked", &M::BuyBtnClicked);
    type.Method("UnlockedBtnClicked", &M::UnlockedBtnClicked);
    type.Method("DoneBtnClicked", &M::DoneBtnClicked);
    type.Method("UpgradeContainerClicked", &M::UpgradeContainerClicked);
}

namespace {

using MM = MessageManagerScript;
using Group = TypeInfoScript::WeaponGroup;

using Global::GM;
using Global::Profile;

// Looks the manager up again on each call and can give null. UpdateTimer does this once per frame,
// so inside loops the result is better kept in a local, as the methods here do.
UIManager* UI() {
    return engine::FindObjectOfType<UIManager>();
}

using controls::Write;

// These two groups get the premium container while the weapon is not owned, and
// AlgoWeaponRecommendation leaves an equipped weapon of them alone when a higher tier would have
// to be bought.
bool IsPremiumGroup(Group g) {
    return g == Group::Bomb || g == Group::AMR;
}

/// A display value as short text: whole numbers without a fraction, others with at most three decimals.
std::string DisplayNumber(float value) {
    // Rounding in double first removes float noise beyond the third decimal; %g then drops
    // trailing zeros, so 3.0 gives "3" and 2.5 gives "2.5". %g keeps six significant digits, so
    // 1234.567 is written as "1234.57".
    const double rounded = std::round(static_cast<double>(value) * 1000.0) / 1000.0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", rounded);
    return buf;
}

TutorialManager* Tutorial() {
    return TutorialManager::Get();
}

// Without a tutorial manager the state reads as completed. Callers that would call a method on the
// manager still have to test Tutorial() for null themselves.
TutorialManager::TutorialState MiniLoadOutTutorialState() {
    auto* t = Tutorial();
    return t ? t->CurrentState() : TutorialManager::TUTORIAL_COMPLETED;
}

bool StateIn(std::initializer_list<TutorialManager::TutorialState> states) {
    const auto s = MiniLoadOutTutorialState();
    for (auto v : states)
        if (v == s) return true;
    return false;
}

// Rating of a weapon with the upgrades of the given loadout applied. A null loadout passes null
// upgrades, and an unknown key or a missing catalogue gives 0, so the sums built on it need no
// null checks.
int UpgradedRating(const std::string& key, const WeaponLoadout* owned) {
    auto* gm = GM();
    if (!gm || !gm->m_dataWarehouse) return 0;
    auto weapon = gm->m_dataWarehouse->m_weaponDataManager.GetWeaponWithUpgrade(
        key, owned ? owned->WeaponUpgrades.get() : nullptr);
    return weapon ? weapon->m_threatRating : 0;
}

std::shared_ptr<WeaponData> CatalogueWeapon(const std::string& key) {
    auto* gm = GM();
    return gm && gm->m_dataWarehouse ? gm->m_dataWarehouse->m_weaponDataManager.GetWeaponForKey(key)
                                     : nullptr;
}

void FillAnalyticsProfile(KVAEvent& e) {
    if (auto p = Profile()) {
        e.FillLastPlayed(*p);
    }
}

/// The currency priority list on the button; `fallback` when it carries none.
std::vector<eCurrencyType> Priority(const engine::Ref<engine::GameObject>& button,
                                    std::vector<eCurrencyType> fallback) {
    // The list is returned by value, so the caller's copy does not depend on the button's
    // component.
    const auto* list = button ? button->GetComponent<CurrencyPriority>() : nullptr;
    return list ? list->LstCurrencyPriority : fallback;
}

// The stored value is read first so that the preference is written just when it is still 0, not on
// each purchase or popup.
void MarkLocalModifications() {
    if (engine::PlayerPrefs::GetInt(GameKeys::HAS_LOCAL_MODIFICATIONS, 0) == 0)
        engine::PlayerPrefs::SetInt(GameKeys::HAS_LOCAL_MODIFICATIONS, 1);
}

}  // namespace

// Read live from the UI manager and not cached, so the figures, the list and the layout follow the
// slot selected there. Without a manager the group is None.
Group MiniLoadOutScreen::SlotGroup() const {
    auto* ui = UI();
    return ui ? ui->m_WeaponGrpSelected : Group::None;
}

// The name of the opening screen serves twice: here it switches off mission-related parts, and
// DoneBtnClicked passes the same string to SwitchState to return there.
bool MiniLoadOutScreen::OpenedFromPvp() const {
    return m_miniLoadOutOpenedVia == "UGUIPVPScreenPanel";
}

// ---------------------------------------------------------------------------------------------------------
// Opening and closing.

void MiniLoadOutScreen::OnEnable() {
    // The numbers 1 to 3 identify this screen's subscriptions, and OnDisable unsubscribes with the
    // same numbers, so the two places must change together.
    MM::RefreshWeaponUpgradePowerInfoPanel.Subscribe(
        this, 1, [this](const std::string& g) { PopulateMissionTrInfo(g); });
    MM::WeaponUpgradeCompleteEventList.Subscribe(
        this, 2, [this](const std::vector<std::string>& keys) { WeaponUpgradeCompleted(keys); });
    if (Tutorial()) MM::TutorialProgressionEventList.Subscribe(this, 3, [this] { OnTutorialProgression(); });
    m_subscribed = true;
    BaseUIController::OnEnable();

    // The single-player button and the PvP introduction panel are opposites here. The introduction
    // appears from S6_LOADOUT_MSG on, until the profile records it as visited. The less-than test
    // depends on the tutorial states being declared in the order they are played.
    if (auto* tutorial = Tutorial()) {
        auto profile = Profile();
        const bool pvpSeen = profile && profile->PlayerData() && profile->PlayerData()->m_isPvpFtueVisited;
        const bool singlePlayer = MiniLoadOutTutorialState() < TutorialManager::S6_LOADOUT_MSG || pvpSeen;
        controls::Show(m_btnSinglePlayer, singlePlayer);
        controls::Show(m_pvpFTUEInfoContainer, !singlePlayer);
        if (MiniLoadOutTutorialState() == TutorialManager::S5_LOADOUT_ARROW)
            controls::Show(m_UpgradeDoneBtn, false);
        (void)tutorial;
    }
    // Runs after the tutorial block and has the last word on m_btnSinglePlayer: shown when opened
    // from PvP, hidden otherwise.
    ToShowTRInfo();
    // InitScreenDetails leaves m_CurrentWeaponData empty when no weapon fits the slot, and the
    // test after it ends the set-up there. After that the order matters: the details fill
    // m_WeaponUpgradeStats, and the status containers draw rows from it.
    InitScreenDetails();
    if (!m_CurrentWeaponData) return;
    UpdateWeaponAndVehicleDetails();
    UpdateWeaponStatusContainers();
    LogView();
    // During this stretch of the tutorial the carousel is locked to the weapon it opened with. It
    // must come after UpdateWeaponAndVehicleDetails, because UpdateArrows inside it sets both
    // arrows by position and would undo the lock. The range test covers the states declared
    // between the two bounds as well.
    if (Tutorial() && MiniLoadOutTutorialState() >= TutorialManager::S5_LOADOUT_ARROW &&
        MiniLoadOutTutorialState() <= TutorialManager::S5_GO_TO_MISSION)
        for (auto* arrow : {m_WeaponChangeLeftArrow.get(), m_WeaponChangeRightArrow.get()}) {
            if (!arrow) continue;
            arrow->SetInteractable(false);
            if (auto* image = arrow->GetComponent<engine::Image>()) image->SetEnabled(false);
        }
}

// The pop-in is stopped first so that rows it had hidden are visible again at the next opening.
// The selected key becomes an empty string instead of an empty optional; AlgoWeaponRecommendation
// reads both as "".
void MiniLoadOutScreen::OnDisable() {
    StopPurchasePopIn();
    if (auto* ui = UI()) {
        ui->m_selectedKey = std::string();
        ui->m_selectedVehicle.clear();
    }
    // The flag keeps the unsubscribing paired with a completed OnEnable.
    if (m_subscribed) {
        MM::RefreshWeaponUpgradePowerInfoPanel.Unsubscribe(this, 1);
        MM::WeaponUpgradeCompleteEventList.Unsubscribe(this, 2);
        MM::TutorialProgressionEventList.Unsubscribe(this, 3);
        m_subscribed = false;
    }
}

void MiniLoadOutScreen::Update() {
    BaseUIController::Update();
    UpdateTimer();
}

// Chooses which information panels suit the way the screen was opened. PvP and Grind hide both the
// rating panel and the premium panel. For category values 0 to 5 a premium slot swaps the rating
// panel for the premium one. Grind is tested first, so it is handled here whatever its numeric
// value. For other categories both panels stay as they are.
void MiniLoadOutScreen::ToShowTRInfo() {
    const Group g = SlotGroup();
    if (OpenedFromPvp()) {
        controls::Show(m_btnSinglePlayer, true);
        controls::Show(m_trInfoContainer, false);
        controls::Show(m_PremiumWeaponContainer, false);
        return;
    }
    auto* gm = GM();
    const auto category = gm && gm->m_CurrentSelectedMission ? gm->m_CurrentSelectedMission->MissionCategory()
                                                             : eMissionCategory::None;
    if (category == eMissionCategory::Grind) {
        controls::Show(m_trInfoContainer, false);
        controls::Show(m_PremiumWeaponContainer, false);
    } else if (static_cast<int>(category) >= 0 && static_cast<int>(category) <= 5) {
        controls::Show(m_PremiumWeaponContainer, IsPremiumGroup(g));
        if (IsPremiumGroup(g)) controls::Show(m_trInfoContainer, false);
    }
    controls::Show(m_btnSinglePlayer, false);
}

// Resets the display and rebuilds the carousel. The list has to be complete before
// AlgoWeaponRecommendation, which searches it for a weapon of the mission's tier, and that key
// must be set before GetWeaponIndex looks up its position.
void MiniLoadOutScreen::InitScreenDetails() {
    controls::Show(m_DoneBtnAnimated, false);
    controls::Show(m_RecommendObj, false);
    VisibleUpgradeContainers(true);
    auto* gm = GM();
    auto profile = Profile();
    lst_Weaponkeys.clear();
    if (auto* ui = UI(); ui && gm && gm->m_dataWarehouse && profile) {
        lst_Weaponkeys = ui->RemoveTierLockedWeapons(
            gm->m_dataWarehouse->m_weaponDataManager.GetWeaponsOfType(SlotGroup()),
            profile->CurrentTierIndex());
        UIManager::RearrangeList(lst_Weaponkeys);
    }
    AlgoWeaponRecommendation();
    GetWeaponIndex();
    // With nothing to show, record and loadout are cleared together, so that methods testing
    // m_CurrentWeaponData do not work on the weapon of an earlier opening.
    if (lst_Weaponkeys.empty()) {
        engine::Debug::LogError("MiniLoadOutScreen: no weapon of the slot's group can be shown");
        m_CurrentWeaponData.reset();
        m_SelectedWeaponLoadOut.reset();
        return;
    }
    GetValuesForScreen();
    ShowPicture();
    // The shown rating starts at the stored loadout's value, so the later count runs from the real
    // figure and not from zero. The flag is cleared before the display call, because that call may
    // itself advance the tutorial when the requirement is already met.
    m_VTRReached = FigureL();
    m_tutorialAdvancedThisCount = false;
    UpdateThreatRating(m_VTRReached, FigureQ());
}

// Picks the weapon the carousel opens on. The slot's own key stands for PvP, Grind and
// Try_Before_Buy, and when its tier already reaches the mission tier T. Otherwise the highest
// purchased tier M decides. With T = 3 and M = 2 the first tier 3 weapon of the list is proposed
// for purchase; with M = 3 the best rated owned one is chosen.
void MiniLoadOutScreen::AlgoWeaponRecommendation() {
    auto* ui = UI();
    auto* gm = GM();
    auto profile = Profile();
    m_Weaponkey = ui ? ui->m_selectedKey.value_or("") : "";
    if (OpenedFromPvp() || !gm || !profile) return;
    const auto category = gm->m_CurrentSelectedMission ? gm->m_CurrentSelectedMission->MissionCategory()
                                                       : eMissionCategory::None;
    if (category == eMissionCategory::Grind || category == eMissionCategory::Try_Before_Buy) return;
    const auto chosen = CatalogueWeapon(m_Weaponkey);
    const int T = gm->m_currentSeledtedTier;
    if (!chosen || chosen->m_tierIndex >= T) return;
    const Group G = SlotGroup();
    const int M = ui ? ui->GetPurchasedWeaponMaxTier(G) : 1;
    if (M < T) {
        // A premium slot that already has an equipped weapon keeps its key instead of being
        // pointed at one the player would have to buy.
        if (IsPremiumGroup(chosen->m_myType) && profile->GetEquippedWeaponOfType(chosen->m_myType)) return;
        // The first match in carousel order wins, so the arrangement of the list decides between
        // several weapons of tier T. Without a match the original key stays.
        for (const auto& w : lst_Weaponkeys)
            if (w->m_tierIndex == T) {
                m_Weaponkey = w->m_key;
                return;
            }
        return;
    }
    // Ratings include the owned upgrades, so an upgraded weapon can beat a newer one: with 140 and
    // 165 the second is taken. The comparison is strict, so on a tie the earlier entry stays, and
    // a rating of 0 is not chosen.
    int best = 0;
    std::string bestKey;
    for (const auto& owned : profile->GetWeaponsForType(G)) {
        const auto weapon = CatalogueWeapon(owned->WeaponKey);
        if (!weapon || weapon->m_tierIndex < M || weapon->m_tierIndex < T) continue;
        const int rating = UpgradedRating(owned->WeaponKey, owned.get());
        if (rating > best) {
            best = rating;
            bestKey = owned->WeaponKey;
        }
    }
    if (!bestKey.empty()) m_Weaponkey = bestKey;
}

// If the key is not in the list, the previous position is kept and then limited to the present
// length: position 6 in a list of four becomes 3.
void MiniLoadOutScreen::GetWeaponIndex() {
    for (std::size_t i = 0; i < lst_Weaponkeys.size(); ++i)
        if (lst_Weaponkeys[i]->m_key == m_Weaponkey) m_CurrentWeaponIndex = static_cast<int>(i);
    // A position kept from a longer carousel of an earlier opening stays inside this one.
    const int last = static_cast<int>(lst_Weaponkeys.size()) - 1;
    // For an empty list `last` is -1. Raising the upper bound to 0 is needed because std::clamp
    // requires that the lower bound does not exceed the upper one.
    m_CurrentWeaponIndex = std::clamp(m_CurrentWeaponIndex, 0, std::max(last, 0));
}

// Loads record and loadout for the current position. The list must not be empty and the index must
// be inside it; callers ensure both. A null loadout means the weapon is not owned, which the
// figures, the picture and the Done button rely on.
void MiniLoadOutScreen::GetValuesForScreen() {
    m_CurrentWeaponData = lst_Weaponkeys[static_cast<std::size_t>(m_CurrentWeaponIndex)];
    auto profile = Profile();
    m_SelectedWeaponLoadOut = profile ? profile->GetWeaponLoadoutForKey(m_CurrentWeaponData->m_key) : nullptr;
    StopPurchasePopIn();
}

// The picture object is made once and reused for later weapons. It becomes the first child of its
// position object. The second argument of SetWeapon tells whether the weapon is owned.
void MiniLoadOutScreen::ShowPicture() {
    if (!m_WeaponImageHandler && m_WeaponImageTemplate && m_WeaponImagePositionRef) {
        auto* made = engine::Instantiate(m_WeaponImageTemplate.get(), m_WeaponImagePositionRef->transform());
        made->transform()->SetAsFirstSibling();
        m_WeaponImageHandler = made->GetComponent<WeaponImageHandler>();
    }
    if (m_WeaponImageHandler && m_CurrentWeaponData)
        m_WeaponImageHandler->SetWeapon(m_CurrentWeaponData->IconName() + "_Sideways",
                                        m_SelectedWeaponLoadOut != nullptr);
}

// ---------------------------------------------------------------------------------------------------------
// Figures.

int MiniLoadOutScreen::FigureE() const {
    // Rating that the slot's equipped weapon contributes now, upgrades included; 0 for an empty
    // slot. UpdateWeaponAndVehicleDetails subtracts it to preview an exchange.
    auto profile = Profile();
    const auto equipped = profile ? profile->GetEquippedWeaponOfType(SlotGroup()) : nullptr;
    return equipped ? UpgradedRating(equipped->WeaponKey, equipped.get()) : 0;
}

// Rating of the selected aircraft's loadout as it is stored, without regard to the weapon being
// looked at.
int MiniLoadOutScreen::FigureL() const {
    auto* gm = GM();
    auto* ui = UI();
    if (!gm || !gm->m_dataWarehouse || !ui) return 0;
    const auto vehicle = gm->m_dataWarehouse->m_vehicleDataManager.GetVehicleForKey(ui->m_selectedVehicle);
    return vehicle ? gm->GetThreatRatingForLoadout(vehicle.get(), true) : 0;
}

// Rating of the shown weapon: with its installed upgrades when owned, otherwise the plain
// catalogue figure.
int MiniLoadOutScreen::FigureR() const {
    if (!m_CurrentWeaponData) return 0;
    return m_SelectedWeaponLoadOut ? UpgradedRating(m_CurrentWeaponData->m_key, m_SelectedWeaponLoadOut.get())
                                   : m_CurrentWeaponData->m_threatRating;
}

// Without a selected mission the requirement is 0, so a rating of 0 or more counts as sufficient
// and is shown green.
int MiniLoadOutScreen::FigureQ() const {
    auto* gm = GM();
    return gm && gm->m_CurrentSelectedMission ? gm->m_CurrentSelectedMission->RequiredThreatRating() : 0;
}

// Base rating plus what the upgrades of the listed rows can add: 100 with rows worth 10, 20, 30
// and 40 gives 200. It reads m_WeaponUpgradeStats, so GetWeaponUpgradeStats must have run for the
// current weapon; properties left out of the rows are not counted.
int MiniLoadOutScreen::GetWeaponMaxUpgradesTR() const {
    if (!m_CurrentWeaponData) return 0;
    int total = m_CurrentWeaponData->m_threatRating;
    for (const auto& row : m_WeaponUpgradeStats) total += m_CurrentWeaponData->GetAllThreatRating(row.Prop);
    return total;
}

void MiniLoadOutScreen::RefreshMiniLoadOut() {
    if (!m_CurrentWeaponData) return;
    UpdateWeaponAndVehicleDetails();
    UpdateWeaponStatusContainers();
}

void MiniLoadOutScreen::UpdateWeaponAndVehicleDetails() {
    if (!m_CurrentWeaponData) return;
    // Must come first, since GetWeaponMaxUpgradesTR below sums over the rows this call builds.
    GetWeaponUpgradeStats();
    const int R = FigureR();
    // Preview of the loadout rating if the shown weapon replaced the equipped one. With a loadout
    // of 500, a shown weapon of 120 and an equipped one of 100 the result is 520. If the shown
    // weapon is the equipped one, the two terms cancel and the loadout rating remains.
    const int P = FigureL() + R - FigureE();
    const int X = GetWeaponMaxUpgradesTR();
    Write(m_AltWeaponName,
          ColorManager::SetColor(ColorManager::OrangeColor(), Tr(m_CurrentWeaponData->m_name)));
    controls::Show(m_WeaponName, false);
    controls::Show(m_VehicleName, false);
    controls::Show(m_altitudeIncator, false);
    // A weapon whose rating equals its maximum gets the word MAXED in place of the number.
    // m_LabelMaxed accompanies the number, so it is hidden in this case and shown in the other.
    if (X == R) {
        controls::Show(m_LabelMaxed, false);
        Write(m_WeaponMaxThreatRating, ColorManager::SetColor(ColorManager::GreenColor(), "MAXED"));
    } else {
        Write(m_WeaponMaxThreatRating,
              ColorManager::SetColor(ColorManager::OrangeColor(), std::to_string(X)));
        controls::Show(m_LabelMaxed, true);
    }
    UpdateArrows();
    // A new count begins only if the displayed figure differs from the target. The running one is
    // stopped first, as two counts would both write m_VTRReached; the new one continues from the
    // figure reached so far. A change of a single point takes 0.075 seconds, a larger one 0.35.
    if (m_VTRReached != P) {
        if (m_counter) StopCoroutine(m_counter);
        m_counter = StartCoroutine(
            CountThreatRating(m_VTRReached, P, std::abs(P - m_VTRReached) > 1 ? 0.35f : 0.075f));
    }
    PopulateMissionTrInfo("");
    CheckRecommendationStatus();
}

// The ends of the list do not wrap around. With no weapon or a single one both arrows are off,
// because 0 is neither below n - 1 nor above 0.
void MiniLoadOutScreen::UpdateArrows() {
    const int n = static_cast<int>(lst_Weaponkeys.size());
    if (m_WeaponChangeRightArrow) m_WeaponChangeRightArrow->SetInteractable(m_CurrentWeaponIndex < n - 1);
    if (m_WeaponChangeLeftArrow) m_WeaponChangeLeftArrow->SetInteractable(m_CurrentWeaponIndex > 0);
}

// Runs the displayed rating from one value to another over the given seconds. Counting from 500 to
// 520 in 0.35 seconds shows 510 after 0.175. The tweens under the label are rewound first so that
// the closing "ScaleUP" starts from its initial state.
engine::Routine MiniLoadOutScreen::CountThreatRating(int from, int to, float duration) {
    if (m_CurrentThreatRating)
        for (auto* tween :
             m_CurrentThreatRating->gameObject()->GetComponentsInChildren<engine::TweenAnimation>(true))
            tween->Rewind();
    m_tutorialAdvancedThisCount = false;
    float clock = 0.0f;
    for (;;) {
        clock += engine::Time::deltaTime();
        // Leaving before the interpolation keeps the ratio below 1. The exact target is written
        // after the loop, so truncation to int cannot leave the figure one short.
        if (clock >= duration) break;
        m_VTRReached = static_cast<int>(
            engine::Mathf::Lerp(static_cast<float>(from), static_cast<float>(to), clock / duration));
        UpdateThreatRating(m_VTRReached, FigureQ());
        co_await engine::NextFrame();
    }
    m_VTRReached = to;
    UpdateThreatRating(to, FigureQ());
    if (m_CurrTRTweenAnimation) m_CurrTRTweenAnimation->PlayById("ScaleUP");
}

// Writes both ratings and colours the current one; an equal value counts as met, so 500 of 500 is
// green. It is more than a display: when the requirement is met in a fitting tutorial state it
// moves the tutorial on, so an additional call can have that effect too.
void MiniLoadOutScreen::UpdateThreatRating(int current, int required) {
    Write(m_CurrentThreatRating, Extensions::ToUnit(current, 2));
    Write(m_RequiredThreatRating, Extensions::ToUnit(required, 2));
    auto* gm = GM();
    if (current < required) {
        controls::Show(m_arrowsSceneObject, true);
        if (m_CurrentThreatRating) m_CurrentThreatRating->color = engine::Color::red();
        using T = TutorialManager;
        // While the rating is too low, the highlight on the Done button is switched off, except in
        // the listed tutorial states, where it is left as it is.
        if (Tutorial() &&
            !StateIn(
                {T::S3_GO_TO_MISSION, T::PVE_ENDS, T::S6_REWARD_6, T::S6_LOADOUT_MSG, T::S6_FIND_MATCH}) &&
            gm && m_DoneBtnWhiteCTA)
            gm->StartStopTweenAnimation(m_DoneBtnWhiteCTA.get(), false, false);
        return;
    }
    controls::Show(m_arrowsSceneObject, false);
    if (m_CurrentThreatRating) m_CurrentThreatRating->color = ColorManager::GreenColor();
    using T = TutorialManager;
    // Without a tutorial, or in one of these states, meeting the requirement has no further
    // effect. A new tutorial state that must not be skipped by a sufficient rating belongs in this
    // list.
    if (!Tutorial() || StateIn({T::S3_GO_TO_MISSION, T::PVE_ENDS, T::TUTORIAL_COMPLETED, T::S5_REWARDS_5,
                                T::S5_GO_TO_MISSION, T::S6_REWARD_6, T::S6_LOADOUT_MSG, T::S6_FIND_MATCH,
                                T::S4_MAPSCREEN_MSG_1_HIDE}))
        return;
    // The display runs on every frame of a count; the tutorial takes one step per count only.
    if (!m_tutorialAdvancedThisCount) {
        m_tutorialAdvancedThisCount = true;
        Tutorial()->SetNextState();
    }
    // The hint moves from the upgrade rows to the Done button: the row highlights go back to their
    // start before the button's begins.
    for (auto& row : m_UpgradeContainer)
        if (row.m_WhiteCTA) {
            row.m_WhiteCTA->Pause();
            row.m_WhiteCTA->Rewind();
        }
    if (gm && m_DoneBtnWhiteCTA) gm->StartStopTweenAnimation(m_DoneBtnWhiteCTA.get(), true, false);
}

// Fills the power panel. `gain` is appended in green to the weapon's rating, so 120 with "+15"
// reads 120+15; the regular refresh passes an empty string, which removes an earlier preview.
void MiniLoadOutScreen::PopulateMissionTrInfo(const std::string& gain) {
    const int R = FigureR();
    const int L = FigureL();
    Write(m_weaponPowerTR, std::to_string(R) + ColorManager::SetColor(ColorManager::GreenColor(), gain));
    Write(m_Power, Tr("key_power") + "  " + std::to_string(R) + "/" +
                       ColorManager::SetColor(ColorManager::OrangeColor(),
                                              Extensions::ToUnit(GetWeaponMaxUpgradesTR(), 2)));
    if (m_StarRating) m_StarRating->SetRating(R);
    // The colour follows the stored loadout, not the preview that the counter shows. With a stored
    // 500, a preview of 520 and a requirement of 510 this panel is red while the counter is green.
    const engine::Color look = L < FigureQ() ? engine::Color::red() : ColorManager::GreenColor();
    if (m_lblCurrentPower) m_lblCurrentPower->color = look;
    if (m_imgCurrentPowerBorder) m_imgCurrentPowerBorder->color = look;
    for (auto& arrow : m_arrowsForCurrentPower)
        if (arrow) arrow->color = look;
    Write(m_lblCurrentPower, Tr("key_currentPower") + " " +
                                 ColorManager::SetColor(ColorManager::WhiteColor(), std::to_string(L)));
}

// Compares the shown and the equipped weapon with the mission tier T. For T = 3, a shown tier 2 is
// marked incompatible; a shown tier 3 is recommended when the equipped one is tier 2, and gets no
// label when the equipped one is tier 3 already. With an empty slot the label is hidden; if the
// first test fails it stays as it was.
void MiniLoadOutScreen::CheckRecommendationStatus() {
    auto* ui = UI();
    auto* gm = GM();
    auto profile = Profile();
    const Group G = SlotGroup();
    if (!ui || !gm || !profile || !m_CurrentWeaponData || !ui->IsRecommendationValid(G) || OpenedFromPvp())
        return;
    const auto equipped = profile->GetEquippedWeaponOfType(G);
    const auto equippedRecord = equipped ? CatalogueWeapon(equipped->WeaponKey) : nullptr;
    if (!equippedRecord) {
        controls::Show(m_RecommendObj, false);
        return;
    }
    const int T = gm->m_currentSeledtedTier;
    const int S = m_CurrentWeaponData->m_tierIndex;
    if (S < T) {
        controls::Show(m_RecommendObj, true);
        const auto* palette = ColorManager::Get();
        Write(m_RecommendTxt,
              ColorManager::SetColor(palette ? palette->TextWarning_Color : engine::Color::red(),
                                     Tr("key_incompatible")));
    } else if (equippedRecord->m_tierIndex >= T) {
        controls::Show(m_RecommendObj, false);
    } else {
        controls::Show(m_RecommendObj, true);
        Write(m_RecommendTxt, ColorManager::SetColor(ColorManager::GreenColor(), Tr("key_recommended")));
    }
}

// ---------------------------------------------------------------------------------------------------------
// Status layouts.

MiniLoadOutScreen::WeaponStatus MiniLoadOutScreen::CheckWeaponStatus() {
    // The order of the tests sets the priority: an owned weapon is OWNED even if it is also listed
    // as exclusive, and an exclusive one is not reported as LOCKED whatever the player's level.
    auto profile = Profile();
    auto* gm = GM();
    m_playerCurrentLevel = profile && profile->PlayerData() ? profile->PlayerData()->m_level : 0;
    if (!m_CurrentWeaponData) return WeaponStatus::NOTOWNED;
    if (profile && profile->IsWeaponBought(m_CurrentWeaponData->m_key)) return WeaponStatus::OWNED;
    if (gm && gm->m_exclsvItemManager &&
        gm->m_exclsvItemManager->GetExclusiveItemData(m_CurrentWeaponData->m_key,
                                                      TypeInfoScript::eItemType::None))
        return WeaponStatus::EXCLUSIVE;
    // Reaching the required level exactly is enough: at level 5 a weapon that needs 5 is for sale.
    // Without player data the level is 0, so a weapon with a positive requirement reads as locked.
    if (m_playerCurrentLevel < m_CurrentWeaponData->LevelRequired()) return WeaponStatus::LOCKED;
    return WeaponStatus::NOTOWNED;
}

// Switches between the upgrade layout of an owned weapon and the buy, locked or exclusive layout
// of one that is not. Expects the row list to belong to the current weapon already.
void MiniLoadOutScreen::UpdateWeaponStatusContainers() {
    if (!m_CurrentWeaponData) return;
    Write(m_DoneBtnText, Tr("key_done"));
    const auto status = CheckWeaponStatus();
    const bool premium = IsPremiumGroup(SlotGroup());
    if (status == WeaponStatus::OWNED) {
        controls::Show(m_PremiumWeaponContainer, false);
        controls::Show(m_DoneBtn, false);
        ShowUpgradeSection(true);
        for (auto* g : {m_BuyContainer.get(), m_LockedContainer.get(), m_ExcusiveContainer.get(),
                        m_LockIcon.get(), m_ExculsiveIcon.get()})
            controls::Show(g, false);
        SetUpgradeContainers();
        auto profile = Profile();
        const auto equipped =
            profile ? profile->GetEquippedWeaponOfType(m_CurrentWeaponData->m_myType) : nullptr;
        // The label starts as "key_done" and becomes "key_Equip" when pressing the button would
        // change the equipped weapon.
        if (!equipped || equipped->WeaponKey != m_CurrentWeaponData->m_key)
            Write(m_DoneBtnText, Tr("key_Equip"));
        return;
    }
    controls::Show(m_DoneBtn, true);
    ShowUpgradeSection(false);
    controls::Show(m_StatsContainer, false);
    // The status has a single value, so at most one of the three containers is visible. The buy
    // and locked set-ups also store the price that Purchase charges later.
    controls::Show(m_BuyContainer, status == WeaponStatus::NOTOWNED);
    controls::Show(m_LockedContainer, status == WeaponStatus::LOCKED);
    controls::Show(m_LockIcon, status == WeaponStatus::LOCKED);
    controls::Show(m_ExcusiveContainer, status == WeaponStatus::EXCLUSIVE);
    controls::Show(m_ExculsiveIcon, status == WeaponStatus::EXCLUSIVE);
    if (status == WeaponStatus::NOTOWNED) SetBuyContainers();
    if (status == WeaponStatus::LOCKED) SetLockedContainers();
    if (status == WeaponStatus::EXCLUSIVE) SetExclusiveContainers();
    if (premium) controls::Show(m_PremiumWeaponContainer, true);
}

// The two panels are created when first needed and kept afterwards; hiding affects just their
// parents. On each showing they are given the loadout again, since the carousel may have moved to
// another weapon meanwhile.
void MiniLoadOutScreen::ShowUpgradeSection(bool show) {
    controls::Show(m_weaponUpgradePurchasePanelParent, show);
    controls::Show(m_weaponPowerInfoPanelParent, show);
    controls::Show(m_weaponUpgradeTemplateParent, show);
    if (!show) return;
    auto* ui = UI();
    if (!m_purchasePanel && m_weaponUpgradePurchasePanel && m_weaponUpgradePurchasePanelParent)
        m_purchasePanel = engine::Instantiate(m_weaponUpgradePurchasePanel.get(),
                                              m_weaponUpgradePurchasePanelParent->transform())
                              ->GetComponent<MinoloadoutUpgradePurchaseController>();
    if (m_purchasePanel) {
        // Manager and loadout are assigned before Initialize is called, so that it finds the
        // current weapon.
        m_purchasePanel->m_uiManagerRef = ui;
        m_purchasePanel->m_weaponLoadOutForUpgrades = m_SelectedWeaponLoadOut;
        m_purchasePanel->Initialize();
    }
    if (!m_upgradePanel && m_weaponUpgradeTemplate && m_weaponUpgradeTemplateParent)
        m_upgradePanel =
            engine::Instantiate(m_weaponUpgradeTemplate.get(), m_weaponUpgradeTemplateParent->transform())
                ->GetComponent<MiniloadoutWeaponUpgradeController>();
    if (m_upgradePanel) {
        m_upgradePanel->m_uiManagerRef = ui;
        m_upgradePanel->SetWeaponLoadOutForUpgrades(m_SelectedWeaponLoadOut);
    }
}

// Determines the buy price and shows it. m_buyPrice is what Purchase charges, so the reduction has
// to be stored in it and not merely displayed. Without a store entry for the weapon the full price
// applies.
void MiniLoadOutScreen::SetBuyContainers() {
    Write(m_BuyWeaponDescMsg, Tr(m_CurrentWeaponData->m_weaponDesc));
    m_buyPrice = UIManager::GetCurrencyItem(
        m_CurrentWeaponData->Cost(), Priority(m_BuyBtn, {eCurrencyType::GRIND, eCurrencyType::PREMIUM}));
    auto item = KVPlugins::Pricing::PricingPlugin::Instance().GetItem(m_CurrentWeaponData->m_key);
    if (!item) {
        PriceWidgets::Show(m_buyPrice, m_BuyBtnCurencyContainer.get());
        return;
    }
    struct OfferView {
        std::string Extra_4;
        bool isDiscounted = false;
    } view{item->Extra_4(), item->IsOnDiscount()};
    // Both conditions are needed: the record carries a discount, and the store's offer has
    // started. Otherwise the normal price container stays visible.
    const bool discounted =
        m_CurrentWeaponData->IsItemOnDiscount() && GeneralUtils::UtilityClass::HasOfferStarted(&view);
    controls::Show(
        m_BuyBtnCurencyContainer ? m_BuyBtnCurencyContainer->transform()->parent()->gameObject() : nullptr,
        !discounted);
    controls::Show(m_discountContainer, discounted);
    if (discounted) {
        UIManager::ShowDiscount(m_CurrentWeaponData.get(), m_discountOfferTagHandler.get());
        // The button receives the full price together with the percentage, so it must be set
        // before m_buyPrice is lowered below; otherwise the discount would be applied to an
        // already reduced amount.
        if (m_disctBtnController)
            m_disctBtnController->SetButton(m_buyPrice, m_CurrentWeaponData->GetDiscountForItem());
        const double a = m_buyPrice.value;
        const double d = m_CurrentWeaponData->GetDiscountForItem();
        // The fraction is cut off, not rounded: 250 with 15 percent off is 212.5 and costs 212.
        m_buyPrice.value = static_cast<int>(std::trunc(a - a * d / 100.0));
    }
    PriceWidgets::Show(m_buyPrice, m_BuyBtnCurencyContainer.get());
}

void MiniLoadOutScreen::SetLockedContainers() {
    Write(m_UnlockConditionMsg,
          Tr("key_Required_lvl") + " " + std::to_string(m_CurrentWeaponData->LevelRequired()));
    Write(m_UnlockWeaponDescMsg, Tr(m_CurrentWeaponData->m_weaponDesc));
    // Unlocking before the required level defaults to premium currency alone, whereas the buy
    // button falls back to grind currency first and premium second.
    m_unlockPrice = UIManager::GetCurrencyItem(m_CurrentWeaponData->Cost(),
                                               Priority(m_UnlockBtn, {eCurrencyType::PREMIUM}));
    PriceWidgets::Show(m_unlockPrice, m_UnlockBtnCurencyContainer.get());
}

void MiniLoadOutScreen::SetExclusiveContainers() {
    Write(m_ExclusiveWeaponDescMsg, Tr(m_CurrentWeaponData->m_weaponDesc));
    auto* gm = GM();
    const auto entry = gm && gm->m_exclsvItemManager
                           ? gm->m_exclsvItemManager->GetExclusiveItemData(m_CurrentWeaponData->m_key,
                                                                           TypeInfoScript::eItemType::None)
                           : nullptr;
    using T = ExclusiveItemDataManager::eExclusiveType;
    // Both text keys stay empty for a weapon without an entry or with a type not handled below.
    // The labels are then cleared instead of passing an empty key to the translation.
    std::string type, at;
    switch (entry ? entry->m_exclusiveType : T::None) {
        case T::PACKS:
            type = "key_pack_exclusive", at = "key_pack_ex_msg";
            break;
        case T::GATCHA:
            type = "key_gatcha_exclusive", at = "key_gatcha_ex_msg";
            break;
        case T::EVENTS:
            type = "key_event_exclusive", at = "key_event_ex_msg";
            break;
        default:
            break;
    }
    Write(m_typeExclusive, type.empty() ? "" : Tr(type));
    Write(m_atExclusive, at.empty() ? "" : Tr(at));
}

// ---------------------------------------------------------------------------------------------------------
// Buttons.

void MiniLoadOutScreen::WeaponChangeArrowBtnClicked(bool next) {
    auto* arrow = next ? m_WeaponChangeRightArrow.get() : m_WeaponChangeLeftArrow.get();
    const int n = static_cast<int>(lst_Weaponkeys.size());
    // The arrow's own state is preferred over the position, so an arrow disabled by the tutorial
    // also blocks the call. Position alone decides when no arrow object is assigned.
    const bool usable =
        arrow ? arrow->interactable() : (next ? m_CurrentWeaponIndex < n - 1 : m_CurrentWeaponIndex > 0);
    if (!usable || n == 0) return;
    m_CurrentWeaponIndex = std::clamp(m_CurrentWeaponIndex + (next ? 1 : -1), 0, n - 1);
    StopPurchasePopIn();
    // Record and loadout must be replaced before the refreshing calls, which all read these
    // members.
    GetValuesForScreen();
    UpdateWeaponAndVehicleDetails();
    UpdateWeaponStatusContainers();
    ShowPicture();
    LogView();
    AudioController::PlayInterfaceSound("button_click");
}

void MiniLoadOutScreen::LogView() {
    if (!m_CurrentWeaponData) return;
    // Indexed by the numeric value of WeaponStatus, so the words have to keep the order in which
    // that enumeration declares its values. A value beyond the table is logged as "?".
    static constexpr const char* kStatus[] = {"owned", "not owned", "locked", "exclusive"};
    const auto status = static_cast<std::size_t>(CheckWeaponStatus());
    engine::Debug::Log("loadout: " + m_CurrentWeaponData->m_key + " (" +
                       (status < 4 ? kStatus[status] : "?") + "), power " + std::to_string(FigureR()) +
                       ", loadout " + std::to_string(FigureL()) + " of " + std::to_string(FigureQ()));
}

void MiniLoadOutScreen::BuyBtnClicked() {
    Purchase(true);
}

void MiniLoadOutScreen::UnlockedBtnClicked() {
    Purchase(false);
}

// Common path of both buttons: `buy` selects the discounted buy price, otherwise the unlock price
// is used. On success the weapon is paid for, added to the inventory and equipped at once; with
// too little currency the popup offers to fill the gap and then calls this again.
void MiniLoadOutScreen::Purchase(bool buy) {
    AudioController::PlayInterfaceSound("button_click");
    auto profile = Profile();
    auto* gm = GM();
    if (!profile || !gm || !m_CurrentWeaponData) return;
    const CurrencyItem price = buy ? m_buyPrice : m_unlockPrice;
    if (profile->CanBuy(price)) {
        profile->OnSuccessfulPurchase(price);
        profile->AddWeaponToInventory(*m_CurrentWeaponData);
        // The new loadout is fetched before the screen is refreshed, because the upgrade panels
        // and rows are built from it. While it is null the weapon would still be rated as not
        // owned.
        m_SelectedWeaponLoadOut = profile->GetWeaponLoadoutForKey(m_CurrentWeaponData->m_key);
        profile->SetEquippedWeapon(m_CurrentWeaponData->m_key);
        gm->RefreshWeaponLoadout();
        MM::WeaponVehicleUpgradeComplete();
        UpdateWeaponAndVehicleDetails();
        UpdateWeaponStatusContainers();
        // Started after the layout switched to the owned state: that switch makes the upgrade rows
        // visible, and the animation then hides them and brings them back one by one.
        m_popIn = StartCoroutine(AnimateWeaponPurchase());
        KVAEvent e;
        e.EventName = "Asset_Buy";
        e.Param_0 = "Weapon";
        e.Param_1 = m_CurrentWeaponData->m_key;
        FillAnalyticsProfile(e);
        e.Param_9 = "MiniLoadOut";
        e.Param_10 = "Sink";
        // Read after the payment, so the reported balance is what remains once the price is taken.
        const auto wallet = profile->Wallet();
        e.currencyID = CurrencyByType::AnalyticsId(price.type);
        e.currencyAmount = std::to_string(price.value);
        e.accountBalance = std::to_string(CurrencyByType::Balance(*wallet, price.type));
        e.SendEvent();
        if (buy && m_WeaponImageHandler)
            m_WeaponImageHandler->SetWeapon(m_CurrentWeaponData->IconName() + "_Sideways", true);
    } else {
        if (auto* popups = PopupController::Instance())
            popups->ActivateInsufficientCurrencyPopup(
                price,
                [self = engine::Ref<MiniLoadOutScreen>(this), buy] {
                    // The popup may outlast this screen, so the reference is tested before use.
                    // The repeated call reads the price and checks the balance anew; it does not
                    // assume that the missing amount was obtained.
                    if (self) self->Purchase(buy);
                },
                false);
        engine::Debug::LogWarning("Insuffiecient Premium Funds");
    }
    if (buy) MarkLocalModifications();
}

// Equips the shown weapon if it is owned, announces the change and returns to the screen that
// opened this one.
void MiniLoadOutScreen::DoneBtnClicked() {
    AudioController::PlayInterfaceSound("button_click");
    auto profile = Profile();
    auto* gm = GM();
    // A weapon not owned is never equipped: Done then only returns.
    if (m_SelectedWeaponLoadOut && m_CurrentWeaponData && profile && gm) {
        profile->SetEquippedWeapon(m_CurrentWeaponData->m_key);
        gm->RefreshWeaponLoadout();
        MM::WeaponVehicleUpgradeComplete();
        engine::Debug::Log("loadout: done, " + m_CurrentWeaponData->m_key + " equipped");
    } else {
        engine::Debug::Log("loadout: done, nothing equipped");
    }
    // The tutorial state is read before the switch of screens and advanced after it, so the next
    // step begins on the screen returned to, and changes made during the switch do not affect the
    // decision.
    const bool advance = MiniLoadOutTutorialState() == TutorialManager::S5_PURCHASE_MSG && Tutorial();
    if (ParentManager) {
        ParentManager->EmptyTemplateStack();
        ParentManager->SwitchState(m_miniLoadOutOpenedVia, false, false, false);
    }
    if (advance) Tutorial()->SetNextState();
}

// The first entry is the weapon's key and the optional second one names the upgrade, used just for
// the log. Messages about a weapon other than the shown one are ignored. The refresh makes the
// counter run to the new rating.
void MiniLoadOutScreen::WeaponUpgradeCompleted(const std::vector<std::string>& keys) {
    if (keys.empty() || !m_CurrentWeaponData || keys[0] != m_CurrentWeaponData->m_key) return;
    if (auto* ui = UI()) ui->toshowWeaponScanlines = true;
    UpdateWeaponAndVehicleDetails();
    if (keys.size() > 1) engine::Debug::Log("loadout: upgrade " + keys[1] + " completed");
    LogView();
}

// Hides the upgrade section's Done button while the tutorial points at the upgrade rows, and
// brings it back once it asks for a purchase or the rating is met. OnEnable repeats the hiding for
// a screen opened when that state is already active.
void MiniLoadOutScreen::OnTutorialProgression() {
    const auto s = MiniLoadOutTutorialState();
    if (s == TutorialManager::S5_LOADOUT_ARROW) controls::Show(m_UpgradeDoneBtn, false);
    if (s == TutorialManager::S5_PURCHASE_MSG || s == TutorialManager::S5_MET_THREAT_RATING)
        controls::Show(m_UpgradeDoneBtn, true);
}

// ---------------------------------------------------------------------------------------------------------
// Inline upgrade rows.

void MiniLoadOutScreen::GetWeaponUpgradeStats() {
    // Rebuilds the row list from the weapon's upgradable properties, at most four, in the order
    // the record gives them. The position in this list is also the position in m_UpgradeContainer
    // and the index that UpgradeContainerClicked receives, so the order must not differ between
    // them. Timer fields start afresh and are filled by CheckForPendingUpgrade.
    m_WeaponUpgradeStats.clear();
    if (!m_CurrentWeaponData) return;
    for (auto prop : m_CurrentWeaponData->GetAllPropertyTypesForWeapon()) {
        if (m_WeaponUpgradeStats.size() == 4) break;
        clsUpgradeStats stats;
        stats.Prop = prop;
        m_WeaponUpgradeStats.push_back(stats);
    }
}

// Puts the rows back to normal size, rewinds their tweens and shows or hides them. Whatever the
// argument, the animated Done button and the purchase particles are turned off, so the call also
// serves as a clean-up after an interrupted pop-in.
void MiniLoadOutScreen::VisibleUpgradeContainers(bool show) {
    for (std::size_t i = 0; i < m_WeaponUpgradeStats.size() && i < m_UpgradeContainer.size(); ++i) {
        auto* row = m_UpgradeContainer[i].UpgradeObj.get();
        if (!row) continue;
        row->SetLocalScale({1, 1, 1});
        if (auto* tween = row->gameObject()->GetComponent<engine::TweenAnimation>()) tween->Rewind();
        row->gameObject()->SetActive(show);
    }
    for (auto* tween : {m_EquippedbtnAnimatation.get(), m_DoneBtnAnimatation.get()})
        if (tween) tween->Rewind();
    controls::Show(m_DoneBtnAnimated, false);
    if (m_WeaponPurchaseParticleParentObj) {
        m_WeaponPurchaseParticleParentObj->SetActive(false);
        if (m_WeaponPurchaseFX) m_WeaponPurchaseFX->Stop();
    }
}

// Reports whether an upgrade of this property is under way and stores its timer data in `stats`
// for UpdateTimer. SkipTimeInseconds is the full length of the countdown, not the rest. Requires a
// current weapon record, which the caller has checked; a weapon not owned has nothing pending.
bool MiniLoadOutScreen::CheckForPendingUpgrade(clsUpgradeStats& stats) const {
    const std::string pending =
        m_SelectedWeaponLoadOut ? m_SelectedWeaponLoadOut->PendingWeaponUpgrades->Get(stats.Prop) : "";
    if (pending.empty()) {
        stats.TimerActivated = false;
        stats.RegtimerKey.clear();
        stats.SkipTimeInseconds = 0;
        return false;
    }
    stats.TimerActivated = true;
    stats.RegtimerKey =
        WeaponUpgradePurchase::TimerKey(m_SelectedWeaponLoadOut->WeaponKey, pending, stats.Prop);
    const auto level = m_CurrentWeaponData->GetUpgrade(stats.Prop, pending);
    stats.SkipTimeInseconds = level ? level->GetTimerAndSkip().TimeInSeconds() : 0;
    return true;
}

// Draws one row per listed property in one of three states: fully upgraded, upgrade in progress,
// or open for upgrading. Rows beyond the list stay hidden.
void MiniLoadOutScreen::SetUpgradeContainers() {
    for (auto& row : m_UpgradeContainer) controls::Show(row.UpgradeObj, false);
    if (!m_CurrentWeaponData) return;
    for (std::size_t i = 0; i < m_WeaponUpgradeStats.size() && i < m_UpgradeContainer.size(); ++i) {
        auto& row = m_UpgradeContainer[i];
        auto& stats = m_WeaponUpgradeStats[i];
        const auto prop = stats.Prop;
        if (row.m_WhiteCTA) {
            row.m_WhiteCTA->Pause();
            row.m_WhiteCTA->Rewind();
        }
        controls::Show(row.UpgradeObj, true);
        Write(row.UpgradeName,
              ColorManager::SetColor(
                  ColorManager::OrangeColor(),
                  Tr(std::string("key_") + WeaponUpgradeLoadout::PropName(static_cast<int>(prop)))));
        const auto ladder = m_CurrentWeaponData->GetWeaponUpgrades(prop);
        const int length = ladder ? static_cast<int>(ladder->m_upgradeData.size()) : 0;
        const int c = UIManager::GetUpgradeLevel(*m_CurrentWeaponData, m_SelectedWeaponLoadOut.get(), prop);
        // The row is reused for weapons with ladders of different length, so the pips are all
        // switched off before the needed number is switched on again.
        for (auto& pip : row.UpgradeLevelIndication)
            if (pip) pip->gameObject()->SetActive(false);
        for (int j = 0; j < length && j < static_cast<int>(row.UpgradeLevelIndication.size()); ++j)
            if (auto* pip = row.UpgradeLevelIndication[static_cast<std::size_t>(j)].get()) {
                pip->gameObject()->SetActive(true);
                // The installed level counts from 0. With five levels and level 2 installed, pips
                // 0 to 2 are green and 3 and 4 are white.
                pip->color = c < j ? engine::Color::white() : ColorManager::GreenColor();
            }
        // The installed level is the last of the ladder: level 4 of five. This is tested before
        // pending upgrades, as there is no next level to wait for or to show a value of.
        if (c + 1 == length) {
            for (auto* g : {row.UpgradeCont.get(), row.SkipTimerCont.get(), row.GatedCont.get(),
                            row.UpgradeChangeContainer.get()})
                if (g) g->gameObject()->SetActive(false);
            controls::Show(row.MaxedCont, true);
            controls::Show(row.DisableImg, true);
            if (row.txtMaxed) row.txtMaxed->color = ColorManager::GreenColor();
            const auto installed = m_CurrentWeaponData->GetWeaponUpgrade(prop, c);
            Write(row.CrUvalue, DisplayNumber(UIManager::GetUpgradeUIValues(
                                    installed ? installed->m_upgradeValue : 0.0f, prop)));
            controls::Show(row.Symbol, false);
            Write(row.NextUValue, "");
        } else if (CheckForPendingUpgrade(stats)) {
            controls::Show(row.SkipTimerCont, true);
            for (auto* g : {row.UpgradeCont.get(), row.GatedCont.get(), row.MaxedCont.get(),
                            row.UpgradeChangeContainer.get()})
                if (g) g->gameObject()->SetActive(false);
            controls::Show(row.DisableImg, false);
            // Takes the second comma-separated part of the timer key as the level's name: "a,b,c"
            // yields "b". Its skip price is a first value, which UpdateTimer replaces with one
            // based on the remaining time.
            const auto parts = stats.RegtimerKey.find(',');
            const std::string rest = parts == std::string::npos ? "" : stats.RegtimerKey.substr(parts + 1);
            const auto level = m_CurrentWeaponData->GetUpgrade(prop, rest.substr(0, rest.find(',')));
            Write(row.SkipCurrencyValue,
                  std::to_string(level ? level->GetTimerAndSkip().CostToSkip().PremiumCurrecny() : 0));
        } else if (Tutorial() && FigureL() < FigureQ() && row.m_WhiteCTA) {
            row.m_WhiteCTA->Restart();
        }
    }
}

// Called each frame by Update. Refreshes rows whose timer is active and whose countdown container
// is visible; the timer data itself comes from CheckForPendingUpgrade. Without a timer manager the
// remaining time counts as 0.
void MiniLoadOutScreen::UpdateTimer() {
    if (!m_SelectedWeaponLoadOut) return;
    auto timers = AsyncController::Instance().m_timeManager;
    auto* ui = UI();
    for (std::size_t i = 0; i < m_WeaponUpgradeStats.size() && i < m_UpgradeContainer.size(); ++i) {
        const auto& stats = m_WeaponUpgradeStats[i];
        auto& row = m_UpgradeContainer[i];
        if (!stats.TimerActivated || !row.SkipTimerCont || !row.SkipTimerCont->gameObject()->activeSelf())
            continue;
        const float t = timers ? timers->GetTimeRemainingInSeconds(stats.RegtimerKey) : 0.0f;
        Write(row.txtTimerValue, UIManager::GetFormatedTime(t));
        // A countdown of length 0 has nothing left to wait for: the slider shows it full.
        if (row.UpgradeSlider)
            row.UpgradeSlider->SetValue(
                stats.SkipTimeInseconds > 0 ? 1.0f - t / static_cast<float>(stats.SkipTimeInseconds) : 1.0f);
        // The price for skipping is computed from the time left, so it changes while the countdown
        // runs.
        if (ui) Write(row.SkipCurrencyValue, std::to_string(ui->GetSkipTimerCost(t)));
    }
}

// Opens the upgrade popup for the property of the clicked row. A second click is ignored while
// such a popup is on top of the history, which keeps two from being stacked. The name is searched
// for the popup's identifier, so additional text around it does not matter.
void MiniLoadOutScreen::UpgradeContainerClicked(int index) {
    auto* popups = PopupController::Instance();
    if (popups && !popups->popUpHistory.empty() && popups->popUpHistory.back() &&
        popups->popUpHistory.back()->name().find(PopupNames::WEAPONUPGRADE_POPUP) != std::string::npos)
        return;
    // Upgrading needs an owned weapon, and the index must lie inside the row list built for it.
    if (!m_SelectedWeaponLoadOut || index < 0 || index >= static_cast<int>(m_WeaponUpgradeStats.size()))
        return;
    if (Tutorial() && MiniLoadOutTutorialState() == TutorialManager::S5_LOADOUT_ARROW)
        Tutorial()->SetNextState();
    AudioController::PlayInterfaceSound("popup");
    const auto prop = m_WeaponUpgradeStats[static_cast<std::size_t>(index)].Prop;
    KVAEvent e;
    e.EventName = "Upgrade_Menu";
    e.Param_0 = "Weapon";
    e.Param_1 = m_SelectedWeaponLoadOut->WeaponKey;
    e.Param_2 = WeaponUpgradeLoadout::PropName(static_cast<int>(prop));
    e.Param_3 = UIManager::GetVehicleGroupForWeapon(m_SelectedWeaponLoadOut->MyWeaponType) ==
                        eVehicleType::HIGHALTITUDE
                    ? "HA"
                    : "LA";
    FillAnalyticsProfile(e);
    e.Param_9 = "MiniLoadOut";
    e.SendEvent();
    if (popups)
        if (auto* popup = dynamic_cast<WeaponUpgradePopup*>(
                popups->ActivatePopup(PopupNames::WEAPONUPGRADE_POPUP, nullptr, SlideFrom::RIGHTSIDE))) {
            popup->SetPopupInfo(m_SelectedWeaponLoadOut->WeaponKey, prop, "MiniLoadOut");
            // Ratings and pending upgrades may have changed in the popup, so the screen is
            // refreshed on closing. The reference is tested because the screen may be gone by
            // then.
            popup->OnClosed = [self = engine::Ref<MiniLoadOutScreen>(this)] {
                if (self) self->RefreshMiniLoadOut();
            };
        }
    MarkLocalModifications();
}

// Ends a running pop-in and restores the rows. Without the restoring step a stop halfway would
// leave rows hidden or enlarged. It may be called when nothing is running; the rows are then
// simply set to their normal state.
void MiniLoadOutScreen::StopPurchasePopIn() {
    if (m_popIn) StopCoroutine(m_popIn);
    m_popIn = {};
    VisibleUpgradeContainers(true);
}

// Reveals the upgrade rows one after another after a purchase. Each row with a tween holds up the
// next for the tween's duration, so four rows of 0.3 seconds take 1.2, followed by the closing
// pause.
engine::Routine MiniLoadOutScreen::AnimateWeaponPurchase() {
    VisibleUpgradeContainers(false);
    co_await engine::NextFrame();
    if (m_WeaponPurchaseParticleParentObj) m_WeaponPurchaseParticleParentObj->SetActive(true);
    if (m_WeaponPurchaseFX) m_WeaponPurchaseFX->Play();
    for (std::size_t i = 0; i < m_WeaponUpgradeStats.size() && i < m_UpgradeContainer.size(); ++i) {
        // Fetched anew in each pass and not used after the wait, because the screen may change
        // while the routine is suspended. The loop bounds are evaluated again for the same reason.
        auto* row = m_UpgradeContainer[i].UpgradeObj.get();
        if (!row) continue;
        row->SetLocalScale({1.2f, 1.2f, 1.0f});
        row->gameObject()->SetActive(true);
        if (auto* tween = row->gameObject()->GetComponent<engine::TweenAnimation>()) {
            tween->Play();
            co_await engine::WaitForSeconds(tween->Duration());
        }
    }
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForSeconds(2.8f);
    // Clears the handle at the normal end, so that StopPurchasePopIn does not try to stop a
    // routine that has already finished.
    m_popIn = {};
}
