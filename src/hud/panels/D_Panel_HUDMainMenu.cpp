/*
 * Runs the in-mission HUD: it turns button presses and controller input into events on the message
 * hub, and turns hub events back into button, ammo, indicator and border states. Awake subscribes
 * the handlers and OnDestroy removes the same set; Start finds the player's Hovren, on which the
 * stealth, jamming and hacking displays depend. Weapons fill the button list through activation
 * events, and totalLoadout counts them, which the tutorial, jammer and unpurchased-slot code use
 * to decide which buttons to touch. Firing and weapon choice are only announced here; other
 * listeners carry them out.
 */
#include "hud/panels/D_Panel_HUDMainMenu.h"

#include <charconv>

#include "audio/AudioController.h"
#include "audio/AudioManagerScript.h"
#include "combat/hovren/DurevoVtealthFunctionality.h"
#include "combat/hovren/InputManagerScript.h"
#include "combat/hovren/PlayerHovrenControllerScript.h"
#include "combat/hovren/PlayerWeaponControllerScript.h"
#include "combat/hovren/VisionModeController.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/ScreenControls.h"
#include "core/foundations/TextHelpers.h"
#include "core/foundations/UtilityClass.h"
#include "core/state/GlobalManager.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/rendering/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/weapons/PlayerWeaponUIScript.h"
#include "hud/weapons/WeaponSelectButtonScript.h"
#include "menu/display/AspectRatioHandler.h"
#include "menu/input/TVOSGlobalConfig.h"
#include "menu/popups/PopupController.h"
#include "missions/MissionData.h"
#include "missions/MissionManagerScript.h"
#include "missions/ObjectiveIndicator.h"
#include "missions/ResultScreen.h"
#include "missions/TutorialManager.h"
#include "rendering/PostProcessing.h"
#include "rendering/PostProcessingScriptable.h"
#include "store/WeaponGrpIconsManager.h"

using MM = MessageManagerScript;

namespace {
// One name serves both starting and stopping the clip, since the audio manager is asked for it by
// name each time.
constexpr const char* kLockWarningClip = "target_lock_warning";

/// Tutorial states in which a mounted weapon's button shows at once.
bool ShowsWeaponsAtOnce(TutorialManager::TutorialState state) {
    using T = TutorialManager;
    // States missing from this list keep a newly mounted weapon's button as it is;
    // OnTutorialProgression shows the buttons later, for example in SHIELD_DESC.
    switch (state) {
        case T::S3_GO_TO_MISSION:
        case T::S4_GO_TO_MISSION:
        case T::S5_GO_TO_MISSION:
        case T::S5_REWARDS_5:
        case T::PVE_ENDS:
        case T::S6_OPPONENT_INFO:
        case T::S6_GO_TO_MISSION:
        case T::S6_DESTROY_SHIELD_SHIP:
        case T::S6_SHIP_DESTROYED:
        case T::S6_DESTROY_CARRIER_SHIP:
        case T::S6_DESTROY_BRIDGES:
        case T::S6_REWARD_6:
        case T::TUTORIAL_COMPLETED:
            return true;
        default:
            return false;
    }
}

// Returns nullptr both for a missing Hovren and for one without the stealth component, so callers
// need only one test.
DurevoVtealthFunctionality* StealthOf(engine::GameObject* hovren) {
    return hovren ? hovren->GetComponent<DurevoVtealthFunctionality>() : nullptr;
}

using controls::Show;

// Colours of the stealth indicator: red while exposed, green while hidden.
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};
}  // namespace

void D_Panel_HUDMainMenu::Awake() {
    // The count starts at zero before activation events can arrive; each of them adds one.
    totalLoadout = 0;
    F_Panel::Awake();
    // A wide screen stretches the border past the safe inset that the rest of the layout keeps.
    if (AspectRatioHandler::m_bIs18To9 && m_borderImage)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(m_borderImage->transform())) {
            rect->SetOffsetMin(engine::Vector2(-55, 0));
            rect->SetOffsetMax(engine::Vector2(55, 0));
        }
    CanFireWeapon = true;
    // The buttons stay hidden until OnPlayerWeaponActivated or a tutorial step shows them.
    for (auto& button : m_WeaponSelectButtonRefList)
        if (button) button->gameObject()->SetActive(false);
    Show(m_WeaponUnpurchased.get(), false);
    // The colours are stored under the same index as their pictures. An empty picture slot gets
    // white as a filler, because skipping it would shift the colours of those after it.
    missionIndicatorUIOriginalColors.clear();
    for (auto& picture : missionIndicatorUIElements)
        missionIndicatorUIOriginalColors.push_back(picture ? picture->color : engine::Color::white());

    // Each subscription from here on has its counterpart in OnDestroy. Without it, the hub would
    // keep a handler for a panel that no longer exists, so the two lists must be changed together.
    MM::TutorialProgressionEventList.Subscribe(this, &D_Panel_HUDMainMenu::OnTutorialProgression);
    MM::ToggleMissionIndicatorColorEventList.Subscribe(this,
                                                       &D_Panel_HUDMainMenu::OnToggleMissionIndicatorColor);
    MM::MissionEnableIndicatorEventList.Subscribe(this, &D_Panel_HUDMainMenu::OnMissionEnableIndicator);
    MM::HUDVisibilityEventList.Subscribe(this, &D_Panel_HUDMainMenu::HUDVisibility);
    MM::JammerHUDVisibilityEventList.Subscribe(this, &D_Panel_HUDMainMenu::JammerHUDVisibility);
    MM::HackerEventList.Subscribe(this, &D_Panel_HUDMainMenu::HackerAction);
    MM::PauseGameEventList.Subscribe(this, &D_Panel_HUDMainMenu::GamePaused);
    MM::UnPauseGameEventList.Subscribe(this, &D_Panel_HUDMainMenu::GameUnPaused);
    MM::SetStatEventList.Subscribe(this, &D_Panel_HUDMainMenu::CheckForTime);
    MM::PlayerWeaponUnbuyEventList.Subscribe(this, &D_Panel_HUDMainMenu::OnPlayerWeaponUnPurchased);
    MM::SetBorderImage.Subscribe(this, &D_Panel_HUDMainMenu::OnHUDBorderRecieved);
    MM::StealthVisibility.Subscribe(this, &D_Panel_HUDMainMenu::ActivateVulnerability);
    MM::MissionEndEventList.Subscribe(this, &D_Panel_HUDMainMenu::OnMissionEnd);
    MM::PlayerWeaponActivatedEventList.Subscribe(this, &D_Panel_HUDMainMenu::OnPlayerWeaponActivated);
    MM::PlayerWeaponDeActivatedEventList.Subscribe(this, &D_Panel_HUDMainMenu::OnPlayerWeaponDeActivated);
    MM::PlayerSwitchWeaponEventList.Subscribe(this, &D_Panel_HUDMainMenu::OnPlayerSwitchWeapon);
    MM::ProjectileEventList.Subscribe(this, &D_Panel_HUDMainMenu::OnProjectile);
    MM::EnemyProjectileEndEvent.Subscribe(this, &D_Panel_HUDMainMenu::OnProjectileEnd);
    MM::DisableSpecialWeaponEventList.Subscribe(this, &D_Panel_HUDMainMenu::DisableSpecials);

    AudioManagerScript::PlayMusic(MusicTypes::InGame, 1.0f);
    // The texts are filled in once, when the panel is created; nothing here refreshes them if the
    // selected mission changes later.
    SetMissionTexts();
    if (auto* global = GlobalManager::Get()) global->DragSpeedSliderYPos = 30.0f;
}

// A PVP match takes precedence over a selected mission. With neither, the method returns early and
// both texts keep what they had.
void D_Panel_HUDMainMenu::SetMissionTexts() {
    auto* global = GlobalManager::Get();
    if (!global) return;
    std::string name, desc;
    if (global->m_IsPVP) {
        name = LocalizationManager::GetTranslation("key_mission_pvp_name");
        desc = LocalizationManager::GetTranslation("key_mission_pvp_desc");
    } else if (const auto& mission = global->m_CurrentSelectedMission) {
        name = LocalizationManager::GetTranslation(mission->Name());
        desc = LocalizationManager::GetTranslation(mission->MissionDesc());
    } else {
        return;
    }
    if (m_MissionObjectiveName) m_MissionObjectiveName->SetText(name);
    if (m_MissionObjectiveDesc) m_MissionObjectiveDesc->SetText(desc);
}

void D_Panel_HUDMainMenu::Start() {
    // On the first frame rather than at creation, so that every strike controller of the level has
    // subscribed whatever order the level's components are created in.
    TurnOnSpecial();
    TVOSGlobalConfig::bShowCursor = false;
    if (auto* hovren = engine::GameObject::FindWithTag("Hovren")) {
        // These references are kept for later. If no object is tagged Hovren, the controller stays
        // null, and SetCameraFlags and GamePaused then return without doing anything.
        hovrenTemplate = hovren;
        m_refPlayerHovrenControllerScript = hovren->GetComponent<PlayerHovrenControllerScript>();
    }
    // The framework's touch ray-cast no longer reaches the cycle button.
    if (m_WeaponCycleButtonRef)
        if (auto* collider = m_WeaponCycleButtonRef->GetComponent<engine::Collider>())
            collider->SetEnabled(false);
    transform()->SetLocalPosition(engine::Vector3(0, 0, 250));
    // Unlocks each weapon slot and then the fire button, so play starts with nothing locked.
    for (int i = 0; i < static_cast<int>(m_WeaponSelectButtonRefList.size()); ++i) SetWeapon(i, true);
    SetFire(true);
    m_durevoVtealthScriptRef = StealthOf(hovrenTemplate.get());
    // The stealth indicator shows only for a Hovren that carries the stealth component.
    Show(m_stealthIndicator.get(), m_durevoVtealthScriptRef != nullptr);
    auto* global = GlobalManager::Get();
    if (global) global->currentPvpmatchsessiontime = engine::Time::time();
    // The hint is hidden first and shown again only for the two missions below, so a missing
    // mission leaves it hidden.
    Show(m_FlirIntro.get(), false);
    const std::string mission =
        global && global->m_CurrentSelectedMission ? global->m_CurrentSelectedMission->Key() : std::string();
    if (mission == "T1_C1_P1_HA_Annihilate" || mission == "T1_C1_P1_LA_HVTHunt") {
        Show(m_FlirIntro.get(), true);
        // The hint goes away by itself after this time, or earlier if the player toggles FLIR.
        Invoke("DisableFlirIntro", m_FlierIntroTime);
    }
}

void D_Panel_HUDMainMenu::OnDestroy() {
    // Announces the end of firing first, so that a fire button held while the HUD is destroyed
    // does not leave the weapon without a stop event.
    MM::PlayerStopFiringWeaponEvent();
    MM::TutorialProgressionEventList.Unsubscribe(this, &D_Panel_HUDMainMenu::OnTutorialProgression);
    MM::ToggleMissionIndicatorColorEventList.Unsubscribe(this,
                                                         &D_Panel_HUDMainMenu::OnToggleMissionIndicatorColor);
    MM::MissionEnableIndicatorEventList.Unsubscribe(this, &D_Panel_HUDMainMenu::OnMissionEnableIndicator);
    MM::HUDVisibilityEventList.Unsubscribe(this, &D_Panel_HUDMainMenu::HUDVisibility);
    MM::JammerHUDVisibilityEventList.Unsubscribe(this, &D_Panel_HUDMainMenu::JammerHUDVisibility);
    MM::HackerEventList.Unsubscribe(this, &D_Panel_HUDMainMenu::HackerAction);
    MM::PauseGameEventList.Unsubscribe(this, &D_Panel_HUDMainMenu::GamePaused);
    MM::UnPauseGameEventList.Unsubscribe(this, &D_Panel_HUDMainMenu::GameUnPaused);
    MM::SetStatEventList.Unsubscribe(this, &D_Panel_HUDMainMenu::CheckForTime);
    MM::PlayerWeaponUnbuyEventList.Unsubscribe(this, &D_Panel_HUDMainMenu::OnPlayerWeaponUnPurchased);
    MM::SetBorderImage.Unsubscribe(this, &D_Panel_HUDMainMenu::OnHUDBorderRecieved);
    MM::StealthVisibility.Unsubscribe(this, &D_Panel_HUDMainMenu::ActivateVulnerability);
    MM::MissionEndEventList.Unsubscribe(this, &D_Panel_HUDMainMenu::OnMissionEnd);
    MM::PlayerWeaponActivatedEventList.Unsubscribe(this, &D_Panel_HUDMainMenu::OnPlayerWeaponActivated);
    MM::PlayerWeaponDeActivatedEventList.Unsubscribe(this, &D_Panel_HUDMainMenu::OnPlayerWeaponDeActivated);
    MM::PlayerSwitchWeaponEventList.Unsubscribe(this, &D_Panel_HUDMainMenu::OnPlayerSwitchWeapon);
    MM::ProjectileEventList.Unsubscribe(this, &D_Panel_HUDMainMenu::OnProjectile);
    MM::EnemyProjectileEndEvent.Unsubscribe(this, &D_Panel_HUDMainMenu::OnProjectileEnd);
    MM::DisableSpecialWeaponEventList.Unsubscribe(this, &D_Panel_HUDMainMenu::DisableSpecials);
}

// The one place where a slot index is checked. Indices below 0 or past the end and empty slots all
// give nullptr, so callers can pass values such as totalLoadout - 1 unchecked.
WeaponSelectButtonScript* D_Panel_HUDMainMenu::Button(int index) const {
    if (index < 0 || index >= static_cast<int>(m_WeaponSelectButtonRefList.size())) return nullptr;
    return m_WeaponSelectButtonRefList[index].get();
}

// ---- button operations ----

void D_Panel_HUDMainMenu::WeaponFire() {
    // Firing is refused once the mission is over. WeaponStopFiring has no such test, so a button
    // still held at that moment can be released.
    if (missionOver) return;
    // The fire button is recorded as the clicked object for as long as the weapon fires;
    // WeaponStopFiring clears it.
    if (auto* input = InputManagerScript::Get()) input->SetClickedSceneObject(m_FireButton.get());
    MM::PlayerFireWeaponEvent();
}

void D_Panel_HUDMainMenu::WeaponStopFiring() {
    if (auto* input = InputManagerScript::Get()) input->SetClickedSceneObject(nullptr);
    MM::PlayerStopFiringWeaponEvent();
}

// Reads the slot number from the first parameter and selects that weapon. The index starts at -1,
// so input that fails to parse cannot pass as slot 0.
void D_Panel_HUDMainMenu::WeaponSelect(const Parameters& parameters) {
    int index = -1;
    const std::string text = parameters.empty() ? std::string() : parameters.front();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    // The whole text must be a number: "1" is accepted, while "1x" stops before the end and an
    // empty text gives a parse error. "-1" parses but names no button.
    if (error != std::errc() || end != text.data() + text.size() || !Button(index)) {
        engine::Debug::LogWarning("WeaponSelect: no weapon slot '" + text + "'");
        return;
    }
    // Clearing each bracket before setting the new one leaves at most one slot highlighted,
    // whatever was selected before.
    for (auto& button : m_WeaponSelectButtonRefList)
        if (button && button->brackedObject) button->brackedObject->SetActive(false);
    if (auto* bracket = Button(index)->brackedObject.get()) bracket->SetActive(true);
    // The event carries only the index. m_CurrentWeaponSelectButton changes later, when
    // OnPlayerSwitchWeapon receives the weapon itself.
    MM::PlayerSelectWeaponEvent(index);
}

// Steps from the current weapon's slot to the next one. The current slot is found by comparing
// weapon objects among the shown buttons, since the panel stores a button rather than an index.
void D_Panel_HUDMainMenu::WeaponCycle() {
    const int count = static_cast<int>(m_WeaponSelectButtonRefList.size());
    int current = -1;
    if (m_CurrentWeaponSelectButton) {
        // The loop ends at the first match because current is then no longer negative.
        for (int i = 0; i < count && current < 0; ++i) {
            auto* button = Button(i);
            if (button && button->gameObject()->activeSelf() &&
                button->m_WeaponRef.get() == m_CurrentWeaponSelectButton->m_WeaponRef.get())
                current = i;
        }
    }
    if (current < 0) {
        engine::Debug::LogWarning("WeaponCycle: no shown weapon button holds the current weapon");
        return;
    }
    if (auto* bracket = Button(current)->brackedObject.get()) bracket->SetActive(false);
    // Wraps at the end of the button list: with three buttons, slot 2 is followed by slot 0.
    const int next = current + 1 >= count ? 0 : current + 1;
    if (auto* button = Button(next); button && button->brackedObject) button->brackedObject->SetActive(true);
    MM::PlayerSelectWeaponEvent(next);
}

void D_Panel_HUDMainMenu::ToggleFLIR() {
    // Using FLIR dismisses its hint, before the toggle is announced.
    DisableFlirIntro();
    MM::PlayerToggleFLIREvent();
}

// Called by the timer set in Start and by ToggleFLIR, so it may run twice; the second run finds
// nothing left to change.
void D_Panel_HUDMainMenu::DisableFlirIntro() {
    if (!m_FlirIntro) return;
    // The tweens are stopped before the object is hidden, so they do not go on animating a hint
    // that is gone.
    for (auto* tween : m_FlirIntro->GetComponentsInChildren<engine::TweenAnimation>(true)) tween->Kill();
    m_FlirIntro->SetActive(false);
}

void D_Panel_HUDMainMenu::ToggleZOOM(const Parameters&) {
    MM::PlayerToggleZOOMEvent();
}

void D_Panel_HUDMainMenu::OpenPauseMenu() {
    // If there is no popup service, only a warning is logged; the pause event that callers send
    // does not depend on it.
    if (auto* popups = PopupController::Instance())
        popups->ActivatePopup("UGUIPauseMenu", nullptr, SlideFrom::RIGHTSIDE);
    else
        engine::Debug::LogWarning("HUD: no popup service to open \"UGUIPauseMenu\"");
}

void D_Panel_HUDMainMenu::PauseGame() {
    // This event also reaches GamePaused in this panel, which hides the HUD's parent and pauses
    // the audio.
    MM::PauseGameEvent();
    OpenPauseMenu();
}

void D_Panel_HUDMainMenu::QuitGame(const Parameters&) {
    engine::SceneManager::LoadScene("loading");
}

// Pauses the game when the application loses focus. Regaining focus does nothing here, so the
// player has to resume from the menu.
void D_Panel_HUDMainMenu::OnApplicationFocus(bool focused) {
    if (focused || missionOver) return;
    // Tutorial states before REWARD_2 are not interrupted. The comparison relies on the order of
    // the enum values, so inserting or moving a state can change which ones pause.
    if (auto* tutorial = TutorialManager::Get();
        tutorial && tutorial->CurrentState() < TutorialManager::REWARD_2)
        return;
    OpenPauseMenu();
    MM::PauseGameEvent();
}

// ---- operations of other parts ----

void D_Panel_HUDMainMenu::SetWeapon(int index, bool isActive) {
    // An index without a button is ignored, so Start can go through the list without testing for
    // empty slots.
    if (auto* button = Button(index)) button->SetWeaponActive(isActive);
}

// The lock overlay and CanFireWeapon move together: the overlay is shown exactly when firing is
// not allowed.
void D_Panel_HUDMainMenu::SetFire(bool isActive) {
    if (m_FireLockContainer) m_FireLockContainer->SetActive(!isActive);
    CanFireWeapon = isActive;
}

void D_Panel_HUDMainMenu::SetFireAndWeapons(bool isActive) {
    for (auto& button : m_WeaponSelectButtonRefList)
        if (button) button->SetWeaponActive(isActive);
    SetFire(isActive);
}

// Paints the fire button and, if asked, its label. Without a button picture the method returns
// early, so the label is not painted either.
void D_Panel_HUDMainMenu::PaintFireButton(const engine::Color& color, bool label) {
    if (!m_FireButtonSprite) return;
    m_FireButtonSprite->color = color;
    if (label && m_FireButtonTextSprite) m_FireButtonTextSprite->color = color;
}

void D_Panel_HUDMainMenu::LookUpCannonReticle() {
    // The reticle is found by the name of its instantiated copy. It may not exist yet, so the
    // search repeats on each call until it succeeds, and the result is then kept.
    if (!CannonReticle) CannonReticle = engine::GameObject::Find("Reticle_Cannon_Prefab(Clone)");
}

void D_Panel_HUDMainMenu::WeaponNormalColor() {
    m_FireButtonColor = FireButtonColor::Normal;
    PaintFireButton(engine::Color::white(), true);
    LookUpCannonReticle();
}

void D_Panel_HUDMainMenu::WeaponFiringColor() {
    // The state is stored even when there is no button picture to paint. The label keeps its
    // colour while firing.
    m_FireButtonColor = FireButtonColor::Firing;
    PaintFireButton(m_FireButtonDownColor, false);
}

void D_Panel_HUDMainMenu::WeaponOverheatedColor() {
    m_FireButtonColor = FireButtonColor::Overheated;
    PaintFireButton(m_FireButtonOverHeatedColor, true);
    LookUpCannonReticle();
    // The warning appears only while the cannon's reticle is in view, so an overheat colour set
    // with another reticle showing leaves it off.
    if (CannonReticle && CannonReticle->activeInHierarchy() && OverheatIndicator)
        OverheatIndicator->SetActive(true);
}

void D_Panel_HUDMainMenu::WeaponOverheatedColorLerp(float fraction) {
    // Only the fraction is stored; nothing is painted here.
    m_OverheatFraction = fraction;
    LookUpCannonReticle();
}

// Shows one shadow per round the clip can hold and one pip per round left, with spent rounds taken
// from the front. With a clip of 6 and 4 rounds left, shadows 0 to 5 are on and pips 2 to 5 are
// lit.
void D_Panel_HUDMainMenu::WeaponChangeAmmoCount(int currentAmmo, int totalAmmo) {
    m_AmmoInClip = currentAmmo;
    m_AmmoClipSize = totalAmmo;
    const int pips = static_cast<int>(m_AmmoCountShadowSprite.size());
    // A clip size below 1, or larger than the number of shadow pictures, cannot be drawn, so
    // nothing is shown for it. With 10 shadows, a clip of 12 hides the whole display.
    const bool shown = totalAmmo >= 1 && totalAmmo <= pips;
    const auto pipOn = [&](int i) { return shown && i < totalAmmo && i >= totalAmmo - currentAmmo; };
    const auto shadowOn = [&](int i) { return shown && i < totalAmmo; };
    // Called every frame: each pip and shadow is switched only when its state changes, those going off
    // first and those coming on after, in the order hiding them all and showing the clip would switch them.
    for (int i = 0; i < static_cast<int>(m_AmmoCountSprite.size()); ++i)
        if (auto* pip = m_AmmoCountSprite[i].get(); pip && pip->enabled() && !pipOn(i))
            pip->SetEnabled(false);
    for (int i = 0; i < pips; ++i)
        if (auto* shadow = m_AmmoCountShadowSprite[i].get(); shadow && shadow->enabled() && !shadowOn(i))
            shadow->SetEnabled(false);
    // The two loops above have already switched off whatever was lit, so an undrawable clip needs
    // no more work.
    if (!shown) return;
    for (int i = 0; i < totalAmmo; ++i) {
        if (auto* shadow = m_AmmoCountShadowSprite[i].get()) shadow->SetEnabled(true);
        // The pip list may be shorter than the shadow list, so its index is checked separately.
        if (i < static_cast<int>(m_AmmoCountSprite.size()) && m_AmmoCountSprite[i] && pipOn(i))
            m_AmmoCountSprite[i]->SetEnabled(true);
    }
}

// Both positions are stored as well as applied, so they are kept even if a container is missing.
void D_Panel_HUDMainMenu::WeaponAmmoSideLocation(const engine::Vector3& left, const engine::Vector3& right) {
    m_LeftAmmoPosition = left;
    m_RightAmmoPosition = right;
    if (m_LeftSideAmmoContainer) m_LeftSideAmmoContainer->transform()->SetLocalPosition(left);
    if (m_RightSideAmmoContainer) m_RightSideAmmoContainer->transform()->SetLocalPosition(right);
}

void D_Panel_HUDMainMenu::ActivateStealthIndicator(bool on) {
    Show(m_stealthIndicator.get(), on);
}

void D_Panel_HUDMainMenu::ActivateHackIndicator(bool on) {
    Show(m_hackIndicator.get(), on);
}

void D_Panel_HUDMainMenu::ActivateJammedIndicator(bool on) {
    Show(m_jammedIndicator.get(), on);
}

void D_Panel_HUDMainMenu::ChangeStealthText(const std::string& labelText) {
    // The text is stored even when there is no label to show it.
    m_StealthText = labelText;
    if (m_stealthIndicatorTextSprite) m_stealthIndicatorTextSprite->SetText(labelText);
}

void D_Panel_HUDMainMenu::ChangeStealthIndicatorColor(const engine::Color& spriteColor) {
    if (m_stealthIndicatorSprite) m_stealthIndicatorSprite->color = spriteColor;
}

void D_Panel_HUDMainMenu::StealthOn() {
    ChangeStealthIndicatorColor(kGreen);
    ChangeStealthText("Stealth On");
}

// Only the colour changes here. While the Hovren can take damage, Update writes the remaining
// seconds as the text, so a fixed label would be replaced.
void D_Panel_HUDMainMenu::StealthOff() {
    ChangeStealthIndicatorColor(kRed);
}

bool D_Panel_HUDMainMenu::IsTriggerDown() const {
    if (!InputManagerScript::EnableController) return false;
    const float axis = engine::Input::GetAxis("FireButton");
    return axis > 0.5f || axis < -0.5f;
}

void D_Panel_HUDMainMenu::TurnOnSpecial() {
    // The slot numbers 1 and 2 given here are the ones DisableSpecials maps back to the two
    // special fire buttons.
    MM::InitializeSpecialWeaponEvent("AirStrike", 1, SpecialAmmo1BackGround.get(), SpecialAmmo1Icon.get());
    MM::InitializeSpecialWeaponEvent("SOLCannon", 2, SpecialAmmo2BackGround.get(), SpecialAmmo2Icon.get());
}

void D_Panel_HUDMainMenu::DisableSpecials(const std::string&, int slotId) {
    // Slot 1 means the first button; any other number falls to the second.
    engine::GameObject* button = slotId == 1 ? SpecialFireButton1.get() : SpecialFireButton2.get();
    if (button) button->SetActive(false);
}

// ---- hub events ----

void D_Panel_HUDMainMenu::OnToggleMissionIndicatorColor(bool alert, engine::Color color) {
    // An alert paints the pictures in the given colour, and its end restores the colours stored in
    // Awake. A picture added to the list after Awake has no stored colour and takes the given one
    // in both cases.
    for (std::size_t i = 0; i < missionIndicatorUIElements.size(); ++i) {
        engine::Image* picture = missionIndicatorUIElements[i].get();
        if (!picture) continue;
        picture->color = alert || i >= missionIndicatorUIOriginalColors.size()
                             ? color
                             : missionIndicatorUIOriginalColors[i];
    }
}

void D_Panel_HUDMainMenu::OnMissionEnableIndicator(bool enable) {
    for (auto& picture : missionIndicatorUIElements)
        if (picture) picture->SetEnabled(enable);
}

void D_Panel_HUDMainMenu::HUDVisibility(bool visible) {
    // This switches the panel's own object, whereas pausing and a jammer event without items
    // switch its parent. The two states are separate, so showing one does not bring back the
    // other.
    gameObject()->SetActive(visible);
}

// Sets the jammed and hacked flags of the camera effect. A null pointer means "leave this flag
// alone", so jamming and hacking can start and end independently without resetting each other.
void D_Panel_HUDMainMenu::SetCameraFlags(bool* jammed, bool* hacked) {
    auto* controller = m_refPlayerHovrenControllerScript.get();
    if (!controller) return;
    if (auto* effects = controller->m_PostProcessingScript.get()) {
        if (jammed) effects->m_bJammed = *jammed;
        if (hacked) effects->m_bHacked = *hacked;
    }
    // The shader parameters are refreshed after the flags have been set, and also when only one of
    // them changed.
    if (auto* vision = controller->m_VisionModeController.get()) vision->SetShaderParams();
}

// The meaning of the flag depends on the list. With no items, true shows the HUD's parent; with
// items, true means that those parts are being jammed and false gives them back.
void D_Panel_HUDMainMenu::JammerHUDVisibility(bool visibilty,
                                              const std::vector<JammerJeepFunctionality::ItemsToJam>& items) {
    using Item = JammerJeepFunctionality::ItemsToJam;
    if (items.empty()) {
        if (engine::Transform* parent = transform()->parent()) parent->gameObject()->SetActive(visibilty);
        return;
    }
    SetCameraFlags(&visibilty, nullptr);
    ActivateJammedIndicator(visibilty);
    for (const Item item : items) {
        switch (item) {
            case Item::FIREBUTTONJAMMER:
                // The weapon is stopped before the button is hidden, because a hidden button can
                // no longer deliver the release.
                if (visibilty) WeaponStopFiring();
                Show(m_FireButton.get(), !visibilty);
                break;
            case Item::CROSSHAIRJAMMER:
                if (visibilty) {
                    // Hiding the crosshair takes a single event. Bringing it back replays the
                    // weapon switch on the current weapon's own UI script, so that weapon's
                    // reticle is chosen again; a missing controller or weapon leaves things as
                    // they are.
                    MM::CrosshairEvent(false);
                } else if (auto* controller = m_refPlayerHovrenControllerScript.get()) {
                    auto* weapons = controller->m_WeaponController.get();
                    engine::GameObject* weapon = weapons ? weapons->GetWeaponRef() : nullptr;
                    if (auto* reticle = weapon ? weapon->GetComponent<PlayerWeaponUIScript>() : nullptr)
                        reticle->OnPlayerSwitchWeapon(weapon);
                }
                break;
            case Item::WEAPONSELECTORJAMMER:
                // Affects the first totalLoadout slots, so buttons without a mounted weapon do not
                // appear when jamming ends.
                ShowLoadoutButtons(!visibilty);
                break;
            case Item::UNITINDENTJAMMER:
                // This item changes nothing in the panel, apart from the jammed flag and indicator
                // set above for the whole list.
                break;
        }
    }
}

// Only the hacked flag is passed; a jam in progress keeps its own.
void D_Panel_HUDMainMenu::HackerAction(bool active) {
    SetCameraFlags(nullptr, &active);
    ActivateHackIndicator(active);
}

void D_Panel_HUDMainMenu::GamePaused() {
    auto* controller = m_refPlayerHovrenControllerScript.get();
    // Without the player's controller the pause is not shown here at all: the HUD stays up and the
    // audio keeps playing.
    if (!controller) return;
    if (m_MissionObjectiveName) m_MissionObjectiveName->gameObject()->SetActive(false);
    // Hides the whole HUD by its parent. GameUnPaused restores it, along with the mission name,
    // the camera effect and the audio.
    if (engine::Transform* parent = transform()->parent()) parent->gameObject()->SetActive(false);
    if (auto* camera = controller->m_CameraRef.get())
        if (auto* effects = camera->GetComponent<PostProcessingScriptable>()) effects->m_bIsPaused = true;
    if (auto* audio = AudioController::Instance()) audio->PauseAudio();
}

void D_Panel_HUDMainMenu::GameUnPaused() {
    // Unlike GamePaused, this does not need the controller: the HUD and audio are restored in any
    // case, and only the camera effect is skipped without it.
    if (m_MissionObjectiveName) m_MissionObjectiveName->gameObject()->SetActive(true);
    if (engine::Transform* parent = transform()->parent()) parent->gameObject()->SetActive(true);
    if (auto* controller = m_refPlayerHovrenControllerScript.get())
        if (auto* camera = controller->m_CameraRef.get())
            if (auto* effects = camera->GetComponent<PostProcessingScriptable>())
                effects->m_bIsPaused = false;
    if (auto* audio = AudioController::Instance()) audio->ResumeAudio();
}

void D_Panel_HUDMainMenu::CheckForTime(const std::string& stat, float) {
    // Other statistics are ignored; the mission duration empties the timer text.
    if (stat == "MissionDuration" && m_MissionTimerText) m_MissionTimerText->SetText("");
}

void D_Panel_HUDMainMenu::OnPlayerWeaponUnPurchased() {
    if (!m_WeaponUnpurchased) return;
    // With three or more weapons mounted the hint for an empty slot is not needed, so it is hidden
    // and the rest is skipped.
    if (totalLoadout > 2) {
        m_WeaponUnpurchased->SetActive(false);
        return;
    }
    m_WeaponUnpurchased->SetActive(true);
    auto* global = GlobalManager::Get();
    const eVehicleType type = global ? global->GetLastUsedVehicleType() : eVehicleType::ANY;
    using G = TypeInfoScript::WeaponGroup;
    // For other vehicle types the hint is still shown, but its icon and name keep what they had.
    if (type != eVehicleType::HIGHALTITUDE && type != eVehicleType::LOWALITITUDE) return;
    // The suggested weapon group follows the last used vehicle: bombs for high altitude, AMR for
    // low altitude.
    const G group = type == eVehicleType::HIGHALTITUDE ? G::Bomb : G::AMR;
    if (m_refWeaponGrpIconsManager && m_SpriteWeaponUnpurchased)
        if (auto* icon = m_refWeaponGrpIconsManager->GetWeaponClassIcon(group))
            m_SpriteWeaponUnpurchased->sprite = icon->sprite;
    // The name is set only if the group has a class name, independently of whether an icon was
    // found above.
    if (auto name = GlobalManager::GetWeaponClassNameByWeaponGroup(group);
        name && m_LabelNameWeaponUnpurchased)
        m_LabelNameWeaponUnpurchased->SetText(LocalizationManager::GetTranslation(*name));
}

void D_Panel_HUDMainMenu::OnHUDBorderRecieved(const std::string& imgname) {
    if (!m_borderImage) return;
    // Surrounding spaces are removed before the name becomes part of the resource path. A name
    // that is then empty loads nothing.
    const std::string name = TextHelpers::Trim(imgname);
    engine::Sprite* picture = nullptr;
    if (!name.empty())
        picture = GeneralUtils::UtilityClass::Load<engine::Sprite>("UIIcons/IngameBorders/" + name);
    m_borderImage->sprite = picture;
    // An empty or unknown name hides the border instead of showing an image without a picture.
    m_borderImage->gameObject()->SetActive(picture != nullptr);
}

// Assumes that mounted weapons occupy the slots from 0 upwards: with totalLoadout at 2, slots 0
// and 1 are switched and the others stay as they are.
void D_Panel_HUDMainMenu::ShowLoadoutButtons(bool shown) {
    for (int i = 0; i < totalLoadout; ++i)
        if (auto* button = Button(i)) button->gameObject()->SetActive(shown);
}

// Each group is searched for by name once and then kept, so a later call does not depend on
// finding objects this method has already hidden.
void D_Panel_HUDMainMenu::HideUpperGroups() {
    if (!m_UpperRight) m_UpperRight = engine::GameObject::Find("UpperRight");
    if (!m_UpperLeft) m_UpperLeft = engine::GameObject::Find("UpperLeft");
    if (!m_UpperCenter) m_UpperCenter = engine::GameObject::Find("UpperCenter");
    for (auto* group : {m_UpperRight.get(), m_UpperLeft.get(), m_UpperCenter.get()}) Show(group, false);
}

// The weapon in the highest mounted slot. With no weapons the index is -1, for which Button gives
// nullptr, and so does this method.
engine::GameObject* D_Panel_HUDMainMenu::LastWeapon() const {
    auto* button = Button(totalLoadout - 1);
    return button ? button->m_WeaponRef.get() : nullptr;
}

void D_Panel_HUDMainMenu::ShowReticleOf(engine::GameObject* weapon, bool shown) {
    // A missing weapon, UI script or reticle is passed over, so tutorial steps can call this
    // before weapons are mounted.
    auto* ui = weapon ? weapon->GetComponent<PlayerWeaponUIScript>() : nullptr;
    if (ui && ui->m_ReticleRef) ui->m_ReticleRef->SetActive(shown);
}

// Shows or hides parts of the HUD for the tutorial state just reached. States that are not listed
// leave the HUD untouched, so each case must undo what an earlier one hid if the player needs it
// again.
void D_Panel_HUDMainMenu::OnTutorialProgression() {
    auto* tutorial = TutorialManager::Get();
    if (!tutorial) return;
    using T = TutorialManager;
    switch (tutorial->CurrentState()) {
        case T::PVP_LEVEL_1:
        case T::PVP_LEVEL_2:
            // Hides all the combat controls: the upper groups, the weapon buttons, the last
            // weapon's reticle and the fire button. LOCATE_EMITTER and SHIELD_DESC bring back the
            // last three.
            HideUpperGroups();
            ShowLoadoutButtons(false);
            ShowReticleOf(LastWeapon(), false);
            Show(m_FireButton.get(), false);
            break;
        case T::CINE_SHOW_INDICATORS:
            Show(pauseButton.get(), false);
            break;
        case T::LOCATE_EMITTER:
            ShowReticleOf(LastWeapon(), true);
            break;
        case T::SHIELD_DESC:
            Show(m_FireButton.get(), true);
            ShowLoadoutButtons(true);
            // Sending the switch through the hub also brings it back to OnPlayerSwitchWeapon,
            // which records the button as current and counts a weapon change.
            MM::PlayerSwitchWeaponEvent(LastWeapon());
            break;
        case T::SWITCH_VEHICLE:
            Show(m_FireButton.get(), false);
            break;
        case T::TAKEDOWN_AIRCRAFTS:
            ShowLoadoutButtons(true);
            ShowReticleOf(LastWeapon(), true);
            MM::PlayerSwitchWeaponEvent(LastWeapon());
            Show(m_FireButton.get(), true);
            break;
        case T::SHIP_RETAKEN:
        case T::CINE_COMMANDCENTER_DESC_1:
            HideUpperGroups();
            // Here each mounted weapon's reticle is hidden together with its button, not just the
            // last one's.
            for (int i = 0; i < totalLoadout; ++i)
                if (auto* button = Button(i)) {
                    ShowReticleOf(button->m_WeaponRef.get(), false);
                    button->gameObject()->SetActive(false);
                }
            Show(m_FireButton.get(), false);
            break;
        case T::CINE_COMMANDCENTER_DESC_2:
            // The prefab is placed under this panel, and only if it loads.
            if (auto* welcome = GeneralUtils::UtilityClass::Load<engine::GameObject>(
                    "Prefabs/GameObjects/UI/WelcomeToTheBase"))
                engine::Instantiate(welcome, transform(), false);
            break;
        default:
            break;
    }
}

void D_Panel_HUDMainMenu::OnPlayerWeaponActivated(int weaponIndex, const std::string& weaponPk,
                                                  engine::GameObject* weapon) {
    // Counted before the slot is checked, so a weapon without a button still adds to the loadout.
    ++totalLoadout;
    auto* button = Button(weaponIndex);
    if (!button) {
        engine::Debug::LogWarning("HUD: no weapon button for slot " + std::to_string(weaponIndex));
        return;
    }
    auto* tutorial = TutorialManager::Get();
    // Outside the tutorial the button shows at once. During it, most of the earlier states keep it
    // hidden until OnTutorialProgression shows it.
    if (!tutorial || ShowsWeaponsAtOnce(tutorial->CurrentState())) button->gameObject()->SetActive(true);
    // The button receives its weapon even while hidden, because LastWeapon and the reticle code
    // read the weapon from it.
    button->WeaponActivated(weaponPk, weapon);
}

void D_Panel_HUDMainMenu::OnPlayerWeaponDeActivated() {
    // One event clears the whole loadout, so the count returns to zero and each button is hidden.
    totalLoadout = 0;
    for (auto& button : m_WeaponSelectButtonRefList)
        if (button) button->gameObject()->SetActive(false);
}

void D_Panel_HUDMainMenu::OnPlayerSwitchWeapon(engine::GameObject* weapon) {
    MM::IncStatEvent("WeaponChanged", 1);
    for (auto& button : m_WeaponSelectButtonRefList) {
        // The button is found by its weapon object. If no button holds it, the previous button
        // stays current, and WeaponCycle continues from there.
        if (button && button->m_WeaponRef.get() == weapon) {
            m_CurrentWeaponSelectButton = button.get();
            return;
        }
    }
}

// Counts projectiles aimed at the player and starts the warning sound with the first one. While it
// plays, further projectiles only raise the count, so the clip is not started twice.
void D_Panel_HUDMainMenu::OnProjectile(const std::string&, engine::Transform* target) {
    if (!target || !target->gameObject()->CompareTag("Hovren")) return;
    ++projectileCnt;
    if (isPlaying) return;
    AudioManagerScript::PlayAudioClipByName(kLockWarningClip, true, 1.0f, 0.1f);
    isPlaying = true;
    StartCoroutine(StopWarning());
}

// Keeps the warning going until no projectile is left. The count is read once a second, so the
// sound can last up to about a second longer: if the last projectile ends 0.3 s after a reading,
// the clip stops some 0.7 s later.
engine::Routine D_Panel_HUDMainMenu::StopWarning() {
    co_await engine::WaitForSeconds(0.1f);
    while (projectileCnt >= 1) co_await engine::WaitForSeconds(1.0f);
    // Clearing the flag lets the next projectile start the sound and a new coroutine.
    isPlaying = false;
    AudioManagerScript::StopAudioClipByName(kLockWarningClip);
}

void D_Panel_HUDMainMenu::OnProjectileEnd() {
    --projectileCnt;
}

void D_Panel_HUDMainMenu::ActivateVulnerability(bool exposed) {
    if (!exposed) {
        StealthOn();
        return;
    }
    // Start may have found no stealth component, so the search is repeated here before the
    // component is used.
    if (!m_durevoVtealthScriptRef)
        m_durevoVtealthScriptRef = StealthOf(engine::GameObject::FindWithTag("Hovren"));
    // Update reads this flag to decide whether to show the countdown, so setting it also starts
    // the text.
    if (m_durevoVtealthScriptRef) m_durevoVtealthScriptRef->m_canTakeDamage = true;
    StealthOff();
}

void D_Panel_HUDMainMenu::Update() {
    using engine::RuntimePlatform;
    const RuntimePlatform platform = engine::Application::platform();
    // On Android and iOS this button polling is skipped. Elsewhere it acts on the frame of the
    // press and of the release, so one press gives one fire and one stop event.
    if (platform != RuntimePlatform::Android && platform != RuntimePlatform::IPhonePlayer) {
        if (engine::Input::GetButtonDown("FireButton"))
            WeaponFire();
        else if (engine::Input::GetButtonUp("FireButton"))
            WeaponStopFiring();
    }
    // With a controller enabled, the trigger's position is sent on each frame rather than only
    // when it changes, so listeners receive the same event repeatedly.
    if (InputManagerScript::EnableController) {
        if (IsTriggerDown())
            WeaponFire();
        else
            WeaponStopFiring();
    }
    // The Hovren's stealth component was kept on the first frame.
    if (m_durevoVtealthScriptRef && m_durevoVtealthScriptRef->m_canTakeDamage)
        ChangeStealthText("Stealth " + std::to_string(static_cast<int>(
                                           m_durevoVtealthScriptRef->m_deactivationTimeRemaining)));
}

// Maps names to the operations this panel offers by name. The table is built on the first call and
// shared afterwards; Plain accepts operations both with and without parameters.
const F_Panel::FunctionTable& D_Panel_HUDMainMenu::PanelMembers() const {
    using P = D_Panel_HUDMainMenu;
    static const FunctionTable members = {
        {"WeaponSelect", Plain(&P::WeaponSelect)}, {"ToggleFLIR", Plain(&P::ToggleFLIR)},
        {"WeaponFire", Plain(&P::WeaponFire)},     {"WeaponStopFiring", Plain(&P::WeaponStopFiring)},
        {"WeaponCycle", Plain(&P::WeaponCycle)},   {"FireSpecial", Plain(&P::FireSpecial)},
        {"ToggleZOOM", Plain(&P::ToggleZOOM)},     {"QuitGame", Plain(&P::QuitGame)},
        {"PauseGame", Plain(&P::PauseGame)},
    };
    return members;
}

// Makes the panel's references and methods available by name. Start's Invoke refers to
// DisableFlirIntro by such a string, so a rename must change both places.
ENGINE_COMPONENT(D_Panel_HUDMainMenu) {
    type.Base<F_Panel>()
        .Field("m_stealthIndicator", &D_Panel_HUDMainMenu::m_stealthIndicator)
        .Field("m_hackIndicator", &D_Panel_HUDMainMenu::m_hackIndicator)
        .Field("m_jammedIndicator", &D_Panel_HUDMainMenu::m_jammedIndicator)
        .Field("m_stealthIndicatorSprite", &D_Panel_HUDMainMenu::m_stealthIndicatorSprite)
        .Field("m_stealthIndicatorTextSprite", &D_Panel_HUDMainMenu::m_stealthIndicatorTextSprite)
        .Field("m_MissionObjectiveName", &D_Panel_HUDMainMenu::m_MissionObjectiveName)
        .Field("m_MissionObjectiveDesc", &D_Panel_HUDMainMenu::m_MissionObjectiveDesc)
        .Field("m_WeaponUnpurchased", &D_Panel_HUDMainMenu::m_WeaponUnpurchased)
        .Field("m_SpriteWeaponUnpurchased", &D_Panel_HUDMainMenu::m_SpriteWeaponUnpurchased)
        .Field("m_LabelNameWeaponUnpurchased", &D_Panel_HUDMainMenu::m_LabelNameWeaponUnpurchased)
        .Field("missionIndicatorUIElements", &D_Panel_HUDMainMenu::missionIndicatorUIElements)
        .Field("m_MissionTimerText", &D_Panel_HUDMainMenu::m_MissionTimerText)
        .Field("m_FlirIntro", &D_Panel_HUDMainMenu::m_FlirIntro)
        .Field("m_FlierIntroTime", &D_Panel_HUDMainMenu::m_FlierIntroTime)
        .Field("HudContainer", &D_Panel_HUDMainMenu::HudContainer)
        .Field("m_borderImage", &D_Panel_HUDMainMenu::m_borderImage)
        .Field("m_waitTimeforFinalCrack", &D_Panel_HUDMainMenu::m_waitTimeforFinalCrack)
        .Field("m_FireButton", &D_Panel_HUDMainMenu::m_FireButton)
        .Field("m_FireButtonSprite", &D_Panel_HUDMainMenu::m_FireButtonSprite)
        .Field("m_FireButtonTextSprite", &D_Panel_HUDMainMenu::m_FireButtonTextSprite)
        .Field("m_FireLockContainer", &D_Panel_HUDMainMenu::m_FireLockContainer)
        .Field("m_AmmoCountSprite", &D_Panel_HUDMainMenu::m_AmmoCountSprite)
        .Field("m_AmmoCountShadowSprite", &D_Panel_HUDMainMenu::m_AmmoCountShadowSprite)
        .Field("m_LeftSideAmmoContainer", &D_Panel_HUDMainMenu::m_LeftSideAmmoContainer)
        .Field("m_RightSideAmmoContainer", &D_Panel_HUDMainMenu::m_RightSideAmmoContainer)
        .Field("OverheatIndicator", &D_Panel_HUDMainMenu::OverheatIndicator)
        .Field("m_WeaponSelectButtonRefList", &D_Panel_HUDMainMenu::m_WeaponSelectButtonRefList)
        .Field("m_WeaponCycleButtonRef", &D_Panel_HUDMainMenu::m_WeaponCycleButtonRef)
        .Field("pauseButton", &D_Panel_HUDMainMenu::pauseButton)
        .Field("SpecialFireButton1", &D_Panel_HUDMainMenu::SpecialFireButton1)
        .Field("SpecialFireButton2", &D_Panel_HUDMainMenu::SpecialFireButton2)
        .Field("SpecialAmmo1BackGround", &D_Panel_HUDMainMenu::SpecialAmmo1BackGround)
        .Field("SpecialAmmo2BackGround", &D_Panel_HUDMainMenu::SpecialAmmo2BackGround)
        .Field("SpecialAmmo1Icon", &D_Panel_HUDMainMenu::SpecialAmmo1Icon)
        .Field("SpecialAmmo2Icon", &D_Panel_HUDMainMenu::SpecialAmmo2Icon)
        .Field("m_refObjectiveIndicator", &D_Panel_HUDMainMenu::m_refObjectiveIndicator)
        .Field("m_refWeaponGrpIconsManager", &D_Panel_HUDMainMenu::m_refWeaponGrpIconsManager)
        .Field("resultScreen", &D_Panel_HUDMainMenu::resultScreen)
        .Method("SetPlayEndAnimation", &D_Panel_HUDMainMenu::SetPlayEndAnimation)
        .Method("WeaponFire", &D_Panel_HUDMainMenu::WeaponFire)
        .Method("WeaponStopFiring", &D_Panel_HUDMainMenu::WeaponStopFiring)
        .Method("WeaponCycle", &D_Panel_HUDMainMenu::WeaponCycle)
        .Method("ToggleFLIR", &D_Panel_HUDMainMenu::ToggleFLIR)
        .Method("PauseGame", &D_Panel_HUDMainMenu::PauseGame)
        .Method("DisableFlirIntro", &D_Panel_HUDMainMenu::DisableFlirIntro);
}
