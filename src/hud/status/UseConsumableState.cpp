/*
 * Shows or hides the tutorial's current marker as a matching vehicle enters or leaves the trigger.
 * In the scene "ftue_hvt" a coroutine started from Awake first refreshes the markers and hides the
 * current one.
 */
#include "hud/status/UseConsumableState.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneManager.h"
#include "missions/TutorialManager.h"

ENGINE_COMPONENT(UseConsumableState) {
    type.Field("VehicleInRange", &UseConsumableState::VehicleInRange);
}

void UseConsumableState::Awake() {
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    engine::Debug::LogError(scene);
    if (scene == "ftue_hvt") StartCoroutine(WaitForCanvasAndRefreshCTA());
}

// Checks once a frame until an object tagged "Canvas" exists, and gives up if there is no tutorial
// manager by then.
engine::Routine UseConsumableState::WaitForCanvasAndRefreshCTA() {
    while (!engine::GameObject::FindWithTag("Canvas")) co_await engine::NextFrame{};
    auto* tutorial = TutorialManager::Get();
    if (!tutorial) co_return;
    tutorial->RefreshCTAs();
    // The marker waits hidden until the vehicle reaches the volume.
    if (auto* marker = tutorial->GetCurrentCTA()) marker->SetActive(false);
}

// Unlike the routine above, this one keeps polling until both the manager and a marker exist,
// hides that marker once and ends.
engine::Routine UseConsumableState::DisableCurrentCTA() {
    for (;;) {
        auto* tutorial = TutorialManager::Get();
        if (auto* marker = tutorial ? tutorial->GetCurrentCTA() : nullptr) {
            marker->SetActive(false);
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void UseConsumableState::OnTriggerEnter(engine::Collider* other) {
    ShowCurrentCTA(other, true);
}

void UseConsumableState::OnTriggerExit(engine::Collider* other) {
    ShowCurrentCTA(other, false);
}

void UseConsumableState::ShowCurrentCTA(engine::Collider* other, bool shown) {
    if (!other) return;
    const std::string& name = other->gameObject()->name();
    // A case-sensitive part match, so "Truck" also accepts "Truck(Clone)".
    if (name.find(VehicleInRange) == std::string::npos) return;
    engine::Debug::LogError((shown ? "Enter " : "Exit ") + name);
    auto* tutorial = TutorialManager::Get();
    // The current marker is fetched on each event, so a tutorial that has moved on gets its new
    // marker switched.
    if (auto* marker = tutorial ? tutorial->GetCurrentCTA() : nullptr) marker->SetActive(shown);
}
