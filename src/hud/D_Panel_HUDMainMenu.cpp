/*
 * Drives the in-mission HUD: it turns button presses into MessageManagerScript events and shows
 * what the weapons, projectiles and stealth report back through the same hub. Awake hides the
 * weapon buttons and subscribes, Start announces the special weapons and finds the player's craft,
 * and OnDestroy removes the subscriptions. Selecting a weapon only raises an event; the current
 * button changes when the switch event returns, and WeaponCycle starts from that button. Incoming
 * projectiles are counted, and a coroutine keeps the lock warning playing until the count falls
 * below one. The end of the mission blocks firing and the pause on lost focus.
 */
#include "hud/D_Panel_HUDMainMenu.h"

#include <charconv>

#include "audio/AudioManagerScript.h"
#include "combat/hovren/DurevoVtealthFunctionality.h"
#include "combat/hovren/InputManagerScript.h"
#include "combat/hovren/PlayerHovrenControllerScript.h"
#include "core/events/MessageManagerScript.h"
#include "engine/platform/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/F_PanelManager.h"
#include "hud/WeaponSelectButtonScript.h"
#include "missions/TutorialManager.h"

using MM = MessageManagerScript;

namespace {
constexpr const char* kLockWarningClip = "target_lock_warning";

/// Tutorial states in which a mounted weapon's button shows at once.
bool ShowsWeaponsAtOnce(int state) {
    using T = TutorialManager;
    // An explicit list, since the states that show weapons are not one continuous range. A state
    // that is not listed, a newly added one included, keeps the button from being shown by
    // OnPlayerWeaponActivated.
    switch (state) {
        case T::S3_GO_TO_MISSION:
        case T::S4_GO_TO_MISSION:
        case T::S5_GO_TO_MISSION:
        case T::S5_REWARDS_5:
        case T::PVE_ENDS:
        case 603:  // S6_OPPONENT_INFO
        case T::S6_GO_TO_MISSION:
        case T::S6_DESTROY_SHIELD_SHIP:
        case 606:  // S6_SHIP_DESTROYED
        case T::S6_DESTROY_CARRIER_SHIP:
        case T::S6_DESTROY_BRIDGES:
        case T::S6_REWARD_6:
        case T::TUTORIAL_COMPLETED:
            return true;
        default:
            return false;
    }
}

// Accepts null, so callers can pass the result of a failed tag search directly.
DurevoVtealthFunctionality* StealthOf(engine::GameObject* hovren) {
    return hovren ? hovren->GetComponent<DurevoVtealthFunctionality>() : nullptr;
}
}  // namespace

void D_Panel_HUDMainMenu::Awake() {
    // Reset before the subscriptions below, because each weapon activation raises this count.
    totalLoadout = 0;
    F_Panel::Awake();
    CanFireWeapon = true;
    // Buttons start hidden and are shown one by one as weapons report in; empty list entries are
    // tolerated here as in the other loops.
    for (auto& button : m_WeaponSelectButtonRefList)
        if (button) button->gameObject()->SetActive(false);

    // Each subscription here has its counterpart in OnDestroy. One added without the other would
    // leave the hub calling a destroyed panel.
    MM::StealthVisibility.Subscribe(this, &D_Panel_HUDMainMenu::OnStealthVisibility);
    MM::MissionEndEventList.Subscribe(this, &D_Panel_HUDMainMenu::OnMissionEnd);
    MM::PlayerWeaponActivatedEventList.Subscribe(this, &D_Panel_HUDMainMenu::OnPlayerWeaponActivated);
    MM::PlayerWeaponDeActivatedEventList.Subscribe(this, &D_Panel_HUDMainMenu::OnPlayerWeaponDeActivated);
    MM::PlayerSwitchWeaponEventList.Subscribe(this, &D_Panel_HUDMainMenu::OnPlayerSwitchWeapon);
    MM::ProjectileEventList.Subscribe(this, &D_Panel_HUDMainMenu::OnProjectile);
    MM::EnemyProjectileEndEvent.Subscribe(this, &D_Panel_HUDMainMenu::OnProjectileEnd);
    MM::DisableSpecialWeaponEventList.Subscribe(this, &D_Panel_HUDMainMenu::DisableSpecials);
}

void D_Panel_HUDMainMenu::Start() {
    // On the first frame rather than at creation, so that every strike controller of the level has
    // subscribed whatever order the level's components are created in.
    TurnOnSpecial();
    // The craft may not exist yet; in that case the template stays empty and Update searches again
    // once stealth is exposed.
    if (auto* hovren = engine::GameObject::FindWithTag("Hovren")) {
        hovrenTemplate = hovren;
        m_refPlayerHovrenControllerScript = hovren->GetComponent<PlayerHovrenControllerScript>();
    }
    transform()->SetLocalPosition(engine::Vector3(0, 0, 250));
    for (int i = 0; i < static_cast<int>(m_WeaponSelectButtonRefList.size()); ++i) SetWeapon(i, true);
    SetFire(true);
    // The indicator is shown only for a craft that has the stealth component; with no craft found
    // it is hidden.
    if (m_stealthIndicator) m_stealthIndicator->SetActive(StealthOf(hovrenTemplate.get()) != nullptr);
}

void D_Panel_HUDMainMenu::OnDestroy() {
    // Once the panel is gone its Update can no longer notice the fire button being released, so
    // firing is ended here.
    MM::PlayerStopFiringWeaponEvent();
    MM::StealthVisibility.Unsubscribe(this, &D_Panel_HUDMainMenu::OnStealthVisibility);
    MM::MissionEndEventList.Unsubscribe(this, &D_Panel_HUDMainMenu::OnMissionEnd);
    MM::PlayerWeaponActivatedEventList.Unsubscribe(this, &D_Panel_HUDMainMenu::OnPlayerWeaponActivated);
    MM::PlayerWeaponDeActivatedEventList.Unsubscribe(this, &D_Panel_HUDMainMenu::OnPlayerWeaponDeActivated);
    MM::PlayerSwitchWeaponEventList.Unsubscribe(this, &D_Panel_HUDMainMenu::OnPlayerSwitchWeapon);
    MM::ProjectileEventList.Unsubscribe(this, &D_Panel_HUDMainMenu::OnProjectile);
    MM::EnemyProjectileEndEvent.Unsubscribe(this, &D_Panel_HUDMainMenu::OnProjectileEnd);
    MM::DisableSpecialWeaponEventList.Unsubscribe(this, &D_Panel_HUDMainMenu::DisableSpecials);
}

WeaponSelectButtonScript* D_Panel_HUDMainMenu::Button(int index) const {
    // An index out of range and an empty list entry both give null, so callers need one check.
    // With three entries, -1 and 3 are out of range.
    if (index < 0 || index >= static_cast<int>(m_WeaponSelectButtonRefList.size())) return nullptr;
    return m_WeaponSelectButtonRefList[index].get();
}

// ---- button operations ----

void D_Panel_HUDMainMenu::WeaponFire() {
    // Only the start of firing is blocked after the mission. WeaponStopFiring has no such check,
    // so a button held when the mission ends can still be released.
    if (missionOver) return;
    // The fire button is recorded as the clicked object for as long as it is held;
    // WeaponStopFiring clears it again.
    if (auto* input = InputManagerScript::Get()) input->SetClickedSceneObject(m_FireButton.get());
    MM::PlayerFireWeaponEvent();
}

void D_Panel_HUDMainMenu::WeaponStopFiring() {
    if (auto* input = InputManagerScript::Get()) input->SetClickedSceneObject(nullptr);
    MM::PlayerStopFiringWeaponEvent();
}

void D_Panel_HUDMainMenu::WeaponSelect(const Parameters& parameters) {
    int index = -1;
    const std::string text = parameters.empty() ? std::string() : parameters.front();
    // The whole text has to be a number that names an existing button: "2" selects slot 2, while
    // "", "2x", "+2" and a value too large for an int are refused with a warning.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    if (error != std::errc() || end != text.data() + text.size() || !Button(index)) {
        engine::Debug::LogWarning("WeaponSelect: no weapon slot '" + text + "'");
        return;
    }
    // Every bracket is turned off first, so exactly the chosen slot is marked whichever one was
    // marked before.
    for (auto& button : m_WeaponSelectButtonRefList)
        if (button && button->brackedObject) button->brackedObject->SetActive(false);
    if (auto* bracket = Button(index)->brackedObject.get()) bracket->SetActive(true);
    MM::PlayerSelectWeaponEvent(index);
}

void D_Panel_HUDMainMenu::WeaponCycle() {
    const int count = static_cast<int>(m_WeaponSelectButtonRefList.size());
    int current = -1;
    if (m_CurrentWeaponSelectButton) {
        // The current slot is the first shown button holding the same weapon as the current
        // button. Comparing weapons, not buttons, finds the slot by what is mounted in it.
        for (int i = 0; i < count && current < 0; ++i) {
            auto* button = Button(i);
            if (button && button->gameObject()->activeSelf() &&
                button->m_WeaponRef.get() == m_CurrentWeaponSelectButton->m_WeaponRef.get())
                current = i;
        }
    }
    // Reached before the first switch event has set a current button, or when that weapon's button
    // is hidden. Brackets and weapon are left alone.
    if (current < 0) {
        engine::Debug::LogWarning("WeaponCycle: no shown weapon button holds the current weapon");
        return;
    }
    if (auto* bracket = Button(current)->brackedObject.get()) bracket->SetActive(false);
    // Wraps after the last slot: with four slots, 1 leads to 2 and 3 leads back to 0.
    const int next = current + 1 >= count ? 0 : current + 1;
    if (auto* button = Button(next); button && button->brackedObject) button->brackedObject->SetActive(true);
    MM::PlayerSelectWeaponEvent(next);
}

void D_Panel_HUDMainMenu::ToggleFLIR() {
    MM::PlayerToggleFLIREvent();
}

void D_Panel_HUDMainMenu::ToggleZOOM(const Parameters&) {
    MM::PlayerToggleZOOMEvent();
}

void D_Panel_HUDMainMenu::OpenPauseMenu() {
    // Without a panel manager no menu opens, but PauseGame still raises its pause event.
    if (auto* panels = F_PanelManager::Self<F_PanelManager>()) panels->ActivatePopUp({"UGUIPauseMenu"});
}

void D_Panel_HUDMainMenu::PauseGame() {
    MM::PauseGameEvent();
    OpenPauseMenu();
}

void D_Panel_HUDMainMenu::QuitGame(const Parameters&) {
    engine::SceneManager::LoadScene("loading");
}

void D_Panel_HUDMainMenu::OnApplicationFocus(bool focused) {
    if (focused || missionOver) return;
    // Early tutorial states are not interrupted: 211 returns here and 212 opens the menu. Without
    // a tutorial manager, losing focus pauses the game.
    if (auto* tutorial = TutorialManager::Get(); tutorial && tutorial->CurrentState() < 212) return;
    OpenPauseMenu();
    MM::PauseGameEvent();
}

// ---- operations of other parts ----

void D_Panel_HUDMainMenu::SetWeapon(int index, bool isActive) {
    if (auto* button = Button(index)) button->SetWeaponActive(isActive);
}

void D_Panel_HUDMainMenu::SetFire(bool isActive) {
    // The lock overlay is the inverse of the permission: SetFire(false) shows it and SetFire(true)
    // hides it.
    if (m_FireLockContainer) m_FireLockContainer->SetActive(!isActive);
    CanFireWeapon = isActive;
}

void D_Panel_HUDMainMenu::SetFireAndWeapons(bool isActive) {
    for (auto& button : m_WeaponSelectButtonRefList)
        if (button) button->SetWeaponActive(isActive);
    SetFire(isActive);
}

void D_Panel_HUDMainMenu::PaintFireButton(const engine::Color& color, bool label) {
    // Without the button sprite the label is not painted either. The label flag lets
    // WeaponFiringColor tint the button alone and leave the text in its earlier colour.
    if (!m_FireButtonSprite) return;
    m_FireButtonSprite->color = color;
    if (label && m_FireButtonTextSprite) m_FireButtonTextSprite->color = color;
}

void D_Panel_HUDMainMenu::LookUpCannonReticle() {
    // The reticle is a prefab instance that can appear after the panel, so it is searched for by
    // name until found and then reused. A destroyed one tests empty and is searched for again.
    if (!CannonReticle) CannonReticle = engine::GameObject::Find("Reticle_Cannon_Prefab(Clone)");
}

void D_Panel_HUDMainMenu::WeaponNormalColor() {
    m_FireButtonColor = FireButtonColor::Normal;
    PaintFireButton(engine::Color::white(), true);
    LookUpCannonReticle();
}

void D_Panel_HUDMainMenu::WeaponFiringColor() {
    m_FireButtonColor = FireButtonColor::Firing;
    PaintFireButton(m_FireButtonDownColor, false);
}

void D_Panel_HUDMainMenu::WeaponOverheatedColor() {
    m_FireButtonColor = FireButtonColor::Overheated;
    PaintFireButton(m_FireButtonOverHeatedColor, true);
    LookUpCannonReticle();
    // The overheat indicator belongs to the cannon view: with another reticle showing, only the
    // colours change.
    if (CannonReticle && CannonReticle->activeInHierarchy() && OverheatIndicator) {
        OverheatIndicator->SetActive(true);
        m_OverheatIndicatorShown = true;
    }
}

void D_Panel_HUDMainMenu::WeaponOverheatedColorLerp(float fraction) {
    // Only records the fraction; the button colour is not blended here.
    m_OverheatFraction = fraction;
    LookUpCannonReticle();
}

void D_Panel_HUDMainMenu::WeaponChangeAmmoCount(int currentAmmo, int totalAmmo) {
    m_AmmoInClip = currentAmmo;
    m_AmmoClipSize = totalAmmo;
    // All pips and shadows are switched off first, so a smaller clip leaves none lit from the
    // previous weapon.
    for (auto& pip : m_AmmoCountSprite)
        if (pip) pip->SetEnabled(false);
    for (auto& shadow : m_AmmoCountShadowSprite)
        if (shadow && shadow->enabled()) shadow->SetEnabled(false);
    const int pips = static_cast<int>(m_AmmoCountShadowSprite.size());
    // A clip of zero, or one larger than the row of shadows, shows no pips at all; the counts
    // stored above are kept regardless.
    if (totalAmmo < 1 || totalAmmo > pips) return;
    for (int i = 0; i < totalAmmo; ++i) {
        if (auto* shadow = m_AmmoCountShadowSprite[i].get()) shadow->SetEnabled(true);
        // Spent rounds darken from the start of the row. With a clip of 5 and 2 rounds left, i >=
        // 3 lights pips 3 and 4; a full clip lights all five and an empty one none. The pip list
        // may be shorter than the shadow list.
        if (i < static_cast<int>(m_AmmoCountSprite.size()) && m_AmmoCountSprite[i])
            m_AmmoCountSprite[i]->SetEnabled(i >= totalAmmo - currentAmmo);
    }
}

void D_Panel_HUDMainMenu::WeaponAmmoSideLocation(const engine::Vector3& left, const engine::Vector3& right) {
    m_LeftAmmoPosition = left;
    m_RightAmmoPosition = right;
    if (m_LeftSideAmmoContainer) m_LeftSideAmmoContainer->transform()->SetLocalPosition(left);
    if (m_RightSideAmmoContainer) m_RightSideAmmoContainer->transform()->SetLocalPosition(right);
}

void D_Panel_HUDMainMenu::ActivateStealthIndicator(bool on) {
    if (m_stealthIndicator) m_stealthIndicator->SetActive(on);
}

void D_Panel_HUDMainMenu::TurnOnSpecial() {
    // The slot numbers 1 and 2 are the ones DisableSpecials receives back, so the two methods must
    // agree on them.
    MM::InitializeSpecialWeaponEvent("AirStrike", 1, SpecialAmmo1BackGround.get(), SpecialAmmo1Icon.get());
    MM::InitializeSpecialWeaponEvent("SOLCannon", 2, SpecialAmmo2BackGround.get(), SpecialAmmo2Icon.get());
}

void D_Panel_HUDMainMenu::DisableSpecials(const std::string&, int slotId) {
    // Slot 1 means the first button; any other number is taken as the second.
    engine::GameObject* button = slotId == 1 ? SpecialFireButton1.get() : SpecialFireButton2.get();
    if (button) button->SetActive(false);
}

// ---- hub events ----

void D_Panel_HUDMainMenu::OnPlayerWeaponActivated(int weaponIndex, const std::string& weaponPk,
                                                  engine::GameObject* weapon) {
    // Counted before the button is looked up, so a weapon without a button still adds to the
    // loadout.
    ++totalLoadout;
    auto* button = Button(weaponIndex);
    if (!button) {
        engine::Debug::LogWarning("HUD: no weapon button for slot " + std::to_string(weaponIndex));
        return;
    }
    auto* tutorial = TutorialManager::Get();
    // Without a tutorial the button shows at once. During one it depends on the state, but the
    // weapon is bound to the button below in either case, so it is ready when shown later.
    if (!tutorial || ShowsWeaponsAtOnce(tutorial->CurrentState())) button->gameObject()->SetActive(true);
    button->WeaponActivated(weaponPk, weapon);
}

void D_Panel_HUDMainMenu::OnPlayerWeaponDeActivated() {
    totalLoadout = 0;
    for (auto& button : m_WeaponSelectButtonRefList)
        if (button) button->gameObject()->SetActive(false);
}

void D_Panel_HUDMainMenu::OnPlayerSwitchWeapon(engine::GameObject* weapon) {
    // Counted for every switch event, including one whose weapon has no button.
    MM::IncStatEvent("WeaponChanged", 1);
    for (auto& button : m_WeaponSelectButtonRefList) {
        // The first button holding the weapon becomes current, shown or not. If none matches, the
        // previous current button is kept.
        if (button && button->m_WeaponRef.get() == weapon) {
            m_CurrentWeaponSelectButton = button.get();
            return;
        }
    }
}

void D_Panel_HUDMainMenu::OnMissionEnd(MissionManagerScript::MissionState) {
    // No method here clears the flag, so it holds for the rest of this panel's life.
    missionOver = true;
}

void D_Panel_HUDMainMenu::OnProjectile(const std::string&, engine::Transform* target) {
    // Only projectiles aimed at an object tagged "Hovren" count towards the warning.
    if (!target || !target->gameObject()->CompareTag("Hovren")) return;
    ++projectileCnt;
    // While the warning plays, a further projectile only raises the count. This keeps one sound
    // and one StopWarning coroutine running at a time.
    if (isPlaying) return;
    AudioManagerScript::PlayAudioClipByName(kLockWarningClip, true, 1.0f, 0.1f);
    isPlaying = true;
    StartCoroutine(StopWarning());
}

engine::Routine D_Panel_HUDMainMenu::StopWarning() {
    // The count is checked after 0.1 seconds and then about once a second, so the sound can
    // outlast the last projectile by up to a second. If the last one ends at 1.3 seconds, the
    // checks at 0.1 and 1.1 continue and the one near 2.1 stops the sound.
    co_await engine::WaitForSeconds(0.1f);
    while (projectileCnt >= 1) co_await engine::WaitForSeconds(1.0f);
    isPlaying = false;
    AudioManagerScript::StopAudioClipByName(kLockWarningClip);
}

void D_Panel_HUDMainMenu::OnProjectileEnd() {
    --projectileCnt;
}

void D_Panel_HUDMainMenu::OnStealthVisibility(bool exposed) {
    // Update reads this flag: while it is true the text is a countdown rewritten each frame, and
    // when it turns false the fixed text set below stays.
    m_StealthExposed = exposed;
    if (exposed) {
        if (auto* stealth = StealthOf(engine::GameObject::FindWithTag("Hovren")))
            stealth->m_canTakeDamage = true;
    } else {
        m_StealthText = "Stealth On";
    }
}

void D_Panel_HUDMainMenu::Update() {
    // Press and release are separate events, so firing lasts from one to the other without an
    // event per frame.
    if (engine::Input::GetButtonDown("FireButton"))
        WeaponFire();
    else if (engine::Input::GetButtonUp("FireButton"))
        WeaponStopFiring();
    if (!m_StealthExposed) return;
    // Covers a craft that was created after Start or replaced since; the search runs only while
    // the reference is empty.
    if (!hovrenTemplate) hovrenTemplate = engine::GameObject::FindWithTag("Hovren");
    // The cast drops the fraction: 4.9 seconds left reads "Stealth 4", and the last second reads
    // "Stealth 0".
    if (auto* stealth = StealthOf(hovrenTemplate.get()))
        m_StealthText = "Stealth " + std::to_string(static_cast<int>(stealth->m_deactivationTimeRemaining));
}

const F_Panel::FunctionTable& D_Panel_HUDMainMenu::PanelMembers() const {
    using P = D_Panel_HUDMainMenu;
    // Maps operation names to members. It is built once and shared by all panels of this class,
    // which works because it holds member pointers and no instance. Plain takes members with and
    // without Parameters, such as WeaponSelect and ToggleFLIR.
    static const FunctionTable members = {
        {"WeaponSelect", Plain(&P::WeaponSelect)}, {"ToggleFLIR", Plain(&P::ToggleFLIR)},
        {"WeaponFire", Plain(&P::WeaponFire)},     {"WeaponStopFiring", Plain(&P::WeaponStopFiring)},
        {"WeaponCycle", Plain(&P::WeaponCycle)},   {"FireSpecial", Plain(&P::FireSpecial)},
        {"ToggleZOOM", Plain(&P::ToggleZOOM)},     {"QuitGame", Plain(&P::QuitGame)},
        {"PauseGame", Plain(&P::PauseGame)},
    };
    return members;
}

ENGINE_COMPONENT(D_Panel_HUDMainMenu) {
    // The base registration comes along with F_Panel. WeaponSelect, ToggleZOOM and QuitGame, which
    // take Parameters, are not registered as methods below and are offered through PanelMembers.
    type.Base<F_Panel>()
        .Field("m_stealthIndicator", &D_Panel_HUDMainMenu::m_stealthIndicator)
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
        .Method("WeaponFire", &D_Panel_HUDMainMenu::WeaponFire)
        .Method("WeaponStopFiring", &D_Panel_HUDMainMenu::WeaponStopFiring)
        .Method("WeaponCycle", &D_Panel_HUDMainMenu::WeaponCycle)
        .Method("ToggleFLIR", &D_Panel_HUDMainMenu::ToggleFLIR)
        .Method("PauseGame", &D_Panel_HUDMainMenu::PauseGame);
}
