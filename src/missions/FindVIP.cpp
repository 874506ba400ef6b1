/*
 * Finds VIP units by casting a sphere through the middle of the screen while a button or touch is
 * held. Start resets the search and, in random mode, draws the targets first, since the cast
 * accepts only chosen ones. Update then casts every frame, and uncounted VIPs among the hits run
 * down one shared timer, m_waitTimeElapsed. When it has run out, a hit whose marker is a challenge
 * objective is counted, and reaching RequiredVIPs reports the result once.
 */
#include "missions/FindVIP.h"

#include <algorithm>

#include "combat/special/VIPBuildingScript.h"
#include "combat/special/VIPVehicleScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/TypeInfoScript.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/rendering/Camera.h"
#include "hud/markers/UIUnitIdentScript.h"
#include "hud/markers/UIUnitScript.h"

using Unit = TypeInfoScript::UnitType;

void FindVIP::Awake() {
    m_isFindVIPMission = true;
}

void FindVIP::Start() {
    m_allVIPFounds = false;
    m_noOfVIPFound = 0;
    m_waitTimeElapsed = m_waitTimeToFindVIP;
    // The complement turns the list into an exclusion: the cast hits every layer except these.
    m_FireWeaponMask =
        ~engine::LayerMask::GetMask({"Trigger", "TeamAlly", "TeamAllyProj", "TeamEnemyProj", "TeamHovrenProj",
                                     "CounterProj", "SAMProj", "SAMProjCountered"});
    if (m_randomizeVIP) RandomizeAllVIPS();
}

void FindVIP::RandomizeAllVIPS() {
    m_totalVIPInScene = static_cast<int>(m_allVIPGO.size());
    int count = m_desiredRandomVIPNo > 0 ? m_desiredRandomVIPNo : m_totalVIPInScene;
    // With 5 VIPs in the list, a wish for 3 draws 3, a wish for 0 draws all 5, and a wish for 8 is
    // cut to 5.
    count = std::min(count, m_totalVIPInScene);
    m_uniqueRandomNumbers = GenerateUniqueRandomNumbers(m_totalVIPInScene, count);
    m_allRandomVIPGO = GenerateRandomVIPGO(m_uniqueRandomNumbers, m_allVIPGO);
}

std::vector<int> FindVIP::GenerateUniqueRandomNumbers(int maximum, int count) {
    std::vector<int> drawn;
    // There are only as many different indices as maximum, so without this cap the loop below
    // would never end. A maximum of 0 draws nothing.
    count = std::min(count, maximum);
    while (static_cast<int>(drawn.size()) < count) {
        // The numbers serve directly as list indices, so the upper bound must be exclusive. A
        // repeated number is dropped and drawn again.
        const int n = engine::Random::Range(0, maximum);
        if (std::find(drawn.begin(), drawn.end(), n) == drawn.end()) drawn.push_back(n);
    }
    return drawn;
}

std::vector<engine::Ref<engine::GameObject>> FindVIP::GenerateRandomVIPGO(
    const std::vector<int>& indices, const std::vector<engine::Ref<engine::GameObject>>& allVIPs) {
    std::vector<engine::Ref<engine::GameObject>> chosen;
    for (int i : indices) chosen.push_back(allVIPs[static_cast<std::size_t>(i)]);
    for (std::size_t i = 0; i < allVIPs.size(); ++i) {
        engine::GameObject* vip = allVIPs[i].get();
        // Empty entries and chosen indices are passed over; the rest lose their VIP role below.
        // Objects with neither tag are left unchanged, and the cast ignores them because IsChosen
        // fails.
        if (!vip || std::find(indices.begin(), indices.end(), static_cast<int>(i)) != indices.end()) continue;
        auto* info = vip->GetComponent<TypeInfoScript>();
        if (vip->CompareTag("Vehicle")) {
            if (info) info->m_UnitType = Unit::Jeep;
            if (auto* script = vip->GetComponent<VIPVehicleScript>()) Destroy(script);
        } else if (vip->CompareTag("Building")) {
            if (info) info->m_UnitType = Unit::Building;
            if (auto* script = vip->GetComponent<VIPBuildingScript>()) Destroy(script);
        }
    }
    return chosen;
}

// With no wished number the whole pool is required. For a wish of 5 and a pool of 3, random mode
// asks for 3 but fixed mode asks for 5, because there the cast also accepts VIPs outside the list.
int FindVIP::RequiredVIPs() const {
    const int pool = static_cast<int>(m_randomizeVIP ? m_allRandomVIPGO.size() : m_allVIPGO.size());
    if (m_desiredRandomVIPNo <= 0) return pool;
    return m_randomizeVIP ? std::min(m_desiredRandomVIPNo, pool) : m_desiredRandomVIPNo;
}

bool FindVIP::IsChosen(const engine::GameObject* unit) const {
    return std::any_of(m_allRandomVIPGO.begin(), m_allRandomVIPGO.end(),
                       [unit](const auto& vip) { return vip.get() == unit; });
}

bool FindVIP::Counted(const engine::GameObject* unit) const {
    return std::any_of(m_foundVIPs.begin(), m_foundVIPs.end(),
                       [unit](const auto& vip) { return vip.get() == unit; });
}

void FindVIP::Update() {
    RayCastToFindVIP();
}

void FindVIP::RayCastToFindVIP() {
    const bool held = engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0;
    const bool released = m_wasHeld && !held;
    m_wasHeld = held;
    // Letting go refills the timer, so a partial hold does not carry over to the next press.
    if (released && m_waitTimeElapsed < m_waitTimeToFindVIP) m_waitTimeElapsed = m_waitTimeToFindVIP;
    engine::Camera* camera = held ? engine::Camera::main() : nullptr;
    if (!camera) return;
    const engine::Ray ray = camera->ViewportPointToRay(engine::Vector3(0.5f, 0.5f, 0.0f));
    // All hits along the ray are examined, so an object in front does not hide a VIP behind it.
    for (const auto& hit : engine::Physics::SphereCastAll(ray, 1.5f, 2500.0f, m_FireWeaponMask)) {
        engine::GameObject* unit = hit.collider() ? hit.collider()->gameObject() : nullptr;
        if (!unit) continue;
        const bool unitTag =
            unit->CompareTag("Vehicle") || unit->CompareTag("Soldier") || unit->CompareTag("Building");
        // Random mode needs a chosen unit with one of the three tags; fixed mode takes any unit
        // with those tags or BuildingMetal.
        if (m_randomizeVIP ? (!IsChosen(unit) || !unitTag) : (!unitTag && !unit->CompareTag("BuildingMetal")))
            continue;
        auto* info = unit->GetComponent<TypeInfoScript>();
        if (!info || (info->m_UnitType != Unit::VIP && info->m_UnitType != Unit::VIPBuilding)) continue;
        if (Counted(unit)) continue;
        m_waitTimeElapsed -= engine::Time::deltaTime();
        auto* binding = unit->GetComponent<UIUnitScript>();
        UIUnitIdentScript* marker = binding ? binding->m_IdentMarker.get() : nullptr;
        // If only the marker is not ready, the timer stays run out, and the unit counts on the
        // first later hit with a valid marker during the same hold.
        if (m_waitTimeElapsed > 0.0f || !marker || !marker->isChallengeObjective) continue;
        m_waitTimeElapsed = m_waitTimeToFindVIP;
        ++m_noOfVIPFound;
        m_foundVIPs.emplace_back(unit);
        marker->SetChallengeTarget();
        if (!m_allVIPFounds && m_noOfVIPFound == RequiredVIPs()) ChallengeCompleted();
    }
}

void FindVIP::ChallengeCompleted() {
    m_allVIPFounds = true;
    MessageManagerScript::IncStatEvent("FindVIPs", static_cast<float>(RequiredVIPs()));
}

// Emptying m_foundVIPs lets the same units count again. The random choice stays, as do the changes
// made to the units not chosen.
void FindVIP::ResetAllVariables() {
    m_allVIPFounds = false;
    m_noOfVIPFound = 0;
    m_foundVIPs.clear();
    m_waitTimeElapsed = m_waitTimeToFindVIP;
}

ENGINE_COMPONENT(FindVIP) {
    type.Field("m_allVIPGO", &FindVIP::m_allVIPGO)
        .Field("m_waitTimeToFindVIP", &FindVIP::m_waitTimeToFindVIP)
        .Field("m_randomizeVIP", &FindVIP::m_randomizeVIP)
        .Field("m_desiredRandomVIPNo", &FindVIP::m_desiredRandomVIPNo);
}
