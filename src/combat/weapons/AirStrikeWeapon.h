#pragma once
#include <vector>

#include "engine/Engine.h"

class WeaponScript;

/// The pooled object of an air strike: an aeroplane flies a straight run and drops its bombs from the pool
/// at an even rate.
class AirStrikeWeapon : public engine::Behaviour {
public:
    engine::Ref<WeaponScript> parent;
    engine::Ref<engine::GameObject> airplane;
    engine::Ref<engine::GameObject> bombToDrop;
    float speed = 100.0f;
    float lifeTime = 0.0f;
    int bombsToDrop = 0;
    float delay = 0.0f;
    engine::Vector3 direction;
    engine::Ref<engine::Transform> _transform;
    float timer = 0.0f;
    bool started = false;
    int bombsDropped = 0;
    std::vector<engine::Ref<engine::GameObject>> droppedBombs;

    void Awake() override;
    void FixedUpdate() override;

    void SetStartPositions(const engine::Vector3& worldPosition, const engine::Vector3& dir,
                           WeaponScript* master);
    void StartRun();
    void EmptyCachedList();
};
