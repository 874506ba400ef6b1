/*
 * Builds and refreshes the upgrade screen of the selected weapon: a model, an info panel and a row
 * for each upgradable property. OnEnable subscribes to the completion event and builds through
 * SetupUpgrades; OnDisable takes both back. Reread renews m_owned and m_selectedWeapon, from which
 * the row methods draw, so it has to run before them. A row is drawn by ResetRow, FillRow,
 * DrawLevelIndicators and HandlePendingUpgrade, in that order. When a completed upgrade moves the
 * level gate, the AnimateDisableImg coroutine redraws the rows one after another instead of all at
 * once.
 */
#include "arsenal/UpgradeScreen.h"

#include <algorithm>

#include "arsenal/UpgradeStoreContainer.h"
#include "arsenal/WeaponDataManager.h"
#include "arsenal/WeaponUpgradePopup.h"
#include "arsenal/WeaponUpgradePurchase.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/ScreenControls.h"
#include "core/foundations/StringOperations.h"
#include "core/persistence/DataPaths.h"
#include "core/persistence/PlayerProfile.h"
#include "core/persistence/WeaponLoadout.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engagement/KVAEvent.h"
#include "engine/platform/Screen.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "menu/animation/WeaponScanline.h"
#include "menu/navigation/PopupNames.h"
#include "menu/popups/PopupController.h"
#include "menu/services/UIManager.h"
#include "menu/widgets/ColorManager.h"
#include "menu/widgets/InformationPanel.h"
#include "menu/widgets/StarRating.h"
#include "rendering/rotate.h"

ENGINE_COMPONENT(UpgradeScreen) {
    using S = UpgradeScreen;
    type.Base<StoreUIController>();
    type.Field("m_parentGrid", &S::m_parentGrid)
        .Field("m_upgradeContainer", &S::m_upgradeContainer)
        .Field("m_threatRating", &S::m_threatRating)
        .Field("m_starSprites", &S::m_starSprites)
        .Field("iPanel", &S::iPanel)
        .Field("m_StarRating", &S::m_StarRating)
        .Field("m_upgradeVFX", &S::m_upgradeVFX);
    type.Method("RefreshUpgradeScreen", &S::RefreshUpgradeScreen);
}

namespace {

using GeneralUtils::StringOperations;
// Subscribe and Unsubscribe have to pass the same number, or OnDisable would not remove what
// OnEnable added.
constexpr int kRevealListener = 1;

using controls::Show;

using controls::Write;

// Current and next values of a row both pass through here, so the player compares figures in the
// same form.
std::string Display(float value, eUprgradableProps prop) {
    return StringOperations::SixDigitNumberString(UIManager::GetUpgradeUIValues(value, prop));
}

// Points at a member of the warehouse, so it must not outlive it; callers fetch it anew and test
// for null.
WeaponDataManager* Weapons() {
    auto* gm = GlobalManager::Get();
    return gm && gm->m_dataWarehouse ? &gm->m_dataWarehouse->m_weaponDataManager : nullptr;
}

// Levels count from 0, so the top level is this length minus 1. A property without a ladder gives
// 0.
int LadderLength(const WeaponData& weapon, eUprgradableProps prop) {
    auto ladder = weapon.GetWeaponUpgrades(prop);
    return ladder ? static_cast<int>(ladder->m_upgradeData.size()) : 0;
}
}  // namespace

void UpgradeScreen::OnEnable() {
    StoreUIController::OnEnable();
    // The flag keeps a repeated OnEnable from adding a second listener. The callback captures a
    // plain this, which is why OnDisable has to unsubscribe.
    if (!m_subscribed) {
        MessageManagerScript::WeaponUpgradeCompleteEventList.Subscribe(
            this, kRevealListener, [this](const std::vector<std::string>& keys) { OnUpgradeComplete(keys); });
        m_subscribed = true;
    }
    SetupUpgrades();
}

void UpgradeScreen::OnDisable() {
    // The reveal goes on using the rows after its waits, so it is stopped before they are
    // destroyed.
    if (m_revealRoutine) StopCoroutine(m_revealRoutine);
    m_revealRoutine = {};
    // Counting down keeps the remaining indices right even if a child leaves the grid as soon as
    // it is destroyed.
    if (m_parentGrid)
        for (int i = m_parentGrid->transform()->childCount() - 1; i >= 0; --i)
            engine::Object::Destroy(m_parentGrid->transform()->GetChild(i)->gameObject());
    m_upgradeContainers.clear();
    if (m_subscribed) MessageManagerScript::WeaponUpgradeCompleteEventList.Unsubscribe(this, kRevealListener);
    m_subscribed = false;
    StoreUIController::OnDisable();
}

// The plain entry for the selected key, without the player's upgrades; m_selectedWeapon holds the
// upgraded one. Without a selection the empty key is looked up.
std::shared_ptr<WeaponData> UpgradeScreen::Catalogue() const {
    auto* ui = UI();
    auto* weapons = Weapons();
    return ui && weapons ? weapons->GetWeaponForKey(ui->m_selectedKey.value_or("")) : nullptr;
}

std::shared_ptr<WeaponLoadout> UpgradeScreen::OwnedRecord() {
    auto* ui = UI();
    auto* profile = Profile();
    return ui && profile ? profile->GetWeaponLoadoutForKey(ui->m_selectedKey.value_or("")) : nullptr;
}

// Renews the owned record, rebuilds m_selectedWeapon with the installed upgrades and returns the
// level at which further upgrades are gated. When a lookup fails it returns 0 and m_selectedWeapon
// keeps its former value although m_owned may be null, so the row methods test both.
int UpgradeScreen::Reread() {
    m_owned = OwnedRecord();
    auto catalogue = Catalogue();
    auto* weapons = Weapons();
    if (!m_owned || !catalogue || !weapons) return 0;
    if (auto upgraded = weapons->GetWeaponWithUpgrade(catalogue->m_key, m_owned->WeaponUpgrades.get()))
        m_selectedWeapon = upgraded;
    return UIManager::GetWeaponLockedAtLevel(catalogue.get(), m_owned.get());
}

void UpgradeScreen::SetupUpgrades() {
    auto* ui = UI();
    Profile();
    m_owned = OwnedRecord();
    if (!m_owned || !Catalogue()) {
        engine::Debug::LogError("can find selected weapon " +
                                (ui ? ui->m_selectedKey.value_or("") : std::string()));
        return;
    }
    const int gate = Reread();
    // Still null if no upgraded weapon could be made on the first opening; the code below
    // dereferences it.
    if (!m_selectedWeapon) return;
    // Remembers the gate the rows are drawn with. RefreshUpgradeScreen and ShowScanLineEffect
    // compare a fresh gate with it to notice a change.
    m_WeaponLevelLockOnEnabling = gate;
    if (m_StarRating) m_StarRating->SetRating(m_selectedWeapon->m_threatRating);
    SpawnModel();
    SetInfoPanel(m_selectedWeapon->m_threatRating);
    for (auto prop : m_selectedWeapon->GetAllPropertyTypesForWeapon()) {
        if (!m_upgradeContainer || !m_parentGrid) break;
        auto* go = engine::Instantiate(m_upgradeContainer.get(), m_parentGrid->transform(), false);
        go->SetActive(true);
        auto* row = go->GetComponent<UpgradeStoreContainer>();
        if (!row) continue;
        row->Init(this);
        // Set before the drawing calls below, which all look up levels by this property.
        row->m_myType = prop;
        Write(row->m_upgradeName.get(),
              Tr(std::string("key_") + WeaponUpgradeLoadout::PropName(static_cast<int>(prop))));
        ResetRow(*row);
        FillRow(*row, gate);
        DrawLevelIndicators(*row);
        HandlePendingUpgrade(*row);
        // The position in this list is the index that SetUpgradeContainers and AnimateDisableImg
        // use.
        m_upgradeContainers.emplace_back(row);
        ReaadjustGrid();
    }
}

void UpgradeScreen::SpawnModel() {
    if (m_modelAnchor && m_modelAnchor->transform()->childCount() > 0) {
        // Destroyed at once rather than later, so the old model no longer holds its assets when
        // the unload below looks for unused ones.
        for (int i = m_modelAnchor->transform()->childCount() - 1; i >= 0; --i)
            engine::Object::DestroyImmediate(m_modelAnchor->transform()->GetChild(i)->gameObject());
        engine::Resources::UnloadUnusedAssets();
    }
    // Cleared before the early returns, so a weapon without a loadable model leaves null here,
    // which ShowScanLineEffect tests for.
    ref3Dgo = nullptr;
    if (!m_selectedWeapon || m_selectedWeapon->m_3dModelName.empty() || !m_modelAnchor) return;
    auto* original = engine::Resources::Load<engine::GameObject>(DataPaths::Model3DWeaponsPath +
                                                                 m_selectedWeapon->m_3dModelName);
    if (!original) {
        engine::Debug::LogError("UpgradeScreen: no model " + m_selectedWeapon->m_3dModelName);
        return;
    }
    auto* model = engine::Instantiate(original, m_modelAnchor->transform(), false);
    model->transform()->SetLocalPosition(engine::Vector3::zero());
    model->transform()->SetEulerAngles(ref3DgoIntialPos);
    model->SetActive(true);
    model->AddComponent<rotate>()->m_fSpeed = 20.0f;
    ref3Dgo = model;
}

void UpgradeScreen::SetInfoPanel(int power) {
    auto* ui = UI();
    auto catalogue = Catalogue();
    if (!iPanel || !ui || !catalogue) return;
    const bool high =
        UIManager::GetVehicleGroupForWeapon(ui->m_WeaponGrpSelected) == eVehicleType::HIGHALTITUDE;
    iPanel->SetText("Altitude", high ? "HIGH ALTITUDE" : "LOW ALTITUDE");
    iPanel->SetText("Name", Tr(catalogue->Name()));
    // Only the current rating is coloured. The total after the slash comes from the plain
    // catalogue entry, so installed upgrades do not enter through m_selectedWeapon.
    iPanel->SetText("Power", "POWER " +
                                 ColorManager::SetColor(ColorManager::WhiteColor(), std::to_string(power)) +
                                 "/" + std::to_string(catalogue->GetTotalThreatRatingForWeapon()));
}

// Returns the row to its open, purchasable look. FillRow and HandlePendingUpgrade then switch on
// only what differs, so without this a gate or maximum panel from an earlier drawing would stay
// visible.
void UpgradeScreen::ResetRow(UpgradeStoreContainer& row) {
    Show(row.m_upgradeCont.get(), true);
    Show(row.m_skipTimerCont.get(), false);
    Show(row.m_gatedCont.get(), false);
    Show(row.m_maxedCont.get(), false);
    Show(row.m_DisableImg.get(), false);
    Show(row.m_upgradeChangeContainer.get(), false);
    row.m_timerstarted = false;
    if (row.m_button)
        row.m_button->gameObject()->SetName(WeaponUpgradeLoadout::PropName(static_cast<int>(row.m_myType)));
}

// Writes the installed value, the next level's value and its gain in threat rating, then settles
// whether the row is open, gated or finished. An installed level below 0 means none: from -1, the
// next level is 0.
void UpgradeScreen::FillRow(UpgradeStoreContainer& row, int gateLevel) {
    if (!m_selectedWeapon || !m_owned) return;
    const auto prop = row.m_myType;
    const auto& weapon = *m_selectedWeapon;
    const int current = UIManager::GetUpgradeLevel(weapon, m_owned.get(), prop);
    const auto next = weapon.GetWeaponUpgrade(prop, current + 1);
    auto showNext = [&](const UpgradeContainer& level) {
        Write(row.m_nextUValue.get(), " " + Display(level.m_upgradeDisplayValue, prop));
        Write(row.m_affectValue.get(), "+" + std::to_string(level.m_threatRatingUpgrade));
        for (auto* label : {row.m_txtUpgrade.get(), row.m_affectValue.get()})
            if (label) label->color = ColorManager::GreenColor();
    };
    // With nothing installed there is no level to read the current value from, so it comes from
    // the weapon's own property. The row returns here before the gate test.
    if (current < 0) {
        Write(row.m_crUvalue.get(), Display(weapon.GetPropertyEffectedByUpgrade(prop), prop));
        if (next) showNext(*next);
        return;
    }
    const auto installed = weapon.GetWeaponUpgrade(prop, current);
    // Tested before the gate, or a finished ladder could appear as gated; it also protects the
    // dereference of next below.
    if (!next) {
        SetUpgradeToMax(row, current);
        return;
    }
    if (installed) Write(row.m_crUvalue.get(), Display(installed->m_upgradeDisplayValue, prop));
    showNext(*next);
    // With a gate of 2, an installed level 1 can still go to 2, while level 2 is held back. The
    // next value stays written, so only the panels change.
    if (current >= gateLevel) {
        Show(row.m_upgradeCont.get(), false);
        Show(row.m_gatedCont.get(), true);
        if (row.m_txtGated) row.m_txtGated->color = engine::Color::grey();
        Show(row.m_DisableImg.get(), true);
    }
}

// Sets each panel itself, so the result does not depend on which state the row was in before.
void UpgradeScreen::SetUpgradeToMax(UpgradeStoreContainer& row, int level) {
    Show(row.m_upgradeCont.get(), false);
    Show(row.m_skipTimerCont.get(), false);
    Show(row.m_gatedCont.get(), false);
    Show(row.m_upgradeChangeContainer.get(), false);
    Show(row.m_maxedCont.get(), true);
    Show(row.m_DisableImg.get(), true);
    if (row.m_txtMaxed) row.m_txtMaxed->color = ColorManager::GreenColor();
    if (m_selectedWeapon)
        if (auto installed = m_selectedWeapon->GetWeaponUpgrade(row.m_myType, level))
            Write(row.m_crUvalue.get(), Display(installed->m_upgradeDisplayValue, row.m_myType));
    // Clears the text an earlier drawing may have left, as there is no next level to announce.
    Write(row.m_nextUValue.get(), "");
}

// Hides every indicator first because the ladder may be shorter than the row's images. With 5
// levels and level 1 installed, indicators 0 and 1 are green and 2 to 4 white; with -1 all five
// are white.
void UpgradeScreen::DrawLevelIndicators(UpgradeStoreContainer& row) {
    for (auto& image : row.m_upgradeLevelIndication) Show(image.get(), false);
    if (!m_selectedWeapon) return;
    const int current = UIManager::GetUpgradeLevel(*m_selectedWeapon, m_owned.get(), row.m_myType);
    const int n = LadderLength(*m_selectedWeapon, row.m_myType);
    for (int i = 0; i < n && i < static_cast<int>(row.m_upgradeLevelIndication.size()); ++i) {
        auto* image = row.m_upgradeLevelIndication[i].get();
        if (!image) continue;
        Show(image, true);
        image->color = i <= current ? ColorManager::GreenColor() : ColorManager::WhiteColor();
    }
}

// Picks up an upgrade that the owned record lists as pending, so its countdown reappears whenever
// the row is drawn. A row with nothing pending stays as FillRow left it.
void UpgradeScreen::HandlePendingUpgrade(UpgradeStoreContainer& row) {
    if (!m_owned || !m_selectedWeapon) return;
    const std::string pending = m_owned->PendingWeaponUpgrades->Get(row.m_myType);
    if (pending.empty()) return;
    // The row's timer and the registration below must share this key to follow the same countdown.
    const std::string key = WeaponUpgradePurchase::TimerKey(m_selectedWeapon->m_key, pending, row.m_myType);
    auto level = m_selectedWeapon->GetUpgrade(row.m_myType, pending);
    const float length = level ? static_cast<float>(level->GetTimerAndSkip().TimeInSeconds()) : 0.0f;
    row.SetupTimer(key, length);
    // Without override: a running countdown keeps its time left and only gets the callback. A missing
    // one of length 0 runs for a second, as at the menu's start: one of 0 would end with no key to end.
    if (auto* ui = UI()) ui->RegisterWeaponUpgradeTimer(key, std::max(length, 1.0f));
}

void UpgradeScreen::ReaadjustGrid() {
    if (!m_parentGrid) return;
    auto* layout = m_parentGrid->GetComponent<engine::HorizontalOrVerticalLayoutGroup>();
    if (!layout) return;
    const float height = static_cast<float>(engine::Screen::height());
    // The test avoids a division by zero; an aspect of 0 then falls into the narrow case below.
    const float aspect = height > 0.0f ? static_cast<float>(engine::Screen::width()) / height : 0.0f;
    // A 4:3 screen, about 1.33, gets 12.5 and a 16:9 one, about 1.78, gets 25.
    layout->spacing = aspect < 1.4f ? 12.5f : 25.0f;
}

void UpgradeScreen::SetupWeaponStars() {
    for (auto& star : m_starSprites) Show(star.get(), false);
    auto* ui = UI();
    if (!m_selectedWeapon || !ui) return;
    // The length of the Damage ladder alone decides how many stars appear, whatever the other
    // properties have.
    const int n = LadderLength(*m_selectedWeapon, eUprgradableProps::Damage);
    const int m = ui->GetMinUpgradeLevelForWeapon(m_selectedWeapon->m_key);
    for (int i = 0; i < n && i < static_cast<int>(m_starSprites.size()); ++i) {
        auto* star = m_starSprites[i].get();
        if (!star) continue;
        Show(star, true);
        // Here m acts as a count, unlike the installed level in DrawLevelIndicators: an m of 2
        // turns stars 0 and 1 green.
        star->color = i < m ? ColorManager::GreenColor() : ColorManager::WhiteColor();
    }
}

// Redraws one row from freshly read data, since the profile may have changed since the last
// drawing. The stars and the rating are updated even when the index is out of range.
void UpgradeScreen::SetUpgradeContainers(int index) {
    const int gate = Reread();
    SetupWeaponStars();
    if (m_selectedWeapon) Write(m_threatRating.get(), std::to_string(m_selectedWeapon->m_threatRating));
    if (index < 0 || index >= static_cast<int>(m_upgradeContainers.size())) return;
    auto* row = m_upgradeContainers[index].get();
    if (!row) return;
    ResetRow(*row);
    FillRow(*row, gate);
    DrawLevelIndicators(*row);
    HandlePendingUpgrade(*row);
}

void UpgradeScreen::RefreshUpgradeScreen() {
    auto* ui = UI();
    // Has to run before the gate comparison below, because it starts the reveal that takes over
    // the rows when the gate has moved.
    if (ui && ui->toshowWeaponScanlines) ShowScanLineEffect();
    const int gate = Reread();
    if (m_selectedWeapon) {
        SetInfoPanel(m_selectedWeapon->m_threatRating);
        if (m_StarRating) m_StarRating->SetRating(m_selectedWeapon->m_threatRating);
    }
    // Redrawing now would uncover all rows at once and spoil the reveal. Until AnimateDisableImg
    // stores the new gate at its end, further refreshes stop here too.
    if (gate != m_WeaponLevelLockOnEnabling) return;
    for (int i = 0; i < static_cast<int>(m_upgradeContainers.size()); ++i) SetUpgradeContainers(i);
}

void UpgradeScreen::ShowScanLineEffect() {
    const int gate = Reread();
    if (gate != m_WeaponLevelLockOnEnabling) {
        // An earlier reveal is stopped first, so that two of them never cover and uncover the same
        // rows.
        if (m_revealRoutine) StopCoroutine(m_revealRoutine);
        m_revealRoutine = StartCoroutine(AnimateDisableImg());
    }
    // Cleared even without a model, so that one completed upgrade plays the effect once and not at
    // each later refresh.
    if (auto* ui = UI()) ui->toshowWeaponScanlines = false;
    if (!ref3Dgo) return;
    // Back to the angles SpawnModel set, so the sweep starts from the same pose each time.
    ref3Dgo->transform()->SetEulerAngles(ref3DgoIntialPos);
    if (auto* scanline = ref3Dgo->GetComponentInChildren<WeaponScanline>(true))
        scanline->IntiateScanlineEffect();
    if (m_upgradeVFX) {
        // Made a child of the model, so it disappears when the model is destroyed.
        auto* vfx = engine::Instantiate(m_upgradeVFX.get(), ref3Dgo->transform(), false);
        vfx->transform()->SetLocalPosition(engine::Vector3::zero());
        vfx->transform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
        vfx->SetActive(true);
    }
}

// Covers all rows, waits for the sweep, then redraws them one by one with the new gate, starting
// with the row that was open.
engine::Routine UpgradeScreen::AnimateDisableImg() {
    Reread();
    // Finds the last row that is not covered, or row 0 if all are. This has to happen before the
    // next loop covers them all.
    int current = 0;
    for (int i = 0; i < static_cast<int>(m_upgradeContainers.size()); ++i) {
        auto* row = m_upgradeContainers[i].get();
        if (row && row->m_DisableImg && !row->m_DisableImg->activeSelf()) current = i;
    }
    for (auto& row : m_upgradeContainers)
        if (row) Show(row->m_DisableImg.get(), true);
    const WeaponScanline* scanline =
        ref3Dgo ? ref3Dgo->GetComponentInChildren<WeaponScanline>(true) : nullptr;
    const float sweep = scanline ? scanline->m_timeinsec : 1.0f;  // the sweep's default length
    // Waits for two sweep lengths: 2 seconds with the default of 1.
    co_await engine::WaitForSeconds{2.0f * sweep};
    SetUpgradeContainers(current);
    co_await engine::WaitForSeconds{0.2f};
    // With four rows and current at 2, the order is 2, 0, 1, 3, with 0.2 seconds after each.
    for (int i = 0; i < static_cast<int>(m_upgradeContainers.size()); ++i) {
        if (i == current) continue;
        SetUpgradeContainers(i);
        co_await engine::WaitForSeconds{0.2f};
    }
    // Stored only now, so that a refresh during the reveal still sees a changed gate and leaves
    // the rows alone.
    m_WeaponLevelLockOnEnabling = Reread();
    // Tells OnDisable and ShowScanLineEffect that there is no running coroutine left to stop.
    m_revealRoutine = {};
}

// Reports the choice as an event, then opens the purchase popup for that property. The event goes
// out even if the popup cannot be opened.
void UpgradeScreen::OnUpgradeSelected(eUprgradableProps prop) {
    m_selectedUpgrade = prop;
    auto catalogue = Catalogue();
    if (!catalogue) return;
    KVAEvent e;
    e.EventName = "Upgrade_Menu";
    e.Param_0 = "Weapon";
    e.Param_1 = catalogue->m_key;
    e.Param_2 = WeaponUpgradeLoadout::PropName(static_cast<int>(prop));
    e.Param_3 =
        UIManager::GetVehicleGroupForWeapon(catalogue->m_myType) == eVehicleType::HIGHALTITUDE ? "HA" : "LA";
    FillProfileParams(e);
    e.Param_9 = "Store";
    e.SendEvent();
    auto* popups = PopupController::Instance();
    // The cast gives null both for no popup and for one of another type, and the method ends below
    // in either case.
    auto* popup = popups ? dynamic_cast<WeaponUpgradePopup*>(popups->ActivatePopup(
                               PopupNames::WEAPONUPGRADE_POPUP, nullptr, SlideFrom::RIGHTSIDE))
                         : nullptr;
    if (!popup) return;
    popup->SetPopupInfo(catalogue->m_key, prop, "Store");
    // The popup may outlast this screen, so the callback holds a Ref and tests it instead of
    // capturing a plain this.
    popup->OnClosed = [self = engine::Ref<UpgradeScreen>(this)] {
        if (self) self->RefreshUpgradeScreen();
    };
}

void UpgradeScreen::OnUpgradeComplete(const std::vector<std::string>& keys) {
    auto* ui = UI();
    // The first key names the weapon. An empty selection never equals it, so completions for other
    // weapons, or with none selected, are ignored.
    if (keys.empty() || !ui || keys[0] != ui->m_selectedKey) return;
    // Set before the refresh, which reads it to decide whether to play the scan line effect.
    ui->toshowWeaponScanlines = true;
    RefreshUpgradeScreen();
}
