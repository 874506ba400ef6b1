/*
 * Runs a unit's marker on the HUD: team sprite, off-screen sprite with chevrons, health, damage
 * and lock images, and mission icons. OnSetTeam matches the unit's layer to an entry of the team
 * list, and the team images are then reached through that current entry. OnOnScreen and
 * OnOffScreen swap the two sets of images, while hits and locks enlarge sprites at once.
 * LateUpdate eases opacity and scale every frame: TargetAlpha decides the opacity to aim for, and
 * m_ScaleWaitTime holds the enlarged team images for a moment first.
 */
#include "hud/markers/UIUnitIdentScript.h"

#include <algorithm>
#include <string>

#include "audio/GameSoundScript.h"
#include "combat/special/JammerJeepFunctionality.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/ScreenControls.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/CanvasGroup.h"
#include "hud/panels/D_Panel_HUDMainMenu.h"
#include "missions/MissionManagerScript.h"

using engine::Vector3;
using MM = MessageManagerScript;

namespace {

// Switches only the image component, while ActivateImage switches the whole object. An icon shows
// only when both are on, so the two must not be treated as interchangeable.
void SwitchImage(engine::Image* image, bool on) {
    if (image) image->SetEnabled(on);
}

void ActivateImage(engine::Image* image, bool on) {
    if (image) image->gameObject()->SetActive(on);
}

using controls::Show;

/// Sets a scale easing towards its rest; once there, the same scale is not set again every frame (which
/// would mark the sprite's subtree moved for nothing).
void SettleScale(engine::Transform* t, const Vector3& scale) {
    const Vector3& now = t->localScale();
    // The comparison is exact, since a tolerance could leave the sprite resting slightly off its
    // final size.
    if (now.x == scale.x && now.y == scale.y && now.z == scale.z) return;
    t->SetLocalScale(scale);
}

// Goes by the object's name, case-sensitively, and not by isSAMLauncher. Renaming the object
// therefore changes how LateUpdate handles its opacity.
bool IsSamMarker(const engine::GameObject* o) {
    return o->name().find("SAM") != std::string::npos;
}

}  // namespace

// Null for an index outside the list, which callers test for instead of the index. The pointer
// leads into the vector, so it must not be kept across a change of the list's size.
UIUnitIdentScript::TeamInfo* UIUnitIdentScript::CurrentTeam() {
    if (m_CurrentTeamInfo < 0 || m_CurrentTeamInfo >= static_cast<int>(m_TeamInfoList.size())) return nullptr;
    return &m_TeamInfoList[static_cast<std::size_t>(m_CurrentTeamInfo)];
}

void UIUnitIdentScript::Awake() {
    m_Transform = transform();
    if (auto* camera = engine::GameObject::FindWithTag("MainCamera"))
        m_MainCameraTransform = camera->transform();
    ActivateImage(m_MissionObjectiveSprite.get(), isMissionObjective);
    ActivateImage(m_MissionChallengeSprite.get(), isChallengeObjective);
    ActivateImage(m_LaserDesignatorScreenSprite.get(), isLaserDesignated);
    ActivateImage(m_MissionObjectiveOffScreenSprite.get(), isMissionObjective);
    // The rest scales are read before a hit or lock alters them, because later sizes are multiples
    // of these.
    if (m_HealthBarSprite) m_DefaultHealthBarScale = m_HealthBarSprite->transform()->localScale();
    if (m_LockSprite) m_DefaultLockSpriteScale = m_LockSprite->transform()->localScale();
    m_TraceMask = engine::LayerMask::GetMask({"Ground"});
    MM::ActivateTutorialMarkerEventList.Subscribe(this, &UIUnitIdentScript::ActivateMarker);
    // The fade in TargetAlpha divides by m_MaxAlphaDistance minus this value, so the maximum must
    // be set above 30.
    m_MinAlphaDistance = 30.0f;
}

void UIUnitIdentScript::OnDestroy() {
    MM::ActivateTutorialMarkerEventList.Unsubscribe(this, &UIUnitIdentScript::ActivateMarker);
}

// A marker that is enabled again starts undamaged. With the stored health back at 1, OnOnScreen
// keeps the bars hidden until the next hit.
void UIUnitIdentScript::OnEnable() {
    if (m_HealthBarSprite) {
        m_HealthBarSprite->SetEnabled(false);
        m_HealthBarSprite->transform()->SetLocalScale(m_DefaultHealthBarScale);
    }
    m_HealthBarPct = 1.0f;
    SwitchImage(m_HealthBarBackSprite.get(), false);
    if (m_DamageBarSprite) {
        // Hidden by opacity: LateUpdate never raises this alpha, so the bar stays invisible until
        // OnDamageTaken colours it white.
        m_DamageBarSprite->color.a = 0.0f;
        m_DamageBarSprite->transform()->SetLocalScale(m_DefaultHealthBarScale);
    }
}

void UIUnitIdentScript::OnDisable() {
    transform()->SetLocalScale(Vector3::one());
    if (TeamInfo* team = CurrentTeam(); team && team->m_SpriteRef && m_Color != team->m_SpriteRef->color)
        m_Color = team->m_SpriteRef->color;
    m_InUnitIdentZone = false;
}

// Hides the images of every team and then enables the main sprite of a team whose mask holds the
// unit's layer. A later match replaces an earlier one as the current team, and with no match the
// previous index stays.
void UIUnitIdentScript::OnSetTeam(engine::GameObject* unit) {
    m_UnitTransform = unit ? unit->transform() : nullptr;
    m_InUnitECMZone = false;
    for (std::size_t i = 0; i < m_TeamInfoList.size(); ++i) {
        TeamInfo& team = m_TeamInfoList[i];
        SwitchImage(team.m_SpriteRef.get(), false);
        Show(team.m_OffScreenSpriteRef.get(), false);
        // m_Layer is a bit mask: a unit on layer 9 matches when the bit of value 512 is set.
        if (!unit || (team.m_Layer & (1 << unit->layer())) == 0) continue;
        m_CurrentTeamInfo = static_cast<int>(i);
        if (team.m_SpriteRef) {
            m_Color = team.m_SpriteRef->color;
            team.m_SpriteRef->SetEnabled(true);
        }
        m_Color.a = 0.0f;  // fades in
    }
}

// Unlike the other overload, this leaves the current team entry unchanged. Only an ally gets a new
// m_Color, which LateUpdate then writes to the current team's sprite.
void UIUnitIdentScript::OnSetTeam(engine::GameObject* unit, bool hackerActive) {
    for (TeamInfo& team : m_TeamInfoList) {
        SwitchImage(team.m_SpriteRef.get(), false);
        Show(team.m_OffScreenSpriteRef.get(), false);
    }
    if (unit && MissionManagerScript::IsAlly(unit))
        m_Color = hackerActive ? engine::Color(1, 0, 0, 1) : engine::Color(0, 1, 0, 1);
}

// Only sets the enlarged scale; the caller must also set m_ScaleWaitTime, or LateUpdate may start
// easing it back at once. With isSAMLauncher the 2.0 is also the rest size of the off-screen
// sprite, so that one does not shrink again.
void UIUnitIdentScript::PopTeamImages(const TeamInfo& team) {
    if (team.m_SpriteRef) team.m_SpriteRef->transform()->SetLocalScale(Vector3::one() * 1.25f);
    if (team.m_OffScreenSpriteRef)
        team.m_OffScreenSpriteRef->transform()->SetLocalScale(Vector3::one() *
                                                              (isSAMLauncher ? 2.0f : 1.25f));
}

// Can be called repeatedly: the jump in scale happens only on the change from off screen, while
// the event is sent and the images are refreshed on every call.
void UIUnitIdentScript::OnOnScreen(engine::GameObject* unit) {
    TeamInfo* team = CurrentTeam();
    // m_OnScreen still holds the previous state here, so it must not be set before this test.
    if (!m_OnScreen && team) {
        PopTeamImages(*team);
        m_ScaleWaitTime = engine::Time::time() + 0.25f;
    }
    MM::UnitOnScreen(unit);
    m_OnScreen = true;
    if (team) {
        EnableDisableAllChevrons(false);
        if (team->m_SpriteRef) team->m_SpriteRef->gameObject()->SetActive(true);
        Show(team->m_OffScreenSpriteRef.get(), false);
    }
    // The bars return only for a unit already damaged; at full health they stay hidden.
    if (m_HealthBarSprite && m_HealthBarPct < 1.0f) {
        m_HealthBarSprite->SetEnabled(true);
        SwitchImage(m_HealthBarBackSprite.get(), true);
        SwitchImage(m_DamageBarSprite.get(), true);
    }
    SwitchImage(m_MissionObjectiveSprite.get(), isMissionObjective);
    SwitchImage(m_MissionChallengeSprite.get(), isChallengeObjective);
    SwitchImage(m_LaserDesignatorScreenSprite.get(), isLaserDesignated);
    SwitchImage(m_MissionObjectiveOffScreenSprite.get(), false);
    SwitchImage(m_LockSprite.get(), m_IsLockedOn);
}

// The main sprite loses its whole object, the other on-screen images only their component.
// OnOnScreen undoes each in the same way, so a change to one method needs its match in the other.
void UIUnitIdentScript::OnOffScreen(engine::GameObject*) {
    m_OnScreen = false;
    if (TeamInfo* team = CurrentTeam()) {
        if (team->m_SpriteRef) team->m_SpriteRef->gameObject()->SetActive(false);
        Show(team->m_OffScreenSpriteRef.get(), true);
    }
    SwitchImage(m_MissionObjectiveOffScreenSprite.get(), isMissionObjective);
    for (engine::Image* image :
         {m_MissionObjectiveSprite.get(), m_MissionChallengeSprite.get(), m_LaserDesignatorScreenSprite.get(),
          m_HealthBarSprite.get(), m_HealthBarBackSprite.get(), m_DamageBarSprite.get(), m_LockSprite.get()})
        SwitchImage(image, false);
}

// Null unless the current team both wants chevrons and has an off-screen sprite, so the chevron
// checks need a single test.
UIUnitIdentScript::TeamInfo* UIUnitIdentScript::ChevronTeam() {
    TeamInfo* team = CurrentTeam();
    return team && team->m_showOffScreenChevrons && team->m_OffScreenSpriteRef ? team : nullptr;
}

void UIUnitIdentScript::EnableDisableAllChevrons(bool on) {
    if (TeamInfo* team = CurrentTeam())
        for (auto* chevron : {team->m_OffScreenSpriteRefLeft.get(), team->m_OffScreenSpriteRefRight.get(),
                              team->m_OffScreenSpriteRefTop.get(), team->m_OffScreenSpriteRefBottom.get()})
            Show(chevron, on);
}

void UIUnitIdentScript::CheckForCheveronLeftRight(float x) {
    TeamInfo* team = ChevronTeam();
    if (!team) return;
    engine::GameObject* chevron =
        x >= 0 ? team->m_OffScreenSpriteRefRight.get() : team->m_OffScreenSpriteRefLeft.get();
    // A chevron already showing ends the call, which avoids switching objects off and on when the
    // side has not changed. An x of zero counts as right.
    if (!chevron || chevron->activeInHierarchy()) return;
    EnableDisableAllChevrons(false);
    chevron->SetActive(true);
}

void UIUnitIdentScript::CheckForCheveronTopBottom(float y) {
    TeamInfo* team = ChevronTeam();
    if (!team) return;
    // Zero counts as top, and larger y means higher up.
    engine::GameObject* chevron =
        y >= 0 ? team->m_OffScreenSpriteRefTop.get() : team->m_OffScreenSpriteRefBottom.get();
    if (!chevron || chevron->activeInHierarchy()) return;
    EnableDisableAllChevrons(false);
    chevron->SetActive(true);
}

// Leaves the side chevron showing, or the vertical one if the team has no chevron for that side.
// With x = 400 and y = -300 the candidates are right and bottom, and right is the one that stays
// on.
void UIUnitIdentScript::CheckForCheveronCorner(float x, float y) {
    TeamInfo* team = ChevronTeam();
    if (!team) return;
    engine::GameObject* vertical =
        y >= 0 ? team->m_OffScreenSpriteRefTop.get() : team->m_OffScreenSpriteRefBottom.get();
    engine::GameObject* side =
        x >= 0 ? team->m_OffScreenSpriteRefRight.get() : team->m_OffScreenSpriteRefLeft.get();
    if (vertical && !vertical->activeInHierarchy()) {
        // The top or bottom check would hide them all and show its own; the side's would then hide that.
        EnableDisableAllChevrons(false);
        (side ? side : vertical)->SetActive(true);
        return;
    }
    // Here the vertical chevron is missing or already showing; in the latter case the side check
    // replaces it.
    CheckForCheveronLeftRight(x);
}

void UIUnitIdentScript::OnDamageTaken(float healthPct) {
    if (TeamInfo* team = CurrentTeam()) PopTeamImages(*team);
    // A hit holds the enlarged images for 0.1 s, and it overwrites the 0.25 s hold of a unit that
    // has just come on screen.
    m_ScaleWaitTime = engine::Time::time() + 0.1f;
    // At 1.0 or above only the jump in scale takes place; the bars and the stored health stay as
    // they are.
    if (healthPct >= 1.0f || !m_HealthBarSprite) return;
    m_HealthBarSprite->SetEnabled(true);
    SwitchImage(m_HealthBarBackSprite.get(), true);
    // Red below half and yellow from exactly 0.5 up. Both are fully opaque until the next
    // LateUpdate applies the marker's own alpha.
    const engine::Color bar = healthPct < 0.5f ? engine::Color(1, 0, 0, 1) : engine::Color(1, 1, 0, 1);
    if (m_HealthBarSprite->color != bar) m_HealthBarSprite->color = bar;
    if (m_DamageBarSprite) {
        m_DamageBarSprite->color = engine::Color::white();
        // Uses the health from before this hit, so it must run before m_HealthBarPct is
        // overwritten. Going from 0.8 to 0.6, the damage bar takes 0.8 of the rest width and the
        // health bar 0.6, and the difference is the loss.
        m_DamageBarSprite->transform()->SetLocalScale(Vector3(m_DefaultHealthBarScale.x * m_HealthBarPct,
                                                              m_DefaultHealthBarScale.y,
                                                              m_DefaultHealthBarScale.z));
    }
    m_HealthBarPct = healthPct;
    m_HealthBarSprite->transform()->SetLocalScale(
        Vector3(m_DefaultHealthBarScale.x * healthPct, m_DefaultHealthBarScale.y, m_DefaultHealthBarScale.z));
}

// Ignored while CanFireWeapon is false. The sound plays once per lock, but each further call
// starts the sprite's shrinking again from 2.5 times its rest scale.
void UIUnitIdentScript::OnLockedOn() {
    if (!D_Panel_HUDMainMenu::CanFireWeapon) return;
    if (!m_IsLockedOn) {
        m_IsLockedOn = true;
        if (m_LockSound) m_LockSound->PlaySound();
    }
    if (!m_LockSprite) return;
    m_LockSprite->transform()->SetLocalScale(m_DefaultLockSpriteScale * 2.5f);
    m_LockSprite->SetEnabled(true);
    engine::Debug::LogError("Locking sprite enabled");
}

void UIUnitIdentScript::OnLockLost() {
    m_IsLockedOn = false;
    SwitchImage(m_LockSprite.get(), false);
}

// Counts time while both flags are set. Once StartTime passes m_SniperEffectTime, m_IsNotSniper
// turns false and TargetAlpha returns 0 until OnEnterSniperFunctionality sets it again.
void UIUnitIdentScript::UpdateSniperFunctionality() {
    if (!m_IsNotSniper || !m_IsGOSniper) return;
    StartTime += engine::Time::deltaTime();
    if (StartTime > m_SniperEffectTime) m_IsNotSniper = false;
}

void UIUnitIdentScript::OnEnterSniperFunctionality() {
    m_IsNotSniper = true;
    m_IsGOSniper = true;
    // Entering again while the clock runs starts the full time over.
    StartTime = 0.0f;
}

// An event with another id clears the objective state, so a marker loses it when the tutorial
// moves on. An allied unit does not take it even when the id matches.
void UIUnitIdentScript::ActivateMarker(int id) {
    const engine::GameObject* unit = m_UnitTransform ? m_UnitTransform->gameObject() : nullptr;
    isMissionObjective = id == uiID && !(unit && MissionManagerScript::IsAlly(unit));
    ActivateImage(m_MissionObjectiveSprite.get(), isMissionObjective);
}

void UIUnitIdentScript::SetObjectiveTarget() {
    isMissionObjective = true;
    ActivateImage(m_MissionObjectiveSprite.get(), true);
    // The off-screen icon stays hidden until OnOffScreen enables it from the flag.
    SwitchImage(m_MissionObjectiveOffScreenSprite.get(), false);
}

void UIUnitIdentScript::SetChallengeTarget() {
    // The flag must be kept along with the object's state, because OnOnScreen sets the image
    // component from it.
    isChallengeObjective = true;
    ActivateImage(m_MissionChallengeSprite.get(), true);
}

void UIUnitIdentScript::DisableChallengeMarker() {
    isChallengeObjective = false;
    ActivateImage(m_MissionChallengeSprite.get(), false);
}

void UIUnitIdentScript::SetLaserDesignatedIcon() {
    if (isLaserDesignated) return;
    isLaserDesignated = true;
    ActivateImage(m_LaserDesignatorScreenSprite.get(), true);
}

void UIUnitIdentScript::DisableLaserDesignator() {
    isLaserDesignated = false;
    ActivateImage(m_LaserDesignatorScreenSprite.get(), false);
}

// Shrinks the main sprites to nothing; LateUpdate then grows the current team's sprite back to
// full size once the scale hold is over.
void UIUnitIdentScript::OnFOVChange() {
    for (TeamInfo& team : m_TeamInfoList)
        if (team.m_SpriteRef) team.m_SpriteRef->transform()->SetLocalScale(Vector3::zero());
}

// Tests the conditions that hide the marker first, then returns the desired alpha for teams
// without a distance fade, and only then pays for a ray. It also advances the sniper clock, so a
// second call in the same frame would make that time run out sooner.
float UIUnitIdentScript::TargetAlpha() {
    float t = m_DesiredLOSAlpha;
    UpdateSniperFunctionality();
    if (!m_IsNotSniper || JammerJeepFunctionality::UIUnitIndentDisable || m_InUnitECMZone) return 0.0f;
    TeamInfo* team = CurrentTeam();
    if (!team || !team->m_FadeOnDistance) return t;
    if (!m_InUnitIdentZone) return 0.0f;
    if (t <= 0.0f || !m_MainCameraTransform || !m_UnitTransform) return t;
    // The fade follows the unit's distance from the ground point the camera looks at, not from the
    // camera. With a maximum of 130, a unit 80 away from that point gets 1 - (80 - 30) / (130 -
    // 30) = 0.5. If the ray meets no ground within 2500, the desired alpha stands.
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(m_MainCameraTransform->position(), m_MainCameraTransform->forward(), hit,
                                 2500.0f, m_TraceMask)) {
        const float d = engine::Mathf::Clamp(Vector3::Distance(m_UnitTransform->position(), hit.point()),
                                             m_MinAlphaDistance, m_MaxAlphaDistance);
        t = std::min(t, 1.0f - (d - m_MinAlphaDistance) / (m_MaxAlphaDistance - m_MinAlphaDistance));
    }
    return t;
}

void UIUnitIdentScript::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    const float t = TargetAlpha();
    TeamInfo* team = CurrentTeam();
    // A marker with SAM in its name does not fade while off screen: m_Color.a keeps its last
    // value, and the off-screen sprite is switched on whenever the target is above zero.
    if (m_OnScreen || !IsSamMarker(gameObject())) {
        // Closes a share of the gap each frame: at 0.02 s the share is 0.05, so from 0 towards 1
        // the alpha goes to 0.05 and then 0.0975.
        if (m_Color.a != t) m_Color.a = engine::Mathf::Lerp(m_Color.a, t, 2.5f * dt);
    } else if (t > 0.0f && team) {
        Show(team->m_OffScreenSpriteRef.get(), true);
    }
    if (!team) return;
    const bool settled = engine::Time::time() > m_ScaleWaitTime;
    // Clamped so that a frame longer than 0.1 s lands on the rest scale and not beyond it.
    const float factor = engine::Mathf::Clamp(10.0f * dt, 0.0f, 1.0f);
    if (team->m_SpriteRef) {
        if (team->m_SpriteRef->color != m_Color) team->m_SpriteRef->color = m_Color;
        if (settled) {
            engine::Transform* s = team->m_SpriteRef->transform();
            SettleScale(s, Vector3::Lerp(s->localScale(), Vector3::one(), factor));
        }
    }
    if (team->m_OffScreenSpriteRef) {
        // The group's alpha covers the sprite's children as well. With isSAMLauncher the sprite is
        // left at its own opacity.
        if (!isSAMLauncher)
            if (auto* group = team->m_OffScreenSpriteRef->GetComponent<engine::CanvasGroup>();
                group && group->alpha != m_Color.a)
                group->alpha = m_Color.a;
        if (settled) {
            // Starts from the main sprite's scale, already eased above, so the off-screen sprite
            // runs one step ahead. With a factor of 0.2 and both at 1.25, the main sprite goes to
            // 1.2 and this one to 1.16.
            const Vector3 from =
                team->m_SpriteRef ? team->m_SpriteRef->transform()->localScale() : Vector3::one();
            SettleScale(team->m_OffScreenSpriteRef->transform(),
                        isSAMLauncher ? Vector3::one() * 2.0f : Vector3::Lerp(from, Vector3::one(), factor));
        }
    }
    if (m_HealthBarSprite) {
        m_HealthBarSprite->color.a = m_Color.a;
        // The minimum lets the damage bar fade with the marker but not return with it; only a new
        // hit makes it opaque again.
        if (m_DamageBarSprite) m_DamageBarSprite->color.a = std::min(m_Color.a, m_DamageBarSprite->color.a);
    }
    if (m_LockSprite && m_LockSprite->enabled()) {
        engine::Transform* lock = m_LockSprite->transform();
        const Vector3 s = lock->localScale();
        // The lock sprite shrinks at a steady 10 units per second on each axis and stops exactly
        // at rest. From 2.5 to a rest scale of 1 that takes 0.15 s.
        const float step = 10.0f * dt;
        lock->SetLocalScale(Vector3(engine::Mathf::MoveTowards(s.x, m_DefaultLockSpriteScale.x, step),
                                    engine::Mathf::MoveTowards(s.y, m_DefaultLockSpriteScale.y, step),
                                    engine::Mathf::MoveTowards(s.z, m_DefaultLockSpriteScale.z, step)));
    }
}

// The lock state, the stored health, m_DesiredLOSAlpha and m_MinAlphaDistance are not registered
// here; they are set from code.
ENGINE_COMPONENT(UIUnitIdentScript) {
    type.Field("uiID", &UIUnitIdentScript::uiID)
        .Field("m_TeamInfoList", &UIUnitIdentScript::m_TeamInfoList)
        .Field("m_HealthBarSprite", &UIUnitIdentScript::m_HealthBarSprite)
        .Field("m_HealthBarBackSprite", &UIUnitIdentScript::m_HealthBarBackSprite)
        .Field("m_DamageBarSprite", &UIUnitIdentScript::m_DamageBarSprite)
        .Field("m_MissionChallengeSprite", &UIUnitIdentScript::m_MissionChallengeSprite)
        .Field("m_MissionObjectiveSprite", &UIUnitIdentScript::m_MissionObjectiveSprite)
        .Field("m_MissionObjectiveOffScreenSprite", &UIUnitIdentScript::m_MissionObjectiveOffScreenSprite)
        .Field("m_LaserDesignatorScreenSprite", &UIUnitIdentScript::m_LaserDesignatorScreenSprite)
        .Field("isMissionObjective", &UIUnitIdentScript::isMissionObjective)
        .Field("isChallengeObjective", &UIUnitIdentScript::isChallengeObjective)
        .Field("isLaserDesignated", &UIUnitIdentScript::isLaserDesignated)
        .Field("m_LockSprite", &UIUnitIdentScript::m_LockSprite)
        .Field("m_LockSound", &UIUnitIdentScript::m_LockSound)
        .Field("m_MaxAlphaDistance", &UIUnitIdentScript::m_MaxAlphaDistance)
        .Field("isSAMLauncher", &UIUnitIdentScript::isSAMLauncher)
        .Field("m_SniperEffectTime", &UIUnitIdentScript::m_SniperEffectTime)
        .Method("SetChallengeTarget", &UIUnitIdentScript::SetChallengeTarget)
        .Method("SetObjectiveTarget", &UIUnitIdentScript::SetObjectiveTarget)
        .Method("OnFOVChange", &UIUnitIdentScript::OnFOVChange);
}
