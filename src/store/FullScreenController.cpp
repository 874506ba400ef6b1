/*
 * Fills the weapon view each time the screen is enabled. SetupScreen turns the key selected in the
 * UI manager into weapon data, starts the model load and writes the texts. LoadMesh is a coroutine
 * that waits over several frames for the model and then hangs it on the anchor. The two share
 * `m_selectedWeapon`, which has to be set before the coroutine starts.
 */
#include "store/FullScreenController.h"

#include <algorithm>
#include <cctype>

#include "arsenal/WeaponData.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/TextHelpers.h"
#include "core/foundations/UtilityClass.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engine/ui/CanvasGroup.h"
#include "menu/input/SwipeAndRotate.h"
#include "menu/services/UIManager.h"
#include "menu/widgets/ColorManager.h"
#include "menu/widgets/InformationPanel.h"
#include "rendering/rotate.h"
#include "store/StoreNavigationController.h"

ENGINE_COMPONENT(FullScreenController) {
    type.Base<StoreUIController>();
    type.Field("m_desc", &FullScreenController::m_desc)
        .Field("m_totalThreatRating", &FullScreenController::m_totalThreatRating)
        .Field("m_haImage", &FullScreenController::m_haImage)
        .Field("m_laImage", &FullScreenController::m_laImage)
        .Field("m_maxThreatlabel", &FullScreenController::m_maxThreatlabel)
        .Field("m_maxedThreatlabel", &FullScreenController::m_maxedThreatlabel)
        .Field("m_swipeScript", &FullScreenController::m_swipeScript)
        .Field("iPanel", &FullScreenController::iPanel);
}

namespace {
// Compared for equality with the minimum upgrade level the UI manager reports for the weapon.
constexpr int kMaxUpgradeLevel = 5;

}  // namespace

// Does nothing when there is no parent or the parent has no canvas group, so callers need no
// checks of their own.
void FullScreenController::SetParentInteractable(bool on) {
    if (!ParentManager) return;
    if (auto* group = ParentManager->GetComponent<engine::CanvasGroup>()) group->interactable = on;
}

void FullScreenController::OnEnable() {
    StoreUIController::OnEnable();
    SetupScreen();
}

void FullScreenController::OnDisable() {
    if (m_haImage) m_haImage->SetActive(true);
    if (m_laImage) m_laImage->SetActive(true);
    StoreUIController::OnDisable();
}

void FullScreenController::SetupScreen() {
    auto* ui = UI();
    auto* gm = GlobalManager::Get();
    // The fallback covers an unset key as well as an empty one, which makes the dereference of the
    // key below valid. On an early return the texts stay as they were.
    if (!ui || ui->m_selectedKey.value_or("").empty() || !gm || !gm->m_dataWarehouse) return;
    auto& weapons = gm->m_dataWarehouse->m_weaponDataManager;
    m_selectedWeapon = weapons.GetWeaponForKey(*ui->m_selectedKey);
    if (!m_selectedWeapon) return;
    const auto weapon = m_selectedWeapon;
    if (!weapon->m_3dModelName.empty()) StartCoroutine(LoadMesh());
    auto* profile = Profile();
    // Starts from the base rating, which stands for weapons not yet bought; an owned weapon gets
    // its upgraded rating below.
    int power = weapon->m_threatRating;
    if (profile && profile->IsWeaponBought(weapon->m_key)) {
        auto owned = profile->GetWeaponLoadoutForKey(weapon->m_key);
        // A bought weapon without a loadout passes null upgrades, and a null result falls back to
        // the base rating.
        auto upgraded =
            weapons.GetWeaponWithUpgrade(weapon->m_key, owned ? owned->WeaponUpgrades.get() : nullptr);
        power = upgraded ? upgraded->m_threatRating : weapon->m_threatRating;
        if (ui->GetMinUpgradeLevelForWeapon(weapon->m_key) == kMaxUpgradeLevel) {
            if (m_totalThreatRating) m_totalThreatRating->gameObject()->SetActive(false);
            if (m_maxThreatlabel) m_maxThreatlabel->SetActive(false);
            if (m_maxedThreatlabel) m_maxedThreatlabel->SetActive(true);
        }
    }
    if (m_desc) m_desc->SetText(LocalizationManager::GetTranslation(weapon->m_weaponDesc));
    if (iPanel) {
        const auto group = ui->m_WeaponGrpSelected;
        const bool high = UIManager::GetVehicleGroupForWeapon(group) == eVehicleType::HIGHALTITUDE;
        iPanel->SetText("Altitude", high ? "HIGH ALTITUDE" : "LOW ALTITUDE");
        // Stays empty when no tab matches the group, and the title then ends after "WEAPONS > ".
        std::string groupName;
        for (const auto& [g, name] : StoreNavigationController::kWeaponTabs)
            if (g == group) groupName = name;
        iPanel->SetText("Title", "WEAPONS > " + TextHelpers::ToUpper(groupName));
        iPanel->SetText("Name", LocalizationManager::GetTranslation(weapon->Name()));
        // A power of 120 out of 300 reads "POWER 120/300", with the colour applied to the 120
        // only.
        iPanel->SetText(
            "Power", "POWER " +
                         ColorManager::SetColor(ColorManager::Palette().White_Color, std::to_string(power)) +
                         "/" + std::to_string(weapon->GetTotalThreatRatingForWeapon()));
    }
}

engine::Routine FullScreenController::LoadMesh() {
    // A local shared pointer keeps this weapon alive across the frames of waiting, and keeps the
    // model's name matched to the loaded prefab if the selection changes meanwhile.
    auto weapon = m_selectedWeapon;
    if (!weapon) co_return;
    // Input on the parent is blocked while the model loads.
    SetParentInteractable(false);
    auto request = GeneralUtils::UtilityClass::LoadAsync("Prefabs/GameObjects/UI/" + weapon->m_3dModelName,
                                                         engine::Resources::Kind::Template);
    while (request && !request->isDone()) co_await engine::NextFrame{};
    // Comes before the checks on the result, so a failed load also gives input back.
    SetParentInteractable(true);
    // Null for a missing request, a failed load or an asset that is not a game object.
    auto* original = request ? dynamic_cast<engine::GameObject*>(request->asset) : nullptr;
    if (!original || !m_modelAnchor) co_return;
    auto* model = engine::Instantiate(original);
    model->SetName(weapon->m_key);
    model->transform()->SetParent(m_modelAnchor->transform(), true);
    // Parenting with true keeps the world placement, so the local position is cleared afterwards
    // to put the model on the anchor.
    model->transform()->SetLocalPosition(engine::Vector3::zero());
    model->transform()->SetEulerAngles({288.0f, 177.0f, 84.0f});
    model->SetActive(true);
    auto* spinner = model->AddComponent<rotate>();
    spinner->m_fSpeed = 20.0f;
    // Hands the new model to the drag script, so that a swipe turns this one.
    if (m_swipeScript) m_swipeScript->m_3DGOToRotate = model;
}
