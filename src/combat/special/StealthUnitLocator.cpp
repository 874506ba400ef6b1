/*
 * Hides and reveals a list of stealth units in two ways. Tutorial progression events do it in
 * groups, while after the tutorial, or where there is none, Update sweeps a sphere along the
 * camera's aim as long as the player touches the screen or holds the mouse button. Both ways add
 * to m_UnitsIdentified, and the aim test ends once that reaches m_TotalUnits.
 */
#include "combat/special/StealthUnitLocator.h"

#include "combat/special/StealthUnit.h"
#include "combat/weapons/InstigatorScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/TypeInfoScript.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/platform/Input.h"
#include "engine/rendering/Camera.h"
#include "missions/TutorialManager.h"

using engine::GameObject;

namespace {
// A sphere is swept instead of a thin ray, so the aim may pass up to 1.5 units beside a collider
// and still find it.
constexpr float kAimRadius = 1.5f;
constexpr float kAimRange = 2500.0f;

// A unit without a TypeInfoScript does not count as a shield ship and so falls in the general
// group.
bool IsShieldShip(GameObject* unit) {
    auto* type = unit->GetComponent<TypeInfoScript>();
    return type && type->m_UnitType == TypeInfoScript::UnitType::ShieldShip;
}
}  // namespace

void StealthUnitLocator::Start() {
    m_UnitsIdentified = 0;
    m_TotalUnits = static_cast<int>(m_StealthUnits.size());
    // The mask is inverted: the named layers are left out of the sweep and all others can be hit.
    m_AvoidRayCaseMask =
        ~engine::LayerMask::GetMask({"Trigger", "TeamAlly", "TeamAllyProj", "TeamEnemyProj", "TeamHovrenProj",
                                     "CounterProj", "SAMProj", "SAMProjCountered"});
    MessageManagerScript::TutorialProgressionEventList.Subscribe(this,
                                                                 &StealthUnitLocator::OnTutorialProgression);
    MessageManagerScript::SkipIntroEventList.Subscribe(this, &StealthUnitLocator::IntroIsSkipped);
}

void StealthUnitLocator::OnDestroy() {
    MessageManagerScript::TutorialProgressionEventList.Unsubscribe(
        this, &StealthUnitLocator::OnTutorialProgression);
    MessageManagerScript::SkipIntroEventList.Unsubscribe(this, &StealthUnitLocator::IntroIsSkipped);
}

void StealthUnitLocator::IntroIsSkipped(TutorialManager::TutorialState /*state*/) {
    // Makes IndentifyAllUnits return early, even for a call already scheduled with Invoke, until
    // LOCATE_EMITTER clears the flag.
    m_HasIntroBeenSkipped = true;
}

void StealthUnitLocator::OnTutorialProgression() {
    auto* tutorial = TutorialManager::Get();
    if (!tutorial) return;
    switch (tutorial->CurrentState()) {
        case TutorialManager::CINE_SHOW_INDICATORS:
            // Invoke goes by the method's name, so this string must follow any rename, odd
            // spelling included.
            if (m_UnitsIdentified < m_TotalUnits) Invoke("IndentifyAllUnits", 1.0f);
            break;
        case TutorialManager::CINE_ENABLE_SHIELD:
            EnableStealthForAllUnits();
            break;
        case TutorialManager::LOCATE_EMITTER:
            // Hiding has to come first: the shield ships are then shown again while the others
            // stay hidden. In the reverse order all of them would end up hidden.
            EnableStealthForAllUnits();
            IndentifyShieldUnits();
            m_HasIntroBeenSkipped = false;
            break;
        case TutorialManager::ATTACK_MSG:
            IndentifyAllUnits();
            break;
        default:
            break;
    }
}

void StealthUnitLocator::EnableStealthForAllUnits() {
    for (auto& unit : m_StealthUnits)
        if (unit)
            if (auto* stealth = unit->GetComponent<StealthUnit>()) stealth->EnableStealth();
}

void StealthUnitLocator::IndentifyShieldUnits() {
    for (auto& unit : m_StealthUnits) {
        if (!unit || !IsShieldShip(unit.get())) continue;
        if (auto* stealth = unit->GetComponent<StealthUnit>()) stealth->Identified();
        ++m_UnitsIdentified;
    }
}

// Covers the units that IndentifyShieldUnits leaves out, so both must run before the whole list is
// revealed.
void StealthUnitLocator::IndentifyAllUnits() {
    if (m_HasIntroBeenSkipped) return;
    for (auto& unit : m_StealthUnits) {
        if (!unit || IsShieldShip(unit.get())) continue;
        if (auto* stealth = unit->GetComponent<StealthUnit>()) stealth->Identified();
        ++m_UnitsIdentified;
    }
}

bool StealthUnitLocator::AimTestDue() const {
    // States are compared by enum order, so each one before TUTORIAL_COMPLETED blocks the test.
    // Without a tutorial manager nothing blocks it here.
    if (auto* tutorial = TutorialManager::Get())
        if (tutorial->CurrentState() < TutorialManager::TUTORIAL_COMPLETED) return false;
    if (m_UnitsIdentified >= m_TotalUnits) return false;
    return engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0);
}

void StealthUnitLocator::Update() {
    if (!AimTestDue()) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // Half of the viewport in x and y is its centre, so the aim follows the camera and not the
    // position of the finger or mouse.
    const engine::Ray ray = camera->ViewportPointToRay(engine::Vector3(0.5f, 0.5f, 0.0f));
    for (const auto& hit : engine::Physics::SphereCastAll(ray, kAimRadius, kAimRange, m_AvoidRayCaseMask)) {
        GameObject* hitObject = hit.collider() ? hit.collider()->gameObject() : nullptr;
        // The hit object is not itself searched for a StealthUnit. Its InstigatorScript leads to
        // the unit behind it, which is how a shot can give away its shooter.
        auto* instigator = hitObject ? hitObject->GetComponent<InstigatorScript>() : nullptr;
        GameObject* source = instigator ? instigator->GetInstigator() : nullptr;
        auto* stealth = source ? source->GetComponent<StealthUnit>() : nullptr;
        // Identified clears the flag, so a further collider leading to the same unit in this sweep
        // is not counted again.
        if (stealth && stealth->m_StealthOn) {
            stealth->Identified();
            ++m_UnitsIdentified;
        }
    }
}

ENGINE_COMPONENT(StealthUnitLocator) {
    type.Field("m_StealthUnits", &StealthUnitLocator::m_StealthUnits)
        .Field("m_HasIntroBeenSkipped", &StealthUnitLocator::m_HasIntroBeenSkipped)
        .Method("IndentifyAllUnits", &StealthUnitLocator::IndentifyAllUnits);
}
