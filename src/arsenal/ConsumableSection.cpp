/*
 * Manages one aircraft's share of the loadout: it spawns a row per consumable kind, tracks which
 * rows are chosen and holds the choice to the aircraft's slot count. Taps travel from a row's
 * button to the screen and back into Tap, which updates the selection, the counter and the look of
 * the other rows. The list of active rows is the source for the counter, the capacity test and the
 * types handed over on attack, so it must stay in step with each row's own selected flag.
 */
#include "arsenal/ConsumableSection.h"

#include <algorithm>

#include "arsenal/ConsumableEquipScreen.h"
#include "arsenal/ConsumablePvpScreen.h"
#include "arsenal/ConsumableSelectController.h"
#include "arsenal/VehicleData.h"
#include "core/foundations/LocalizationManager.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "menu/widgets/ColorManager.h"
#include "missions/MissionData.h"

namespace {
using C = TypeInfoScript::ConsumableType;

// Replaces the first {0} only; the 3 is the length of that placeholder. "Take {0}" with capacity 2
// becomes "Take 2", and text without the placeholder is returned as it came.
std::string FormatSectionCapacity(std::string text, int capacity) {
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(capacity));
    return text;
}
}  // namespace

void ConsumableSection::Init(ConsumablePvpScreen* screen) {
    m_consumableScreen = screen;
}

// Emptying the selection first is what makes the literal 0 in the counter true: an aircraft with 3
// slots starts at "0/3". The power text comes ready-made because the two callers format it
// differently.
void ConsumableSection::FillLabels(const VehicleData& aircraft, const std::string& power) {
    m_activeList.clear();
    m_totalConsumableCount = aircraft.m_consumableSlotCount;
    if (m_capacityCount) m_capacityCount->SetText("0/" + std::to_string(m_totalConsumableCount));
    if (m_vehicleName) m_vehicleName->SetText(Tr(aircraft.m_name));
    if (m_threatRating) m_threatRating->SetText(power);
    if (m_consumableSelect)
        m_consumableSelect->SetText(FormatSectionCapacity(Tr("key_cosumableMsg_1"), m_totalConsumableCount));
    const bool low = aircraft.m_myType == eVehicleType::LOWALITITUDE;
    if (m_halaLabel) m_halaLabel->SetText(Tr(low ? "key_lowaltitude" : "key_highaltitude"));
}

// Labels are filled before the profile is checked, so they appear even when no rows can be
// spawned. Rows are appended to whatever is there, so OnDisable has to run before a refill.
void ConsumableSection::SetupScreen(const VehicleData& aircraft) {
    FillLabels(aircraft,
               Tr("key_power") + ColorManager::SetColor(ColorManager::WhiteColor(),
                                                        std::to_string(aircraft.m_baseThreatRating)));
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_playerProfile) return;
    const bool low = aircraft.m_myType == eVehicleType::LOWALITITUDE;
    const std::vector<C> types =
        low ? std::vector<C>{C::LA_MISSILESTRIKE, C::LA_MGDAMAGE, C::LA_ROCKETDAMAGE}
            : std::vector<C>{C::HA_AIRSTRIKE, C::HA_RAPIDCANNON, C::HA_MISSILEDAMAGE};
    // When the current mission has a consumable to try, the rows offer no buy button.
    const bool toTry = gm->m_CurrentSelectedMission && gm->m_CurrentSelectedMission->ConsumableToTry();
    const bool lowSection = low;
    for (auto type : types) {
        const int owned = gm->m_playerProfile->GetConsumableCount(type);
        auto* row = ConsumableSelectController::SpawnRow(m_consumable.get(), m_grid.get(), type, owned);
        if (!row) continue;
        // Copied into the handlers below at spawn time, so a later Init does not reach rows that
        // already exist.
        auto screen = m_consumableScreen;
        if (auto* tap = row->GetComponent<engine::Button>())
            tap->onClick.AddListener(
                [screen, lowSection, rowObject = engine::Ref<engine::GameObject>(row->gameObject())] {
                    if (!screen || !rowObject) return;
                    if (lowSection)
                        screen->SelectButtonLA(rowObject.get());
                    else
                        screen->SelectButtonHA(rowObject.get());
                });
        // The section lives in its screen: the test holds while the screen does.
        row->m_canActivateDel.push_back(
            [screen, section = this] { return screen && section->CanSelectAnother(); });
        if (owned >= 1)
            row->SetSelectable();
        else
            row->SetToNonSelectable();
        if (toTry)
            row->HideBuyButton();
        else
            row->SetUpBuyButton();
        m_spawnedConsumables.emplace_back(row);
    }
}

void ConsumableSection::ShowEmptyScreen(const VehicleData& aircraft) {
    FillLabels(aircraft, std::to_string(aircraft.m_baseThreatRating));
    if (m_noConsumableMsg) m_noConsumableMsg->SetActive(true);
    if (m_grid) m_grid->SetActive(false);
}

bool ConsumableSection::CanSelectAnother() const {
    // The cast keeps the comparison signed. With 2 slots, sizes 0 and 1 pass and 2 fails.
    return static_cast<int>(m_activeList.size()) < m_totalConsumableCount;
}

std::string ConsumableSection::GetDescForConsumable(C type) {
    return TypeInfoScript::ConsumableDescriptionKey(type);
}

// Deselecting is always allowed, while selecting needs stock and a free slot. With 2 slots filled,
// tapping a third row changes nothing and the counter stays "2/2"; tapping a chosen row gives
// "1/2" and lets the stocked rows look selectable again.
void ConsumableSection::Tap(engine::GameObject* rowObject) {
    auto* row = rowObject ? rowObject->GetComponent<ConsumableSelectController>() : nullptr;
    if (!row) return;
    if (row->m_currentlySelected) {
        row->ToggleActive();
        std::erase_if(m_activeList, [rowObject](const auto& r) { return r.get() == rowObject; });
    } else if (!ConsumableEquipScreen::CheckConsumableCountZero(*row) && CanSelectAnother()) {
        row->ToggleActive();
        m_activeList.emplace_back(rowObject);
    }
    ShowCount();
    RefreshRowLooks();
}

void ConsumableSection::ShowCount() {
    if (m_capacityCount)
        m_capacityCount->SetText(std::to_string(m_activeList.size()) + "/" +
                                 std::to_string(m_totalConsumableCount));
}

void ConsumableSection::RefreshRowLooks() {
    for (auto& row : m_spawnedConsumables) {
        // Chosen rows keep their look, because they must stay tappable for deselection even when
        // the section is full.
        if (!row || row->m_currentlySelected) continue;
        if (!ConsumableEquipScreen::CheckConsumableCountZero(*row) && CanSelectAnother())
            row->SetSelectable();
        else
            row->SetToNonSelectable();
    }
}

void ConsumableSection::OnDisable() {
    if (m_grid)
        for (int i = m_grid->transform()->childCount() - 1; i >= 0; --i)
            engine::Object::DestroyImmediate(m_grid->transform()->GetChild(i)->gameObject());
    m_activeList.clear();
    m_spawnedConsumables.clear();
}

// Types come out in the order the rows were tapped; entries whose object or controller is gone are
// skipped.
std::vector<C> ConsumableSection::SelectedTypes() const {
    std::vector<C> out;
    for (const auto& rowObject : m_activeList)
        if (auto* row = rowObject ? rowObject->GetComponent<ConsumableSelectController>() : nullptr)
            out.push_back(row->m_myType);
    return out;
}
