// The firing side of the Hovren controller: weapon selection, button, hold and salvo weapons with target
// painting, and the critical-strike roll.
#include <algorithm>

#include "combat/hovren/HovrenWeaponScript.h"
#include "combat/hovren/PlayerHovrenControllerScript.h"
#include "combat/hovren/PlayerWeaponControllerScript.h"
#include "combat/weapons/LockedByWeaponScript.h"
#include "combat/weapons/WeaponScript.h"
#include "core/events/MessageManagerScript.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

using engine::GameObject;
using engine::Vector3;
using MM = MessageManagerScript;

namespace {

// Targets may be gone or may carry no marker; both cases are quietly skipped.
void SetLockMarker(GameObject* target, bool locked) {
    if (!target) return;
    if (auto* marker = target->GetComponent<LockedByWeaponScript>()) marker->SetLocked(locked);
}

WeaponScript* CurrentWeapon(const PlayerWeaponControllerScript* controller) {
    return controller ? controller->m_Weapon.get() : nullptr;
}

}  // namespace

// ---- selection -------------------------------------------------------------------------------------------

void PlayerHovrenControllerScript::OnPlayerSelectWeapon(int index) {
    SelectWeapon(index);
}

void PlayerHovrenControllerScript::SelectWeapon(int index) {
    // An index outside the list or an empty slot leaves the current weapon, its painted targets
    // and the zoom untouched.
    if (index < 0 || index >= static_cast<int>(m_WeaponList.size())) return;
    GameObject* weapon = m_WeaponList[index].get();
    if (!weapon) return;
    if (auto* controller = m_WeaponController.get(); controller && weapon != controller->GetWeaponRef()) {
        // The stop must reach the old weapon, so it comes before SetWeaponRef. Picking the weapon
        // already in use skips this block but still clears the painted targets and resets the
        // zoom.
        controller->OnStopFiringWeapon();
        controller->SetWeaponRef(weapon);
        MM::PlayerSwitchWeaponEvent(weapon);
    }
    // Has to run before the profile is replaced, because the marks and the list belong to the
    // outgoing weapon. The check is needed since ClearPaintedTargets uses the profile without
    // testing it.
    if (m_CurrentWeaponProfile) ClearPaintedTargets();
    m_CurrentWeaponProfile = weapon->GetComponent<HovrenWeaponScript>();
    ResetZoom();
}

void PlayerHovrenControllerScript::ClearPaintedTargets() {
    auto* profile = m_CurrentWeaponProfile.get();
    for (auto& target : profile->m_SalvoTargetList) SetLockMarker(target.get(), false);
    profile->m_SalvoTargetList.clear();
    // A shot still waiting on the timer would otherwise fire under the next weapon. Clearing
    // m_IsFiring also matters, as OnPlayerFireWeapon starts no salvo while it is set.
    CancelInvoke("FireSingleSalvo");
    profile->m_IsFiring = false;
}

// ---- fire button -----------------------------------------------------------------------------------------

bool PlayerHovrenControllerScript::RollCriticalStrike() const {
    auto* profile = m_CurrentWeaponProfile.get();
    const int r = engine::Random::Range(0, 100);
    // The comparison is strict: a chance of 25 succeeds on a roll of 24 but not on 25, and a
    // chance of 0 fails even on a roll of 0.
    return profile && profile->m_criticalStrikeChance > static_cast<float>(r) &&
           profile->m_CanDoCriticalStrike;
}

void PlayerHovrenControllerScript::OnPlayerFireWeapon() {
    auto* profile = m_CurrentWeaponProfile.get();
    bool started = false;
    if (profile && (profile->m_FireOnTouch || profile->m_FireOnHold)) {
        // Weapons aimed by touch or hold ignore the fire button, unless they are salvo weapons,
        // for which the button launches what has been painted.
        if (!profile->m_SalvoOnRelease) return;
        m_LastSalvoTarget = nullptr;
        // Pressing again during a running salvo must not start a second chain of shots, and an
        // empty list has nothing to launch.
        if (!profile->m_IsFiring && !profile->m_SalvoTargetList.empty()) {
            profile->m_IsFiring = true;
            FireSingleSalvo();
            started = true;
        }
    } else if (auto* weapon = CurrentWeapon(m_WeaponController.get())) {
        if (RollCriticalStrike())
            weapon->FireCritical();
        else
            weapon->FireNormal();
        m_WeaponController->OnFireWeapon();
        started = true;
    }
    // Sent only if this press really started a shot or salvo, so a press that did nothing leaves
    // stealth alone.
    if (started && MyType == eVehicleType::STEALTH) MM::StealthOnOff(true);
}

void PlayerHovrenControllerScript::OnPlayerStopFiringWeapon() {
    if (m_WeaponController) m_WeaponController->OnStopFiringWeapon();
}

void PlayerHovrenControllerScript::OnFireModeEnd() {
    OnPlayerStopFiringWeapon();
}

// Fires at one painted target per call and schedules itself for the next. With an inactive A
// followed by B and C, the first call drops A and fires at B, and the second fires at C, finds the
// list empty and stops the weapon.
void PlayerHovrenControllerScript::FireSingleSalvo() {
    auto* profile = m_CurrentWeaponProfile.get();
    auto* controller = m_WeaponController.get();
    if (!profile || !controller) return;
    auto& list = profile->m_SalvoTargetList;
    GameObject* target = nullptr;
    while (!list.empty()) {
        // Copied before the erase, which would invalidate a reference to the front entry.
        engine::Ref<GameObject> next = list.front();
        list.erase(list.begin());
        // A null entry ends the search without a target, so this call fires nothing and the next
        // timed call carries on. Inactive entries are skipped within the same call.
        if (!next) break;
        if (next->activeInHierarchy()) {
            target = next.get();
            break;
        }
    }
    if (target) {
        controller->OnFireWeaponTarget(target);
        SetLockMarker(target, false);
    }
    if (list.empty()) {
        profile->m_IsFiring = false;
        controller->OnStopFiringWeapon();
        return;
    }
    // Keeps at most one shot pending, however this method was reached.
    CancelInvoke("FireSingleSalvo");
    auto* weapon = CurrentWeapon(controller);
    // m_RateOfFire is used as the delay until the next shot, not as shots per second, so a larger
    // value means slower fire.
    Invoke("FireSingleSalvo", weapon ? weapon->m_RateOfFire : 0.0f);
}

// ---- held finger -----------------------------------------------------------------------------------------

void PlayerHovrenControllerScript::OnInputTouchHold(int, Vector3 pos) {
    auto* profile = m_CurrentWeaponProfile.get();
    // A touch that launched a countermeasure stays blocked here until the next touch begins.
    if (m_FiredCountermeasure || !profile || !profile->m_FireOnHold) return;
    if (profile->m_SalvoOnRelease) {
        SalvoCurrentWeapon(pos);
        return;
    }
    if (m_Camera && m_WeaponController) {
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(m_Camera->ScreenPointToRay(pos), hit, 2500.0f, m_FireWeaponMask))
            m_WeaponController->OnFireWeaponPosition(hit.point());
    }
    profile->m_IsFiring = true;
}

void PlayerHovrenControllerScript::OnInputTouchEnd(int, Vector3) {
    // Lets a new touch paint the same unit again.
    m_LastSalvoTarget = nullptr;
}

void PlayerHovrenControllerScript::SalvoCurrentWeapon(const Vector3& screenPos) {
    auto* profile = m_CurrentWeaponProfile.get();
    auto* weapon = CurrentWeapon(m_WeaponController.get());
    if (!profile || !weapon) return;
    const int rounds = weapon->m_currentClipAmmo;
    // One painted target needs one round: with 4 rounds in the clip, a fourth target is accepted
    // and a fifth is not.
    if (rounds < 1 || static_cast<int>(profile->m_SalvoTargetList.size()) >= rounds) return;
    GameObject* best = FindBestWeaponTarget(screenPos);
    const float now = engine::Time::time();
    if (!best) {
        // The time counts from the last paint. If a unit was painted at 10.0 and the finger slips
        // off at 10.2, it is still remembered and returning adds nothing; a slip at 10.4 forgets
        // it, and returning paints it a second time.
        if (now - m_LastSalvoTargetTime > 0.25f) m_LastSalvoTarget = nullptr;
        return;
    }
    // A finger resting on one unit would otherwise add it again every frame.
    if (best == m_LastSalvoTarget.get()) return;
    m_LastSalvoTargetTime = now;
    m_LastSalvoTarget = best;
    profile->m_SalvoTargetList.emplace_back(best);
    MM::PlayerLockedOntoTarget(best);
    SetLockMarker(best, true);
}

bool PlayerHovrenControllerScript::TryDragIntoPainting(const Vector3& screenPos) {
    auto* profile = m_CurrentWeaponProfile.get();
    auto* weapon = CurrentWeapon(m_WeaponController.get());
    if (!profile || !weapon || !profile->m_FireOnHold || !profile->m_SalvoOnRelease) return false;
    if (weapon->m_currentClipAmmo < 1) return false;
    // Only a young drag can turn into painting. After m_DragOverrideTime it stays a camera drag,
    // even when it passes over a target.
    if (engine::Time::time() - m_DragStartTime >= m_DragOverrideTime) return false;
    if (!FindBestWeaponTarget(screenPos)) return false;
    // The input manager answers by ending the drag, and the finger's later frames arrive as holds,
    // which OnInputTouchHold turns into painting.
    MM::InputDragWaitOverrideEvent(true);
    m_LastDragPos = m_DragPos;
    return true;
}

GameObject* PlayerHovrenControllerScript::FindBestWeaponTarget(const Vector3& screenPos) const {
    if (!m_Camera) return nullptr;
    const engine::Ray ray = m_Camera->ScreenPointToRay(screenPos);
    GameObject* chosen = nullptr;
    float chosenDistance = 0.0f;
    // The wide sphere collects units near the finger's ray; the loop then prefers the one closest
    // to the finger on the screen, not the one closest to the camera.
    for (const auto& hit : engine::Physics::SphereCastAll(ray, 7.0f, 2500.0f, m_FireWeaponMask)) {
        GameObject* unit = hit.collider() ? hit.collider()->gameObject() : nullptr;
        if (!unit || !(unit->CompareTag("Vehicle") || unit->CompareTag("Soldier"))) continue;
        const Vector3 unitPos = unit->transform()->position();
        const Vector3 onScreen = m_Camera->WorldToScreenPoint(unitPos);
        const float d = (onScreen.xy() - screenPos.xy()).magnitude();
        // Tested before the ray cast below, so that cost is paid only for units that would win. On
        // a tie the earlier unit stays.
        if (chosen && d >= chosenDistance) continue;
        const float reach = Vector3::Distance(ray.origin, unitPos);
        // Looks for an obstacle along the finger's ray, up to the unit's distance. A blocked unit
        // never becomes the choice: with screen distances of 40, 25 (blocked) and 30, the unit at
        // 30 wins.
        if (engine::Physics::Raycast(ray.origin, ray.direction, reach, m_SalvoBlockMask)) continue;
        chosen = unit;
        chosenDistance = d;
    }
    return chosen;
}
