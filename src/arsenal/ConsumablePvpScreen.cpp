/*
 * Runs the PvP loadout by driving two sections, one for the low and one for the high aircraft,
 * through the same steps. Enabling the screen clears both sections, hands them this screen and
 * fills them from the equipped aircraft; row taps come back through the two select methods into
 * the section that owns the row. Attacking joins both selections into the global list and starts
 * the take-off, whose end loads the mission scene. Two flags, one for the take-off and one for the
 * load, keep each from happening twice.
 */
#include "arsenal/ConsumablePvpScreen.h"

#include "arsenal/ConsumableEquipScreen.h"
#include "arsenal/ConsumableSelectController.h"
#include "arsenal/VehicleDataManager.h"
#include "audio/AudioController.h"
#include "core/foundations/LocalizationManager.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engine/platform/Input.h"
#include "menu/home/UIHeaderConstant.h"
#include "menu/navigation/Mainscript.h"
#include "menu/services/UIManager.h"
#include "missions/CinematicController.h"
#include "missions/TutorialManager.h"

// The registered names are plain strings, so renaming a member in C++ leaves its string unchanged,
// and lookups by string go on using the old name.
ENGINE_COMPONENT(ConsumablePvpScreen) {
    using S = ConsumablePvpScreen;
    type.Base<BaseUIController>();
    type.Field("m_recordBtnDisableColor", &S::m_recordBtnDisableColor)
        .Field("m_recordBtnEnableColor", &S::m_recordBtnEnableColor)
        .Field("m_recordButton", &S::m_recordButton)
        .Field("m_recordBtnText", &S::m_recordBtnText)
        .Field("m_recordBtnImage", &S::m_recordBtnImage)
        .Field("m_infoContainer", &S::m_infoContainer)
        .Field("m_infoHeading", &S::m_infoHeading)
        .Field("m_infoBody", &S::m_infoBody)
        .Field("m_laSection", &S::m_laSection)
        .Field("m_haSection", &S::m_haSection)
        .Field("m_CinematicController", &S::m_CinematicController);
    type.Method("SelectButtonLA", &S::SelectButtonLA);
    type.Method("SelectButtonHA", &S::SelectButtonHA);
    type.Method("OnAttack", &S::OnAttack);
    type.Method("OnRecordButtonClick", &S::OnRecordButtonClick);
}

namespace {
using C = TypeInfoScript::ConsumableType;
using ClipID = CinematicController::ClipID;

// Resolves the equipped keys to catalogue data, with the upgrade applied. Null covers a missing
// manager, profile or warehouse, an empty slot and a blank vehicle key, so callers need just one
// test.
std::shared_ptr<VehicleData> EquippedAircraft(bool low) {
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_playerProfile || !gm->m_dataWarehouse) return nullptr;
    auto equipped = low ? gm->m_playerProfile->EquippedLAVehicle() : gm->m_playerProfile->EquippedHAVehicle();
    if (!equipped || equipped->VehicleKey.empty()) return nullptr;
    return gm->m_dataWarehouse->m_vehicleDataManager.GetVehicleWithUpgrade(equipped->VehicleKey,
                                                                           equipped->UpgradeKey);
}
}  // namespace

void ConsumablePvpScreen::Start() {
    BaseUIController::Start();
    // The flag ties the subscription to its removal in OnDestroy: a screen destroyed before Start
    // ran has nothing to unsubscribe. Both calls must pass the same owner and number.
    if (!m_subscribed)
        CinematicController::CinematicEndEventList.Subscribe(this, 1,
                                                             [this](ClipID clip) { CinematicEnded(clip); });
    m_subscribed = true;
}

void ConsumablePvpScreen::OnDestroy() {
    if (m_subscribed) CinematicController::CinematicEndEventList.Unsubscribe(this, 1);
    m_subscribed = false;
}

void ConsumablePvpScreen::OnEnable() {
    auto* tutorial = TutorialManager::Get();
    // With a tutorial present, the record button is switched on only once its state is past
    // S5_GO_TO_MISSION; without one it is switched on at once.
    if (!tutorial || tutorial->CurrentState() > TutorialManager::S5_GO_TO_MISSION) {
        if (m_recordButton) m_recordButton->gameObject()->SetActive(true);
        m_isRecordingBtnOn = true;
    }
    BaseUIController::OnEnable();
    // Order matters here. Clearing first removes rows left from an earlier visit, since filling a
    // section only appends. Init must precede SetupScreen because each row copies the screen
    // reference when it is spawned, and a row holding an empty one ignores taps.
    m_laSection.OnDisable();
    m_haSection.OnDisable();
    m_laSection.Init(this);
    m_haSection.Init(this);
    auto* ui = engine::FindObjectOfType<UIManager>();
    if (ui && ui->m_headerRef && ui->m_headerRef->globalNavigationObj)
        ui->m_headerRef->globalNavigationObj->SetActive(false);
    SetupScreen();
    // While this is set, Update treats the release of Escape as an attack; OnDisable clears it
    // again.
    Mainscript::OverrideBackKey = true;
    if (m_CinematicController) m_CinematicController->gameObject()->SetActive(true);
}

void ConsumablePvpScreen::OnDisable() {
    BaseUIController::OnDisable();
    m_laSection.OnDisable();
    m_haSection.OnDisable();
    Mainscript::OverrideBackKey = false;
}

void ConsumablePvpScreen::SetupScreen() {
    // A section whose aircraft is not in the catalogue stays empty.
    if (auto low = EquippedAircraft(true)) m_laSection.SetupScreen(*low);
    if (auto high = EquippedAircraft(false)) m_haSection.SetupScreen(*high);
}

void ConsumablePvpScreen::Select(ConsumableSection& section, engine::GameObject* row) {
    AudioController::PlayInterfaceSound("button_click");
    section.Tap(row);
}

void ConsumablePvpScreen::SelectButtonLA(engine::GameObject* row) {
    Select(m_laSection, row);
}

void ConsumablePvpScreen::SelectButtonHA(engine::GameObject* row) {
    Select(m_haSection, row);
}

void ConsumablePvpScreen::OnAttack() {
    if (auto* gm = GlobalManager::Get()) {
        // Every press replaces the list: the low-altitude choices first.
        gm->m_equippedConsumables = m_laSection.SelectedTypes();
        for (auto type : m_haSection.SelectedTypes()) gm->m_equippedConsumables.push_back(type);
    }
    AudioController::PlayInterfaceSound("button_click");
    // A repeated press gets this far, so it stores the selection again and clicks, but it must not
    // start a second take-off coroutine.
    if (m_TakingOff) return;
    m_TakingOff = true;
    engine::Debug::Log("PvP consumable loadout: attack");
    StartCoroutine(ConsumableEquipScreen::TakeOff(this, m_CinematicController,
                                                  [self = engine::Ref<ConsumablePvpScreen>(this)] {
                                                      // The callback runs from a coroutine, possibly much
                                                      // later, so it tests its reference to the screen
                                                      // before using it.
                                                      if (self) self->CinematicEnded(ClipID::TAKEOFF);
                                                  }));
}

// Reached both from the clip-end event and from the take-off callback, in either order. Clips that
// end before an attack are ignored, and after the first successful pass the load flag stops the
// other caller from loading the scene again. The early returns below leave that flag unset, so a
// later call can still load.
void ConsumablePvpScreen::CinematicEnded(ClipID /*clip*/) {
    if (!m_TakingOff || m_levelLoaded) return;
    auto* gm = GlobalManager::Get();
    auto* ui = engine::FindObjectOfType<UIManager>();
    if (!gm || !ui) return;
    if (!gm->m_CurrentPVPMissionData) {
        engine::Debug::LogError("PvP consumable loadout: no PvP mission chosen; nothing to load");
        return;
    }
    m_levelLoaded = true;
    ui->LoadLevel(gm->m_CurrentPVPMissionData->m_SceneName, true);
}

void ConsumablePvpScreen::Update() {
    if (Mainscript::OverrideBackKey && engine::Input::GetKeyUp(engine::KeyCode::Escape)) OnAttack();
}

void ConsumablePvpScreen::ShowInfo(Consumable type) {
    if (m_infoBody) m_infoBody->SetText(LocalizationManager::GetTranslation(GetDescForConsumable(type)));
    if (m_infoHeading)
        m_infoHeading->SetText(LocalizationManager::GetTranslation(
            "key_consumable_" + ConsumableSelectController::TypeName(type)));
    if (!m_infoContainer) return;
    // A panel that is already open gets its timer restarted rather than being activated again, so
    // tapping through several consumables keeps it up.
    if (m_infoContainer->activeSelf())
        m_infoContainer->SendMessage("ResetTimer");
    else
        m_infoContainer->SetActive(true);
}

void ConsumablePvpScreen::RecordButtonEnableDisable(bool enable) {
    if (m_recordBtnImage) m_recordBtnImage->gameObject()->SetActive(false);
    if (!enable) return;
    if (m_recordBtnText) m_recordBtnText->color = m_recordBtnEnableColor;
    if (m_recordButton)
        if (auto* image = m_recordButton->GetComponent<engine::Image>())
            image->color = m_recordBtnEnableColor;
}

bool ConsumablePvpScreen::CheckConsumableCountZero(const ConsumableSelectController& row) {
    return ConsumableEquipScreen::CheckConsumableCountZero(row);
}

std::string ConsumablePvpScreen::GetDescForConsumable(Consumable type) {
    return TypeInfoScript::ConsumableDescriptionKey(type);
}

// One owned item of the three kinds is enough: counts of 0, 0 and 2 give true at the third. Every
// type other than LOWALITITUDE is checked against the high-altitude kinds, and without a profile
// the answer is false.
bool ConsumablePvpScreen::ShowConsumableScreen(eVehicleType type) const {
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_playerProfile) return false;
    const auto& profile = *gm->m_playerProfile;
    const std::vector<C> kinds =
        type == eVehicleType::LOWALITITUDE
            ? std::vector<C>{C::LA_ROCKETDAMAGE, C::LA_MGDAMAGE, C::LA_MISSILESTRIKE}
            : std::vector<C>{C::HA_MISSILEDAMAGE, C::HA_RAPIDCANNON, C::HA_AIRSTRIKE};
    for (auto kind : kinds)
        if (profile.GetConsumableCount(kind) >= 1) return true;
    return false;
}
