/*
 * Runs one bombing pass at a time. SetStartPositions places and aims the object, then StartRun
 * begins the pass at once or after the delay; until then FixedUpdate idles. During the pass the
 * object moves in a straight line and takes bombs from the pool, and at the end the aeroplane is
 * hidden. The bombs go back to the pool three seconds later, in EmptyCachedList.
 */
#include "combat/weapons/AirStrikeWeapon.h"

#include "combat/weapons/IOrdinanceScript.h"
#include "combat/weapons/InstigatorScript.h"
#include "combat/weapons/PoolManagerScript.h"
#include "combat/weapons/WeaponScript.h"

void AirStrikeWeapon::Awake() {
    if (!_transform) _transform = transform();
    PoolManagerScript::PrefillObjectsIntoPool(bombToDrop.get(), bombsToDrop, true);
}

void AirStrikeWeapon::SetStartPositions(const engine::Vector3& worldPosition, const engine::Vector3& dir,
                                        WeaponScript* master) {
    parent = master;
    transform()->SetPosition(worldPosition);
    direction = dir.normalized();
    timer = 0.0f;
    if (delay != 0.0f) {
        if (airplane) airplane->SetActive(false);
        Invoke("StartRun", delay);
    } else {
        StartRun();
    }
    if (airplane) airplane->transform()->LookAt(worldPosition + direction);
}

void AirStrikeWeapon::StartRun() {
    if (airplane) airplane->SetActive(true);
    started = true;
}

void AirStrikeWeapon::FixedUpdate() {
    if (!started) return;
    const float step = engine::Time::fixedDeltaTime();
    transform()->SetPosition(transform()->position() + direction * (speed * step));
    timer += step;
    // Spaces the drops evenly over the run, at most one per step: with a lifetime of 2 s and 4
    // bombs, they fall just after 0, 0.5, 1 and 1.5 s. A lifetime of 0 skips the division, drops
    // nothing and ends the run in its first step.
    if (lifeTime > 0.0f &&
        timer / lifeTime * static_cast<float>(bombsToDrop) > static_cast<float>(bombsDropped) &&
        bombsDropped < bombsToDrop) {
        auto* bomb = PoolManagerScript::FindPooledObject(bombToDrop.get(), transform()->position(),
                                                         transform()->rotation(), -1);
        if (bomb) {
            droppedBombs.emplace_back(bomb);
            WeaponScript* weapon = parent.get();
            bool ordnance = false;
            for (auto* c : bomb->GetComponents<engine::Component>())
                if (auto* o = dynamic_cast<IOrdinanceScript*>(c)) {
                    // Done once per bomb, before its first OnFired call, so that the ordnance does
                    // not find the weapon's earlier target.
                    if (!ordnance && weapon) {
                        weapon->SetTarget(nullptr);
                        weapon->m_TargetPos = engine::Vector3(0, -1, 0);
                    }
                    ordnance = true;
                    o->OnFired(weapon);
                }
            if (auto* inst = bomb->GetComponent<InstigatorScript>(); inst && weapon)
                inst->SetInstigator(weapon->gameObject());
        }
        // Counts the slot even when the pool gave no bomb, so a failed drop is skipped and not
        // tried again.
        ++bombsDropped;
    }
    if (timer >= lifeTime) {
        Invoke("EmptyCachedList", 3.0f);
        started = false;
        if (airplane) airplane->SetActive(false);
    }
}

void AirStrikeWeapon::EmptyCachedList() {
    // The count is cleared only here, so the next run has its full load once this has run.
    bombsDropped = 0;
    for (auto& bomb : droppedBombs)
        if (bomb) PoolManagerScript::ReturnToPool(bomb.get());
    droppedBombs.clear();
}

ENGINE_COMPONENT(AirStrikeWeapon) {
    type.Field("airplane", &AirStrikeWeapon::airplane)
        .Field("bombToDrop", &AirStrikeWeapon::bombToDrop)
        .Field("speed", &AirStrikeWeapon::speed)
        .Field("lifeTime", &AirStrikeWeapon::lifeTime)
        .Field("bombsToDrop", &AirStrikeWeapon::bombsToDrop)
        .Field("delay", &AirStrikeWeapon::delay)
        .Method("StartRun", &AirStrikeWeapon::StartRun)
        .Method("EmptyCachedList", &AirStrikeWeapon::EmptyCachedList);
}
