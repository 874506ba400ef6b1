/*
 * Builds a container for each equipped consumable that passes the limit and count checks, then
 * keeps the containers in step with game events. Awake subscribes, fills the grids from
 * GlobalManager's equipped list and shows those of the last used aircraft class; OnDestroy undoes
 * the subscriptions. Clicking a strike sends the fire event and, if it can launch, spends one unit
 * and starts the gauge; the reloaded event later ends the gauge and refreshes the button.
 * Containers are found again by object name, which is the consumable's type name, in the list of
 * their class.
 */
#include "hud/status/HUDConsumableManager.h"

#include <algorithm>
#include <cctype>

#include "core/events/MessageManagerScript.h"
#include "core/foundations/ScreenControls.h"
#include "core/foundations/TextHelpers.h"
#include "core/foundations/UtilityClass.h"
#include "core/persistence/ConsumableLoadOut.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "engine/rendering/Sprite.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/status/HUDConsumableContainer.h"
#include "hud/weapons/SpecialWeaponController.h"
#include "menu/widgets/ColorManager.h"
#include "missions/MissionData.h"
#include "missions/TutorialManager.h"

using MM = MessageManagerScript;
using Consumable = TypeInfoScript::ConsumableType;

namespace {

// The name is lowercased before it joins the path, so icon resources need lower-case names, as in
// "UIIcons/ConsumableIcon/ha_airstrike".
engine::Sprite* ConsumableIcon(const std::string& name) {
    return GeneralUtils::UtilityClass::Load<engine::Sprite>("UIIcons/ConsumableIcon/" +
                                                            TextHelpers::ToLower(name));
}

using controls::Show;

// A missing grid counts as empty, which hides the perk text and lets the placeholder strike
// appear.
int ChildCount(const engine::GameObject* o) {
    return o ? o->transform()->childCount() : 0;
}

}  // namespace

void HUDConsumableManager::Awake() {
    MM::PassiveConsumableWeaponSelectionEventList.Subscribe(this, &HUDConsumableManager::WeaponSelected);
    MM::PVPVehicleAlterdEventList.Subscribe(this, &HUDConsumableManager::ActivateHudConsumable);
    MM::ReloadedSpecialWeaponEventList.Subscribe(this, &HUDConsumableManager::ReloadedSpecailWeapon);
    MM::SpecialWeaponReloadTimerEventList.Subscribe(this,
                                                    &HUDConsumableManager::SpecialWeaponReloadingTimers);
    // The grids must be filled before a class is activated, because activation counts their
    // children to decide on the perk text and the placeholder.
    SetHudConsumables();
    auto* global = GlobalManager::Get();
    ActivateHudConsumable(global ? global->GetLastUsedVehicleType() : eVehicleType::ANY);
}

// The event lists are static and can outlive this object, so each subscription made in Awake is
// removed here with the same handler.
void HUDConsumableManager::OnDestroy() {
    MM::PassiveConsumableWeaponSelectionEventList.Unsubscribe(this, &HUDConsumableManager::WeaponSelected);
    MM::PVPVehicleAlterdEventList.Unsubscribe(this, &HUDConsumableManager::ActivateHudConsumable);
    MM::ReloadedSpecialWeaponEventList.Unsubscribe(this, &HUDConsumableManager::ReloadedSpecailWeapon);
    MM::SpecialWeaponReloadTimerEventList.Unsubscribe(this,
                                                      &HUDConsumableManager::SpecialWeaponReloadingTimers);
}

eVehicleType HUDConsumableManager::GetVehicleType(Consumable type) {
    // The class follows from the enum's number: 49 gives LOWALITITUDE and 50 gives HIGHALTITUDE.
    // Renumbering ConsumableType would therefore move entries to the other list and grids.
    return static_cast<int>(type) > 49 ? eVehicleType::HIGHALTITUDE : eVehicleType::LOWALITITUDE;
}

engine::Color HUDConsumableManager::SetAlphaColor(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

std::vector<engine::Ref<HUDConsumableContainer>>& HUDConsumableManager::ListOf(Consumable type) {
    return GetVehicleType(type) == eVehicleType::HIGHALTITUDE ? Ha_lstConsmableCont : La_lstConsmableCont;
}

// Relies on the object name given in SetHudConsumables. Returns null when the type got no
// container, for instance because its class was already full, so callers have to check.
HUDConsumableContainer* HUDConsumableManager::ContainerOf(Consumable type) {
    const std::string name = ConsumableLoadOut::TypeName(type);
    for (auto& c : ListOf(type))
        if (c && c->gameObject()->name() == name) return c.get();
    return nullptr;
}

int HUDConsumableManager::GetConsumableCount(Consumable type) const {
    auto* global = GlobalManager::Get();
    if (!global) return 0;
    // In a trial mission the count comes from the trial stock minus the uses counted here, not
    // from the profile: a stock of 3 after one use gives 2.
    if (const auto& mission = global->m_CurrentSelectedMission;
        mission && mission->MissionCategory() == eMissionCategory::Try_Before_Buy &&
        mission->ConsumableToTry())
        return global->TBBActiveConsumableCount - m_ConsumableUsed;
    return global->m_playerProfile ? global->m_playerProfile->GetConsumableCount(type) : 0;
}

void HUDConsumableManager::SetHudConsumables() {
    // Cleared before the counts are read below, since a trial count subtracts it.
    m_ConsumableUsed = 0;
    auto* global = GlobalManager::Get();
    if (!global) return;
    for (const Consumable t : global->m_equippedConsumables) {
        const bool high = GetVehicleType(t) == eVehicleType::HIGHALTITUDE;
        auto& list = ListOf(t);
        // Strikes and boosts of one class share this limit. A fourth entry for a class is skipped,
        // while the loop goes on for the other class.
        if (static_cast<int>(list.size()) >= kMaxPerClass) continue;
        const bool active = GlobalManager::IsActiveConsumable(t);
        const int n = GetConsumableCount(t);
        // A strike needs at least one unit to get a button; a boost is still shown at 0 and
        // dropped only for a negative count.
        if (active ? n < 1 : n < 0) continue;
        HUDConsumableContainer* templ = active ? m_Activeconsumable.get() : m_Passiveconsumable.get();
        engine::GameObject* grid =
            active ? (high ? m_HaGrid : m_LaGrid).get() : (high ? m_PassiveHaGrid : m_PassiveLaGrid).get();
        if (!templ || !grid) continue;
        // Taken before the copy is made, so that the copy does not count itself in its own delay.
        const int before = ChildCount(grid);
        auto* copy = engine::Instantiate(templ->gameObject(), grid->transform(), false)
                         ->GetComponent<HUDConsumableContainer>();
        if (active) {
            // The buttons' intros play one after another.
            for (auto* tween : copy->GetComponentsInChildren<engine::TweenAnimation>(true))
                if (tween->id == "Intro") {
                    // With a duration of 0.3 seconds and 0, 1 or 2 children already in the grid,
                    // the delay is 0, 0.3 or 0.6 seconds.
                    tween->delay = tween->duration * static_cast<float>(before);
                    break;
                }
        }
        copy->gameObject()->SetActive(true);
        // This name is the key by which ContainerOf and PlayPassiveConsumableAnim find the
        // container; changing it cuts the container off from its events.
        copy->gameObject()->SetName(ConsumableLoadOut::TypeName(t));
        if (copy->m_ConsumableIcon)
            copy->m_ConsumableIcon->sprite = ConsumableIcon(ConsumableLoadOut::TypeName(t));
        list.emplace_back(copy);
        if (copy->m_bgcircle) copy->m_bgcircle->color = ColorManager::GetColorForActiveConusmableType(t);
        if (active) {
            Show(copy->m_ActiveCont.get(), true);
            if (copy->m_CountValue) copy->m_CountValue->SetText(std::to_string(n));
            // The type is captured by value because the loop variable is gone by the time of a
            // click.
            if (copy->m_ActiveSelBtn)
                copy->m_ActiveSelBtn->onClick.AddListener([this, t] { ClickedConsumable(t); });
        } else {
            Show(copy->m_ActiveCont.get(), false);
            if (copy->m_ConsumableIcon) copy->m_ConsumableIcon->color.a = 0.5f;
        }
    }
}

// A type other than the two classes, such as ANY, leaves the grids as they are but still updates
// the placeholder.
void HUDConsumableManager::ActivateHudConsumable(eVehicleType type) {
    if (type == eVehicleType::HIGHALTITUDE || type == eVehicleType::LOWALITITUDE) {
        const bool high = type == eVehicleType::HIGHALTITUDE;
        Show(m_HaGrid.get(), high);
        Show(m_PassiveHaGrid.get(), high);
        Show(m_LaGrid.get(), !high);
        Show(m_PassiveLaGrid.get(), !high);
        Show(m_PerkText.get(), ChildCount((high ? m_PassiveHaGrid : m_PassiveLaGrid).get()) >= 1);
    }
    SetGenricConsumable(type);
}

// The placeholder and the strike buttons exclude each other: a single child in the class's strike
// grid is enough to hide it. Boosts sit in other grids and do not count.
void HUDConsumableManager::SetGenricConsumable(eVehicleType type) {
    int children = 0;
    std::string icon;
    if (type == eVehicleType::HIGHALTITUDE) {
        children = ChildCount(m_HaGrid.get());
        icon = "ha_airstrike";
    } else if (type == eVehicleType::LOWALITITUDE) {
        children = ChildCount(m_LaGrid.get());
        icon = "la_missilestrike";
    }
    // Without a tutorial manager only the child count decides. With one, the states strictly
    // between S6_OPPONENT_INFO and S6_REWARD_6 hide the placeholder, while both of those end
    // states allow it.
    auto* tutorial = TutorialManager::Get();
    using T = TutorialManager;
    // Hidden until the fifth mission's rewards, and during the PvP tutorial's mission.
    const bool shown =
        (!tutorial ||
         (tutorial->CurrentState() >= T::S5_REWARDS_5 &&
          (tutorial->CurrentState() <= T::S6_OPPONENT_INFO || tutorial->CurrentState() >= T::S6_REWARD_6))) &&
        children == 0;
    if (shown && m_GenericConsumableIconImage) m_GenericConsumableIconImage->sprite = ConsumableIcon(icon);
    Show(m_GenericConsumable.get(), shown);
}

void HUDConsumableManager::ClickedConsumable(Consumable type) {
    engine::Debug::LogError("airs " + ConsumableLoadOut::TypeName(type));
    if (auto* tutorial = TutorialManager::Get(); tutorial && type == Consumable::LA_MISSILESTRIKE) {
        if (tutorial->CurrentState() == TutorialManager::S4_GO_TO_MISSION) {
            tutorial->SendKVA("FTUE_4", "Click_Airstrike");
            tutorial->ClearCTAs();
        } else if (tutorial->CurrentState() == TutorialManager::S5_GO_TO_MISSION)
            tutorial->SendKVA("FTUE_5", "Click_Airstrike");
    }
    const std::string key = GlobalManager::GetDurevov1Name(type);
    // Asked before the request: a strike that flies greys its button. One that cannot fly (no strike in
    // the level, or still reloading) leaves the consumable unspent.
    const bool launches = SpecialWeaponController::CanLaunch(key);
    // The event goes out even when the strike cannot launch; only the spending and the gauge below
    // depend on the answer taken beforehand.
    MM::PlayerFireSpecialWeaponEvent(key);
    if (!launches) return;
    if (auto* global = GlobalManager::Get(); global && global->m_playerProfile)
        global->m_playerProfile->UseConsumable(type, 1);
    // Raised before the display update, which reads the count again: in a trial with a stock of 3,
    // the first click then shows 2.
    ++m_ConsumableUsed;
    UpdateDataWhenclicked(type);
}

// Dims and locks the button and restarts the gauge from zero. The lock is lifted by
// ReloadedSpecailWeapon, not by the gauge running out.
void HUDConsumableManager::UpdateDataWhenclicked(Consumable type) {
    HUDConsumableContainer* c = ContainerOf(type);
    if (!c) return;
    if (c->m_CountValue) c->m_CountValue->SetText(std::to_string(GetConsumableCount(type)));
    if (c->m_ConsumableIcon) c->m_ConsumableIcon->color.a = 0.5f;
    if (c->m_bgcircle) c->m_bgcircle->color.a = 0.5f;
    if (c->m_ActiveSelBtn) c->m_ActiveSelBtn->SetInteractable(false);
    Show(c->m_CirularProgressCont.get(), true);
    if (c->m_CirProgressbar) c->m_CirProgressbar->SetFillAmount(0.0f);
    // If no reload time was announced for the type, 0 is used and the container stops its gauge on
    // its next Update, while the button stays locked until the reloaded event.
    const auto it = SpeciaWeaponTimers.find(type);
    c->m_ReloadingTime = it == SpeciaWeaponTimers.end() ? 0.0f : it->second;
    c->m_showReloading = true;
    c->m_startTime = 0.0f;
}

// Only records the length; the gauge starts when a click reads it.
void HUDConsumableManager::SpecialWeaponReloadingTimers(Consumable type, float seconds) {
    SpeciaWeaponTimers.emplace(type, seconds);  // the first time announced stays
}

// Handles three cases by the remaining count: a negative one hides the container, 0 keeps it
// visible with a locked button and a half-transparent circle, and a positive one makes it usable
// again.
void HUDConsumableManager::ReloadedSpecailWeapon(Consumable type) {
    HUDConsumableContainer* c = ContainerOf(type);
    if (!c) return;
    const int n = GetConsumableCount(type);
    if (n < 0) {
        c->gameObject()->SetActive(false);
        return;
    }
    if (c->m_CountValue) c->m_CountValue->SetText(std::to_string(n));
    if (c->m_ConsumableIcon) c->m_ConsumableIcon->color.a = 1.0f;
    if (c->m_ActiveSelBtn) c->m_ActiveSelBtn->SetInteractable(n > 0);
    if (c->m_bgcircle) c->m_bgcircle->color.a = n > 0 ? 1.0f : 0.5f;
    Show(c->m_CirularProgressCont.get(), false);
    // Cleared here as well because the event can arrive before the container's own clock has run
    // out.
    c->m_showReloading = false;
    RewindAndScaleUp(c->gameObject());
}

// Rewinds the tweens of the whole container but plays only "ScaleUp" ones on its root object.
// Rewinding first lets a repeated call start the pulse from its beginning.
void HUDConsumableManager::RewindAndScaleUp(engine::GameObject* container) {
    for (auto* tween : container->GetComponentsInChildren<engine::TweenAnimation>(true)) tween->Rewind();
    for (auto* tween : container->GetComponents<engine::TweenAnimation>())
        if (tween->id == "ScaleUp") tween->Play();
}

void HUDConsumableManager::WeaponSelected(const std::string& weaponGroup) {
    using G = TypeInfoScript::WeaponGroup;
    std::optional<G> group;
    for (const auto& [g, name] : TypeInfoScript::m_WeaponGroupNameDict)
        if (name == weaponGroup) group = g;
    // Only these four groups have a matching boost. Another group or an unknown name gives NONE,
    // which ends the pulse of the previous weapon.
    m_passiveCon = !group                    ? Consumable::NONE
                   : *group == G::Machinegun ? Consumable::LA_MGDAMAGE
                   : *group == G::Cannon     ? Consumable::HA_RAPIDCANNON
                   : *group == G::Rocket     ? Consumable::LA_ROCKETDAMAGE
                   : *group == G::Missile    ? Consumable::HA_MISSILEDAMAGE
                                             : Consumable::NONE;
    // Cancelled before each new start so that repeated selections do not stack timers. The pulse
    // then plays at once and every second after that.
    CancelInvoke("PlayPassiveConsumableAnim");
    if (m_passiveCon != Consumable::NONE) InvokeRepeating("PlayPassiveConsumableAnim", 0.0f, 1.0f);
}

void HUDConsumableManager::PlayPassiveConsumableAnim() {
    if (m_passiveCon == Consumable::NONE) return;
    const std::string name = ConsumableLoadOut::TypeName(m_passiveCon);
    // The selected boost may not be equipped; then no name matches and the tick does nothing.
    for (auto& c : ListOf(m_passiveCon))
        if (c && c->gameObject()->name() == name) RewindAndScaleUp(c->gameObject());
}

// Plays tweens with id "2" on the target itself, not on its children; a null target is ignored.
void HUDConsumableManager::RewindScaleAnimation(engine::GameObject* target) {
    if (!target) return;
    for (auto* tween : target->GetComponents<engine::TweenAnimation>())
        if (tween->id == "2") tween->Play();
}

// PlayPassiveConsumableAnim is registered under the string that WeaponSelected hands to
// InvokeRepeating and CancelInvoke, so the spellings must stay equal.
ENGINE_COMPONENT(HUDConsumableManager) {
    type.Field("m_LaGrid", &HUDConsumableManager::m_LaGrid)
        .Field("m_HaGrid", &HUDConsumableManager::m_HaGrid)
        .Field("m_PassiveLaGrid", &HUDConsumableManager::m_PassiveLaGrid)
        .Field("m_PassiveHaGrid", &HUDConsumableManager::m_PassiveHaGrid)
        .Field("m_GenericConsumable", &HUDConsumableManager::m_GenericConsumable)
        .Field("m_GenericConsumableIconImage", &HUDConsumableManager::m_GenericConsumableIconImage)
        .Field("m_PerkText", &HUDConsumableManager::m_PerkText)
        .Field("m_Passiveconsumable", &HUDConsumableManager::m_Passiveconsumable)
        .Field("m_Activeconsumable", &HUDConsumableManager::m_Activeconsumable)
        .Method("PlayPassiveConsumableAnim", &HUDConsumableManager::PlayPassiveConsumableAnim);
}
