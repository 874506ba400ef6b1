/*
 * Runs the loadout screen before a mission: it spawns a row for each consumable kind that suits
 * the vehicle's altitude class, lets the player pick rows up to the vehicle's slot count, and on
 * attack copies the picked kinds to the global manager and starts the take-off. The level load
 * waits for a clip's end event, or follows at once when there is no take-off clip. The list of
 * picked rows drives the counter, the row looks and the equipped kinds. Tutorial states and
 * try-before-buy missions change which controls show.
 */
#include "arsenal/ConsumableEquipScreen.h"

#include "arsenal/ConsumableSelectController.h"
#include "arsenal/VehicleData.h"
#include "audio/AudioController.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/ScreenControls.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "engine/platform/Input.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "menu/home/UIHeaderConstant.h"
#include "menu/navigation/Mainscript.h"
#include "menu/navigation/PopupNames.h"
#include "menu/popups/PopupController.h"
#include "menu/popups/SuggestiveSystemPopup.h"
#include "menu/services/UIManager.h"
#include "menu/widgets/ColorManager.h"
#include "missions/CinematicController.h"
#include "missions/MissionData.h"
#include "missions/TutorialManager.h"
#include "plugins/foundation/AndroidUtil.h"

ENGINE_COMPONENT(ConsumableEquipScreen) {
    using S = ConsumableEquipScreen;
    type.Base<BaseUIController>();
    type.Field("m_recordBtnDisableColor", &S::m_recordBtnDisableColor);
    type.Field("m_recordBtnEnableColor", &S::m_recordBtnEnableColor);
    type.Field("m_recordButton", &S::m_recordButton);
    type.Field("m_recordBtnText", &S::m_recordBtnText);
    type.Field("m_recordBtnImage", &S::m_recordBtnImage);
    type.Field("m_consumable", &S::m_consumable);
    type.Field("m_grid", &S::m_grid);
    type.Field("m_textFTUE", &S::m_textFTUE);
    type.Field("m_infoContainer", &S::m_infoContainer);
    type.Field("m_infoHeading", &S::m_infoHeading);
    type.Field("m_infoBody", &S::m_infoBody);
    type.Field("m_capacityCount", &S::m_capacityCount);
    type.Field("m_vehicleName", &S::m_vehicleName);
    type.Field("m_threatRating", &S::m_threatRating);
    type.Field("m_halaLabel", &S::m_halaLabel);
    type.Field("m_selectedConsumableCount", &S::m_selectedConsumableCount);
    type.Field("m_AttackButton", &S::m_AttackButton);
    type.Field("m_CinematicController", &S::m_CinematicController);
    type.Method("Button", &S::Button);
    type.Method("OnAttack", &S::OnAttack);
    type.Method("OnRecordButtonClick", &S::OnRecordButtonClick);
}

namespace {

using C = TypeInfoScript::ConsumableType;
using ClipID = CinematicController::ClipID;

using Global::GM;

using controls::Show;

// With no tutorial manager the state reads as completed, so code that only compares states behaves
// as it does after the tutorial.
TutorialManager::TutorialState TutorialState() {
    auto* t = TutorialManager::Get();
    return t ? t->CurrentState() : TutorialManager::TUTORIAL_COMPLETED;
}

// Fills the first {0} only: with capacity 3, "Carry {0}" becomes "Carry 3". Text without the mark
// comes back unchanged.
std::string FormatCapacity(std::string text, int capacity) {
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(capacity));
    return text;
}

}  // namespace

void ConsumableEquipScreen::Awake() {
    // OnDestroy unsubscribes with the same owner and number, so the two calls must stay in step;
    // the handler captures a bare this and must not outlive the component.
    CinematicController::CinematicEndEventList.Subscribe(this, 1,
                                                         [this](ClipID clip) { CinematicEnded(clip); });
}

void ConsumableEquipScreen::OnDestroy() {
    CinematicController::CinematicEndEventList.Unsubscribe(this, 1);
}

// Needs both the category and a consumable to try, and is false without a manager or mission.
// SetupConsumables tests only the consumable when it hides the buy buttons.
bool ConsumableEquipScreen::IsTryBeforeBuy() const {
    auto* gm = GM();
    const auto& mission = gm ? gm->m_CurrentSelectedMission : nullptr;
    return mission && mission->MissionCategory() == eMissionCategory::Try_Before_Buy &&
           mission->ConsumableToTry();
}

void ConsumableEquipScreen::OnEnable() {
    if (m_recordButton) m_recordButton->gameObject()->SetActive(false);
    m_isRecordingBtnOn = false;
    Mainscript::OverrideBackKey = true;
    if (m_CinematicController) m_CinematicController->gameObject()->SetActive(true);
    SetupConsumables();
    BaseUIController::OnEnable();
    const auto state = TutorialState();
    // In these two states the list cannot be scrolled and the attack button is hidden; Button
    // shows it again on a valid pick made in S4_CONSUMABLE.
    if (TutorialManager::Get() &&
        (state == TutorialManager::S4_MAPSCREEN_MSG_1_HIDE || state == TutorialManager::S4_CONSUMABLE)) {
        if (m_grid && m_grid->transform()->parent())
            if (auto* scroll =
                    m_grid->transform()->parent()->gameObject()->GetComponentInParent<engine::ScrollRect>())
                scroll->SetEnabled(false);
        Show(m_AttackButton.get(), false);
    }
    auto* ui = engine::FindObjectOfType<UIManager>();
    if (ui && ui->m_headerRef && ui->m_headerRef->globalNavigationObj)
        ui->m_headerRef->globalNavigationObj->SetActive(false);
    // No row is picked yet, so a trial mission starts with the prompt shown and the attack button
    // hidden; Button swaps them as picks come and go.
    if (IsTryBeforeBuy()) {
        Show(m_textFTUE.get(), true);
        Show(m_AttackButton.get(), false);
    }
}

void ConsumableEquipScreen::Start() {
    BaseUIController::Start();
    CheckForSuggestivePopup();
}

void ConsumableEquipScreen::OnDisable() {
    Mainscript::OverrideBackKey = false;
    if (m_grid)
        for (int i = m_grid->transform()->childCount() - 1; i >= 0; --i)
            engine::Object::DestroyImmediate(m_grid->transform()->GetChild(i)->gameObject());
    // SetupConsumables appends to this list without clearing it, so rows of an earlier visit must
    // be dropped here.
    m_spawnedConsumables.clear();
    m_activeList.clear();
}

void ConsumableEquipScreen::SetupConsumables() {
    auto* gm = GM();
    const auto vehicle = gm ? gm->m_inGamePlayerVehicle : nullptr;
    if (!vehicle || !gm->m_playerProfile) return;
    m_activeList.clear();
    m_totalConsumableCount = vehicle->m_consumableSlotCount;
    if (m_capacityCount)
        m_capacityCount->SetText(FormatCapacity(Tr("key_cosumableMsg_1"), m_totalConsumableCount));
    if (m_vehicleName) m_vehicleName->SetText(Tr(vehicle->m_name));
    if (m_threatRating)
        m_threatRating->SetText(
            Tr("key_power") +
            ColorManager::SetColor(ColorManager::WhiteColor(), std::to_string(vehicle->m_baseThreatRating)));
    if (m_selectedConsumableCount)
        m_selectedConsumableCount->SetText("0/" + std::to_string(m_totalConsumableCount));
    const auto state = TutorialState();
    // The window includes S4_GO_TO_MAPSCREEN and ends before S4_REWARD_4. Inside it, kinds the
    // player owns none of get no row.
    const bool tutorialWindow = TutorialManager::Get() && state >= TutorialManager::S4_GO_TO_MAPSCREEN &&
                                state < TutorialManager::S4_REWARD_4;
    const bool low = vehicle->m_myType == eVehicleType::LOWALITITUDE;
    if (m_halaLabel) m_halaLabel->SetText(Tr(low ? "key_lowaltitude" : "key_highaltitude"));
    const std::vector<C> types =
        low ? std::vector<C>{C::LA_MISSILESTRIKE, C::LA_MGDAMAGE, C::LA_ROCKETDAMAGE}
            : std::vector<C>{C::HA_AIRSTRIKE, C::HA_RAPIDCANNON, C::HA_MISSILEDAMAGE};
    const bool toTry = gm->m_CurrentSelectedMission && gm->m_CurrentSelectedMission->ConsumableToTry();
    for (auto type : types) {
        const int owned = gm->m_playerProfile->GetConsumableCount(type);
        if (tutorialWindow && owned < 1) continue;
        if (!m_consumable || !m_grid) break;
        auto* row = ConsumableSelectController::SpawnRow(m_consumable.get(), m_grid.get(), type, owned);
        if (!row) continue;
        // A tap on the row's own button selects it: content entries can name no object argument.
        if (auto* tap = row->GetComponent<engine::Button>())
            tap->onClick.AddListener([self = engine::Ref<ConsumableEquipScreen>(this),
                                      rowObject = engine::Ref<engine::GameObject>(row->gameObject())] {
                if (self && rowObject) self->Button(rowObject.get());
            });
        // Hands the row the screen's capacity rule as a callback, which answers false when the
        // screen reference is empty.
        row->m_canActivateDel.push_back(
            [self = engine::Ref<ConsumableEquipScreen>(this)] { return self && self->CanSelectAnother(); });
        if (owned >= 1)
            row->SetSelectable();
        else
            row->SetToNonSelectable();
        // A low-altitude vehicle's rows lose the buy button in the tutorial window or when the
        // mission has a consumable to try; a high-altitude vehicle's rows lose it only for the
        // latter.
        const bool hide = low ? (tutorialWindow || toTry) : toTry;
        if (hide)
            row->HideBuyButton();
        else
            row->SetUpBuyButton();
        m_spawnedConsumables.push_back(row);
        CheckForTBBConsumable(*row);
    }
    std::string listed;
    for (const auto& row : m_spawnedConsumables)
        listed += (listed.empty() ? "" : ", ") + ConsumableSelectController::TypeName(row->m_myType) + " " +
                  (row->m_count ? row->m_count->text() : "");
    engine::Debug::Log("consumable loadout: " + vehicle->m_key + ", capacity " +
                       std::to_string(m_totalConsumableCount) + ": " + listed);
}

// In a trial mission the two strike kinds show the manager's trial count and the others show 1,
// whatever the player owns. CheckConsumableCountZero reads this text, so it also decides whether
// the row can be picked.
void ConsumableEquipScreen::CheckForTBBConsumable(ConsumableSelectController& row) const {
    if (!IsTryBeforeBuy() || !row.m_count) return;
    auto* gm = GM();
    const bool active = row.m_myType == C::LA_MISSILESTRIKE || row.m_myType == C::HA_AIRSTRIKE;
    row.m_count->SetText(active ? std::to_string(gm->TBBActiveConsumableCount) : "1");
}

std::string ConsumableEquipScreen::GetDescForConsumable(Consumable type) {
    return TypeInfoScript::ConsumableDescriptionKey(type);
}

// With 3 slots, 0 to 2 picks leave room for another and 3 do not; with 0 slots no row can be
// picked.
bool ConsumableEquipScreen::CanSelectAnother() const {
    return static_cast<int>(m_activeList.size()) < m_totalConsumableCount;
}

// Judges by the text on the row and not by the profile, so counts written for a trial mission are
// honoured. A row with no label, an empty one, "0" or a single space counts as having none.
bool ConsumableEquipScreen::CheckConsumableCountZero(const ConsumableSelectController& row) {
    const std::string text = row.m_count ? row.m_count->text() : "";
    return text.empty() || text == "0" || text == " ";
}

// Toggles one row. A picked row can be released even at full capacity, while a new pick needs a
// free slot and a count that is not zero. A tap on a row that meets neither case changes no pick
// but still refreshes the counter and the looks.
void ConsumableEquipScreen::Button(engine::GameObject* rowObject) {
    if (TutorialManager::Get() && TutorialState() == TutorialManager::S4_CONSUMABLE_SELECTED) return;
    AudioController::PlayInterfaceSound("button_click");
    auto* row = rowObject ? rowObject->GetComponent<ConsumableSelectController>() : nullptr;
    if (!row) return;
    if (row->m_currentlySelected) {
        row->ToggleActive();
        // The list holds the rows' game objects, not their controllers, so the entry is found by
        // comparing object pointers.
        std::erase_if(m_activeList, [rowObject](const auto& r) { return r.get() == rowObject; });
    } else if (CanSelectAnother() && !CheckConsumableCountZero(*row)) {
        row->ToggleActive();
        m_activeList.emplace_back(rowObject);
        if (auto* tutorial = TutorialManager::Get();
            tutorial && TutorialState() == TutorialManager::S4_CONSUMABLE) {
            Show(m_AttackButton.get(), true);
            tutorial->SetNextState();
        }
    }
    const std::string count =
        std::to_string(m_activeList.size()) + "/" + std::to_string(m_totalConsumableCount);
    if (m_selectedConsumableCount) m_selectedConsumableCount->SetText(count);
    engine::Debug::Log("consumable loadout: " + ConsumableSelectController::TypeName(row->m_myType) +
                       (row->m_currentlySelected ? " selected, " : " not selected, ") + count);
    if (IsTryBeforeBuy()) {
        Show(m_textFTUE.get(), m_activeList.empty());
        Show(m_AttackButton.get(), !m_activeList.empty());
    }
    RefreshRowLooks();
}

// Applies the same two tests as Button to the rows not picked. With 2 slots, the second pick turns
// every other row non-selectable, and releasing one turns those with a count left selectable
// again.
void ConsumableEquipScreen::RefreshRowLooks() {
    for (auto& row : m_spawnedConsumables) {
        if (!row || row->m_currentlySelected) continue;
        if (!CheckConsumableCountZero(*row) && CanSelectAnother())
            row->SetSelectable();
        else
            row->SetToNonSelectable();
    }
}

void ConsumableEquipScreen::OnAttack() {
    // Only the first press acts, so the tutorial is not advanced twice and the equipped list is
    // not rebuilt during the take-off.
    if (m_AttackPressed) return;
    m_AttackPressed = true;
    Mainscript::OverrideBackKey = true;
    if (auto* tutorial = TutorialManager::Get()) {
        using T = TutorialManager;
        const auto s = TutorialState();
        // In these states the attack leaves the tutorial where it is; from any other it moves on.
        // The state is read afresh below because this step may have changed it.
        if (s != T::S5_GO_TO_MISSION && s != T::S5_REWARDS_5 && s != T::PVE_ENDS && s != T::S6_REWARD_6 &&
            s != T::TUTORIAL_COMPLETED)
            tutorial->SetNextState();
        if (TutorialState() == T::S4_GO_TO_MISSION) tutorial->SendKVA("FTUE_4", "Attack");
    }
    AudioController::PlayInterfaceSound("button_click");
    if (auto* gm = GM()) {
        // Rebuilt from the picks in the order they were made, and stored as kinds because the rows
        // themselves are destroyed when the screen is disabled.
        gm->m_equippedConsumables.clear();
        for (const auto& rowObject : m_activeList)
            if (auto* row = rowObject ? rowObject->GetComponent<ConsumableSelectController>() : nullptr)
                gm->m_equippedConsumables.push_back(row->m_myType);
    }
    if (!m_TakingOff) {
        // Must be set before the coroutine starts: CinematicEnded ignores calls until then, and
        // without a clip TakeOff calls it with no wait in between.
        m_TakingOff = true;
        std::string chosen;
        if (auto* gm = GM())
            for (auto type : gm->m_equippedConsumables)
                chosen += (chosen.empty() ? "" : ", ") + ConsumableSelectController::TypeName(type);
        engine::Debug::Log("consumable loadout: attack with " + (chosen.empty() ? "nothing" : chosen));
        StartCoroutine(
            TakeOff(this, m_CinematicController, [self = engine::Ref<ConsumableEquipScreen>(this)] {
                if (self) self->CinematicEnded(ClipID::TAKEOFF);
            }));
    }
}

// Takes references to the host and the clip player and tests them again after waiting, as either
// may go in the meantime. The callback is used only when there is no clip; otherwise the level
// load comes from the end event through CinematicEnded.
engine::Routine ConsumableEquipScreen::TakeOff(engine::Ref<engine::Behaviour> host,
                                               engine::Ref<CinematicController> cinematic,
                                               std::function<void()> loadLevel) {
    if (!cinematic || !cinematic->HasClip(ClipID::TAKEOFF)) {
        // The level loads when the take-off clip ends; without one nothing would ever end.
        engine::Debug::LogWarning("consumable loadout: no take-off clip; the level loads at once");
        if (loadLevel) loadLevel();
        co_return;
    }
    while (cinematic && !cinematic->ClipsLoaded) co_await engine::NextFrame();
    if (!cinematic || !host) co_return;
    // The unload runs as its own coroutine, so the clip does not wait for it to finish.
    host->StartCoroutine(CleanUpAssets());
    engine::Debug::Log("consumable loadout: take-off");
    cinematic->StartCinematic(ClipID::TAKEOFF);
    co_await engine::NextFrame();
    auto* ui = engine::FindObjectOfType<UIManager>();
    if (ui && ui->m_mainCanvas)
        if (auto* canvas = ui->m_mainCanvas->GetComponent<engine::Canvas>())
            if (auto* camera = dynamic_cast<engine::Camera*>(canvas->worldCamera.get()))
                camera->SetEnabled(false);
}

engine::Routine ConsumableEquipScreen::CleanUpAssets() {
    co_await engine::NextFrame();
    auto unload = engine::Resources::UnloadUnusedAssets();
    while (unload && !unload->isDone()) co_await engine::NextFrame();
    co_await engine::NextFrame();
}

// Loads the level at most once, and only after an attack. The clip's identity is not checked, so
// the end of any clip after the press will do.
void ConsumableEquipScreen::CinematicEnded(CinematicController::ClipID /*clip*/) {
    if (!m_TakingOff || m_levelLoaded) return;
    auto* gm = GM();
    auto* ui = engine::FindObjectOfType<UIManager>();
    if (!gm || !gm->m_CurrentSelectedMission || !ui) return;
    // Set only once the manager, mission and UI are found, so a call that lacks one of them leaves
    // a later call free to load.
    m_levelLoaded = true;
    ui->LoadLevel(gm->m_CurrentSelectedMission->LevelToLoad(), false);
}

// Handles the release of the escape key while the override is set. Without a tutorial manager, or
// from PVE_ENDS on, it deactivates a popup if the history holds one; earlier in the tutorial it
// only shows a toast.
void ConsumableEquipScreen::Update() {
    if (!Mainscript::OverrideBackKey || !engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    auto* popups = PopupController::Instance();
    if (!TutorialManager::Get() || TutorialState() >= TutorialManager::PVE_ENDS) {
        if (popups && !popups->popUpHistory.empty()) popups->DeactivatePopup();
        return;
    }
    KVPlugins::AndroidUtil::ShowToast(Tr("key_backkey_block"),
                                      KVPlugins::AndroidUtil::ToastDuration::LENGTH_SHORT,
                                      KVPlugins::AndroidUtil::ToastPosition::CENTER_BOTTOM);
}

void ConsumableEquipScreen::CheckForSuggestivePopup() {
    auto* gm = GM();
    auto* ui = engine::FindObjectOfType<UIManager>();
    // The suggestion is skipped after an aborted mission, with no mission selected, or when the UI
    // has it marked as shown.
    if (!gm || !ui || ui->m_isSuggestivePopupShown || gm->m_IsAbortedMission || !gm->m_CurrentSelectedMission)
        return;
    const auto kind = ui->IsSuggestivePopToShow(gm->m_CurrentSelectedMission->m_key);
    if (kind == eSuggestivePopType::None) return;
    auto* popups = PopupController::Instance();
    auto* popup = popups ? dynamic_cast<SuggestiveSystemPopup*>(popups->ActivatePopup(
                               PopupNames::SuggestiveSystemPopup, nullptr, SlideFrom::RIGHTSIDE))
                         : nullptr;
    if (!popup) return;
    using G = TypeInfoScript::WeaponGroup;
    // An upgrade warning names no weapon group; of the remaining kinds, WeaponWarning_AMR gives
    // AMR and any other falls to Bomb.
    if (kind == eSuggestivePopType::UpgradeWarning)
        popup->SetPopupInfo(true, G::None);
    else
        popup->SetPopupInfo(false, kind == eSuggestivePopType::WeaponWarning_AMR ? G::AMR : G::Bomb);
}

void ConsumableEquipScreen::OnRecordButtonClick() {
    m_ShouldRecordVideo = !m_ShouldRecordVideo;
    RecordButtonEnableDisable(m_ShouldRecordVideo);
    m_isRecordingBtnOn = m_ShouldRecordVideo;
}

// Shows the record image only while recording is chosen, and gives the button's text and image one
// shared colour for the state.
void ConsumableEquipScreen::RecordButtonEnableDisable(bool enable) {
    if (m_recordBtnImage) m_recordBtnImage->gameObject()->SetActive(enable);
    const auto color = enable ? m_recordBtnEnableColor : m_recordBtnDisableColor;
    if (m_recordBtnText) m_recordBtnText->color = color;
    if (m_recordButton)
        if (auto* image = m_recordButton->GetComponent<engine::Image>()) image->color = color;
}
