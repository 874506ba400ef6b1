/*
 * Sits between the fire controls, the current weapon and the HUD. Fire calls go down to m_Weapon,
 * its events come back as state text and button colours, and LateUpdate refreshes ammo and heat
 * each frame. SetWeaponRef moves the event subscriptions from the old weapon to the new one, so
 * m_WeaponRef and m_Weapon must be changed through it and not directly. The countermeasure weapon
 * is separate: Start creates it, and its shots bypass m_Weapon.
 */
#include "combat/hovren/PlayerWeaponControllerScript.h"

#include "combat/hovren/PlayerHovrenControllerScript.h"
#include "combat/weapons/InstigatorScript.h"
#include "combat/weapons/WeaponScript.h"
#include "core/events/MessageManagerScript.h"
#include "hud/panels/D_Panel_HUDMainMenu.h"
#include "hud/weapons/PlayerWeaponStateScript.h"

using engine::GameObject;
using engine::Vector3;
using MM = MessageManagerScript;
using WG = TypeInfoScript::WeaponGroup;

void PlayerWeaponControllerScript::Awake() {
    m_HovrenController = GetComponent<PlayerHovrenControllerScript>();
    MM::NamedEventList.Subscribe(this, &PlayerWeaponControllerScript::OnNamedEvent);
    MM::PlayerSelectWeaponEventList.Subscribe(this, &PlayerWeaponControllerScript::OnPlayerSelectWeapon);
}

void PlayerWeaponControllerScript::OnDestroy() {
    MM::NamedEventList.Unsubscribe(this, &PlayerWeaponControllerScript::OnNamedEvent);
    MM::PlayerSelectWeaponEventList.Unsubscribe(this, &PlayerWeaponControllerScript::OnPlayerSelectWeapon);
    // Without this the current weapon's events would keep handlers on a destroyed component.
    FollowWeapon(m_Weapon.get(), false);
}

void PlayerWeaponControllerScript::Start() {
    SetUpCountermeasures();
}

// ---- countermeasures -------------------------------------------------------------------------------------

void PlayerWeaponControllerScript::SetUpCountermeasures() {
    // Without a template there is no countermeasure weapon: CountermeasureRounds returns 0 and the
    // activated event below is not raised.
    if (!m_CountermeasuresTemplate) return;
    m_CountermeasuresRef = engine::Instantiate(m_CountermeasuresTemplate.get(), transform()->position(),
                                               transform()->rotation(), transform());
    if (!m_CountermeasuresRef) return;
    m_CountermeasureWeapon = m_CountermeasuresRef->GetComponent<WeaponScript>();
    if (auto* instigator = m_CountermeasuresRef->GetComponent<InstigatorScript>())
        instigator->SetInstigator(gameObject());
    if (auto* flares = m_CountermeasureWeapon.get()) {
        // The clip size never ends up below 1. With m_UserFlares 5 both size and rounds become 5;
        // with 0 the size is 1 and the rounds stay as the weapon has them.
        if (m_UserFlares < 1) {
            flares->m_ClipSize = 1;
        } else {
            flares->m_ClipSize = m_UserFlares;
            flares->m_currentClipAmmo = m_UserFlares;
        }
    }
    // Raised last, so that listeners receive an object whose instigator and clip are already set.
    MM::PlayerCountermeasureActivatedEvent(m_CountermeasuresRef.get());
}

int PlayerWeaponControllerScript::CountermeasureRounds() const {
    return m_CountermeasureWeapon ? m_CountermeasureWeapon->m_currentClipAmmo : 0;
}

void PlayerWeaponControllerScript::OnFireCountermeasures(GameObject* target, int ammo) {
    // The statistic and the event follow even when there is no countermeasure object to fire.
    // PlayerReserveFlareScript depends on `ammo` being the count before the shot: the last regular
    // flare must report 1, not 0.
    if (m_CountermeasuresRef) m_CountermeasuresRef->SendMessage("OnStartFiringTarget", target);
    MM::IncStatEvent("FiredCountermeasures", 1.0f);
    MM::PlayerFiredCountermeasuresEvent(ammo);
}

// ---- relay -----------------------------------------------------------------------------------------------

void PlayerWeaponControllerScript::OnFireWeapon() {
    // Without a current weapon, this and the other relays below do nothing.
    if (m_Weapon) m_Weapon->OnStartFiring();
}

void PlayerWeaponControllerScript::OnFireWeaponTarget(GameObject* target) {
    if (m_Weapon) m_Weapon->OnStartFiringTarget(target);
}

void PlayerWeaponControllerScript::OnFireWeaponPosition(const Vector3& point) {
    if (m_Weapon) m_Weapon->OnStartFiringPosition(point);
}

void PlayerWeaponControllerScript::OnStopFiringWeapon() {
    if (m_Weapon) m_Weapon->OnStopFiring();
}

void PlayerWeaponControllerScript::OnNamedEvent(const std::string& name, const std::string&) {
    // Translates two named events into messages on this object; other names are ignored, and so is
    // the event's second string.
    if (name == "OnPlayerFireModeStart")
        gameObject()->SendMessage("OnFireModeStart");
    else if (name == "OnPlayerFireModeEnd")
        gameObject()->SendMessage("OnFireModeEnd");
}

// ---- current weapon --------------------------------------------------------------------------------------

void PlayerWeaponControllerScript::FollowWeapon(WeaponScript* weapon, bool on) {
    if (!weapon) return;
    using C = PlayerWeaponControllerScript;
    // One helper serves both directions, so the handlers added and removed are the same list. A
    // new weapon event needs a single line below.
    auto hook = [this, on](auto& event, auto method) {
        if (on)
            event.Subscribe(this, method);
        else
            event.Unsubscribe(this, method);
    };
    hook(weapon->WeaponFiredEventList, &C::OnWeaponFired);
    hook(weapon->WeaponReadyEventList, &C::OnWeaponReady);
    hook(weapon->WeaponReloadedEventList, &C::OnWeaponReloaded);
    hook(weapon->WeaponStartReloadEventList, &C::OnWeaponStartReload);
    hook(weapon->WeaponWaitToFireEventList, &C::OnWeaponWaitToFire);
    hook(weapon->WeaponOverheatEventList, &C::OnWeaponOverheat);
}

void PlayerWeaponControllerScript::SetWeaponRef(GameObject* weapon) {
    // The result is not needed here: the handlers search again if the text object was not found.
    FindWeaponStateHud();
    // Must come before m_Weapon changes, or the old weapon would keep calling these handlers. It
    // also keeps a weapon that is set twice in a row from being subscribed twice.
    FollowWeapon(m_Weapon.get(), false);
    m_WeaponRef = weapon;
    m_Weapon = weapon ? weapon->GetComponent<WeaponScript>() : nullptr;
    FollowWeapon(m_Weapon.get(), true);
    auto* w = m_Weapon.get();
    if (!w) return;
    // The weapon may have entered its state before it was followed, so the matching handler is
    // called by hand to bring the HUD up to date. The first match wins, and m_WeaponRef must
    // already be set, because the handlers test it through IsCurrent.
    if (w->IsReadyToFire())
        OnWeaponReady(weapon);
    else if (w->IsReloading())
        OnWeaponStartReload(weapon);
    else if (w->IsWaitingToFire())
        OnWeaponWaitToFire(weapon);
    else if (w->m_Overheated)
        OnWeaponOverheat(weapon);
}

bool PlayerWeaponControllerScript::IsCurrent(GameObject* weapon) const {
    // Null is never current, even while m_WeaponRef is empty.
    return weapon && weapon == m_WeaponRef.get();
}

bool PlayerWeaponControllerScript::FindHud() {
    // Searches by name only while the reference is empty, and again on each call until the panel
    // turns up. Callers must test the result before using WeaponHUD.
    if (!WeaponHUD) {
        if (auto* panel = GameObject::Find("QM7_HUDMainMenuPanel"))
            WeaponHUD = panel->GetComponent<D_Panel_HUDMainMenu>();
    }
    return static_cast<bool>(WeaponHUD);
}

bool PlayerWeaponControllerScript::FindWeaponStateHud() {
    // Same lookup on demand as FindHud, for the weapon state text.
    if (!m_WeaponStateHud) {
        if (auto* text = GameObject::Find("WeaponState_TextMesh"))
            m_WeaponStateHud = text->GetComponent<PlayerWeaponStateScript>();
    }
    return static_cast<bool>(m_WeaponStateHud);
}

void PlayerWeaponControllerScript::OnPlayerSelectWeapon(int) {
    if (FindHud()) WeaponHUD->WeaponNormalColor();
}

void PlayerWeaponControllerScript::OnWeaponReady(GameObject* weapon) {
    if (!IsCurrent(weapon)) return;
    if (FindWeaponStateHud()) m_WeaponStateHud->OnPlayerWeaponReady();
    // Weapons that reload over time get their button colour from OnWeaponFired and LateUpdate
    // instead, so only the state text changes for them here.
    if (!FindHud() || m_Weapon->m_ReloadOverTime) return;
    if (m_Weapon->m_IsFiring)
        WeaponHUD->WeaponFiringColor();
    else
        WeaponHUD->WeaponNormalColor();
}

void PlayerWeaponControllerScript::OnWeaponStartReload(GameObject* weapon) {
    // A weapon that reloads over time does not announce its reload in the state text.
    if (!IsCurrent(weapon) || m_Weapon->m_ReloadOverTime) return;
    if (FindWeaponStateHud()) m_WeaponStateHud->OnPlayerWeaponStartReload();
}

void PlayerWeaponControllerScript::OnWeaponWaitToFire(GameObject* weapon) {
    if (!IsCurrent(weapon)) return;
    if (FindWeaponStateHud()) m_WeaponStateHud->OnPlayerWeaponWaitToFire();
}

void PlayerWeaponControllerScript::OnWeaponOverheat(GameObject* weapon) {
    if (!IsCurrent(weapon)) return;
    if (FindWeaponStateHud()) m_WeaponStateHud->OnPlayerWeaponOverheat();
    if (FindHud()) WeaponHUD->WeaponOverheatedColor();
}

void PlayerWeaponControllerScript::OnWeaponReloaded(GameObject* weapon) {
    if (!IsCurrent(weapon)) return;
    if (FindWeaponStateHud()) m_WeaponStateHud->OnPlayerWeaponReloaded();
    if (FindHud()) WeaponHUD->WeaponNormalColor();
}

void PlayerWeaponControllerScript::OnWeaponFired(GameObject*) {
    if (m_HovrenController) m_HovrenController->OnWeaponFireEffects();
    auto* w = m_Weapon.get();
    // Only weapons that reload over time are coloured per shot: the shot that empties the clip
    // shows the overheated colour at once, while earlier ones flash the button.
    if (!w || !w->m_ReloadOverTime) return;
    if (w->m_currentClipAmmo < 1) {
        if (FindHud()) WeaponHUD->WeaponOverheatedColor();
    } else {
        StartCoroutine("FiringButtonColorDelay");
    }
}

engine::Routine PlayerWeaponControllerScript::FiringButtonColorDelay() {
    // While this is set, LateUpdate leaves out its normal colour, which would otherwise wipe out
    // the flash in the same frame.
    FiringReloadableWeapon = true;
    if (FindHud()) WeaponHUD->WeaponFiringColor();
    co_await engine::WaitForSeconds(0.2f);
    // The panel is looked up again because it may have gone during the 0.2 second wait.
    if (FindHud()) WeaponHUD->WeaponNormalColor();
    FiringReloadableWeapon = false;
}

// ---- HUD after every frame -------------------------------------------------------------------------------

void PlayerWeaponControllerScript::LateUpdate() {
    // Order matters here: the normal colour is set first, so that the empty and overheat cases
    // further down can replace it.
    auto* w = m_Weapon.get();
    if (!w || !FindHud()) return;
    auto* hud = WeaponHUD.get();
    if (w->m_ReloadOverTime && w->m_currentClipAmmo > 0 && !FiringReloadableWeapon) hud->WeaponNormalColor();
    const WG group = w->m_weaponGroup;
    // These groups show their rounds, for example 3 of 8; the rest report 0 of 0. AMR shows a
    // count but leaves the counter's position as it was.
    if (group == WG::Rocket || group == WG::Missile || group == WG::Bomb || group == WG::AMR) {
        if (w->m_currentClipAmmo < 1) hud->WeaponOverheatedColor();
        if (group == WG::Bomb)
            hud->WeaponAmmoSideLocation(Vector3(9.32f, -295.43f, 0.0f), Vector3(93.54f, -295.43f, 0.0f));
        else if (group == WG::Rocket || group == WG::Missile)
            hud->WeaponAmmoSideLocation(Vector3(270.0f, -272.46f, 0.0f), Vector3(354.43f, -272.46f, 0.0f));
        hud->WeaponChangeAmmoCount(w->m_currentClipAmmo, w->m_ClipSize);
    } else {
        hud->WeaponChangeAmmoCount(0, 0);
    }
    if (group == WG::Cannon) {
        // An empty clip greys it as an overheat does, as it greys the clip weapons above: a finger held
        // through the reload fires nothing until it presses again.
        if (w->m_Overheated || (w->m_ClipSize > 0 && w->m_currentClipAmmo < 1)) hud->WeaponOverheatedColor();
        hud->WeaponOverheatedColorLerp(w->m_CurrentOverHeatPercent);
    }
}

ENGINE_COMPONENT(PlayerWeaponControllerScript) {
    using C = PlayerWeaponControllerScript;
    // Content addresses the flare count as "UserFlares", without the member's prefix. The
    // coroutine is registered because OnWeaponFired starts it by name.
    type.Field("m_CountermeasuresTemplate", &C::m_CountermeasuresTemplate)
        .Field("UserFlares", &C::m_UserFlares)
        .Method("FiringButtonColorDelay", &C::FiringButtonColorDelay);
}
