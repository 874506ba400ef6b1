/*
 * Keeps one weapon button of the HUD in step with the weapon mounted in its slot. WeaponActivated
 * binds the button to a weapon: it swaps the event subscriptions, fills in name, picture and
 * class, and lays out the ammo pips. From then on the weapon's events set the m_Reloading and
 * m_Overheating flags and play sounds, while Update reads the weapon's counters and flags each
 * frame to draw pips, heat bar and blinking. Hub events select or unselect the button through
 * coroutines that switch the large picture. The image m_AmmoSlicedStartRef has two roles: first
 * pip of a clip, or heat bar for a weapon that overheats.
 */
#include "hud/weapons/WeaponSelectButtonScript.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "audio/GameSoundScript.h"
#include "combat/weapons/WeaponScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/ScreenControls.h"
#include "core/foundations/TypeInfoScript.h"
#include "core/foundations/UtilityClass.h"
#include "core/state/GlobalManager.h"
#include "engine/core/Instantiate.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/panels/D_Panel_HUDMainMenu.h"
#include "menu/widgets/PanelEvent.h"
#include "missions/TutorialManager.h"
#include "store/WeaponGrpIconsManager.h"

using MM = MessageManagerScript;

namespace {
/// The weapon group whose member name is `name`; none for another text.
std::optional<TypeInfoScript::WeaponGroup> WeaponGroupOf(const std::string& name) {
    using G = TypeInfoScript::WeaponGroup;
    // The search covers just the groups listed here. A group missing from the list gives no
    // result, and WeaponActivated then sets neither a class icon nor a class text for it.
    for (const G group : {G::None, G::Any, G::Machinegun, G::Cannon, G::Howitzer, G::Rocket, G::Missile,
                          G::Bomb, G::AMR, G::Countermeasure})
        if (WeaponScript::WeaponGroupName(group) == name) return group;
    return std::nullopt;
}
// Needs a non-null image, unlike Resize. An image whose transform is not a RectTransform reports a
// default Vector2.
engine::Vector2 SizeOf(engine::Image* image) {
    auto* rect = dynamic_cast<engine::RectTransform*>(image->transform());
    return rect ? rect->sizeDelta() : engine::Vector2();
}
// A null image is accepted because BuildPipRow passes on the backdrop, which is optional.
void Resize(engine::Image* image, const engine::Vector2& size) {
    if (!image) return;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(image->transform())) rect->SetSizeDelta(size);
}
using controls::Show;
void Play(GameSoundScript* sound) {
    if (sound) sound->PlaySound();
}
}  // namespace

// Without the panel m_HUD gets no value here, and WeaponActivated then has no class icon to fall
// back on when a weapon's own picture is missing.
void WeaponSelectButtonScript::Awake() {
    SubscribeHub();
    if (auto* panel = engine::GameObject::Find("QM7_HUDMainMenuPanel"))
        m_HUD = panel->GetComponent<D_Panel_HUDMainMenu>();
}

void WeaponSelectButtonScript::SubscribeHub() {
    MM::PlayerSwitchWeaponEventList.Subscribe(this, &WeaponSelectButtonScript::OnPlayerSwitchWeapon);
    MM::PlayerCountermeasureActivatedEventList.Subscribe(
        this, &WeaponSelectButtonScript::OnPlayerCountermeasureActivated);
    MM::ReplenishAmmoOnDeathList.Subscribe(this, &WeaponSelectButtonScript::ReloadAndOverheadOverride);
    MM::PlayerWeaponDeActivatedEventList.Subscribe(this,
                                                   &WeaponSelectButtonScript::OnPlayerWeaponDeActivated);
}

// The weapon's lists and the hub's lists are separate, so both sets must be released. A hub
// subscription added in SubscribeHub needs its counterpart here.
void WeaponSelectButtonScript::OnDestroy() {
    BindWeaponEvents(false);
    MM::PlayerSwitchWeaponEventList.Unsubscribe(this, &WeaponSelectButtonScript::OnPlayerSwitchWeapon);
    MM::PlayerCountermeasureActivatedEventList.Unsubscribe(
        this, &WeaponSelectButtonScript::OnPlayerCountermeasureActivated);
    MM::ReplenishAmmoOnDeathList.Unsubscribe(this, &WeaponSelectButtonScript::ReloadAndOverheadOverride);
    MM::PlayerWeaponDeActivatedEventList.Unsubscribe(this,
                                                     &WeaponSelectButtonScript::OnPlayerWeaponDeActivated);
}

// Works on whatever m_Weapon holds at the time of the call, so unbinding has to happen before
// m_Weapon is replaced. Both branches must list the same events, or a former weapon would go on
// calling this button.
void WeaponSelectButtonScript::BindWeaponEvents(bool bind) {
    WeaponScript* w = m_Weapon.get();
    if (!w) return;
    using B = WeaponSelectButtonScript;
    if (bind) {
        w->WeaponReadyEventList.Subscribe(this, &B::OnWeaponReady);
        w->WeaponFiredEventList.Subscribe(this, &B::OnWeaponFired);
        w->WeaponStartReloadEventList.Subscribe(this, &B::OnWeaponStartReload);
        w->WeaponReloadedEventList.Subscribe(this, &B::OnWeaponReloaded);
        w->WeaponOverheatEventList.Subscribe(this, &B::OnWeaponOverheat);
        w->WeaponReloadOverTimeReadyList.Subscribe(this, &B::OnWeaponOverTimeReady);
    } else {
        w->WeaponReadyEventList.Unsubscribe(this, &B::OnWeaponReady);
        w->WeaponFiredEventList.Unsubscribe(this, &B::OnWeaponFired);
        w->WeaponStartReloadEventList.Unsubscribe(this, &B::OnWeaponStartReload);
        w->WeaponReloadedEventList.Unsubscribe(this, &B::OnWeaponReloaded);
        w->WeaponOverheatEventList.Unsubscribe(this, &B::OnWeaponOverheat);
        w->WeaponReloadOverTimeReadyList.Unsubscribe(this, &B::OnWeaponOverTimeReady);
    }
}

void WeaponSelectButtonScript::WeaponActivated(const std::string& weapPk, engine::GameObject* weapon) {
    // Releases the previous weapon while m_Weapon still points to it; the second call below binds
    // the new one.
    BindWeaponEvents(false);
    m_WeaponRef = weapon;
    m_Weapon = weapon ? weapon->GetComponent<WeaponScript>() : nullptr;
    m_WeaponPk = weapPk;
    BindWeaponEvents(true);
    if (weaponName && m_Weapon && !weapPk.empty()) {
        weaponName->SetText(m_Weapon->m_WeaponName);
        // m_WeaponType is text, so it may match no group; the class icon and the class text are
        // then skipped.
        const auto group = WeaponGroupOf(m_Weapon->m_WeaponType);
        if (m_SpriteWeapon) {
            auto* picture = GeneralUtils::UtilityClass::Load<engine::Sprite>("UIIcons/WeaponsIconSilvete/" +
                                                                             m_Weapon->m_Silvete);
            // A weapon without its own picture shows its class's icon.
            if (!picture && group && m_HUD && m_HUD->m_refWeaponGrpIconsManager)
                if (auto* icon = m_HUD->m_refWeaponGrpIconsManager->GetWeaponClassIcon(*group))
                    picture = icon->sprite;
            m_SpriteWeapon->sprite = picture;
        }
        if (group && weaponType)
            if (auto className = GlobalManager::GetWeaponClassNameByWeaponGroup(*group))
                weaponType->SetText(*className);
    }
    // The button's panel event carries the mounted weapon's key, an empty one included.
    if (weaponName)
        if (auto* event = GetComponent<PanelEvent>()) event->messageString = weapPk;
    Show(m_ReloadingSpriteRef.get(), false);
    Show(m_OverheatSpriteRef.get(), false);
    if (m_AmmoSlicedStartRef && m_Weapon) BuildPipRow();
    // Comes after BuildPipRow so that freshly made pips and backdrops are coloured too.
    SetWeaponColour(onLine, onLineDarker);
}

// Divides a row of width ammoSize into one cell per shot. With ammoSize 120, ammoGap 2 and a clip
// of 4, each cell is 30 wide, each pip 28, and the copies sit 30, 60 and 90 to the right of the
// first. Needs m_Weapon and m_AmmoSlicedStartRef, which WeaponActivated checks before the call.
void WeaponSelectButtonScript::BuildPipRow() {
    auto* first = m_AmmoSlicedStartRef.get();
    auto* firstBackdrop = m_AmmoSlicedStartBackDropRef.get();
    // A rebinding replaces the copies of the previous row.
    for (size_t i = 1; i < m_AmmoSlicedSpriteList.size(); ++i)
        if (m_AmmoSlicedSpriteList[i]) engine::Object::Destroy(m_AmmoSlicedSpriteList[i]->gameObject());
    for (size_t i = 1; i < m_AmmoSlicedSpriteBackDropList.size(); ++i)
        if (m_AmmoSlicedSpriteBackDropList[i])
            engine::Object::Destroy(m_AmmoSlicedSpriteBackDropList[i]->gameObject());
    m_AmmoSlicedSpriteList.clear();
    m_AmmoSlicedSpriteBackDropList.clear();

    const int n = m_Weapon->m_ClipSize;
    if (n > 0) {
        m_ClipSize = n;
        const float w = ammoSize / static_cast<float>(n);
        // Only the width is computed; the height is the one the first pip already has. Update and
        // ShowPips later use this as the size of a full pip.
        ammoClipScale = engine::Vector2(w - ammoGap, SizeOf(first).y);
        if (ResizesPips()) Resize(first, ammoClipScale);
        m_AmmoSlicedSpriteList.emplace_back(first);
        Show(first, true);
        if (firstBackdrop) {
            // Resized before the loop below copies it, so the backdrop copies need no resizing of
            // their own, whereas the pips are sized again one by one.
            if (ResizesPips()) Resize(firstBackdrop, ammoClipScale);
            m_AmmoSlicedSpriteBackDropList.emplace_back(firstBackdrop);
            Show(firstBackdrop, true);
        }
        for (int p = 1; p < n; ++p) {
            if (firstBackdrop) {
                auto* backdrop = CreateNewAmmoClip(p, w, firstBackdrop);
                Show(backdrop, true);
                m_AmmoSlicedSpriteBackDropList.emplace_back(backdrop);
            }
            auto* pip = CreateNewAmmoClip(p, w, first);
            if (ResizesPips()) Resize(pip, ammoClipScale);
            m_AmmoSlicedSpriteList.emplace_back(pip);
        }
        // Index of the last pip, the first that OnWeaponFired hides: 3 for a clip of 4.
        m_AmmoIndex = n - 1;
        return;
    }
    // No clip, so there are no pips to count. The lists stay empty and a size of 0 switches off
    // the pip code in Update, OnWeaponFired and OnWeaponReloaded.
    m_ClipSize = 0;
    // A weapon with neither clip nor overheating has nothing to show here. One that overheats
    // keeps the first image as its heat bar, in the offLine colours.
    if (m_Weapon->m_OverheatTime <= 0.0f) {
        Show(first, false);
        Show(firstBackdrop, false);
    } else {
        first->color = offLine;
        if (firstBackdrop) firstBackdrop->color = offLineDarker;
    }
    // The full length of the heat bar, which Update multiplies by the current heat.
    ammoClipScale = engine::Vector2(ammoSize, SizeOf(first).y);
    Resize(first, ammoClipScale);
    Resize(firstBackdrop, ammoClipScale);
}

// Offsets along x only: from local x 10 with a separation of 30, position 2 lands at x 70.
engine::Vector3 WeaponSelectButtonScript::PipPosition(const engine::Vector3& local, int position,
                                                      float seperation) const {
    return engine::Vector3(local.x + static_cast<float>(position) * seperation, local.y, local.z);
}

// Makes a sibling of the template, placed by its position in the row. Scale is reset to 1 and z is
// taken from the template's local position, so neither depends on what the copy has after the
// change of parent.
engine::Image* WeaponSelectButtonScript::CreateNewAmmoClip(int position, float seperation,
                                                           engine::Image* template_) {
    auto* source = template_->transform();
    auto* copy = engine::Instantiate(template_->gameObject(), source->position(), source->rotation());
    auto* t = copy->transform();
    t->SetParent(source->parent());
    t->SetLocalScale(engine::Vector3(1, 1, 1));
    const engine::Vector3 local = t->localPosition();
    t->SetLocalPosition(
        PipPosition(engine::Vector3(local.x, local.y, source->localPosition().z), position, seperation));
    return copy->GetComponent<engine::Image>();
}

// Paints the active marker and the name along with the rest, so it wipes out the selection
// colours. The reload and heat handlers call SetActiveBtnColor after it for that reason.
void WeaponSelectButtonScript::SetWeaponColour(const engine::Color& colorToSet,
                                               const engine::Color& darkedColorToSet) {
    if (weaponIcon) weaponIcon->color = colorToSet;
    if (weaponName) weaponName->color = colorToSet;
    if (m_SpriteActiveRef) m_SpriteActiveRef->color = colorToSet;
    if (m_SpriteDeactiveRef) m_SpriteDeactiveRef->color = colorToSet;
    if (m_SpriteLargeWeapon) m_SpriteLargeWeapon->color = colorToSet;
    // Without a clip the pip colours are left alone, and the heat bar keeps the colour BuildPipRow
    // gave it.
    if (m_ClipSize < 1) return;
    for (auto& pip : m_AmmoSlicedSpriteList)
        if (pip) pip->color = colorToSet;
    for (auto& backdrop : m_AmmoSlicedSpriteBackDropList)
        if (backdrop) backdrop->color = darkedColorToSet;
}

void WeaponSelectButtonScript::ShowPips(bool resize) {
    for (auto& pip : m_AmmoSlicedSpriteList) {
        Show(pip.get(), true);
        if (resize) Resize(pip.get(), ammoClipScale);
    }
}

// Restores only the look: full colours, all pips shown and, where ResizesPips allows it, full
// widths for pips and heat bar. The reload and overheat flags and m_AmmoIndex are untouched.
void WeaponSelectButtonScript::ReloadAndOverheadOverride() {
    SetWeaponColour(onLine, onLineDarker);
    ShowPips(ResizesPips());
    if (m_Weapon && m_Weapon->m_OverheatTime > 0.0f && ResizesPips()) {
        Resize(m_AmmoSlicedStartRef.get(), ammoClipScale);
        Resize(m_AmmoSlicedStartBackDropRef.get(), ammoClipScale);
    }
}

void WeaponSelectButtonScript::SetActiveBtnColor(engine::GameObject* gameObject) {
    if (gameObject && m_SpriteActiveRef && gameObject->name() == m_SelectedWeaponName)
        m_SpriteActiveRef->color = ActiveColor;
}

// Slot index -1 marks the button that takes countermeasures. The empty key makes WeaponActivated
// leave name, picture and class text as they are, while the events and the pip row are still set
// up.
void WeaponSelectButtonScript::OnPlayerCountermeasureActivated(engine::GameObject* weapon) {
    if (m_WeaponIndex == -1) WeaponActivated("", weapon);
}

void WeaponSelectButtonScript::OnPlayerWeaponDeActivated() {
    if (!m_WeaponRef) return;
    BindWeaponEvents(false);
    ReloadAndOverheadOverride();
    // Hiding must follow ReloadAndOverheadOverride, which shows the whole row of pips again.
    for (auto& pip : m_AmmoSlicedSpriteList) Show(pip.get(), false);
    for (auto& backdrop : m_AmmoSlicedSpriteBackDropList) Show(backdrop.get(), false);
    m_Reloading = false;
    m_Overheating = false;
}

// Each button hears about each switch. The one holding the given weapon selects itself; the others
// unselect, as they all do when the weapon is null.
void WeaponSelectButtonScript::OnPlayerSwitchWeapon(engine::GameObject* weapon) {
    if (weapon && weapon == m_WeaponRef.get()) {
        m_SelectedWeaponName = weapon->name();
        Play(m_WeaponChangedSoundRef.get());
        // A button hidden in the hierarchy still records the name and plays the sound, but reports
        // nothing to the tutorial and starts no coroutine.
        if (!gameObject()->activeInHierarchy()) return;
        // Reported once per button, and only from slot 0 while the tutorial is no further than
        // TAKEDOWN_AIRCRAFTS.
        if (auto* tutorial = TutorialManager::Get();
            tutorial && !m_tutorialWeaponSwitched && m_WeaponIndex == 0 &&
            tutorial->CurrentState() <= TutorialManager::TAKEDOWN_AIRCRAFTS) {
            m_tutorialWeaponSwitched = true;
            tutorial->SendKVA("FTUE_2", "Select_Weapon");
        }
        StartCoroutine(SelectWeapon());
        return;
    }
    if (gameObject()->activeInHierarchy()) StartCoroutine(UnSelectWeapon());
}

engine::Routine WeaponSelectButtonScript::SelectWeapon() {
    if (m_SpriteActiveRef) {
        m_SpriteActiveRef->color = ActiveColor;
        if (brackedObject) brackedObject->SetActive(true);
        if (m_Weapon) MM::PassiveConsumableWeaponSelectionEvent(m_Weapon->m_WeaponType);
    }
    if (weaponName && weaponType) weaponName->color = selectedTextColour;
    // Only the first selection or deselection waits half a second before touching the large
    // picture. UnSelectWeapon shares the flag, so whichever finishes its wait first clears it for
    // both.
    if (firstRun) {
        co_await engine::WaitForSeconds(0.5f);
        firstRun = false;
    }
    // Started by name, which must match the registration at the end of this file.
    StartCoroutine("DisplayLargeWeaponImage");
}

engine::Routine WeaponSelectButtonScript::UnSelectWeapon() {
    if (weaponName && weaponType) weaponName->color = deselectedTextColour;
    if (m_SpriteActiveRef) m_SpriteActiveRef->color = NormalColor;
    if (firstRun) {
        co_await engine::WaitForSeconds(0.5f);
        firstRun = false;
    }
    StartCoroutine("DisplaySmallWeaponImage");
}

engine::Routine WeaponSelectButtonScript::DisplayLargeWeaponImage() {
    playingLarge = true;
    while (playingSmall) co_await engine::WaitForEndOfFrame();
    if (m_SpriteLargeWeapon && !m_SpriteLargeWeapon->gameObject()->activeSelf())
        m_SpriteLargeWeapon->gameObject()->SetActive(true);
    playingLarge = false;
    // Lets Update align the large picture once more with the state of the active marker.
    iconsSetProperly = false;
}

engine::Routine WeaponSelectButtonScript::DisplaySmallWeaponImage() {
    playingSmall = true;
    while (playingLarge) co_await engine::WaitForEndOfFrame();
    if (m_SpriteLargeWeapon && m_SpriteLargeWeapon->gameObject()->activeSelf()) {
        m_SpriteLargeWeapon->gameObject()->SetActive(false);
        Show(weaponIcon.get(), true);
    }
    playingSmall = false;
    iconsSetProperly = false;
}

// Hides pips from the right, one per shot: with a clip of 4 the first shot hides index 3 and
// leaves m_AmmoIndex at 2. Weapons that reload over time are left to Update, as their count also
// rises between shots.
void WeaponSelectButtonScript::OnWeaponFired(engine::GameObject*) {
    if (!m_Weapon || m_Weapon->m_ReloadOverTime || m_ClipSize < 1) return;
    if (m_AmmoIndex >= 0 && m_AmmoIndex < static_cast<int>(m_AmmoSlicedSpriteList.size()))
        Show(m_AmmoSlicedSpriteList[static_cast<std::size_t>(m_AmmoIndex)].get(), false);
    --m_AmmoIndex;
}

// Only raises the flag; Update does the blinking until a handler clears it.
void WeaponSelectButtonScript::OnWeaponStartReload(engine::GameObject*) {
    m_Reloading = true;
}

// Refills the row and resets the firing index before the flag is cleared. The colours come last
// because the blink may have left the images at any alpha.
void WeaponSelectButtonScript::OnWeaponReloaded(engine::GameObject* weapon) {
    if (m_ClipSize >= 1) {
        m_AmmoIndex = m_ClipSize - 1;
        ShowPips(ResizesPips());
    }
    m_Reloading = false;
    SetWeaponColour(onLine, onLineDarker);
    SetActiveBtnColor(weapon);
}

void WeaponSelectButtonScript::OnWeaponOverheat(engine::GameObject*) {
    m_Overheating = true;
    Show(m_OverheatSpriteRef.get(), true);
    Play(m_OverheatSoundRef.get());
}

// The ready sound answers the end of either state, but only overheating is cleared here. A reload
// goes on blinking until OnWeaponReloaded or OnWeaponOverTimeReady ends it.
void WeaponSelectButtonScript::OnWeaponReady(engine::GameObject* weapon) {
    if (m_Reloading || m_Overheating) Play(m_ReadySoundRef.get());
    if (!m_Overheating) return;
    m_Overheating = false;
    SetWeaponColour(onLine, onLineDarker);
    SetActiveBtnColor(weapon);
    Show(m_OverheatSpriteRef.get(), false);
}

// Counterpart of OnWeaponReloaded for weapons that reload over time. It does not touch the pips,
// since Update draws them from the weapon's count.
void WeaponSelectButtonScript::OnWeaponOverTimeReady(engine::GameObject* weapon) {
    if (!m_Reloading) return;
    Play(m_ReadySoundRef.get());
    m_Reloading = false;
    SetWeaponColour(onLine, onLineDarker);
    SetActiveBtnColor(weapon);
}

// Needs a weapon and an index inside the pip list, both checked by Update. A pip 28 wide at a
// reload fraction of 0.5 is drawn 14 wide, and a negative fraction gives 0.
void WeaponSelectButtonScript::ShowShotBeingReloaded(int index) {
    const float width = std::max(0.0f, ammoClipScale.x * m_Weapon->m_CurrentAmmoReloadPercent);
    Resize(m_AmmoSlicedSpriteList[static_cast<std::size_t>(index)].get(),
           engine::Vector2(width, ammoClipScale.y));
}

void WeaponSelectButtonScript::Update() {
    if (m_Reloading || m_Overheating) {
        const float t = engine::Time::time();
        engine::Color blink = offLine;
        // Before clamping the value runs from 0.5 to 4.5, so alpha stays at 1 for most of a cycle
        // and dips towards 0.5 only while the sine is below -0.75. One cycle takes about 1.26
        // seconds.
        blink.a = std::clamp(2.0f * (std::sin(5.0f * t) + 1.0f) + 0.5f, 0.0f, 1.0f);
        SetWeaponColour(blink, offLineDarker);
    }
    if (!m_Weapon) return;
    if (m_ClipSize >= 1) {
        const int loaded = m_Weapon->m_currentClipAmmo;
        const int pips = static_cast<int>(m_AmmoSlicedSpriteList.size());
        // With 2 shots loaded out of 4, pips 0 and 1 are shown. A weapon that reloads over time
        // shows pip 2 as well, as the shot in progress.
        for (int i = 0; i < pips; ++i)
            Show(m_AmmoSlicedSpriteList[i].get(), m_Weapon->m_ReloadOverTime ? i <= loaded : i < loaded);
        // The shot being reloaded grows from nothing to a full pip.
        if (loaded != m_ClipSize && loaded >= 0 && loaded < pips && m_AmmoSlicedSpriteList[loaded])
            ShowShotBeingReloaded(loaded);
    }
    if (m_Weapon->m_OverheatTime > 0.0f && m_AmmoSlicedStartRef) {
        const float heat = m_Weapon->m_CurrentOverHeatPercent;
        // The bar's length follows the heat: a full length of 120 at heat 0.25 gives 30. Negative
        // heat is drawn as 0.
        Resize(m_AmmoSlicedStartRef.get(),
               engine::Vector2(std::max(0.0f, ammoClipScale.x * heat), ammoClipScale.y));
        // True only when the stored status disagrees with the heat, so the images are switched on
        // a change and not each frame. With status false and heat 0.25 both sides are false, the
        // test passes and the bar is enabled.
        if (overHeatStatus == (heat <= 0.0f)) {
            overHeatStatus = heat > 0.0f;
            m_AmmoSlicedStartRef->SetEnabled(overHeatStatus);
            if (m_AmmoSlicedStartBackDropRef) m_AmmoSlicedStartBackDropRef->SetEnabled(overHeatStatus);
        }
    }
    // Runs once after each display routine has finished, because those routines clear
    // iconsSetProperly. The large picture then follows whether the active marker is enabled.
    if (!playingLarge && !playingSmall && !iconsSetProperly && m_SpriteActiveRef && weaponIcon &&
        m_SpriteLargeWeapon) {
        iconsSetProperly = true;
        m_SpriteLargeWeapon->gameObject()->SetActive(m_SpriteActiveRef->enabled());
    }
}

// Toggles only the lock overlay, with the opposite sense: an active weapon hides it. The weapon
// and the button's flags do not change.
void WeaponSelectButtonScript::SetWeaponActive(bool isActive) {
    if (weaponLockObject) weaponLockObject->SetActive(!isActive);
}

// The two routines at the end are registered under the very strings SelectWeapon and
// UnSelectWeapon pass to StartCoroutine, so a rename has to change both places.
ENGINE_COMPONENT(WeaponSelectButtonScript) {
    type.Field("offLine", &WeaponSelectButtonScript::offLine)
        .Field("onLine", &WeaponSelectButtonScript::onLine)
        .Field("offLineDarker", &WeaponSelectButtonScript::offLineDarker)
        .Field("onLineDarker", &WeaponSelectButtonScript::onLineDarker)
        .Field("deselectedTextColour", &WeaponSelectButtonScript::deselectedTextColour)
        .Field("selectedTextColour", &WeaponSelectButtonScript::selectedTextColour)
        .Field("ActiveColor", &WeaponSelectButtonScript::ActiveColor)
        .Field("NormalColor", &WeaponSelectButtonScript::NormalColor)
        .Field("ammoSize", &WeaponSelectButtonScript::ammoSize)
        .Field("ammoGap", &WeaponSelectButtonScript::ammoGap)
        .Field("m_WeaponIndex", &WeaponSelectButtonScript::m_WeaponIndex)
        .Field("m_SpriteActiveRef", &WeaponSelectButtonScript::m_SpriteActiveRef)
        .Field("m_SpriteDeactiveRef", &WeaponSelectButtonScript::m_SpriteDeactiveRef)
        .Field("m_SpriteWeapon", &WeaponSelectButtonScript::m_SpriteWeapon)
        .Field("m_SpriteLargeWeapon", &WeaponSelectButtonScript::m_SpriteLargeWeapon)
        .Field("weaponName", &WeaponSelectButtonScript::weaponName)
        .Field("weaponType", &WeaponSelectButtonScript::weaponType)
        .Field("weaponIcon", &WeaponSelectButtonScript::weaponIcon)
        .Field("m_AmmoSlicedStartRef", &WeaponSelectButtonScript::m_AmmoSlicedStartRef)
        .Field("m_AmmoSlicedStartBackDropRef", &WeaponSelectButtonScript::m_AmmoSlicedStartBackDropRef)
        .Field("m_WeaponChangedSoundRef", &WeaponSelectButtonScript::m_WeaponChangedSoundRef)
        .Field("m_ReadySoundRef", &WeaponSelectButtonScript::m_ReadySoundRef)
        .Field("m_OverheatSpriteRef", &WeaponSelectButtonScript::m_OverheatSpriteRef)
        .Field("m_OverheatSoundRef", &WeaponSelectButtonScript::m_OverheatSoundRef)
        .Field("m_ReloadingSpriteRef", &WeaponSelectButtonScript::m_ReloadingSpriteRef)
        .Field("weaponLockObject", &WeaponSelectButtonScript::weaponLockObject)
        .Field("brackedObject", &WeaponSelectButtonScript::brackedObject)
        .Method("DisplayLargeWeaponImage", &WeaponSelectButtonScript::DisplayLargeWeaponImage)
        .Method("DisplaySmallWeaponImage", &WeaponSelectButtonScript::DisplaySmallWeaponImage);
}
