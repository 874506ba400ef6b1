/*
 * Binds a HUD button to a weapon and draws its clip as a row of pips. WeaponActivated stores the
 * weapon and builds the row from its clip size; Update then reads the weapon's ammunition each
 * frame to show, hide and resize those pips. A weapon with no clip gets no pips: the first image
 * becomes one wide bar if the weapon overheats and is hidden otherwise. Until a weapon with a clip
 * is bound, Update does nothing.
 */
#include "hud/WeaponSelectButtonScript.h"

#include "combat/weapons/WeaponScript.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hud/D_Panel_HUDMainMenu.h"

namespace {
// Needs a non-null image, unlike Show; a transform that is not a RectTransform yields a default
// Vector2.
engine::Vector2 SizeOf(engine::Image* image) {
    auto* rect = dynamic_cast<engine::RectTransform*>(image->transform());
    return rect ? rect->sizeDelta() : engine::Vector2();
}
void Resize(engine::Image* image, const engine::Vector2& size) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(image->transform())) rect->SetSizeDelta(size);
}
void Show(engine::Image* image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}
}  // namespace

void WeaponSelectButtonScript::Awake() {
    if (auto* panel = engine::GameObject::Find("QM7_HUDMainMenuPanel"))
        m_HUD = panel->GetComponent<D_Panel_HUDMainMenu>();
}

void WeaponSelectButtonScript::WeaponActivated(const std::string& weapPk, engine::GameObject* weapon) {
    m_WeaponRef = weapon;
    m_Weapon = weapon ? weapon->GetComponent<WeaponScript>() : nullptr;
    m_WeaponPk = weapPk;
    Show(m_ReloadingSpriteRef.get(), false);
    Show(m_OverheatSpriteRef.get(), false);
    // BuildPipRow dereferences both the weapon and the first pip without checks, so this test has
    // to come first.
    if (m_AmmoSlicedStartRef && m_Weapon) BuildPipRow();
}

void WeaponSelectButtonScript::BuildPipRow() {
    auto* first = m_AmmoSlicedStartRef.get();
    auto* firstBackdrop = m_AmmoSlicedStartBackDropRef.get();
    // A rebinding replaces the copies of the previous row.
    for (size_t i = 1; i < m_AmmoSlicedSpriteList.size(); ++i)
        if (m_AmmoSlicedSpriteList[i]) engine::Object::Destroy(m_AmmoSlicedSpriteList[i]->gameObject());
    // Index 0 is the template image itself, which has to survive as the source of the next row, so
    // destruction starts at 1.
    for (size_t i = 1; i < m_AmmoSlicedSpriteBackDropList.size(); ++i)
        if (m_AmmoSlicedSpriteBackDropList[i])
            engine::Object::Destroy(m_AmmoSlicedSpriteBackDropList[i]->gameObject());
    m_AmmoSlicedSpriteList.clear();
    m_AmmoSlicedSpriteBackDropList.clear();

    const int n = m_Weapon->m_ClipSize;
    if (n > 0) {
        m_ClipSize = n;
        // Each pip gets an equal share of the row and gives up the gap from its own width: with
        // ammoSize 300, ammoGap 0.5 and 6 shots, w is 50 and a pip is 49.5 wide.
        const float w = ammoSize / static_cast<float>(n);
        ammoClipScale = engine::Vector2(w - ammoGap, SizeOf(first).y);
        Resize(first, ammoClipScale);
        m_AmmoSlicedSpriteList.emplace_back(first);
        Show(first, true);
        if (firstBackdrop) {
            Resize(firstBackdrop, ammoClipScale);
            m_AmmoSlicedSpriteBackDropList.emplace_back(firstBackdrop);
            Show(firstBackdrop, true);
        }
        for (int p = 1; p < n; ++p) {
            // The backdrop is created before its pip, and the template was already resized above,
            // so the copy has the right size.
            if (firstBackdrop) {
                auto* backdrop = CreateNewAmmoClip(p, w, firstBackdrop);
                Show(backdrop, true);
                m_AmmoSlicedSpriteBackDropList.emplace_back(backdrop);
            }
            auto* pip = CreateNewAmmoClip(p, w, first);
            Resize(pip, ammoClipScale);
            m_AmmoSlicedSpriteList.emplace_back(pip);
        }
        m_AmmoIndex = n - 1;
        return;
    }
    m_ClipSize = 0;
    // Neither a clip nor heat to display, so the bar and its backdrop both go.
    if (m_Weapon->m_OverheatTime <= 0.0f) {
        Show(first, false);
        Show(firstBackdrop, false);
    }
    // A heat weapon uses the first image as one bar across the full row width, keeping its height.
    ammoClipScale = engine::Vector2(ammoSize, SizeOf(first).y);
    Resize(first, ammoClipScale);
    if (firstBackdrop) Resize(firstBackdrop, ammoClipScale);
}

// Clones the template and shifts the copy right by position times seperation: position 3 at 50
// lands 150 from the template. The offset is applied after SetParent because it is measured in the
// parent's local space.
engine::Image* WeaponSelectButtonScript::CreateNewAmmoClip(int position, float seperation,
                                                           engine::Image* template_) {
    auto* source = template_->transform();
    auto* copy = engine::Instantiate(template_->gameObject(), source->position(), source->rotation());
    auto* t = copy->transform();
    t->SetParent(source->parent());
    t->SetLocalScale(engine::Vector3(1, 1, 1));
    const engine::Vector3 local = t->localPosition();
    t->SetLocalPosition(engine::Vector3(local.x + static_cast<float>(position) * seperation, local.y,
                                        source->localPosition().z));
    return copy->GetComponent<engine::Image>();
}

void WeaponSelectButtonScript::Update() {
    if (!m_Weapon || m_ClipSize < 1) return;
    const int loaded = m_Weapon->m_currentClipAmmo;
    const int pips = static_cast<int>(m_AmmoSlicedSpriteList.size());
    for (int i = 0; i < pips; ++i) {
        // A weapon that reloads over time also shows the pip at index loaded, the one being
        // filled: with 2 rounds loaded, pips 0, 1 and 2 are visible, otherwise just 0 and 1.
        const bool shown = m_Weapon->m_ReloadOverTime ? i <= loaded : i < loaded;
        Show(m_AmmoSlicedSpriteList[i].get(), shown);
    }
    // The shot being reloaded grows from nothing to a full pip.
    if (loaded != m_ClipSize && loaded >= 0 && loaded < pips && m_AmmoSlicedSpriteList[loaded]) {
        // At 49.5 wide and 0.5 reloaded the pip is 24.75 wide; a negative percentage is held at
        // zero width.
        const float width = std::max(0.0f, ammoClipScale.x * m_Weapon->m_CurrentAmmoReloadPercent);
        Resize(m_AmmoSlicedSpriteList[loaded].get(), engine::Vector2(width, ammoClipScale.y));
    }
}

void WeaponSelectButtonScript::SetWeaponActive(bool isActive) {
    if (weaponLockObject) weaponLockObject->SetActive(!isActive);
}

ENGINE_COMPONENT(WeaponSelectButtonScript) {
    type.Field("ammoSize", &WeaponSelectButtonScript::ammoSize)
        .Field("ammoGap", &WeaponSelectButtonScript::ammoGap)
        .Field("m_WeaponIndex", &WeaponSelectButtonScript::m_WeaponIndex)
        .Field("m_AmmoSlicedStartRef", &WeaponSelectButtonScript::m_AmmoSlicedStartRef)
        .Field("m_AmmoSlicedStartBackDropRef", &WeaponSelectButtonScript::m_AmmoSlicedStartBackDropRef)
        .Field("m_OverheatSpriteRef", &WeaponSelectButtonScript::m_OverheatSpriteRef)
        .Field("m_ReloadingSpriteRef", &WeaponSelectButtonScript::m_ReloadingSpriteRef)
        .Field("weaponLockObject", &WeaponSelectButtonScript::weaponLockObject)
        .Field("brackedObject", &WeaponSelectButtonScript::brackedObject);
}
