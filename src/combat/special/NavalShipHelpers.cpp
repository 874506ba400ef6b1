/*
 * Gives ships their shared death steps as static calls that keep no state, so each works on the
 * object it is handed and a ship picks the ones it needs.
 */
#include "combat/special/NavalShipHelpers.h"

#include "audio/AudioController.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/LODGroup.h"
#include "missions/MissionVOManager.h"

using engine::Vector3;

Vector3 NavalShipHelpers::ChooseSinkDirection() {
    return engine::Random::Range(0, 2) == 0 ? Vector3::forward() : Vector3::back();
}

void NavalShipHelpers::ShowLowestDetail(engine::GameObject* ship) {
    auto* group = ship->GetComponentInChildren<engine::LODGroup>(true);
    if (!group) return;
    // Levels count from 0, so a group of three is forced to level 2.
    if (group->lodCount() > 1)
        group->ForceLOD(group->lodCount() - 1);
    else
        group->SetEnabled(false);
}

void NavalShipHelpers::WreckParent(engine::GameObject* ship) {
    engine::Transform* parent = ship->transform()->parent();
    // This is the direct parent, so the ship's siblings get the message as well; a ship without a
    // parent is its own wreck.
    engine::GameObject* root = parent ? parent->gameObject() : ship;
    root->BroadcastMessage("OnSuicide", {}, engine::SendMessageOptions::DontRequireReceiver);
    if (!root->GetComponent<engine::Rigidbody>()) root->AddComponent<engine::Rigidbody>();
}

void NavalShipHelpers::HideMarker(engine::GameObject* ship) {
    // The marker belongs to the HUD and answers by name.
    ship->SendMessage("DisableBuildingReticle", {}, engine::SendMessageOptions::DontRequireReceiver);
}

void NavalShipHelpers::AnnounceDestroyed(MissionVOManager::VOEvent event) {
    // Without an AudioController the ship goes down unannounced.
    if (auto* audio = AudioController::Instance()) audio->StartCoroutine(audio->NotifyVOEventRoutine(event));
}
