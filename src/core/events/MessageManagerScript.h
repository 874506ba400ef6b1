/*
 * Pairs public static event lists with static functions that raise them, so that senders and
 * receivers need not know each other. Most raise functions pass their arguments straight on;
 * PlaySoundEvent, PlayMusicEvent and SetHUDMessage can drop a raise, while SearchCampaignCarousel
 * and MissionSelected wrap a string in a list. Those rules sit in the functions, not in the
 * events, so calling Raise on a list directly bypasses them. The hub keeps no last value, so a
 * receiver that needs the current state at start-up must get it from its owner.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/foundations/TypeInfoScript.h"
#include "core/shared/ItemsToJam.h"
#include "core/shared/MissionState.h"
#include "core/shared/TutorialState.h"
#include "engine/Engine.h"
#include "engine/math/Color.h"

// The hub's events only carry these; their enumerators live with their subsystems.
enum class eUprgradableProps : int;
// The fixed underlying type lets events carry these enums by value without seeing the enumerators.
// The full definitions must also use int, or the declarations conflict.
enum class eVehicleType : int;
enum class MenuAudioClipTypes : int;
enum class MusicTypes : int;
enum class StatChangeType : int;
// Incomplete here, which is enough to pass it by const reference. A handler that reads its fields
// needs the full definition.
struct MiniloadOutPurchasePanelInfo;

namespace engine {
// The events carry only pointers to these classes, so declaring the names avoids pulling in their
// headers.
class Image;
class AudioSource;
class AudioClip;
}  // namespace engine
class MissionData;

/// The game-wide event hub: process-wide named events through which the subsystems notify each other.
///
/// Each event is an `engine::Event`: `Subscribe(obj, &C::Method)` / `Unsubscribe(obj, &C::Method)` from any
/// module, and the static raise operation beside it. A raise calls the handlers subscribed when it began,
/// oldest first, synchronously; with nobody subscribed it reads one list and does nothing else. Nothing is
/// queued for later subscribers, and the lists live for the whole process. A throwing handler ends that
/// raise and the exception reaches the raiser. The hub has no instance state.
class MessageManagerScript : public engine::Behaviour {
public:
    using GiftTypeCallback = std::function<void(const std::string&, const std::string&)>;
    using SkipCostCallback = std::function<void(int)>;

    // ---- Touch input, camera, zoom, thermal vision and Hovren flight.

    static inline engine::Event<float> InputPinchEventList;
    // The amount is passed on without scaling or clamping.
    static void InputPinchEvent(float amount) { InputPinchEventList.Raise(amount); }
    // The finger id comes first in these touch events and lets a handler match the start, movement
    // and end of one touch while other fingers are down.
    static inline engine::Event<int, engine::Vector3> InputDragWaitStartEventList;
    static void InputDragWaitStartEvent(int fingerId, engine::Vector3 inputPos) {
        InputDragWaitStartEventList.Raise(fingerId, inputPos);
    }
    static inline engine::Event<int, engine::Vector3> InputDragWaitEndEventList;
    static void InputDragWaitEndEvent(int fingerId, engine::Vector3 inputPos) {
        InputDragWaitEndEventList.Raise(fingerId, inputPos);
    }
    // Carries no finger id, so a handler cannot tell from the arguments which waiting drag is
    // meant.
    static inline engine::Event<bool> InputDragWaitOverrideEventList;
    static void InputDragWaitOverrideEvent(bool cancelDrag) {
        InputDragWaitOverrideEventList.Raise(cancelDrag);
    }
    // Start, move and end are three separate lists. The hub does not check their order or supply a
    // missing end, so a handler that keeps drag state must cope with an end it never saw begin.
    static inline engine::Event<int, engine::Vector3> InputDragStartEventList;
    static void InputDragStartEvent(int fingerId, engine::Vector3 inputPos) {
        InputDragStartEventList.Raise(fingerId, inputPos);
    }
    static inline engine::Event<int, engine::Vector3> InputDragEventList;
    static void InputDragEvent(int fingerId, engine::Vector3 inputPos) {
        InputDragEventList.Raise(fingerId, inputPos);
    }
    static inline engine::Event<int, engine::Vector3> InputDragEndEventList;
    static void InputDragEndEvent(int fingerId, engine::Vector3 inputPos) {
        InputDragEndEventList.Raise(fingerId, inputPos);
    }
    static inline engine::Event<int, engine::Vector3> InputTouchEventList;
    static void InputTouchEvent(int fingerId, engine::Vector3 inputPos) {
        InputTouchEventList.Raise(fingerId, inputPos);
    }
    // Hold has its own list; a handler subscribed only to InputTouchEventList is not called for
    // it.
    static inline engine::Event<int, engine::Vector3> InputTouchHoldEventList;
    static void InputTouchHoldEvent(int fingerId, engine::Vector3 inputPos) {
        InputTouchHoldEventList.Raise(fingerId, inputPos);
    }
    static inline engine::Event<int, engine::Vector3> InputTouchEndEventList;
    static void InputTouchEndEvent(int fingerId, engine::Vector3 inputPos) {
        InputTouchEndEventList.Raise(fingerId, inputPos);
    }
    // Raising this does not hold back or cancel any single-touch event; telling the two apart is
    // up to the code that raises them.
    static inline engine::Event<int, engine::Vector3> InputDoubleTapEventList;
    static void InputDoubleTapEvent(int fingerId, engine::Vector3 inputPos) {
        InputDoubleTapEventList.Raise(fingerId, inputPos);
    }
    // The toggle says only that a change is wanted, while the On and Off events name the state.
    // Raising one of the three does not raise the others.
    static inline engine::Event<> PlayerToggleFLIREventList;
    static void PlayerToggleFLIREvent() { PlayerToggleFLIREventList.Raise(); }
    static inline engine::Event<> PlayerFLIROnEventList;
    static void PlayerFLIROnEvent() { PlayerFLIROnEventList.Raise(); }
    static inline engine::Event<> PlayerFLIROffEventList;
    static void PlayerFLIROffEvent() { PlayerFLIROffEventList.Raise(); }
    static inline engine::Event<> PlayerToggleZOOMEventList;
    static void PlayerToggleZOOMEvent() { PlayerToggleZOOMEventList.Raise(); }
    static inline engine::Event<> PlayerZOOMOnEventList;
    static void PlayerZOOMOnEvent() { PlayerZOOMOnEventList.Raise(); }
    // Unlike the On event this one carries a flag, so the two need handlers with different
    // signatures.
    static inline engine::Event<bool> PlayerZOOMOffEventList;
    static void PlayerZOOMOffEvent(bool playSound) { PlayerZOOMOffEventList.Raise(playSound); }
    static inline engine::Event<> PlayerZOOMDisableEventList;
    static void PlayerZOOMDisableEvent() { PlayerZOOMDisableEventList.Raise(); }
    // The magnitude is not limited here, so a handler that needs a range must clamp it.
    static inline engine::Event<float> CameraShakeEventList;
    static void CameraShakeEvent(float shakeMag) { CameraShakeEventList.Raise(shakeMag); }
    // Only the change is sent. A handler that subscribes after the HUD was hidden is not told so.
    static inline engine::Event<bool> HUDVisibilityEventList;
    static void HUDVisibilityEvent(bool visibility) { HUDVisibilityEventList.Raise(visibility); }
    static inline engine::Event<bool> StealthVisibility;
    // The raise function and its list have different names here: subscribe to StealthVisibility,
    // raise through StealthOnOff.
    static void StealthOnOff(bool onOff) { StealthVisibility.Raise(onOff); }
    static inline engine::Event<> LowerVehicleAltitudeEvent;
    static void LowerVehicleAltitude() { LowerVehicleAltitudeEvent.Raise(); }
    static inline engine::Event<eVehicleType> PVPVehicleAlterdEventList;
    static void PVPVehicleAlterdEvent(eVehicleType eVType) { PVPVehicleAlterdEventList.Raise(eVType); }

    // ---- Player weapons, countermeasures and special weapons.

    static inline engine::Event<> PlayerWeaponDeActivatedEventList;
    static void PlayerWeaponDeActivatedEvent() { PlayerWeaponDeActivatedEventList.Raise(); }
    // The key arrives by reference and is sure to exist only during the raise, so a handler that
    // needs it later must store its own copy.
    static inline engine::Event<int, const std::string&, engine::GameObject*> PlayerWeaponActivatedEventList;
    static void PlayerWeaponActivatedEvent(int weaponIndex, const std::string& weaponPk,
                                           engine::GameObject* weapon) {
        PlayerWeaponActivatedEventList.Raise(weaponIndex, weaponPk, weapon);
    }
    // Selects by index, while PlayerSwitchWeaponEvent below passes the weapon object. Neither
    // raises the other, so a listener to one misses the other.
    static inline engine::Event<int> PlayerSelectWeaponEventList;
    static void PlayerSelectWeaponEvent(int weaponIndex) { PlayerSelectWeaponEventList.Raise(weaponIndex); }
    static inline engine::Event<> PlayerWeaponUnbuyEventList;
    static void PlayerWeaponUnbuyEvent() { PlayerWeaponUnbuyEventList.Raise(); }
    static inline engine::Event<engine::GameObject*> PlayerSwitchWeaponEventList;
    static void PlayerSwitchWeaponEvent(engine::GameObject* weapon) {
        PlayerSwitchWeaponEventList.Raise(weapon);
    }
    // Neither the fire event nor the stop event names a weapon, so a handler must already know
    // which one is active.
    static inline engine::Event<> PlayerFireWeaponEventList;
    static void PlayerFireWeaponEvent() { PlayerFireWeaponEventList.Raise(); }
    static inline engine::Event<> PlayerStopFiringWeaponEventList;
    static void PlayerStopFiringWeaponEvent() { PlayerStopFiringWeaponEventList.Raise(); }
    // The pointer is passed on unchecked, so a handler must allow for null if a raiser can send
    // it.
    static inline engine::Event<engine::GameObject*> PlayerLockedOntoTargetEventList;
    static void PlayerLockedOntoTarget(engine::GameObject* target) {
        PlayerLockedOntoTargetEventList.Raise(target);
    }
    static inline engine::Event<> ReplenishAmmoOnDeathList;
    static void ReplenishAmmoOnDeath() { ReplenishAmmoOnDeathList.Raise(); }
    // No alive or dead value comes with this toggle. A handler that flips its own flag ends up
    // reversed if it misses one raise, for example by subscribing between the death and the
    // return.
    static inline engine::Event<> ToggleHovrenDeathEventList;
    static void ToggleHovrenDeathEvent() { ToggleHovrenDeathEventList.Raise(); }
    static inline engine::Event<engine::GameObject*> PlayerCountermeasureActivatedEventList;
    static void PlayerCountermeasureActivatedEvent(engine::GameObject* weapon) {
        PlayerCountermeasureActivatedEventList.Raise(weapon);
    }
    // The count is the value the raiser passes in; the hub neither keeps nor lowers it.
    static inline engine::Event<int> PlayerFiredCountermeasuresEventList;
    static void PlayerFiredCountermeasuresEvent(int currentAmmo) {
        PlayerFiredCountermeasuresEventList.Raise(currentAmmo);
    }
    // Carries the same key and id, in the same order, as DisableSpecialWeaponEvent below, so a
    // handler can match a disable with an earlier set-up. The two image pointers share a type, so
    // swapping them compiles without complaint.
    static inline engine::Event<const std::string&, int, engine::Image*, engine::Image*>
        InitializeSpecialWeaponEventList;
    static void InitializeSpecialWeaponEvent(const std::string& specialPK, int id, engine::Image* ammoSprite,
                                             engine::Image* ammoSpriteIcon) {
        InitializeSpecialWeaponEventList.Raise(specialPK, id, ammoSprite, ammoSpriteIcon);
    }
    // Names the special weapon by text, whereas the reload events below use ConsumableType. A
    // handler that follows both needs a mapping between the two.
    static inline engine::Event<const std::string&> PlayerFireSpecialWeaponEventList;
    static void PlayerFireSpecialWeaponEvent(const std::string& specialPK) {
        PlayerFireSpecialWeaponEventList.Raise(specialPK);
    }
    static inline engine::Event<const std::string&, int> DisableSpecialWeaponEventList;
    static void DisableSpecialWeaponEvent(const std::string& specialPK, int id) {
        DisableSpecialWeaponEventList.Raise(specialPK, id);
    }
    // Reports a reload value for one consumable type; the end of a reload has its own event below,
    // so a handler need not deduce it from this value.
    static inline engine::Event<TypeInfoScript::ConsumableType, float> SpecialWeaponReloadTimerEventList;
    static void SpecialWeaponReloadTimerEvent(TypeInfoScript::ConsumableType Consumabletype, float val) {
        SpecialWeaponReloadTimerEventList.Raise(Consumabletype, val);
    }
    static inline engine::Event<TypeInfoScript::ConsumableType> ReloadedSpecialWeaponEventList;
    static void ReloadedSpecialWeaponEvent(TypeInfoScript::ConsumableType Consumabletype) {
        ReloadedSpecialWeaponEventList.Raise(Consumabletype);
    }
    static inline engine::Event<const std::string&> PassiveConsumableWeaponSelectionEventList;
    static void PassiveConsumableWeaponSelectionEvent(const std::string& WeaponType) {
        PassiveConsumableWeaponSelectionEventList.Raise(WeaponType);
    }

    // ---- Unit life, statistics, enemy effects, projectiles and mission areas.

    static inline engine::Event<engine::GameObject*> SceneObjectActivatedEventList;
    static void SceneObjectActivatedEvent(engine::GameObject* gob) {
        SceneObjectActivatedEventList.Raise(gob);
    }
    static inline engine::Event<engine::GameObject*> SceneObjectDeactivatedEventList;
    static void SceneObjectDeactivatedEvent(engine::GameObject* gob) {
        SceneObjectDeactivatedEventList.Raise(gob);
    }
    // The object that died comes first and the killer second. Both have the same type, so the
    // compiler does not catch a swapped pair.
    static inline engine::Event<engine::GameObject*, engine::GameObject*> SceneObjectDiedEventList;
    static void SceneObjectDiedEvent(engine::GameObject* gob, engine::GameObject* killer) {
        SceneObjectDiedEventList.Raise(gob, killer);
    }
    static inline engine::Event<> PlayerTakeDamageEventList;
    static void PlayerTakeDamageEvent() { PlayerTakeDamageEventList.Raise(); }
    // The hub does no arithmetic on statistics. IncStatEvent and SetStatEvent called with the same
    // name and 5 deliver identical arguments; only the list tells a handler whether to add 5 or
    // store 5.
    static inline engine::Event<const std::string&, float> IncStatEventList;
    static void IncStatEvent(const std::string& stat, float val) { IncStatEventList.Raise(stat, val); }
    static inline engine::Event<const std::string&, float> SetStatEventList;
    static void SetStatEvent(const std::string& stat, float val) { SetStatEventList.Raise(stat, val); }
    static inline engine::Event<const std::string&> StatResetEventList;
    static void StatResetEvent(const std::string& stat) { StatResetEventList.Raise(stat); }
    // Passes the amount and the kind of change but not the resulting total, so a handler that
    // needs the total must get it from the owner of the statistic.
    static inline engine::Event<const std::string&, float, StatChangeType> StatChangedEventList;
    static void StatChangedEvent(const std::string& stat, float changeAmount, StatChangeType changeType) {
        StatChangedEventList.Raise(stat, changeAmount, changeType);
    }
    // The item list is delivered even when the flag is false or the list is empty, so a handler
    // must test both.
    static inline engine::Event<bool, const std::vector<ItemsToJam>&> JammerHUDVisibilityEventList;
    static void JammerHUDVisibilityEvent(bool visi, const std::vector<ItemsToJam>& tmp) {
        JammerHUDVisibilityEventList.Raise(visi, tmp);
    }
    static inline engine::Event<bool> CrosshairEventList;
    static void CrosshairEvent(bool visibility) { CrosshairEventList.Raise(visibility); }
    static inline engine::Event<bool> HackerEventList;
    static void HackerEvent(bool visibility) { HackerEventList.Raise(visibility); }
    // The value comes with the flag in both states, so a handler should read the flag before using
    // the number.
    static inline engine::Event<bool, float> DazzlerEventList;
    static void DazzlerEvent(bool visibility, float val) { DazzlerEventList.Raise(visibility, val); }
    // The transform pointer is passed on as given, null included. Subscribe to the Designator
    // list; the raise is spelled Designated.
    static inline engine::Event<engine::Transform*> LaserDesignatorEventList;
    static void LaserDesignatedEvent(engine::Transform* tmp) { LaserDesignatorEventList.Raise(tmp); }
    static inline engine::Event<bool> ShieldActivateEvent;
    static void ShieldActivity(bool activate) { ShieldActivateEvent.Raise(activate); }
    static inline engine::Event<int> PVPUnitAddedEvent;
    static void PVPUnitAdded(int value) { PVPUnitAddedEvent.Raise(value); }
    // Joins a projectile name to a target transform. The pointer is not owned by the event, so a
    // handler that keeps it must allow for the target being destroyed.
    static inline engine::Event<const std::string&, engine::Transform*> ProjectileEventList;
    static void SendProjectileEvent(const std::string& _projName, engine::Transform* _target) {
        ProjectileEventList.Raise(_projName, _target);
    }
    /// A plain handler slot: the HUD adds and removes its handler, the projectile calls it directly.
    static inline engine::Event<> EnemyProjectileEndEvent;
    static inline engine::Event<engine::GameObject*> UnitOnScreenEventList;
    static void UnitOnScreen(engine::GameObject* target) { UnitOnScreenEventList.Raise(target); }
    // Sends only the trigger's name, not the object that entered, so two triggers with the same
    // name look alike to a handler.
    static inline engine::Event<const std::string&> TriggerEnterEvent;
    static void SendTriggeredEvent(const std::string& _triggerName) { TriggerEnterEvent.Raise(_triggerName); }
    // A request rather than a report: it passes a radius and returns nothing, so any result has to
    // travel by another route.
    static inline engine::Event<float> CheckForPointsReachedList;
    static void CheckForPointsReached(float _radius) { CheckForPointsReachedList.Raise(_radius); }
    // One list serves all event names, so a handler is called for names it does not want and must
    // compare eventName itself before acting.
    static inline engine::Event<const std::string&, const std::string&> NamedEventList;
    static void NamedEvent(const std::string& eventName, const std::string& eventMessage) {
        NamedEventList.Raise(eventName, eventMessage);
    }

    // ---- Mission flow, objectives display, HUD text, tutorial, cinematics and pause.

    static inline engine::Event<float> MissionTimeContrainedEventList;
    static void MissionIsTimeContrained(float timeLimit) { MissionTimeContrainedEventList.Raise(timeLimit); }
    static inline engine::Event<> MissionStartEventList;
    static void MissionStartEvent() { MissionStartEventList.Raise(); }
    // Ending and End carry the same state type but are separate lists. Raising the first does not
    // lead to the second, so the raiser must send both, in the order it wants.
    static inline engine::Event<MissionState> MissionEndingEventList;
    static void MissionEndingEvent(MissionState endState) { MissionEndingEventList.Raise(endState); }
    static inline engine::Event<MissionState> MissionEndEventList;
    static void MissionEndEvent(MissionState endState) { MissionEndEventList.Raise(endState); }
    // Hands over a MissionData pointer where the two events above send a MissionState. Null is not
    // filtered out here.
    static inline engine::Event<MissionData*> MissionOverEventList;
    static void MissionOverEvent(MissionData* _completedMission) {
        MissionOverEventList.Raise(_completedMission);
    }
    // Both counts arrive as text, so a handler that wants to calculate must parse them. They share
    // a type, with the left value before the total.
    static inline engine::Event<const std::string&, const std::string&, int> MissionUpdateInfoList;
    static void MissionUpdateInfo(const std::string& _left, const std::string& _total, int _index) {
        MissionUpdateInfoList.Raise(_left, _total, _index);
    }
    // A colour is passed even when changeColor is false, so a handler must look at the flag before
    // applying it.
    static inline engine::Event<bool, engine::Color, bool> MissionUpdateIndicatorEventList;
    static void UpdateMissionIndicatorEvent(bool changeColor, engine::Color newCol, bool toggleVisible) {
        MissionUpdateIndicatorEventList.Raise(changeColor, newCol, toggleVisible);
    }
    static inline engine::Event<bool, engine::Color> ToggleMissionIndicatorColorEventList;
    static void ToggleMissionIndicatorColorEvent(bool isAlertColor, engine::Color newCol) {
        ToggleMissionIndicatorColorEventList.Raise(isAlertColor, newCol);
    }
    // Sets the indicator by an explicit value, unlike the toggleVisible flag above, so repeating
    // the same raise passes on the same state again.
    static inline engine::Event<bool> MissionEnableIndicatorEventList;
    static void EnableMissionIndicatorEvent(bool enable) { MissionEnableIndicatorEventList.Raise(enable); }
    // Takes several lines of text and applies no filter, so an empty list still reaches the
    // handlers. The flag stands between two floats, and C++ converts silently between bool and
    // float, so arguments in the wrong order still compile.
    static inline engine::Event<const std::vector<std::string>&, float, bool, float> HUDMessageEventList;
    static void HUDMessageEvent(const std::vector<std::string>& text, float duration, bool repeat,
                                float repeatDelay) {
        HUDMessageEventList.Raise(text, duration, repeat, repeatDelay);
    }
    static inline engine::Event<> HUDMessageFinishedEventList;
    static void HUDMessageFinishedEvent() { HUDMessageFinishedEventList.Raise(); }
    // A separate path from HUDMessageEventList: one string with a priority. The empty-text rule
    // holds only for calls made through SetHUDMessage.
    static inline engine::Event<const std::string&, float> SendHUDMessage;
    /// Delivers only a non-empty text.
    static void SetHUDMessage(const std::string& _msg, float _priority);
    static inline engine::Event<const std::string&> SetBorderImage;
    static void SetHUDBorderImageEvent(const std::string& imgname) { SetBorderImage.Raise(imgname); }
    static inline engine::Event<bool> DownloaderTextList;
    static void ToggleDownloadText(bool active) { DownloaderTextList.Raise(active); }
    // Carries no step number, so a handler must look up the tutorial state itself.
    static inline engine::Event<> TutorialProgressionEventList;
    static void TutorialProgressionEvent() { TutorialProgressionEventList.Raise(); }
    static inline engine::Event<> TutorialStartedEventList;
    static void TutorialStarted() { TutorialStartedEventList.Raise(); }
    // The target state comes with the event; the hub does not change the tutorial, so the jump
    // takes place only if a subscriber carries it out.
    static inline engine::Event<tutorial::TutorialState> SkipIntroEventList;
    static void SkipIntroEvent(tutorial::TutorialState toState) { SkipIntroEventList.Raise(toState); }
    static inline engine::Event<> FTUEIntroStartEventList;
    static void FTUEIntroStart() { FTUEIntroStartEventList.Raise(); }
    static inline engine::Event<> FTUEIntroEndEventList;
    static void FTUEIntroEnd() { FTUEIntroEndEventList.Raise(); }
    static inline engine::Event<int> ActivateTutorialMarkerEventList;
    static void ActivateTutorialMarker(int target) { ActivateTutorialMarkerEventList.Raise(target); }
    // The word order differs between list and function: the list is
    // CinematicCameraStartEffectEvent, the raise is CinematicCameraEffectStart.
    static inline engine::Event<> CinematicCameraStartEffectEvent;
    static void CinematicCameraEffectStart() { CinematicCameraStartEffectEvent.Raise(); }
    static inline engine::Event<> CinematicCameraEndEffectEvent;
    static void CinematicCameraEffectEnd() { CinematicCameraEndEffectEvent.Raise(); }
    // Pauses are not counted. Two pause raises followed by one unpause are delivered just so, and
    // a handler that wants nesting must keep its own count.
    static inline engine::Event<> PauseGameEventList;
    static void PauseGameEvent() { PauseGameEventList.Raise(); }
    static inline engine::Event<> UnPauseGameEventList;
    static void UnPauseGameEvent() { UnPauseGameEventList.Raise(); }

    // ---- Menus, campaign map, wallet, gifts, inbox, PvP screens and content.

    static inline engine::Event<> RefreshPlayerProfileEventList;
    static void RefreshPlayerProfileEvent() { RefreshPlayerProfileEventList.Raise(); }
    static inline engine::Event<> IntellCollectButtonClickEvent;
    static void IntelCollectButtonClicked() { IntellCollectButtonClickEvent.Raise(); }
    static inline engine::Event<> InboxInitialisedEventList;
    static void InboxInitialisedEvent() { InboxInitialisedEventList.Raise(); }
    // Delivers the caller's list of keys by reference, without the one-element wrapping that
    // SearchCampaignCarousel does.
    static inline engine::Event<const std::vector<std::string>&> WeaponUpgradeCompleteEventList;
    static void WeaponUpgradeCompleteEvent(const std::vector<std::string>& key) {
        WeaponUpgradeCompleteEventList.Raise(key);
    }
    static inline engine::Event<int> PVPUpgradeCompletePopupEvent;
    static void PVPUpgradeCompletePopUp(int value) { PVPUpgradeCompletePopupEvent.Raise(value); }
    static inline engine::Event<> PVPUnlockedEventList;
    static void PVPUnlockedEvent() { PVPUnlockedEventList.Raise(); }
    static inline engine::Event<> RegisterAllMissionsAnimation;
    static void CheckAllMissionIconAnim() { RegisterAllMissionsAnimation.Raise(); }
    // The event is named after the state and the raise after the moment; the next few tier and
    // mission events follow the same pattern, so check the pair before subscribing.
    static inline engine::Event<> TierUnlockedIntroComplete;
    static void OnNewTierIntroComplete() { TierUnlockedIntroComplete.Raise(); }
    static inline engine::Event<> RegisterProgressionMissionComplete;
    static void OnProgressionMissionComplete() { RegisterProgressionMissionComplete.Raise(); }
    static inline engine::Event<> TiersInactive;
    static void SetAllTiersInactive() { TiersInactive.Raise(); }
    static inline engine::Event<> TierButtonClickedEvent;
    static void TierButtonClicked() { TierButtonClickedEvent.Raise(); }
    // Subscribers receive a list although the raise takes a single name: passing "alpha" delivers
    // a list whose only element is "alpha". Handlers must accept a vector, not a string.
    static inline engine::Event<const std::vector<std::string>&> SearchCampaignCarouselList;
    /// Delivers a new one-element list holding the name.
    static void SearchCampaignCarousel(const std::string& campaignName);
    // An empty mission name is not filtered out: it arrives as a list holding one empty string,
    // not as an empty list.
    static inline engine::Event<const std::vector<std::string>&> MissionSelectedList;
    /// Delivers a new one-element list holding the name.
    static void MissionSelected(const std::string& mission);
    static inline engine::Event<> MissionUnlockedPopUpDestroyedEvent;
    static void MissionUnlockedPopUpDestroyed() { MissionUnlockedPopUpDestroyedEvent.Raise(); }
    // The two flags are independent, navigator first and HUD second; both are bool, so swapped
    // arguments compile.
    static inline engine::Event<bool, bool> UIHeaderShowHideStateEvent;
    static void UIHeaderShowHideEvent(bool globalnavigator, bool globalhud) {
        UIHeaderShowHideStateEvent.Raise(globalnavigator, globalhud);
    }
    static inline engine::Event<> PlayerPrefsChangedEventList;
    static void PlayerPrefsChangedEvent() { PlayerPrefsChangedEventList.Raise(); }
    static inline engine::Event<int> EquipBoosterEventList;
    static void EquipBooster(int slotIndex) { EquipBoosterEventList.Raise(slotIndex); }
    // The newly activated tab comes first and the previous one second. Neither is checked for
    // null, which matters when no tab was open before.
    static inline engine::Event<engine::GameObject*, engine::GameObject*> TabChangedEventList;
    static void TabChangedEvent(engine::GameObject* activatedTab, engine::GameObject* lastTab) {
        TabChangedEventList.Raise(activatedTab, lastTab);
    }
    // A question sent as an event: the raise returns nothing, and a subscriber answers by calling
    // the callback. With no subscriber the hub never calls it, and with two it may be called
    // twice, so the asker must handle both cases.
    static inline engine::Event<const GiftTypeCallback&> RequestGiftType;
    static void RequestCurrentGiftType(const GiftTypeCallback& callback) { RequestGiftType.Raise(callback); }
    static inline engine::Event<> UpdateGiftsEventList;
    static void UpdateGifts() { UpdateGiftsEventList.Raise(); }
    // Confirm, cancel and skipped are three separate signals. Confirming does not raise
    // ChallengeSkipped; whoever performs the skip has to do that.
    static inline engine::Event<> ConfirmChallengeSkip;
    static void ConfirmSkip() { ConfirmChallengeSkip.Raise(); }
    static inline engine::Event<> CancelChallengeSkip;
    static void CancelSkip() { CancelChallengeSkip.Raise(); }
    static inline engine::Event<> ChallengeSkippedEventList;
    static void ChallengeSkipped() { ChallengeSkippedEventList.Raise(); }
    // Works like RequestGiftType, with a cost as the answer. The callback is passed by reference,
    // so a subscriber that replies after the raise has returned must first copy it.
    static inline engine::Event<const SkipCostCallback&> RequestChallengeSkipCost;
    static void RequestSkipCost(const SkipCostCallback& callback) {
        RequestChallengeSkipCost.Raise(callback);
    }
    static inline engine::Event<> RefreshLocalizationList;
    static void RefreshLocalization() { RefreshLocalizationList.Raise(); }
    static inline engine::Event<> RefreshSocialList;
    static void RefreshSocial() { RefreshSocialList.Raise(); }
    static inline engine::Event<> ContentBundleStaticDataRefreshList;
    static void ContentBundleStaticDataRefresh() { ContentBundleStaticDataRefreshList.Raise(); }
    // Passes a priority but no tier, so a handler must find out for itself which bundle to load.
    static inline engine::Event<int> CallTierAssetBundle;
    static void CallTierAssetBundleEvent(int priority) { CallTierAssetBundle.Raise(priority); }

    // ---- Weapon-upgrade screen and audio.

    static inline engine::Event<> OnWeaponVehicleUpgradeDone;
    static void WeaponVehicleUpgradeComplete() { OnWeaponVehicleUpgradeDone.Raise(); }
    // The panel data is only lent to the handlers for the length of the raise; one that shows it
    // later must copy it.
    static inline engine::Event<const MiniloadOutPurchasePanelInfo&> RefreshWeaponUpgradePruchaseInfoPanel;
    static void OnRefreshWeaponUpgradePurchasePanel(const MiniloadOutPurchasePanelInfo& _purchasePanelInfo) {
        RefreshWeaponUpgradePruchaseInfoPanel.Raise(_purchasePanelInfo);
    }
    // The value is display text, not a number, and an empty string is passed on too.
    static inline engine::Event<const std::string&> RefreshWeaponUpgradePowerInfoPanel;
    static void OnRefreshWeaponUpgradePowerInfoPanel(const std::string& _upgradeValue) {
        RefreshWeaponUpgradePowerInfoPanel.Raise(_upgradeValue);
    }
    // The upgrade key comes first and the timer key second. Both are strings, so only the order
    // tells them apart.
    static inline engine::Event<const std::string&, const std::string&> RegisterTimerForWeaponUpgrade;
    static void OnWeaponUpgradeTimerRegistered(const std::string& _upgradeKey,
                                               const std::string& _regTimerKey) {
        RegisterTimerForWeaponUpgrade.Raise(_upgradeKey, _regTimerKey);
    }
    // Gives the key but not the new state, so a handler must look that up before it redraws a
    // button.
    static inline engine::Event<const std::string&> RefreshUpgradeBtnStateOnComplete;
    static void OnUpgradeStateChange(const std::string& _upgradeKey) {
        RefreshUpgradeBtnStateOnComplete.Raise(_upgradeKey);
    }
    static inline engine::Event<> RefreshPurchaseInfo;
    static void OnTimerCompleteRefreshPurchaseInfo() { RefreshPurchaseInfo.Raise(); }
    // Although the list name speaks of all buttons, it carries the property that was selected, so
    // a button can compare it with its own.
    static inline engine::Event<eUprgradableProps> RefreshAllUpgradeButtons;
    static void OnUpgradeButtonSeletced(eUprgradableProps property) {
        RefreshAllUpgradeButtons.Raise(property);
    }
    static inline engine::Event<> DeactiveSelectedButtons;
    static void RefreshAndDeactiveSelectedUpgradeBtns() { DeactiveSelectedButtons.Raise(); }
    // One list both starts and stops the animation through its flag, so a handler must cope with a
    // repeated start or stop.
    static inline engine::Event<bool> RefreshTweenUpgradeAnimation;
    static void StartStopTweenUpgradeAnimation(bool _startStopTween) {
        RefreshTweenUpgradeAnimation.Raise(_startStopTween);
    }
    static inline engine::Event<> RefreshToUnlockUpgrades;
    static void UnlockNewUpgrades() { RefreshToUnlockUpgrades.Raise(); }
    // A separate list from RefreshTweenUpgradeAnimation with the same bool signature, so
    // subscribing to the wrong one compiles and simply never fires.
    static inline engine::Event<bool> ActivateUpgradeTweenAnimation;
    static void OnUpgradeTweenAnimation(bool _activateactivate) {
        ActivateUpgradeTweenAnimation.Raise(_activateactivate);
    }
    static inline engine::Event<> AllUpgradesMaxedOut;
    static void OnAllUpgradesMaxedOut() { AllUpgradesMaxedOut.Raise(); }
    // The mute test sits in PlaySoundEvent, so sound requests should go through it. A Raise made
    // straight on this list reaches the handlers even while effects are muted.
    static inline engine::Event<engine::AudioSource*> PlaySoundEventList;
    /// Delivers nothing while sound effects are muted in the game settings.
    static void PlaySoundEvent(engine::AudioSource* sound);
    // As with sounds, the mute rule covers only raises made through PlayMusicEvent. A request
    // dropped while muted is not kept, so turning music back on does not replay it.
    static inline engine::Event<engine::AudioClip*> PlayMusicEventList;
    /// Delivers nothing while music is muted (`AudioSettings::muteMusic`).
    static void PlayMusicEvent(engine::AudioClip* music);
    /// Declared for ambient sound requests; nothing raises it.
    static inline engine::Event<engine::AudioClip*> PlayAmbientEventList;
    // Asks for a clip by enum value, not by pointer. No mute setting is read here, so a subscriber
    // that must respect one has to check it.
    static inline engine::Event<MenuAudioClipTypes, bool> PlayAudioClipEventList;
    static void PlayAudioClip(MenuAudioClipTypes clip, bool looping) {
        PlayAudioClipEventList.Raise(clip, looping);
    }
    // Has the clip type in common with PlayAudioClip, but its second argument is a channel number.
    // An int and a bool convert to each other silently, so choose the function with care.
    static inline engine::Event<MenuAudioClipTypes, int> PlayAmbientClipEventList;
    static void PlayAmbientClip(MenuAudioClipTypes clip, int ambientChannel) {
        PlayAmbientClipEventList.Raise(clip, ambientChannel);
    }
    // Unlike PlayMusicEvent, this forwards without reading AudioSettings::muteMusic.
    static inline engine::Event<MusicTypes> PlayMusicClipEventList;
    static void PlayMusicClip(MusicTypes clip) { PlayMusicClipEventList.Raise(clip); }
    static inline engine::Event<> StopMusicClipEventList;
    static void StopMusicEvent() { StopMusicClipEventList.Raise(); }
    // Stops by enum value, while StopAudioClipByName uses a separate list and a string. A player
    // that supports both must subscribe to both.
    static inline engine::Event<MenuAudioClipTypes> StopAudioClipEventList;
    static void StopAudioClip(MenuAudioClipTypes clip) { StopAudioClipEventList.Raise(clip); }
    static inline engine::Event<const std::string&> StopAudioClipByNameEventList;
    static void StopAudioClipByName(const std::string& clipName) {
        StopAudioClipByNameEventList.Raise(clipName);
    }
    // Takes no arguments and raises none of the other stop events, so a player that listens only
    // for single clips or for music is not reached by it.
    static inline engine::Event<> StopAllSfxEventList;
    static void StopAllSfx() { StopAllSfxEventList.Raise(); }
};
