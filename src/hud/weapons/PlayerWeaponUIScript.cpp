/*
 * Gives a weapon its own reticle and shows it while that weapon is selected. Awake picks a
 * template by vehicle type, creates the reticle hidden and subscribes; the weapon-switch event
 * then shows or hides it. Update scales the accuracy ring and starts lock animations, which pass
 * through a shared queue so that one plays at a time. The mission end unsubscribes and disables
 * the component.
 */
#include "hud/weapons/PlayerWeaponUIScript.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "combat/hovren/HovrenWeaponScript.h"
#include "combat/hovren/PlayerHovrenControllerScript.h"
#include "combat/weapons/WeaponScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/shared/eVehicleType.h"
#include "engine/core/Instantiate.h"
#include "hud/framework/F_Animator.h"
#include "missions/MissionManagerScript.h"

using MM = MessageManagerScript;

void PlayerWeaponUIScript::Awake() {
    if (auto* hovren = engine::GameObject::FindWithTag("Hovren"))
        m_playerhovrenController = hovren->GetComponent<PlayerHovrenControllerScript>();
    // Needs the controller found above, and must run before InstantiateReticle, which copies the
    // template chosen here.
    ChangeReticleByVehicleClass();
    m_Weapon = GetComponent<WeaponScript>();
    m_HovrenWeapon = GetComponent<HovrenWeaponScript>();
    m_UICamera = engine::GameObject::FindWithTag("UICamera");
    InstantiateReticle();
    m_WeaponStateRef = engine::GameObject::Find("WeaponState_TextMesh");
    m_WeaponStateAmmoRef = engine::GameObject::Find("WeaponState_Ammo");
    MM::PlayerSwitchWeaponEventList.Subscribe(this, &PlayerWeaponUIScript::OnPlayerSwitchWeapon);
    MM::MissionEndEventList.Subscribe(this, &PlayerWeaponUIScript::OnMissionEnd);
    m_ListeningForEvents = true;
}

void PlayerWeaponUIScript::OnDestroy() {
    RemoveInputEventListeners();
}

// Reached from both the mission end and OnDestroy; the flag makes the second call do nothing.
void PlayerWeaponUIScript::RemoveInputEventListeners() {
    if (!m_ListeningForEvents) return;
    MM::PlayerSwitchWeaponEventList.Unsubscribe(this, &PlayerWeaponUIScript::OnPlayerSwitchWeapon);
    MM::MissionEndEventList.Unsubscribe(this, &PlayerWeaponUIScript::OnMissionEnd);
    m_ListeningForEvents = false;
}

void PlayerWeaponUIScript::OnMissionEnd(MissionManagerScript::MissionState) {
    RemoveInputEventListeners();
    SetEnabled(false);
}

void PlayerWeaponUIScript::ChangeReticleByVehicleClass() {
    // Without a controller, or for any other vehicle type, the template set in the scene stays in
    // use.
    if (!m_playerhovrenController) return;
    if (m_playerhovrenController->MyType == eVehicleType::HIGHALTITUDE)
        m_ReticleTemplate = m_highAltReticle;
    else if (m_playerhovrenController->MyType == eVehicleType::LOWALITITUDE)
        m_ReticleTemplate = m_lowAltReticle;
}

void PlayerWeaponUIScript::ChangeReticleForGuidedwarhead() {
    // The old reticle goes, or two would show for one weapon.
    if (m_ReticleRef) engine::Object::Destroy(m_ReticleRef.get());
    // These all refer to parts of the old reticle. InstantiateReticle appends to both lists, so
    // they have to be emptied before it runs.
    m_ReticleRef = nullptr;
    m_AccuracySprite = nullptr;
    m_AccuracyChildren.clear();
    m_ReticleAnimators.clear();
    m_ReticleTemplate = m_guidedRocketReticle;
    InstantiateReticle();
}

void PlayerWeaponUIScript::InstantiateReticle() {
    if (!m_ReticleTemplate) return;
    auto* reticle = engine::Instantiate(m_ReticleTemplate->gameObject());
    auto* t = reticle->transform();
    // Resets the copy's local placement, so offsets stored in the template do not carry over.
    t->SetLocalPosition(engine::Vector3(0, 0, 0));
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetLocalScale(engine::Vector3(1, 1, 1));
    m_ReticleRef = reticle;
    if (m_ScaleForCurrentAccuracy) {
        m_AccuracySprite = t->Find("AccScale");
        if (m_AccuracySprite) {
            // Gathers every descendant of "AccScale" at any depth, but not "AccScale" itself.
            std::function<void(engine::Transform*)> collect = [&](engine::Transform* node) {
                for (auto* child : node->children()) {
                    m_AccuracyChildren.emplace_back(child);
                    collect(child);
                }
            };
            collect(m_AccuracySprite.get());
        }
    }
    // The true argument includes inactive children, and the animators are gathered only for
    // weapons that track targets.
    if (m_FindTargetToTrack)
        for (auto* animator : reticle->GetComponentsInChildren<F_Animator>(true))
            m_ReticleAnimators.emplace_back(animator);
    // Stays hidden until OnPlayerSwitchWeapon names this weapon, and that holds for a replacement
    // reticle too.
    reticle->SetActive(false);
}

void PlayerWeaponUIScript::OnPlayerSwitchWeapon(engine::GameObject* weapon) {
    if (!m_ReticleRef) return;
    // The event goes out for every weapon, so each script compares the object with its own and
    // hides its reticle when another is chosen.
    if (weapon != gameObject()) {
        m_ReticleRef->SetActive(false);
        return;
    }
    m_ReticleRef->SetActive(true);
    if (m_WeaponStateRef) {
        // The state text moves under the reticle now in use. The position is local, so it is set
        // after the parent.
        m_WeaponStateRef->transform()->SetParent(m_ReticleRef->transform());
        m_WeaponStateRef->transform()->SetLocalPosition(engine::Vector3(100, 100, 0));
    }
    if (m_WeaponStateAmmoRef) {
        m_WeaponStateAmmoRef->transform()->SetParent(m_ReticleRef->transform());
        m_WeaponStateAmmoRef->transform()->SetLocalPosition(engine::Vector3(100, 50, 0));
    }
}

void PlayerWeaponUIScript::Update() {
    if (m_ScaleForCurrentAccuracy && m_Weapon) {
        // The pulse clock advances only while firing, so the ring's ripple stops where it is when
        // the shooting ends.
        if (m_Weapon->m_IsFiring) bumps += engine::Time::deltaTime();
        // With accuracy 5 of 10, minimum 0.1, m_MinScale 1 and a clock of 0, this is 0.4 * 0.5 + 1
        // + 0.05 = 1.25. The sine part adds between 0 and 0.1.
        const float s =
            (m_Weapon->m_CurrentAccuracy / m_Weapon->m_MaxAccuracy - m_Weapon->m_MinAccuracy) * 0.5f +
            m_MinScale + 0.05f * (std::sin(30.0f * bumps) + 1.0f);
        // A maximum accuracy of zero makes the division infinite or not a number, and such a scale
        // must not reach the transforms.
        if (m_AccuracySprite && std::isfinite(s)) {
            const float ring = std::max(1.0f, s);
            m_AccuracySprite->SetLocalScale(engine::Vector3(ring, ring, ring));
            // The inverse scale offsets the ring's growth: at 1.25 a direct child gets 0.8, and
            // 1.25 * 0.8 leaves its size at 1, so the ring spreads without enlarging its parts.
            for (auto& child : m_AccuracyChildren)
                if (child) child->SetLocalScale(engine::Vector3(1 / s, 1 / s, 1 / s));
        }
    }
    if (m_FindTargetToTrack && !m_ReticleAnimators.empty() && m_ReticleRef && m_ReticleRef->activeSelf() &&
        m_Weapon) {
        if (m_Weapon->FindTargetToTrack() && !targetted) {
            targetted = true;
            StartCoroutine(PlayReticleAnimation("LockOn", false));
        } else if (targetted) {
            targetted = false;
            StartCoroutine(PlayReticleAnimation("LockOff", false));
        }
    }
}

// Takes the name by value because the coroutine can outlive the caller's string.
engine::Routine PlayerWeaponUIScript::PlayReticleAnimation(std::string animName, bool) {
    // A name already waiting or still playing is not added twice, since an entry leaves the queue
    // only after its animation ends.
    if (std::find(queuedAnimations.begin(), queuedAnimations.end(), animName) == queuedAnimations.end())
        queuedAnimations.push_back(animName);
    // One running coroutine drains the queue; later calls just add their name and leave.
    if (animating) co_return;
    animating = true;
    while (!queuedAnimations.empty()) {
        // A copy, because other calls may push to the vector and move its elements while this one
        // is suspended.
        const std::string name = queuedAnimations.front();
        // All animators start together, but only the last live one is waited for. It is tested
        // again each frame because the reticle can be replaced meanwhile.
        engine::Ref<F_Animator> last;
        for (auto& animator : m_ReticleAnimators) {
            if (!animator) continue;
            animator->Play(name, false);
            last = animator;
        }
        // If that animator lacks the animation, one frame passes instead of a wait for it to
        // finish.
        if (last && last->HasAnimationByName(name)) {
            while (last && last->IsAnimating()) co_await engine::WaitForEndOfFrame();
        } else {
            co_await engine::WaitForEndOfFrame();
        }
        queuedAnimations.erase(queuedAnimations.begin());
        // A one-second gap separates animations; names added during it are picked up when the loop
        // tests the queue again.
        co_await engine::WaitForSeconds(1.0f);
    }
    // Cleared only once the queue is empty, so the next request starts a new drain.
    animating = false;
}

ENGINE_COMPONENT(PlayerWeaponUIScript) {
    type.Field("m_lowAltReticle", &PlayerWeaponUIScript::m_lowAltReticle)
        .Field("m_highAltReticle", &PlayerWeaponUIScript::m_highAltReticle)
        .Field("m_guidedRocketReticle", &PlayerWeaponUIScript::m_guidedRocketReticle)
        .Field("m_ReticleTemplate", &PlayerWeaponUIScript::m_ReticleTemplate)
        .Field("m_ScaleForCurrentAccuracy", &PlayerWeaponUIScript::m_ScaleForCurrentAccuracy)
        .Field("m_MinScale", &PlayerWeaponUIScript::m_MinScale)
        .Field("m_FindTargetToTrack", &PlayerWeaponUIScript::m_FindTargetToTrack);
}
